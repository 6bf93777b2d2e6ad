// The main menu: a top bar over one of six screens, built anew from the save whenever it is
// entered. The rules that it shows are in campaign.h, unit_lines.h and ability_shop.h; each section
// below names the file that builds and runs that part of the scene.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/abilities.h"
#include "menu/campaign_table.h"
#include "menu/widgets.h"

namespace sancak {

class TextField;

class MenuScene : public Scene {
public:
    // The menu that listens to the network; null once it has begun to leave.
    static inline MenuScene* theMenuScene = nullptr;

    static std::unique_ptr<Scene> createScene() { return create(); }
    static std::unique_ptr<MenuScene> create() { return std::make_unique<MenuScene>(); }
    MenuScene() { init(); }
    ~MenuScene() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    // Unlike the scenes before it, the menu has no next one to be skipped to.
    void skipToNextScene() {}

    Ages ages;
    std::string seignioryName;
    bool isLeavingScene = false;

    // ---- The frame round the screens (menu_scene.cpp)

    Layer* backgroundLayer = nullptr;
    Sprite* backgroundImage = nullptr;
    Sprite* quitButton = nullptr;
    Layer* topBarLayer = nullptr;
    Sprite* overviewButton = nullptr;
    Sprite* playButton = nullptr;
    Sprite* beylikButton = nullptr;
    Sprite* settingsButton = nullptr;
    Sprite* pvpButton = nullptr;

    // ---- The overview and the side choice (overview.cpp)

    Layer* overviewLayer = nullptr;
    Layer* rocksLayer = nullptr;
    Sprite* skiesSprite = nullptr;
    Sprite* mountainsSprite = nullptr;
    // The flags' plate, cut out of the mountains so that the commander walks behind it, with the
    // flags and the Credits button on it. It is as large as the mountains and goes where they go.
    Node* flagPlate = nullptr;
    Sprite* middleSprite = nullptr;
    Sprite* rocksSprite = nullptr;
    Sprite* heroSprite = nullptr;
    Label* heroNameLabel = nullptr;
    Label* communityNameLabel = nullptr;
    Label* battlesCompletedLabel = nullptr;
    std::map<Language, Sprite*> flags;
    Sprite* creditsButton = nullptr;

    Layer* sideChoiceLayer = nullptr;
    Sprite* ottomanHero = nullptr;
    Sprite* europeanHero = nullptr;
    Label* selectSideLabel = nullptr;
    Label* ottomanSideLabel = nullptr;
    Label* europeanSideLabel = nullptr;

    // ---- The campaign map (campaign_screen.cpp, battle_start.cpp)

    Layer* fightLayer = nullptr;
    Sprite* fightMapSprite = nullptr;
    Sprite* previousAgeButton = nullptr;
    Sprite* nextAgeButton = nullptr;
    Sprite* goButton = nullptr;
    Sprite* crazyHead = nullptr;
    Label* ageNameLabel = nullptr;
    Label* battleInfoLabel = nullptr;
    Label* comingSoonLabel = nullptr;

    // ---- The army (army_screen.cpp). A tile's tag is its upgrade id.

    Layer* beylikLayer = nullptr;
    Layer* ottomanBeylikLayer = nullptr;
    Layer* europeanBeylikLayer = nullptr;
    std::map<int, Sprite*> tiles;
    Sprite* beylikSelectionFrame = nullptr;
    Label* chooseUpgradeLabel = nullptr;
    Sprite* upgradeButton = nullptr;

    // ---- The abilities and the message window (windows.cpp)

    struct AbilityView {
        Sprite* icon = nullptr;  // on the overview
        Label* levelLabel = nullptr;
        Sprite* dialog = nullptr;
        Label* dialogLabel = nullptr;
        Sprite* upgradeButton = nullptr;
        Sprite* closeButton = nullptr;
    };
    std::array<AbilityView, kAbilityCount> abilityViews;

    Sprite* messageWindow = nullptr;
    Label* messageWindowLabel = nullptr;
    Sprite* messageWindowOkButton = nullptr;
    Sprite* messageWindowCloseButton = nullptr;
    bool isMessageWindowShown = false;

    // ---- The name (name_entry.cpp)

    Sprite* nameButton = nullptr;
    TextField* nameTextField = nullptr;

    // ---- Gold and its rewards (rewards.cpp)

    Sprite* goldFrame = nullptr;
    Label* goldLabel = nullptr;
    Sprite* watchIcon = nullptr;
    Sprite* rateIcon = nullptr;
    Sprite* shareIcon = nullptr;
    Label* watchLabel = nullptr;
    Label* rateLabel = nullptr;
    Label* shareLabel = nullptr;

    // ---- The credits (credits.cpp) and the lobby (lobby.cpp)

    Layer* creditsLayer = nullptr;
    Layer* networkLayer = nullptr;
    Sprite* networkHeadingButton = nullptr;

private:
    // menu_scene.cpp
    void init();
    void buildFrame();
    void showFirstScreen();
    void updateTimer();
    void startPlayingMenuMusic();
    void showScreen(Layer* screen, Sprite* button);
    void showOverview();
    void bringOnTheButtons();
    void blackenAllButtons();
    void updateBGImage();
    void updateAgeBackgroundImage() {}  // the ages differ in their charts alone
    void createAgesAndBattlesFromScratch();
    void markUnlockedBattlesAndDecideCurrentAge();
    void rebuildCampaign();
    void sideUpdated();
    void switchLanguage(Language language);
    void beginLeaving();

    // taps.cpp. Each `tap...` returns true when the touch was meant for it.
    void singleTap(const Touch& touch);
    bool tapMessageWindow(const Touch& touch);
    bool tapAboveDialogs(const Touch& touch);
    bool tapAbilities(const Touch& touch);
    bool tapTopBar(const Touch& touch);
    bool tapOverview(const Touch& touch);
    bool tapCampaign(const Touch& touch);
    bool tapArmy(const Touch& touch);
    bool tapLobby(const Touch& touch);

    // overview.cpp
    void buildOverview();
    void buildLandscape();
    void buildFlags();
    void buildCommander();
    void buildSideChoice();
    void takeSide(bool isEuropean);
    void showHomeland(int age);
    void updateOverviewLayer();
    void updateHeroSpriteOverview();
    void updateHeroLabelOverview();
    void updateBattleStatusLabel();
    void showCommunityName(int rank);
    void dragOverview(float dx);
    void stopSlidersOverview();
    void slideTheRocksLayerBy(float dx, float seconds);
    void slideOverviewToDefault();
    float middleShiftToRest() const;
    float farthestRocks() const;
    float tallyHalfWidth() const;

    // campaign_screen.cpp
    void buildCampaignScreen();
    void updateFightLayer();
    void addBattleIconsToFightMap();
    void lookAtTheLastUnlockedBattle();
    void updateCrazyHead();
    void sayChooseBattle();
    float clampedMapX(float x) const;
    void dragMap(float dx);
    void pickBattle(Vec2 tap);
    void describeBattle(int number, float tapX);
    void turnToAge(int age);
    void toggleCrazyMode();

    // battle_start.cpp
    void goToBattle();
    bool askForMissingNeed();
    bool applyGoCodes();
    void completeByCode(int age, int number, int reward);
    void leaveForBattle(void (*start)());
    void enterBattleOrderCameFromPeer(int age, int number);
    bool isPendingPeerOrderToBeFollowed();
    void enterBattleSceneFromRemote();

    // army_screen.cpp
    void buildArmyScreen();
    void showArmyOfThisSide();
    void arrangeBeylikSprites();
    void pickTile(int id);
    void buyPickedTile();

    // windows.cpp
    void buildAbilityIcons();
    void buildAbilityDialogs();
    void updateAbilityCurrentLevels();
    void updateAbilityLevelLabels();
    void updateAbilityIcons();
    void updateAbilityBadges();
    void updateAbilityDialog(Ability ability);
    void bringOnDialog(Ability ability);
    void putAwayDialog(Ability ability);
    void putAwayAllDialogs();
    void buyAbility(Ability ability);
    void buildMessageWindow();
    void fitMessageText(float rightMargin);
    // The window pauses the engine once it has arrived, unless `noPause`: the menu then goes on
    // behind it, all but its timer.
    void bringOnTheMessageWindow(const std::string& text, bool noPause = false);
    void bringOnTheMessageWindowWithImage(const std::string& text, const std::string& image);
    void tellOfUnsavedProgress();
    void putAwayTheMessageWindow();

    // name_entry.cpp
    void buildNameEntry();
    void openNameField();
    bool onTextFieldInsertText(std::string_view character) const;
    void onTextFieldDetachWithIME();
    void applyNameCodes(const std::string& name);

    // rewards.cpp
    void buildGoldFrame();
    void buildOffers();
    bool areRewardsOffered() const;
    void increaseGold(std::int64_t amount);
    void updateTheGoldFromDB();
    void showGold();
    void sayKaching2();
    void celebratePurchase();
    void payReward(std::int64_t amount);
    void payPendingRewards();
    void rateTheGame();
    void shareTheGame();
    void watchVideo();

    // credits.cpp
    void buildCredits();
    Label* addCredit(const std::string& image, const std::string& text);
    void addTextCredit(const std::string& text);
    void showCredits();

    // lobby.cpp
    void buildLobby();
    void joinNetwork();
    void leaveNetwork();
    void readNetworkMail();
    void intoruduceToNetwork();
    void incomingNetworkPlayer(const std::string& ip, const std::string& name);
    void incomingPeerRequestFrom_To_TargetIP(const std::string& senderIp, const std::string& name);
    void updateNetworkPlayerButtons();
    void askToPlay(const NetworkPlayer& player);
    void tellThatThePeerHasGone();

    std::int64_t tickCount = 0;
    TouchTravel dragDistance;
    bool isCreditsDragActive = false;
    bool isOverviewSlideActive = false;
    // Whether the finger that is down took hold of the landscape.
    bool isLandscapeHeld = false;
    float lastDragDeltaX = 0;
    float previousDragDeltaX = 0;
    float overviewSlideMinX = 0;
    float overviewSlideMaxX = 0;
    float fightMapMinX = 0;
    float fightMapMaxX = 0;
    bool wasCrazyHeadTapped = false;
    bool isRateRewardPending = false;
    bool isShareRewardPending = false;
    bool shareRewardGate = true;
    bool isGoldVideoQuestionShown = false;
    int creditCount = 0;
    int pendingPeerAge = -1;
    int pendingPeerBattleNumber = -1;
    std::int64_t pendingPeerOrderLastTick = 0;
};

}  // namespace sancak
