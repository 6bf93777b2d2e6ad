/*
 * Fills TheGame's globals, the unit levels and a new list of ages from the save, settings first,
 * because the side read there decides which campaign createAges builds.
 */
#include "menu/progress.h"

#include <algorithm>

#include "core/the_game.h"
#include "menu/ability_shop.h"
#include "menu/unit_lines.h"

namespace sancak {
namespace {

constexpr int kStartingGold = 300;

bool isSet(const char* key) {
    return TheGame::getIntValueForKeyDB(key) == 1;
}

}  // namespace

void loadSettings() {
    TheGame::isMusicOff = isSet("IsMusicOff");
    TheGame::isSpeechOff = isSet("IsSpeechOff");
    TheGame::isBloodOff = isSet("IsBloodOff");
    TheGame::isDetailsOff = isSet("IsDetailsOff");
    TheGame::isEuropean = isSet("IsEuropean");
    // Or-ed, so a reward already achieved in this run stays achieved whatever the save says.
    TheGame::isRateRewardAchievedYet |= isSet("IsRateRewardAchieved");
    TheGame::isShareRewardAchievedYet |= isSet("IsShareRewardAchieved");
}

void loadGold() {
    const std::int64_t saved = TheGame::getIntValueForKeyDB(TheGame::goldKey());
    // A saved 0 stays 0, so spending everything does not bring the starting gold back.
    TheGame::gold = saved < 0 ? kStartingGold : saved;
}

void loadUnitLines() {
    for (const UnitLine& line : unitLines()) {
        const int lowest = line.unlockPrice == 0 ? 0 : kNotOwned;
        // Clamped while still 64 bits wide, since a huge value could change on its way to int and
        // land within the bounds.
        const std::int64_t saved = TheGame::getIntValueForKeyDB(line.saveKey);
        *line.level = static_cast<int>(std::clamp<std::int64_t>(saved, lowest, line.topLevel));
    }
}

Ages loadProgress() {
    loadSettings();
    loadGold();
    loadUnitLines();
    loadAbilityLevels();

    TheGame::noBattlesWonYet = true;
    TheGame::noCrazyBattlesWonYet = true;
    Ages ages = createAges(TheGame::isEuropean);
    markUnlockedBattles(ages);
    return ages;
}

void chooseSide(bool isEuropean) {
    TheGame::setIntValueForKeyDB("IsEuropean", isEuropean);
    TheGame::isEuropean = isEuropean;
}

}  // namespace sancak
