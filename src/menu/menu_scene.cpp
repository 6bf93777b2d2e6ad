#include "menu/menu_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "lan/peer_link.h"
#include "lan/udp_helper.h"
#include "menu/advertising.h"
#include "menu/progress.h"

namespace sancak {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kTicksBetweenChores = 20;
constexpr int kMusicTick = 31;
constexpr float kLanguageFadeSeconds = 0.3f;

// The credits and the chart move this much faster than the finger.
constexpr float kDragSpeed = 2;
// A drag whose last two steps cover this share of the screen flings the landscape on.
constexpr float kFlingThreshold = 1.0f / 40;
constexpr float kFlingReach = 25;
constexpr float kFlingSeconds = 2;

void dropIn(Sprite* sprite, float rx, float ry, float seconds) {
    // Moves add up, so one that is still under way would carry the button too far.
    sprite->stopAllActions();
    sprite->run(moveTo(seconds, onScreen(rx, ry), easeElasticInOut()));
}

}  // namespace

void MenuScene::init() {
    TheGame::determineLanguageAndFont();
    TheGame::menuSceneLanguageRestarted = false;
    TheGame::isMultiplayer = PeerLink::isLinked();
    TheGame::giveBackOwnTerms();
    ages = loadProgress();
    seignioryName = TheGame::getSeignioryNameDB();
    const bool isNewPlayer = seignioryName.empty();
    if (isNewPlayer) seignioryName = TheGame::getString_EnterSeignioryName();

    buildFrame();
    buildGoldFrame();
    buildNameEntry();
    buildOverview();
    buildArmyScreen();
    buildLobby();
    buildCredits();
    buildCampaignScreen();
    buildSideChoice();
    buildAbilityDialogs();
    buildMessageWindow();

    arrangeBeylikSprites();
    payPendingRewards();
    blackenAllButtons();
    if (!isNewPlayer) showFirstScreen();

    startTimer(kTickSeconds, [this] { updateTimer(); });
    advertising().setListener(TheGame::videoListener);
    joinNetwork();
}

MenuScene::~MenuScene() {
    leaveNetwork();
    // The next menu is built before this one goes, and may have put in its own buttons.
    for (NetworkPlayer& player : TheGame::networkPlayers) {
        if (player.button && player.button->parent() == networkLayer) player.button = nullptr;
    }
}

void MenuScene::buildFrame() {
    backgroundLayer = make<Layer>();
    backgroundImage = addSprite(backgroundLayer, "ghost.png", onScreen(0.5f, 0.5f));
    updateBGImage();

    const auto [width, height] = TheGame::screenSize;
    quitButton = addSprite(this, "closeButton.png", {width / 40, height - width / 40}, 3);
    fitToWidth(quitButton, width / 20);

    topBarLayer = add(std::make_unique<Layer>(), 10);
    const auto addTopButton = [this](float rx, const std::string& caption) {
        Sprite* button = addFitted(topBarLayer, "buttonframe.png", {rx, 1.05f}, {0.2f, 0.1f}, 2);
        setCaption(button, caption);
        return button;
    };
    overviewButton = addTopButton(0.1f, TheGame::getString_Overview());
    playButton = addTopButton(0.3f, TheGame::getString_Play());
    beylikButton = addTopButton(0.5f, TheGame::getString_Beyligim());
    settingsButton = addTopButton(0.7f, TheGame::getString_Settings());
    pvpButton = addTopButton(0.9f, TheGame::getString_PvP());
    settingsButton->setVisible(false);
}

void MenuScene::showFirstScreen() {
    bringOnTheButtons();
    if (TheGame::aBattleFoughtYet) {
        showScreen(fightLayer, playButton);
    } else {
        showOverview();
    }
}

void MenuScene::updateTimer() {
    // Nothing comes over the message window before it has been read: no reward, no network news
    // and no battle that the peer orders.
    if (isMessageWindowShown) return;
    ++tickCount;
    advertising().update(kTickSeconds);
    if (tickCount % kTicksBetweenChores == 1) {
        payPendingRewards();
        if (UDPHelper::isStartedListening) intoruduceToNetwork();
        updateNetworkPlayerButtons();
    }
    if (tickCount == kMusicTick) startPlayingMenuMusic();
    readNetworkMail();
    if (isPendingPeerOrderToBeFollowed()) enterBattleSceneFromRemote();
    tellOfUnsavedProgress();
    tellThatThePeerHasGone();
}

void MenuScene::startPlayingMenuMusic() {
    if (isLeavingScene || TheGame::isMusicOff == 1 || TheGame::userIsWatchingVideo) return;
    audio().playMusic(TheGame::lastUnlockedAge == 1 ? "music/dorvikmenu3.mp3"
                                                    : "music/dorvikmenu2.mp3");
}

bool MenuScene::touchBegan(const Touch& /*touch*/) {
    dragDistance.reset();
    // A finger put down on the message window is for its buttons, and leaves the landscape
    // sliding on to rest behind it: it neither catches it, nor drags it, nor flings it.
    isLandscapeHeld = isOverviewSlideActive && !isMessageWindowShown;
    if (isLandscapeHeld) stopSlidersOverview();
    shareRewardGate = true;
    return true;
}

void MenuScene::touchMoved(const Touch& touch) {
    dragDistance.add(touch);
    const float dx = touch.delta().x;
    if (isCreditsDragActive) {
        shift(creditsLayer, kDragSpeed * dx);
    } else if (isLandscapeHeld) {
        dragOverview(dx);
    }
    // Nor is the chart dragged behind the message window.
    if (!isMessageWindowShown && TheGame::touchesSprite(touch, fightMapSprite)) {
        dragMap(kDragSpeed * dx);
    }
}

void MenuScene::touchEnded(const Touch& touch) {
    const float lastSteps = lastDragDeltaX + previousDragDeltaX;
    if (dragDistance.isTap()) {
        singleTap(touch);
    } else if (isLandscapeHeld &&
               std::abs(lastSteps) > kFlingThreshold * TheGame::screenSize.width) {
        slideTheRocksLayerBy(kFlingReach * lastSteps, kFlingSeconds);
    }
    dragDistance.reset();
}

// With no screen, all are put away; with no button, none is lit.
void MenuScene::showScreen(Layer* screen, Sprite* button) {
    for (Layer* layer :
         {overviewLayer, beylikLayer, networkLayer, fightLayer, creditsLayer, sideChoiceLayer}) {
        if (layer == screen) {
            bringOnLayer(layer);
        } else {
            putAwayLayer(layer);
        }
    }
    isOverviewSlideActive = screen == overviewLayer;
    isCreditsDragActive = screen == creditsLayer;
    blackenAllButtons();
    shineButton(button);
    putAwayAllDialogs();
}

void MenuScene::showOverview() {
    showScreen(overviewLayer, overviewButton);
    slideOverviewToDefault();
}

void MenuScene::bringOnTheButtons() {
    if (TheGame::noBattlesWonYet) addNotificationToSprite(playButton);
    dropIn(overviewButton, 0.1f, 0.85f, 1.6f);
    dropIn(playButton, 0.3f, 0.85f, 1.7f);
    dropIn(beylikButton, 0.5f, 0.85f, 1.8f);
    dropIn(pvpButton, 0.9f, 0.85f, 2.0f);
    dropIn(goldFrame, 0.775f, 0.95f, 2.2f);
}

void MenuScene::blackenAllButtons() {
    for (Sprite* button :
         {playButton, overviewButton, creditsButton, settingsButton, beylikButton, pvpButton}) {
        blackenButton(button);
    }
}

void MenuScene::updateBGImage() {
    constexpr std::array kByAge{"woodback.jpg", "stoneback.jpg", "steelback.jpg"};
    backgroundImage->setImage(kByAge[std::clamp(TheGame::lastUnlockedAge, 0, 2)]);
    const Size picture = backgroundImage->size();
    backgroundImage->setScale(std::max(TheGame::screenSize.width / picture.width,
                                       TheGame::screenSize.height / picture.height));
}

void MenuScene::createAgesAndBattlesFromScratch() {
    ages = createAges(TheGame::isEuropean);
}

void MenuScene::markUnlockedBattlesAndDecideCurrentAge() {
    markUnlockedBattles(ages);
}

void MenuScene::rebuildCampaign() {
    createAgesAndBattlesFromScratch();
    markUnlockedBattlesAndDecideCurrentAge();
    updateFightLayer();
}

void MenuScene::sideUpdated() {
    TheGame::crazyMode = false;
    showArmyOfThisSide();
    rebuildCampaign();
    updateTheGoldFromDB();
    updateHeroSpriteOverview();
    updateBattleStatusLabel();
    updateHeroLabelOverview();
    updateAbilityCurrentLevels();
    updateAbilityLevelLabels();
    updateAbilityIcons();
    arrangeBeylikSprites();
    updateAgeBackgroundImage();
    updateOverviewLayer();
}

void MenuScene::switchLanguage(Language language) {
    if (language == TheGame::language() && !TheGame::isLanguageOther) return;
    beginLeaving();
    TheGame::chooseLanguage(language);
    TheGame::menuSceneLanguageRestarted = true;
    engine().replaceScene(createScene(), kLanguageFadeSeconds);
}

// From here on nothing in this menu may change what the next scene has been told.
void MenuScene::beginLeaving() {
    isLeavingScene = true;
    stopTimer();
    leaveNetwork();
    if (isMessageWindowShown) putAwayTheMessageWindow();
    audio().stopMusic();
}

}  // namespace sancak
