/*
 * Turns the saved victories into flags, rewards and a current age, and answers the menu's
 * questions about single battles from them. markUnlockedBattles has to run first, since the later
 * checks read the flags it leaves in each Battle, together with the mode flags in TheGame.
 * chooseBattle then stores the pick in TheGame, and prepareChosenBattle reads its age and number
 * back from there.
 */
#include "menu/campaign.h"

#include "core/the_game.h"
#include "engine/files.h"

namespace sancak {
namespace {

bool opens(const Age& age, int index) {
    if (!TheGame::isMultiplayer) return TheGame::isBattleCompletedDB(age.prerequisite);
    return index <= kLastNetworkAge && TheGame::isBattleCompletedInMultiDB(age.prerequisite);
}

// The unlock flags are or-ed because the table opens the very first battle by hand: its
// prerequisite "none" names no battle, so a plain assignment would shut it again.
void markBattle(Battle& battle, const std::string& key) {
    battle.isUnlocked |= TheGame::isBattleCompletedDB(battle.prerequisite);
    battle.isUnlockedInMulti |= TheGame::isBattleCompletedInMultiDB(battle.prerequisite);
    battle.isUnlockedInCrazyMode = true;

    battle.isCompleted = TheGame::isBattleCompletedDB(key);
    battle.isCompletedInMulti = TheGame::isBattleCompletedInMultiDB(key);
    battle.isCompletedInCrazyMode = TheGame::isBattleCompletedInCrazyModeDB(key);

    // Copied before the division below, so that a win in one mode does not cut the reward of the
    // other. A reward of 100 with divisor 5 falls to 20 after a normal win, while the crazy reward
    // stays 100.
    battle.crazyReward = battle.reward;
    if (battle.isCompleted) battle.reward /= battle.rewardDivisor;
    if (battle.isCompletedInCrazyMode) battle.crazyReward /= battle.rewardDivisor;

    if (battle.isCompleted || battle.isCompletedInMulti) TheGame::noBattlesWonYet = false;
    if (battle.isCompletedInCrazyMode) TheGame::noCrazyBattlesWonYet = false;
    if (battle.isCompleted && battle.isFinalBattle) TheGame::isTheLastBattleCompleted = true;
}

std::string readStory(int age, int number) {
    const bool hasSuffix = TheGame::language() != Language::Turkish;
    const std::string suffix = hasSuffix ? '_' + std::string(TheGame::languageCode()) : "";
    return readAsset(battleFileStem(age, number) + "_story" + suffix + ".txt").value_or("");
}

}  // namespace

void markUnlockedBattles(Ages& ages) {
    TheGame::isTheLastBattleCompleted = false;
    TheGame::lastUnlockedAge = 0;
    for (int index = 0; index < std::ssize(ages); ++index) {
        Age& age = ages[index];
        if (opens(age, index)) {
            age.isUnlocked = true;
            // The ages are walked upwards, so the highest one that opens is what remains.
            TheGame::lastUnlockedAge = index;
        }
        for (int number = 0; number < std::ssize(age.battles); ++number) {
            markBattle(age.battles[number], battleKey(index, number));
        }
    }
    // A negative age means that no crazy battle has been remembered; prepareChosenBattle stores
    // one.
    const bool resumesCrazyAge = TheGame::crazyMode && TheGame::currentAgeForCrazyMode >= 0;
    TheGame::currentAge =
        resumesCrazyAge ? TheGame::currentAgeForCrazyMode : TheGame::lastUnlockedAge;
}

// The pointer leads into the given table and must not be kept once that table is rebuilt.
const Battle* findBattle(const Ages& ages, int age, int number) {
    if (age < 0 || age >= std::ssize(ages)) return nullptr;
    const auto& battles = ages[age].battles;
    return number >= 0 && number < std::ssize(battles) ? &battles[number] : nullptr;
}

// The icon is the only mark of a side mission, so changing a battle's icon also changes what a
// duel offers.
bool isSideMission(const Battle& battle) {
    return battle.icon == kSideMissionIcon;
}

bool isOfferedInADuel(int age, const Battle& battle) {
    return age < kLastNetworkAge || (age == kLastNetworkAge && !isSideMission(battle));
}

bool isPlayable(const Battle& battle) {
    if (TheGame::isMultiplayer) return battle.isUnlockedInMulti;
    return TheGame::crazyMode ? battle.isUnlockedInCrazyMode : battle.isUnlocked;
}

bool isWon(const Battle& battle) {
    return TheGame::crazyMode ? battle.isCompletedInCrazyMode : battle.isCompleted;
}

int rewardOf(const Battle& battle) {
    return TheGame::crazyMode && !TheGame::isMultiplayer ? battle.crazyReward : battle.reward;
}

bool isCrazyModeOffered() {
    return TheGame::currentAge < TheGame::lastUnlockedAge || TheGame::isTheLastBattleCompleted;
}

void chooseBattle(const Battle& battle, int age, int number) {
    TheGame::currentlySelectedBattle = battle;
    TheGame::currentAge = age;
    TheGame::lastSelectedBattleNumber = number;
}

// One need is told at a time, in this order. Troops count as owned from level 0, healing only from
// level 1.
Need firstMissingNeed(const Battle& battle) {
    const bool isEuropean = TheGame::isEuropean;
    const int archers =
        isEuropean ? TheGame::banditArcherCurrentLevel : TheGame::tatarArcherCurrentLevel;
    const int horsemen =
        isEuropean ? TheGame::banditHorsemanCurrentLevel : TheGame::tatarHorsemanCurrentLevel;

    if (battle.needsArchers && archers < 0) return Need::Archers;
    if (battle.needsHorsemen && horsemen < 0) return Need::Horsemen;
    if (battle.needsHeal && TheGame::healCurrentLevelInt <= 0) return Need::Heal;
    return Need::Nothing;
}

bool prepareChosenBattle() {
    const int age = TheGame::currentAge;
    const int number = TheGame::lastSelectedBattleNumber;
    TheGame::storyText = readStory(age, number);
    TheGame::isMaster = true;
    if (TheGame::crazyMode) TheGame::currentAgeForCrazyMode = age;

    const bool hasStories = !TheGame::isMultiplayer && !TheGame::isEuropean && !TheGame::crazyMode;
    // Only a story that was really told is remembered, so starting the same battle again right
    // after it skips the story.
    const bool wasJustTold =
        age == TheGame::lastSeenStoryAge && number == TheGame::lastSeenStoryBattle;
    if (!hasStories || wasJustTold || TheGame::storyText.size() < kShortestBattleText) return false;

    TheGame::lastSeenStoryAge = age;
    TheGame::lastSeenStoryBattle = number;
    return true;
}

}  // namespace sancak
