// The state of the whole game and the services that every scene uses: the save store, the texts
// and the layout helpers. Everything is static and belongs to the main thread. Many values mirror
// a key of the save: the menu loads them, and whoever changes one writes it back.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/battle_record.h"
#include "core/network_player.h"
#include "core/text_element.h"
#include "engine/geometry.h"

namespace sancak {

class Label;
class RewardedVideoListener;
class Sprite;
struct Touch;

using SavePairs = std::map<std::string, std::string>;

class TheGame {
public:
    // ---- Side, campaign position and chosen battle ----

    static inline bool isEuropean = false;
    static inline int currentAge = 0;
    static inline int lastUnlockedAge = 0;
    static inline int lastSelectedBattleNumber = 0;
    static inline Battle currentlySelectedBattle;
    static inline bool crazyMode = false;
    static inline int currentAgeForCrazyMode = -1;  // the age of the last crazy battle, if any
    static inline bool isTheLastBattleCompleted = false;
    static inline bool noBattlesWonYet = true;
    static inline bool noCrazyBattlesWonYet = true;
    static inline bool aBattleFoughtYet = false;  // since launch
    static inline int lastSeenStoryAge = -1;
    static inline int lastSeenStoryBattle = -1;
    static inline std::string storyText;  // what the next story scene shows
    static inline int lastSelectedBeylikUpgradeButtonId = 9999;

    // ---- Gold and army. A unit line's level is -1 until the line is bought. ----

    static inline std::int64_t gold = 0;

    static inline int tatarCurrentLevel = 0;
    static inline int tatarArcherCurrentLevel = -1;
    static inline int tatarHorsemanCurrentLevel = -1;
    static inline int serdenCurrentLevel = -1;
    static inline int serdenArcherCurrentLevel = -1;
    static inline int siegeCurrentLevel = -1;
    static inline int cannonCurrentLevel = -1;

    static inline int banditArmoredCurrentLevel = 0;
    static inline int banditArcherCurrentLevel = -1;
    static inline int banditHorsemanCurrentLevel = -1;
    static inline int tuscanCurrentLevel = -1;
    static inline int ruskoArcherCurrentLevel = -1;
    static inline int siegeEurCurrentLevel = -1;
    static inline int cannonEurCurrentLevel = -1;

    static inline int chargeCurrentLevelInt = 1;
    static inline int healCurrentLevelInt = 0;
    static inline int defenceBoostCurrentLevelInt = 0;
    static inline int attackBoostCurrentLevelInt = 0;
    static inline int resurrectCurrentLevelInt = 0;
    static inline int convertCurrentLevelInt = 0;

    // The save key of the gold of the side being played.
    static const char* goldKey() { return isEuropean ? "GoldOfEuropeans" : "Gold"; }
    // Adds to the gold, without overflowing, and saves it.
    static void addGold(std::int64_t amount);

    // ---- Settings. The pace and the four items are not saved. ----

    static inline int isMusicOff = 0;
    static inline int isSpeechOff = 0;
    static inline int isBloodOff = 0;
    static inline bool isDetailsOff = false;
    static inline float pace = 1;
    static inline int buttonsAreOnTheRight = 1;
    static inline bool isArmorDisabled = false;
    static inline bool isLeatherArmorDisabled = false;
    static inline bool isBursaYataganDisabled = false;
    static inline bool isOttomanBowDisabled = false;

    // A network battle holds both players to one pace and to no items. The pace and the item
    // switches that the player chose for his own battles wait here meanwhile, and are his again
    // when he is back on the chart, however the duel ended.
    using OwnTerms = std::tuple<float, bool, bool, bool, bool>;
    static inline std::optional<OwnTerms> ownTermsDuringADuel;
    static void holdOwnTerms();      // unless they are held already
    static void giveBackOwnTerms();  // if they are held

    // ---- Screen and platform ----

    static inline Size screenSize;         // the visible size at launch
    static inline bool isWindows = false;  // the game opened a desktop window of its own
    static inline bool isForIos = false;

    // ---- Network play ----

    static inline bool isMultiplayer = false;
    static inline bool isMaster = true;  // false only on the guest of a network battle
    static inline std::array<NetworkPlayer, 8> networkPlayers;
    static inline std::string mypeerRequester;  // the address of the player who asked us
    static inline std::string mypeerTarget;     // the address of the player we asked
    // The order link broke during a network battle, and the player, put back on the
    // chart, has not yet been told that the other player has gone.
    static inline bool isPeerGoneUntold = false;

    // ---- Switched by the hidden seigniory names ----

    static inline bool isTesterActive = false;
    static inline bool isNesterActive = false;
    static inline bool isCheatingActive = false;
    static inline bool debug = false;
    static inline bool willOpenTestMap = false;
    static inline bool willOpenJumpMap = false;

    // ---- Rewards ----

    static RewardedVideoListener* const videoListener;
    static inline bool userIsWatchingVideo = false;
    static inline bool isThereAGoldWatchPoint = false;  // a finished video's gold is due
    static inline bool isRateRewardAchievedYet = false;
    static inline bool isShareRewardAchievedYet = false;
    static inline bool isInternetDetected = false;

    // ---- Odds and ends ----

    static inline bool isBanditArmoredSpriteLoaded = false;
    static inline bool isBanditArcherSpriteLoaded = false;
    static inline bool isBanditFastSpriteLoaded = false;
    static void loadTheBanditArmoredIfNot() { isBanditArmoredSpriteLoaded = true; }
    static void loadTheBanditArcherIfNot() { isBanditArcherSpriteLoaded = true; }
    static void loadTheBanditFastIfNot() { isBanditFastSpriteLoaded = true; }
    static int positionToInt(Vec2 position);
    static Vec2 intToPosition(int value);
    static void sayKaching2() {}

    // ---- The save store (save_store.cpp) ----

    static inline SavePairs databasePairs;  // the file's cache; read again while it is empty

    static SavePairs getAllKeyValuePairsDB();
    static std::string getValueForKeyDB(const std::string& key);
    static std::int64_t getIntValueForKeyDB(const std::string& key);  // -1 when missing
    static std::string getSeignioryNameDB() { return getValueForKeyDB("SeignioryName"); }
    static std::string getLastPlayedHeroNameDB() { return getValueForKeyDB("LastPlayedHero"); }

    // False when the file cannot hold the pair or cannot be written; the old file stays whole.
    static bool setValueForKeyDB(const std::string& key, const std::string& value);
    static bool setIntValueForKeyDB(const std::string& key, std::int64_t value);
    static bool replaceDB(const SavePairs& pairs);
    static bool createDbIfNot();

    // While one lives, the setters above change only the cache and answer whether the pair can be
    // held; the file is written once, when the last of them ends. So a purchase and its price, or
    // a victory and its reward, reach the disk together or not at all.
    class SaveTogether {
    public:
        SaveTogether();
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;
    };

    // Set when a write of the save fails, for any reason but a save that the player has made
    // read-only, and the log says why; cleared when one succeeds again. Until then, what the game
    // holds beyond the file is lost when it closes.
    static inline bool isProgressUnsaved = false;
    static inline bool isPlayerToldOfUnsavedProgress = false;
    // The notice that progress could not be saved, in the player's language: given once after a
    // write has failed, and empty until another fails after one has succeeded.
    static std::string takeUnsavedProgressNotice();

    static std::string encrypt(std::string text, std::string_view key);
    static std::string decrypt(std::string text, std::string_view key);

    // Each mode keeps its own record of completed battles; outside network play, each side too.
    static void recordCompletedBattleDB(int age, int battle);
    static bool isBattleCompletedDB(int age, int battle);
    static bool isBattleCompletedDB(const std::string& key);
    static bool isBattleCompletedInCrazyModeDB(int age, int battle);
    static bool isBattleCompletedInCrazyModeDB(const std::string& key);
    static bool isBattleCompletedInMultiDB(int age, int battle);
    static bool isBattleCompletedInMultiDB(const std::string& key);

    // ---- Language and text table (text_table.cpp) ----

    static inline bool isLanguageTurkish = false;
    static inline bool isLanguageEnglish = false;
    static inline bool isLanguageArabic = false;
    static inline bool isLanguageChineese = false;
    static inline bool isLanguageSpanish = false;
    static inline bool isLanguageRussian = false;
    static inline bool isLanguageOther = false;
    static inline bool menuSceneLanguageRestarted = false;
    static inline std::string fontFile = kLatinFont;
    static inline std::map<std::string, TextElement> textElements;

    static void determineLanguageAndFont();
    // The language that the texts are shown in: English on a device that speaks none of the six.
    static Language language();
    // Makes it the only language in use and saves it as the player's preference.
    static void chooseLanguage(Language chosen);
    static const char* languageCode();  // "en", "tr", ...
    static void initializeTextElements();
    static std::string getElementText(const std::string& key);  // the key itself when missing
    static std::string integerToString(std::int64_t value);     // in the language's own digits

    // ---- Texts of the table ----

    static std::string getString_CompanyName() { return getElementText("company_name"); }
    static std::string getString_GameName() { return getElementText("game_name"); }
    static std::string getString_Loading() { return getElementText("loading"); }
    static std::string getString_Skip() { return getElementText("skip"); }
    static std::string getString_OK() { return getElementText("okay"); }
    static std::string getString_AreYouSure() { return getElementText("are_you_sure"); }

    static std::string getString_LooseReason_DontGoThere() {
        return getElementText("dont_go_there");
    }
    static std::string getString_LooseReason_TheyEscaped() {
        return getElementText("they_escaped");
    }
    static std::string getString_LooseReason_WeAllDied() { return getElementText("we_all_died"); }
    static std::string getString_LooseReason_WeCouldntProtect() {
        return getElementText("we_couldnt_protect");
    }
    static std::string getString_VictoryIsOurs() { return getElementText("victory"); }
    static std::string getString_WeAreDefeated() { return getElementText("defeat"); }
    static std::string getString_PaceSlow() { return getElementText("slow"); }
    static std::string getString_PaceNormal() { return getElementText("normal_speed"); }
    static std::string getString_PaceFast() { return getElementText("fast"); }
    static std::string getString_Music() { return getElementText("music"); }
    static std::string getString_Speech() { return getElementText("speech"); }
    static std::string getString_Blood() { return getElementText("blood"); }
    static std::string getString_Details() { return getElementText("details"); }
    static std::string getString_ExitBattleQuestion() { return getElementText("game_paused"); }
    static std::string getString_NoContinue() { return getElementText("continue"); }
    static std::string getString_YesExit() { return getElementText("exit_battle"); }
    static std::string getString_Restart() { return getElementText("restart_battle"); }

    static std::string getString_Overview() { return getElementText("overview"); }
    static std::string getString_Play() { return getElementText("fight"); }
    static std::string getString_Beyligim() { return getElementText("my_army"); }
    static std::string getString_PvP() { return getElementText("pvp"); }
    static std::string getString_Credits() { return getElementText("credits"); }
    static std::string getString_Credit_Vek() { return getElementText("company_name"); }
    static std::string getString_Rate() { return getElementText("rate"); }
    static std::string getString_Share() { return getElementText("share"); }
    static std::string getString_EnterSeignioryName() { return getElementText("enter_name_here"); }
    static std::string getString_SelectYouSide() { return getElementText("select_side"); }
    static std::string getString_Ottoman() { return getElementText("ottoman"); }
    static std::string getString_European() { return getElementText("byzantine"); }
    static std::string getString_LocalNetworkPlayers() { return getElementText("lan_players"); }
    static std::string getString_PvPInstructions() { return getElementText("pvp_instructions"); }
    static std::string getString_PeerGone() { return getElementText("peer_gone"); }
    static std::string getString_NormalMode() { return getElementText("normal_mode"); }
    static std::string getString_CrazyMode() { return getElementText("insane_mode"); }
    static std::string getString_ChooseBattle() { return getElementText("choose_battle"); }
    static std::string getString_BattlesCompleted() { return getElementText("battles_completed"); }
    static std::string getString_LockedBattle() { return getElementText("locked_battle"); }
    static std::string getString_LockedDescription() { return getElementText("locked_desc"); }
    static std::string getString_GoToBattle() { return getElementText("enter_battle"); }
    static std::string getString_Reward() { return getElementText("reward"); }
    static std::string getString_Gold() { return getElementText("gold"); }
    static std::string getString_ChooseUpgrade() { return getElementText("choose_upgrade"); }
    static std::string getString_Achieve() { return getElementText("achieve"); }
    static std::string getString_Upgrade() { return getElementText("upgrade"); }
    static std::string getString_Charge() { return getElementText("charge"); }
    static std::string getString_Heal() { return getElementText("heal"); }
    static std::string getString_Level() { return getElementText("level"); }

    // ---- Built-in and composed texts (strings.cpp) ----

    static std::string getString_PaceVeryFast();
    static std::string getString_Settings();
    static std::string getString_ComingSoonFightMap();
    static std::string getString_ChooseHero();
    static std::string getString_PoweredBy();
    static std::string getString_You();
    static std::string getString_Opponent();
    static std::string getString_Hero();
    static std::string getString_HeroAbilities();

    static std::string getString_Credit_Engine();
    static std::string getString_Credit_Tiled();
    static std::string getString_Credit_Brinto();
    static std::string getString_Credit_Halvet();
    static std::string getString_Credit_RendalSes();
    static std::string getString_Credit_Dorvik();
    static std::string getString_Credit_DorvikMus();
    static std::string getString_Credit_Rendal();
    static std::string getString_Credit_Varnel();
    static std::string getString_Credit_Morvan();
    static std::string getString_Credit_MorvanAlone();
    static std::string getString_Credit_Rusko();
    static std::string getString_Credit_Tesvin();

    static std::string getString_UpgradeTatarFirstMessage();
    static std::string getString_UpgradeHorseFirstMessage();
    static std::string getString_UpgradeSiegeFirstMessage();
    static std::string getString_GetHealFirstMessage();
    static std::string getString_AgeName(int age);
    static std::string getString_AgeDescription(int age);
    static std::string getString_BattleName(int age, int battle);
    static std::string getString_BattleDescription(int age, int battle);
    static std::string getString_CommunityName(const std::string& name, int rank);
    static std::string getString_HeroNameWithAge(const std::string& name, int age);
    static std::string getHeroImageForAge(int age);
    static std::string getHeroPotraitForAge(int age);

    // ---- What gold buys. Only the menu asks; the answers stand beside its price tables. ----

    static int getCostOfUpgrade(int id);
    static bool isTheNextUpgradeToAchieve(int id);
    static std::string getString_MySeignioryUpButtonDescription(int id);
    static std::string getString_ChargeDialogString();
    static std::string getString_HealDialogString();
    static std::string getString_defenceBoostDialogString();
    static std::string getString_attackBoostDialogString();
    static std::string getString_resurrectDialogString();
    static std::string getString_convertDialogString();

    // ---- Layout, labels and touches (layout.cpp). Ratios are fractions of the screen. ----

    static Vec2 getLocationAtScreenRatio(float rx, float ry);
    static Vec2 getSizeAtScreenRatio(float rx, float ry);
    static void moveSpriteToScreenRatio(Sprite* sprite, float rx, float ry);
    static void scaleSpriteToScreenRatio(Sprite* sprite, float rw, float rh, bool keepAspect);

    // The font is used in Arabic only; every other language is set in the system's sans-serif.
    static std::unique_ptr<Label> createLabel(const std::string& text, const std::string& font,
                                              int size);
    static void pasteLabelToButtonAsChild(Sprite* button, const std::string& text);
    static void darkenButton(Sprite* button);
    static void brightenButton(Sprite* button);

    // Strictly inside the sprite's rectangle, whether the sprite is visible or not.
    static bool touchesSprite(const Touch& touch, const Sprite* sprite);
    static bool touchesSprite(Vec2 point, const Sprite* sprite);

    // Inside the strip that rises from the unit's feet, as wide as the unit.
    template <class TouchOrPoint, class Unit>
    static bool touchesUnit(const TouchOrPoint& where, const Unit* unit) {
        return unit != nullptr && touchesBody(where, unit->sprite, unit->radius);
    }

    // ---- Text handling ----

    // Keeps inner empty pieces, but gives none after a delimiter at the very end.
    static std::vector<std::string> split(std::string_view text, char delimiter);
    static void split(std::string_view text, char delimiter, std::vector<std::string>& pieces);
    static std::string stripSpaces(std::string_view text);

private:
    static bool touchesBody(const Touch& touch, const Sprite* body, float radius);
    static bool touchesBody(Vec2 point, const Sprite* body, float radius);
};

}  // namespace sancak
