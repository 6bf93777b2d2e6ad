// The way from the menu into a battle: by the go button, or by the order of the network peer.

#include "core/scenes.h"
#include "core/story_scene.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "lan/peer_link.h"
#include "lan/tcp_server.h"
#include "menu/campaign.h"
#include "menu/menu_scene.h"

namespace sancak {
namespace {

constexpr float kFadeSeconds = 1;

// How long a peer's battle order may wait for our order link to it: as long as its last
// connection takes to be taken in, and not so long that the peer has given up.
constexpr int kTicksToWaitForTheLink = 30;

struct Advice {
    std::string (*text)();
    const char* ottomanImage;
    const char* europeanImage;
    Sprite* MenuScene::*whereToBuy;
};

// In the order of `Need`.
constexpr Advice kAdvice[] = {
    {},
    {TheGame::getString_UpgradeTatarFirstMessage, "tatarexample.png", "capular/DR0135.png",
     &MenuScene::beylikButton},
    {TheGame::getString_UpgradeHorseFirstMessage, "tarkanExample.png", "bizat/DL0444.png",
     &MenuScene::beylikButton},
    {TheGame::getString_GetHealFirstMessage, "healIcon.png", "healIconEur.png",
     &MenuScene::overviewButton},
};

void startAsMaster() {
    const bool tellsStory = prepareChosenBattle();
    auto next = tellsStory ? StoryScene::createPrologue() : Scenes::battle();
    if (TheGame::isMultiplayer) {
        TCPServer::sendData({OrderType::EnterBattleOrderMessage,
                             {TheGame::currentAge, TheGame::lastSelectedBattleNumber}});
    }
    engine().replaceScene(std::move(next), kFadeSeconds);
}

void startAsGuest() {
    engine().replaceScene(Scenes::battle(), kFadeSeconds);
}

}  // namespace

// The link may have broken or come up since the chart was drawn: a battle of the duel's chart is
// then not fought alone, nor one of the player's own fought as a duel where no duel opens it.
void MenuScene::goToBattle() {
    if (!goButton->isVisible()) return;
    const bool isDuel = PeerLink::isLinked();
    if (TheGame::isMultiplayer && !isDuel) {
        TheGame::isPeerGoneUntold = true;
        updateNetworkPlayerButtons();
        tellThatThePeerHasGone();
        return;
    }
    const Battle& battle = TheGame::currentlySelectedBattle;
    if (!(isDuel ? battle.isUnlockedInMulti : battle.isUnlocked)) return;

    TheGame::isMultiplayer = isDuel;
    if (!TheGame::isMultiplayer && askForMissingNeed()) return;
    if (applyGoCodes()) return;

    leaveForBattle(startAsMaster);
    goButton->setVisible(false);
}

bool MenuScene::askForMissingNeed() {
    const Need need = firstMissingNeed(TheGame::currentlySelectedBattle);
    if (need == Need::Nothing) return false;

    const Advice& advice = kAdvice[static_cast<int>(need)];
    bringOnTheMessageWindowWithImage(
        advice.text(), TheGame::isEuropean ? advice.europeanImage : advice.ottomanImage);
    addRowOfFlames(this, briefFire(0.7f), (this->*advice.whereToBuy)->position());
    sayTap();
    return true;
}

// True when a code has won battles without a fight, so that none is started.
bool MenuScene::applyGoCodes() {
    TheGame::willOpenTestMap = seignioryName == "KalemeyMap";
    TheGame::willOpenJumpMap = seignioryName == "SoruluMap";
    if (TheGame::willOpenTestMap) {
        TheGame::isTesterActive = true;
        engine().showFrameStatistics(true);
    }

    if (seignioryName == "QKGm") {
        const Battle& battle = TheGame::currentlySelectedBattle;
        completeByCode(TheGame::currentAge, TheGame::lastSelectedBattleNumber,
                       TheGame::crazyMode ? battle.crazyReward : battle.reward);
    } else if (seignioryName == "QKGm2" || seignioryName == "QKGm3") {
        const auto ageCount = seignioryName == "QKGm2" ? std::ssize(ages) : TheGame::currentAge + 1;
        for (int age = 0; age < ageCount; ++age) {
            for (int number = 0; number < std::ssize(ages[age].battles); ++number) {
                const Battle& battle = ages[age].battles[number];
                if (!battle.isCompleted) completeByCode(age, number, battle.reward);
            }
        }
    } else {
        return false;
    }

    TheGame::aBattleFoughtYet = true;
    rebuildCampaign();
    arrangeBeylikSprites();
    bringOnTheButtons();
    updateBGImage();
    updateOverviewLayer();
    return true;
}

void MenuScene::completeByCode(int age, int number, int reward) {
    const TheGame::SaveTogether paidOnce;
    increaseGold(reward);
    TheGame::recordCompletedBattleDB(age, number);
}

// The short wait lets the label be seen before the battle takes its time to load.
void MenuScene::leaveForBattle(void (*start)()) {
    beginLeaving();
    fitToWidth(addLabel(this, TheGame::getString_Loading(), 44, onScreen(0.5f, 0.0625f), 32),
               TheGame::screenSize.width / 9);
    audio().playEffect("sounds/enterbattle.mp3");
    run(sequence(wait(0.2f), call(start)));
}

// The numbers are the peer's word: only a battle that a host's chart can offer is followed.
void MenuScene::enterBattleOrderCameFromPeer(int age, int number) {
    if (!PeerLink::isPaired()) return;
    const Battle* battle = findBattle(ages, age, number);
    if (battle == nullptr || !isOfferedInADuel(age, *battle)) {
        logLine("The peer's battle order was dropped: a duel never offers battle %d of age %d",
                number, age);
        return;
    }
    pendingPeerAge = age;
    pendingPeerBattleNumber = number;
    pendingPeerOrderLastTick = tickCount + kTicksToWaitForTheLink;
}

// The peer may order the battle over its own connection while ours to it is still being made.
// Without both, our orders would go nowhere and the battle would be fought alone.
bool MenuScene::isPendingPeerOrderToBeFollowed() {
    if (pendingPeerAge < 0 || pendingPeerBattleNumber < 0) return false;
    if (PeerLink::isLinked()) return true;
    if (PeerLink::isPaired() && tickCount < pendingPeerOrderLastTick) return false;
    logLine("The peer's battle order was dropped: the order link to the peer does not stand");
    pendingPeerAge = pendingPeerBattleNumber = -1;
    return false;
}

void MenuScene::enterBattleSceneFromRemote() {
    TheGame::isMultiplayer = true;
    TheGame::isMaster = false;
    TheGame::crazyMode = false;

    const int age = std::exchange(pendingPeerAge, -1);
    const int number = std::exchange(pendingPeerBattleNumber, -1);
    chooseBattle(ages[age].battles[number], age, number);
    leaveForBattle(startAsGuest);
}

}  // namespace sancak
