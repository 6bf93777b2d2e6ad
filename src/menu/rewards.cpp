// The treasury in the top bar, and the three offers on the overview that fill it: rating the game,
// sharing it and watching a video.

#include "engine/audio.h"
#include "engine/network_state.h"
#include "menu/host_application.h"
#include "menu/menu_scene.h"
#include "menu/progress.h"

namespace sancak {
namespace {

constexpr Tag kCoinTag = 1;
constexpr int kRateReward = 2000;
constexpr int kVictoriesBeforeRewards = 5;

// These two double with every age.
int shareReward() {
    // At age 0 this is 2000 and at age 3 it is 16000. The age must not be negative, because such a
    // shift is undefined.
    return 2000 << TheGame::lastUnlockedAge;
}

int videoReward() {
    return 1000 << TheGame::lastUnlockedAge;
}

// The coin hangs on the offer and so moves with it, and its tag lets removeCoin find it later.
void addCoin(Sprite* offer, float height, int amount) {
    Sprite* coin = addSprite(offer, "sikke.png", {50, height});
    coin->setTag(kCoinTag);
    Label* label = addCaption(coin, TheGame::integerToString(amount), 54, {coin->size().width, 30});
    label->setAnchor({0, 0.5f});
}

// Does nothing when the offer has no coin, as when buildOffers returned before adding it.
void removeCoin(Sprite* offer) {
    if (Node* coin = offer->child(kCoinTag)) coin->removeFromParent();
}

}  // namespace

void MenuScene::buildGoldFrame() {
    goldFrame = addFitted(topBarLayer, "goldframe.png", {0.775f, 1.15f}, {0.13f, 13.0f / 150}, 1);
    goldLabel = addLabel(goldFrame, "", 34, goldFrame->size().at(2.0f / 3, 0.5f));
    goldLabel->setAlignment(Align::Right);
    goldLabel->setOutline(kBlack, 2);
    goldLabel->setColour(kYellow);
    showGold();
}

// Needs the mountains, which carry the icons as they slide, and a filled list of ages.
void MenuScene::buildOffers() {
    const auto addOffer = [this](const char* image, float across, float up, float scale) {
        Sprite* icon = addSprite(mountainsSprite, image, mountainsSprite->size().at(across, up));
        icon->setScale(scale);
        return icon;
    };
    shareIcon = addOffer("share_icon.png", 0.75f, 0.7f, 0.4f);
    rateIcon = addOffer("rate_icon.png", 0.7f, 0.65f, 0.37f);
    watchIcon = addOffer("watch_icon.png", 0.65f, 0.6f, 0.37f);
    shareLabel = addCaption(shareIcon, TheGame::getString_Share(), 54, {150, 20});
    rateLabel = addCaption(rateIcon, TheGame::getString_Rate(), 54, {150, 20});
    watchLabel = addCaption(watchIcon, TheGame::getElementText("watch_ad"), 54, {125, 17});

    addCoin(watchIcon, 245, videoReward());
    watchIcon->setVisible(areRewardsOffered());
    // Below five victories sharing and rating stay on show, only without a coin, while the video
    // offer is hidden as a whole.
    if (!areRewardsOffered()) return;
    if (!TheGame::isShareRewardAchievedYet) addCoin(shareIcon, 285, shareReward());
    if (!TheGame::isRateRewardAchievedYet) addCoin(rateIcon, 285, kRateReward);
}

bool MenuScene::areRewardsOffered() const {
    // Only victories in the first age count, and front() needs at least one age in the list.
    return ages.front().getCompletedBattleCount() >= kVictoriesBeforeRewards;
}

void MenuScene::increaseGold(std::int64_t amount) {
    TheGame::addGold(amount);
    showGold();
}

void MenuScene::updateTheGoldFromDB() {
    loadGold();
    showGold();
}

void MenuScene::showGold() {
    const Size frame = goldFrame->size();
    goldLabel->setText(TheGame::integerToString(TheGame::gold));
    // Fitted after each change of text, since the width grows with the number of digits.
    fitInto(goldLabel, 2 / 3.5f * frame.width, 0.75f * frame.height);
}

void MenuScene::sayKaching2() {
    for (int i = 1; i <= 4; ++i) {
        addFlame(goldFrame, briefFire(0.7f), goldFrame->size().at(0.2f * i, 0.3f), 0.7f, 20);
    }
    audio().playEffect("sounds/coin2.mp3");
}

// Adds or takes no gold itself: the caller changes TheGame::gold first, and showGold then displays
// the result.
void MenuScene::celebratePurchase() {
    sayKaching2();
    showGold();
    arrangeBeylikSprites();
}

void MenuScene::payReward(std::int64_t amount) {
    TheGame::addGold(amount);
    celebratePurchase();

    ParticleStyle greenFire = briefFire(0.3f);
    greenFire.startColour.mean = {0, 1, 0, 1};
    greenFire.endColour.mean = {0, 1, 0, 0};
    addRowOfFlames(this, greenFire, goldFrame->position());
}

void MenuScene::payPendingRewards() {
    if (!TheGame::isInternetDetected) TheGame::isInternetDetected = hasDefaultRoute();

    // Paid and not marked as achieved, an offer would pay again at the next start.
    const auto payOnce = [this](std::int64_t amount, Sprite* offer, bool& isAchieved,
                                const char* key) {
        // Lives until the lambda returns, so it spans both the gold added by payReward and the
        // mark set below.
        const TheGame::SaveTogether paidOnce;
        payReward(amount);
        removeCoin(offer);
        // A reference to the flag in TheGame, so rateTheGame or shareTheGame stops asking for this
        // reward at once.
        isAchieved = true;
        TheGame::setIntValueForKeyDB(key, 1);
    };
    // The exchange clears the request before paying, so one request pays once.
    if (std::exchange(isRateRewardPending, false)) {
        payOnce(kRateReward, rateIcon, TheGame::isRateRewardAchievedYet, "IsRateRewardAchieved");
    }
    // The gate is tested first: while it is closed the request is left standing for a later call
    // to pay.
    if (shareRewardGate && std::exchange(isShareRewardPending, false)) {
        payOnce(shareReward(), shareIcon, TheGame::isShareRewardAchievedYet,
                "IsShareRewardAchieved");
    }
    if (std::exchange(TheGame::isThereAGoldWatchPoint, false)) {
        payReward(videoReward());
        // Unlike the other two, this reward is not marked as achieved, and the icon may show again
        // when the offers are next built.
        watchIcon->setVisible(false);
    }
}

void MenuScene::rateTheGame() {
    HostApplication::startRating();
    // Or-ed, so another call never withdraws a request that is still waiting for
    // payPendingRewards.
    isRateRewardPending |=
        TheGame::isInternetDetected && !TheGame::isRateRewardAchievedYet && areRewardsOffered();
}

void MenuScene::shareTheGame() {
    HostApplication::startSharing();
    isShareRewardPending |=
        TheGame::isInternetDetected && !TheGame::isShareRewardAchievedYet && areRewardsOffered();
}

void MenuScene::watchVideo() {
    if (TheGame::isWindows) {
        // The reward is paid at once here, so a waiting point is dropped, or payPendingRewards
        // would pay a second time.
        TheGame::isThereAGoldWatchPoint = false;
        payReward(videoReward());
    } else if (watchIcon->isVisible()) {
        isGoldVideoQuestionShown = true;
        // Nothing is paid yet: the gold comes when payPendingRewards finds isThereAGoldWatchPoint
        // set.
        bringOnTheMessageWindow(TheGame::getElementText("watch_ad_question"));
    }
}

}  // namespace sancak
