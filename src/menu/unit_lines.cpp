/*
 * Prices the steps of the soldiers' lines, tells which step may be bought next, and buys it. An
 * upgrade id is first matched to its row in a constant table. The row points at the live level in
 * TheGame, so a purchase shows in the next question asked.
 */
#include "menu/unit_lines.h"

#include <algorithm>
#include <cmath>

#include "core/the_game.h"

namespace sancak {
namespace {

constexpr int kFirstEuropeanId = 34;
constexpr double kPriceGrowth = 1.5;

// clang-format off
constexpr UnitLine kLines[] = {
    // id, level,                              save key,                    unlock, level 1, top, age, follows
    { 0, &TheGame::tatarCurrentLevel,          "TatarCurrentLevel",              0,  1500},
    { 4, &TheGame::tatarArcherCurrentLevel,    "TatarArcherCurrentLevel",      800,  1500},
    { 8, &TheGame::serdenCurrentLevel,         "SerdenCurrentLevel",          6000, 12000, 3, 1,  0},
    {12, &TheGame::serdenArcherCurrentLevel,   "SerdenArcherCurrentLevel",    5000, 10000, 3, 1,  4},
    {16, &TheGame::tatarHorsemanCurrentLevel,  "TatarHorsemanCurrentLevel",   3000,  2000, 9},
    {30, &TheGame::siegeCurrentLevel,          "SiegeCurrentLevel",           5000,  5000, 3, 2},
    {26, &TheGame::cannonCurrentLevel,         "CannonCurrentLevel",         12000, 12000, 3, 3, 30},

    {38, &TheGame::banditArmoredCurrentLevel,  "BanditArmoredCurrentLevel",      0,  2000},
    {42, &TheGame::banditArcherCurrentLevel,   "BanditArcherCurrentLevel",     800,  1500},
    {50, &TheGame::tuscanCurrentLevel,         "TuscanCurrentLevel",          6500, 13000, 3, 1, 38},
    {54, &TheGame::ruskoArcherCurrentLevel,    "ArcherOfRuskoCurrentLevel",   5000, 10000, 3, 1, 42},
    {58, &TheGame::banditHorsemanCurrentLevel, "BanditHorsemanCurrentLevel",  3000,  3000},
    {66, &TheGame::siegeEurCurrentLevel,       "SiegeCurrentLevelEuropean",   5000,  5000, 3, 2},
    {62, &TheGame::cannonEurCurrentLevel,      "CannonCurrentLevelEuropean", 12000, 12000, 3, 3, 66},
};
// clang-format on

bool isAtTop(const UnitLine& line) {
    return *line.level >= line.topLevel;
}

// A basic line and the one that follows it are one ladder: this is the line with its next rung.
const UnitLine* lineToRaise(const UnitLine& line) {
    const UnitLine* basic = line.follows >= 0 ? lineOfUpgrade(line.follows) : &line;
    if (!isAtTop(*basic)) return basic;
    const auto elite = std::ranges::find(kLines, basic->id, &UnitLine::follows);
    return elite != std::end(kLines) && !isAtTop(*elite) ? elite : nullptr;
}

}  // namespace

bool UnitLine::isEuropean() const {
    return id >= kFirstEuropeanId;
}

std::span<const UnitLine> unitLines() {
    return kLines;
}

const UnitLine* lineOfUpgrade(int id) {
    for (const UnitLine& line : kLines) {
        if (id >= line.id && id <= line.id + line.topLevel) return &line;
    }
    return nullptr;
}

int TheGame::getCostOfUpgrade(int id) {
    const UnitLine* line = lineOfUpgrade(id);
    if (line == nullptr) return 0;
    if (id == line->id) return line->unlockPrice;
    // Level 1 has exponent 0, and the fraction is cut off: id 25 costs 2000 * 1.5^8 = 51257.8, so
    // 51257.
    return static_cast<int>(line->firstLevelPrice * std::pow(kPriceGrowth, id - line->id - 1));
}

bool TheGame::isTheNextUpgradeToAchieve(int id) {
    const UnitLine* line = lineOfUpgrade(id);
    if (line == nullptr || id != line->nextStep()) return false;
    // Age and the followed line hold back the unlocking alone; a later level just waits its turn.
    if (id != line->id) return true;
    return line->unlockPrice > 0 && lastUnlockedAge >= line->firstAge &&
           (line->follows < 0 || isAtTop(*lineOfUpgrade(line->follows)));
}

bool isUpgradeBought(int id) {
    const UnitLine* line = lineOfUpgrade(id);
    return line != nullptr && id < line->nextStep();
}

bool canBuyUpgrade(int id) {
    return TheGame::isTheNextUpgradeToAchieve(id) && TheGame::gold >= TheGame::getCostOfUpgrade(id);
}

bool upgradeLineIfPossible(int id) {
    const UnitLine* line = lineOfUpgrade(id);
    if (line != nullptr) line = lineToRaise(*line);
    if (line == nullptr || !canBuyUpgrade(line->nextStep())) return false;

    // Read before the level rises, since nextStep moves with it: id 1 costs 1500, but once it is
    // bought the next step is id 2 at 2250.
    const int price = TheGame::getCostOfUpgrade(line->nextStep());
    // It lives until the return, so the level and the gold both change within its life.
    const TheGame::SaveTogether paidFor;
    TheGame::setIntValueForKeyDB(line->saveKey, ++*line->level);
    TheGame::addGold(-price);
    return true;
}

}  // namespace sancak
