/*
 * Writes the army screen's text for an upgrade id. The id is matched to its line, for level and
 * price, and to its soldier, for names and figures. A soldier's first id gets his full
 * description, and the ids after it get the gains of one level. Nothing is kept between calls, so
 * a text is out of date once a level or the age changes.
 */
#include "menu/upgrade_texts.h"

#include <algorithm>

#include "core/the_game.h"
#include "menu/unit_lines.h"

namespace sancak {
namespace {

// A soldier as the army screen presents him. The Ottoman horsemen's line has two of them.
struct Soldier {
    int id;
    // Keys of the text table; a text that is no key is shown as it stands.
    const char* title;
    const char* description;
    // Endurance and attack are those of level 0; each level adds half of them again.
    float endurance;
    float attack;
    int speed;
    // The gains shown for one level are half the base figure without its fraction: an attack of 15
    // gives 7.
    int enduranceGain;
    int attackGain;
};

constexpr int kSipahi = 21;
constexpr int kSipahiArrowShield = 50;
constexpr int kMostLevels = 4;

// Keep the rows in rising order of id, since soldierOf does a binary search.
constexpr Soldier kSoldiers[] = {
    {0, "alperen", "tr_swordsman", 500, 50, 120, 250, 25},
    {4, "tatar", "tatar_archer", 300, 15, 120, 150, 7},
    {8, "serdengecti", "ottoman_swordsman", 1500, 150, 120, 750, 75},
    {12, "kemankes", "ottoman_archer", 900, 45, 120, 450, 22},
    {16, "tarkan", "turkish_horseman", 750, 50, 225, 375, 25},
    {kSipahi, "sipahi", "ottoman_horseman", 750, 50, 225, 375, 25},
    {26, "cannon", "heavy_artillery", 3600, 600, 90, 1800, 300},
    {30, "catapult", "stone_thrower", 1200, 200, 90, 600, 100},
    {38, "Swordsman", "Armored soldier", 500, 50, 120, 250, 25},
    {42, "Archer", "Archer militia", 300, 15.2f, 120, 150, 7},
    {50, "Knight", "Armored elite soldier", 1500, 150, 120, 750, 75},
    {54, "Elite Archer", "European archer with longbow", 900, 45.2f, 120, 450, 22},
    {58, "Cavalier", "European horseman", 750, 50, 225, 375, 25},
    {62, "cannon", "heavy_artillery", 3600, 600, 90, 1800, 300},
    {66, "catapult", "stone_thrower", 1200, 200, 90, 600, 100},
};

const Soldier& soldierOf(int id) {
    // Takes the last row whose id is not above the given one: for 23 the search stops at 26 and
    // steps back to 21. An id below the first row has nothing to step back to, so look up its line
    // first.
    return *std::prev(std::ranges::upper_bound(kSoldiers, id, {}, &Soldier::id));
}

std::string figure(const char* key, const char* sign, float value) {
    return TheGame::getElementText(key) + ": " + sign +
           TheGame::integerToString(static_cast<int>(value));
}

std::string statistics(const Soldier& soldier, const UnitLine& line) {
    const int firstLevel = soldier.id - line.id;
    // Each soldier stays within his own levels, wherever the line stands. For kSipahi these are 5
    // to 9, so at line level 2 he is shown at level 5, with strength 3.5 and endurance 2625. A
    // line that is not owned, at -1, counts as level 0.
    const int level = std::clamp(*line.level, firstLevel, firstLevel + kMostLevels);
    const float strength = 1 + 0.5f * level;

    std::string text = figure("endurance", "", soldier.endurance * strength) + '\n' +
                       figure("attack", "", soldier.attack * strength) + '\n' +
                       figure("speed", "", soldier.speed) + '\n';
    if (soldier.id == kSipahi) text += figure("arrow_shield", "", kSipahiArrowShield) + "% \n";
    return text;
}

std::string describeSoldier(const Soldier& soldier, const UnitLine& line) {
    std::string text = TheGame::getElementText(soldier.title) + '\n' + dottedRule() +
                       statistics(soldier, line) + dottedRule() +
                       TheGame::getElementText(soldier.description);

    // Only a line of a later age has a note to leave room for.
    const bool isOfLaterAge = line.firstAge > 0;
    if (line.unlockPrice > 0 && !isOfLaterAge) text += '\n';
    if (line.unlockPrice == 0 || isUpgradeBought(soldier.id)) return text;

    if (isOfLaterAge) {
        const bool isTooEarly = TheGame::lastUnlockedAge < line.firstAge;
        text += isTooEarly ? "\n\n-" + TheGame::getElementText("not_this_age") + "-\n\n" : "\n\n";
    }
    // For kSipahi this is the price of a level, 2000 * 1.5^4 = 10125, and not the line's unlock
    // price.
    return text + goldLine("cost", TheGame::getCostOfUpgrade(soldier.id));
}

std::string describeLevel(const Soldier& soldier, int id) {
    // The level counts from the soldier but the price from the line: id 23 reads as level 2 and
    // costs 2000 * 1.5^6, cut to 22781.
    return TheGame::getElementText(soldier.title) + ' ' + TheGame::getString_Level() + ' ' +
           TheGame::integerToString(id - soldier.id) + ' ' + TheGame::getString_Upgrade() + '\n' +
           dottedRule() + figure("endurance", "+", soldier.enduranceGain) + '\n' +
           figure("attack", "+", soldier.attackGain) + '\n' + dottedRule() +
           goldLine("cost", TheGame::getCostOfUpgrade(id));
}

}  // namespace

std::string dottedRule() {
    return std::string(68, '.') + '\n';
}

std::string goldLine(const char* headingKey, int amount) {
    return TheGame::getElementText(headingKey) + ": " + TheGame::integerToString(amount) + ' ' +
           TheGame::getString_Gold();
}

std::string TheGame::getString_MySeignioryUpButtonDescription(int id) {
    const UnitLine* line = lineOfUpgrade(id);
    if (line == nullptr) return {};
    const Soldier& soldier = soldierOf(id);
    return id == soldier.id ? describeSoldier(soldier, *line) : describeLevel(soldier, id);
}

}  // namespace sancak
