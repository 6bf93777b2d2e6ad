/*
 * Launches the game for a test and wipes its traces afterwards. The statics of TheGame are copied
 * once, and a reset assigns that copy back; a launch resets first and then prepares the
 * application. The reset runs on construction, on relaunch and on destruction, so that one test's
 * settings do not leak into the next.
 */
#include "support/fresh_game.h"

#include <functional>

#include "core/application.h"
#include "core/the_game.h"
#include "engine/log.h"

namespace sancak {
namespace {

// Keeps references to the originals and a tuple of copies; calling the result assigns the copies
// back through std::tie. The copies stay as they were, so it can be called again and again.
template <class... Values>
std::function<void()> restorerOf(Values&... values) {
    return [&values..., saved = std::tuple(values...)] { std::tie(values...) = saved; };
}

// Takes its copy before the first test runs.
struct Statics : TheGame {
    // Restores just the names listed here, so a static added to TheGame has to be added to the
    // list too, or it carries its value from one test to the next.
    static inline const auto restore = restorerOf(
        isEuropean, currentAge, lastUnlockedAge, lastSelectedBattleNumber, currentlySelectedBattle,
        crazyMode, currentAgeForCrazyMode, isTheLastBattleCompleted, noBattlesWonYet,
        noCrazyBattlesWonYet, aBattleFoughtYet, lastSeenStoryAge, lastSeenStoryBattle, storyText,
        lastSelectedBeylikUpgradeButtonId, gold, tatarCurrentLevel, tatarArcherCurrentLevel,
        tatarHorsemanCurrentLevel, serdenCurrentLevel, serdenArcherCurrentLevel, siegeCurrentLevel,
        cannonCurrentLevel, banditArmoredCurrentLevel, banditArcherCurrentLevel,
        banditHorsemanCurrentLevel, tuscanCurrentLevel, ruskoArcherCurrentLevel,
        siegeEurCurrentLevel, cannonEurCurrentLevel, chargeCurrentLevelInt, healCurrentLevelInt,
        defenceBoostCurrentLevelInt, attackBoostCurrentLevelInt, resurrectCurrentLevelInt,
        convertCurrentLevelInt, isMusicOff, isSpeechOff, isBloodOff, isDetailsOff, pace,
        buttonsAreOnTheRight, isArmorDisabled, isLeatherArmorDisabled, isBursaYataganDisabled,
        isOttomanBowDisabled, ownTermsDuringADuel, screenSize, isWindows, isForIos, isMultiplayer,
        isMaster, networkPlayers, mypeerRequester, mypeerTarget, isPeerGoneUntold, isTesterActive,
        isNesterActive, isCheatingActive, debug, willOpenTestMap, willOpenJumpMap,
        userIsWatchingVideo, isThereAGoldWatchPoint, isRateRewardAchievedYet,
        isShareRewardAchievedYet, isInternetDetected, isBanditArmoredSpriteLoaded,
        isBanditArcherSpriteLoaded, isBanditFastSpriteLoaded, databasePairs, isProgressUnsaved,
        isPlayerToldOfUnsavedProgress, isLanguageTurkish, isLanguageEnglish, isLanguageArabic,
        isLanguageChineese, isLanguageSpanish, isLanguageRussian, isLanguageOther,
        menuSceneLanguageRestarted, fontFile, textElements);
};

}  // namespace

void resetTheGame() {
    Statics::restore();
}

FreshGame::FreshGame(WindowlessOptions options) : TestEngine(std::move(options)) {
    relaunch();
}

FreshGame::~FreshGame() {
    resetTheGame();
}

void FreshGame::relaunch() {
    const LogCapture quiet;
    // Must come before prepare(), or it would wipe what that has just put into the listed statics.
    resetTheGame();
    GameApplication::prepare();
}

}  // namespace sancak
