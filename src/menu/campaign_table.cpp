/*
 * Builds the whole campaign anew at each call of createAges, with full rewards, as
 * markUnlockedBattles needs it. The rows hold the plain data, battlesOf turns them into battles,
 * and a function for each age adds what is special to it; the second age is made from the first,
 * so a change to kAge0 reaches both. A row's place in its table is the battle's number, on which
 * prerequisites and file names depend. Inserting, moving or removing a row therefore shifts the
 * meaning of those after it.
 */
#include "menu/campaign_table.h"

#include <algorithm>
#include <span>

namespace sancak {
namespace {

constexpr const char* kMain = kMainMissionIcon;
constexpr const char* kSide = kSideMissionIcon;

// A row carries one trait at most, so two needs in one battle cannot be written in a row. A need
// for horsemen has no trait, and secondAge sets it by hand.
enum Trait { kPlain, kPoorReplay, kNeedsArchers, kNeedsHeal, kReserved, kRestingPlace, kFinal };

// The last two fields have defaults so that most rows can leave them out; a row that names a
// replayed map has to spell out its trait as well.
struct Row {
    int reward;
    // Key of the battle that must be won first, as age and number: "2_13" is row 13 of kAge2.
    const char* prerequisite;
    const char* icon;
    // Both coordinates are fractions of the chart's size, so they hold for an image of any
    // resolution.
    float x;
    float y;
    // The icon's width as a fraction of the chart's width. It also decides how near a tap must
    // come in pickBattle.
    float scale;
    Trait trait = kPlain;
    // Stem of an earlier battle's map. When null, the battle uses the map named after its own age
    // and number.
    const char* replayedMap = nullptr;
};

// The road runs from right to left, from x = 0.95 down to battle 18 at 0.05, whose victory opens
// the second age. No battle here waits for a side mission, so those can be skipped. "none" matches
// no battle; firstAge opens row 0 itself.
constexpr Row kAge0[] = {
    {100, "none", kMain, 0.95f, 0.75f, 0.04f, kPoorReplay},   // 0
    {300, "0_0", kMain, 0.9f, 0.7f, 0.04f},                   // 1
    {200, "0_1", kMain, 0.83f, 0.5f, 0.04f, kPoorReplay},     // 2
    {850, "0_2", kMain, 0.76f, 0.25f, 0.04f, kNeedsArchers},  // 3
    {1200, "0_3", kSide, 0.85f, 0.15f, 0.03f, kNeedsHeal},    // 4
    {1500, "0_3", kSide, 0.74f, 0.75f, 0.03f, kNeedsHeal},    // 5
    {1300, "0_3", kMain, 0.65f, 0.26f, 0.04f, kNeedsHeal},    // 6
    {1600, "0_6", kSide, 0.6f, 0.75f, 0.03f},                 // 7
    {1900, "0_6", kMain, 0.55f, 0.25f, 0.04f, kNeedsHeal},    // 8
    {2200, "0_8", kMain, 0.475f, 0.5f, 0.04f},                // 9
    {2300, "0_9", kMain, 0.45f, 0.75f, 0.04f},                // 10
    {2100, "0_10", kMain, 0.325f, 0.75f, 0.04f},              // 11
    {2300, "0_9", kSide, 0.35f, 0.5f, 0.03f},                 // 12
    {3000, "0_11", kSide, 0.27f, 0.8f, 0.03f},                // 13
    {2400, "0_11", kMain, 0.25f, 0.3f, 0.04f},                // 14
    {2400, "0_14", kMain, 0.175f, 0.25f, 0.04f},              // 15
    {2500, "0_15", kMain, 0.14f, 0.5f, 0.04f},                // 16
    {2200, "0_14", kSide, 0.3f, 0.15f, 0.03f},                // 17
    {3000, "0_16", kMain, 0.05f, 0.59f, 0.04f},               // 18
    {2700, "0_16", kSide, 0.16f, 0.75f, 0.03f},               // 19
};

// Row 0 waits for the same victory as the age itself, and row 14 opens the next age. Rows 15 to 21
// are side missions that open along the way, not after the end: row 15 waits for battle 7. A duel
// offers only the main missions of this table.
constexpr Row kAge2[] = {
    {4500, "1_18", kMain, 0.93333334f, 0.75f, 0.04f},           // 0
    {4700, "2_0", kMain, 0.8666667f, 0.52f, 0.04f, kReserved},  // 1
    {4900, "2_1", kMain, 0.8f, 0.65f, 0.04f},                   // 2
    {5100, "2_2", kMain, 0.73333335f, 0.5f, 0.04f},             // 3
    {5100, "2_3", kSide, 0.73333335f, 0.2f, 0.03f},             // 4
    {5300, "2_3", kMain, 0.6666667f, 0.6f, 0.04f},              // 5
    {5500, "2_5", kMain, 0.6f, 0.7f, 0.04f},                    // 6
    {5700, "2_6", kMain, 0.53333336f, 0.4f, 0.04f},             // 7
    {5900, "2_7", kMain, 0.46666667f, 0.6f, 0.04f},             // 8
    {6150, "2_8", kMain, 0.41333333f, 0.3f, 0.04f},             // 9
    {6250, "2_9", kMain, 0.33333334f, 0.25f, 0.04f},            // 10
    {6500, "2_10", kMain, 0.26666668f, 0.75f, 0.04f},           // 11
    {6650, "2_11", kMain, 0.2f, 0.25f, 0.04f},                  // 12
    {6900, "2_12", kMain, 0.13333334f, 0.55f, 0.04f},           // 13
    {7150, "2_13", kMain, 0.06666667f, 0.75f, 0.04f},           // 14
    {6000, "2_7", kSide, 0.53333336f, 0.2f, 0.03f},             // 15
    {6500, "2_10", kSide, 0.33333334f, 0.75f, 0.03f},           // 16
    {7000, "2_13", kSide, 0.13333334f, 0.8f, 0.03f},            // 17
    {5100, "2_1", kSide, 0.8666667f, 0.2f, 0.03f},              // 18
    {6050, "2_8", kSide, 0.50666666f, 0.8f, 0.03f},             // 19
    {6750, "2_11", kSide, 0.23333333f, 0.5f, 0.03f},            // 20
    {5300, "2_5", kSide, 0.68f, 0.8f, 0.03f},                   // 21
};

// The road forks here. The last age is reached through 4, 10, 14 and then 30 to 36, which ends at
// row 37. The ways to 11 and to 29 open no later age. A side mission can also be a condition: row
// 7 waits for row 6. Row 37 must stay last, because fourthAge changes the icon of the final row.
constexpr Row kAge3[] = {
    {7000, "2_14", kMain, 0.39f, 0.18f, 0.026f},             // 0
    {7800, "3_0", kMain, 0.42f, 0.23f, 0.026f},              // 1
    {7550, "3_1", kMain, 0.435f, 0.4f, 0.026f},              // 2
    {7800, "3_0", kMain, 0.34f, 0.23f, 0.026f},              // 3
    {7950, "3_2", kMain, 0.46f, 0.57f, 0.026f},              // 4
    {8200, "3_2", kSide, 0.412f, 0.52f, 0.024f},             // 5
    {8200, "3_1", kSide, 0.482f, 0.2f, 0.026f},              // 6
    {8200, "3_6", kSide, 0.498f, 0.28f, 0.022f},             // 7
    {8550, "3_2", kSide, 0.455f, 0.37f, 0.022f},             // 8
    {8300, "3_3", kMain, 0.28f, 0.13f, 0.026f},              // 9
    {7950, "3_4", kMain, 0.51f, 0.61f, 0.026f},              // 10
    {8600, "3_9", kMain, 0.22f, 0.15f, 0.026f},              // 11
    {8600, "3_11", kSide, 0.203f, 0.22f, 0.022f},            // 12
    {8950, "3_10", kSide, 0.55f, 0.46f, 0.026f},             // 13
    {8350, "3_10", kMain, 0.55f, 0.71f, 0.026f},             // 14
    {8350, "3_4", kMain, 0.42f, 0.69f, 0.026f},              // 15
    {8350, "3_15", kSide, 0.44f, 0.84f, 0.024f},             // 16
    {8350, "3_10", kSide, 0.5f, 0.82f, 0.024f},              // 17
    {8750, "3_15", kMain, 0.37f, 0.8f, 0.026f},              // 18
    {8950, "3_18", kMain, 0.355f, 0.71f, 0.022f},            // 19
    {9400, "3_19", kMain, 0.31f, 0.77f, 0.026f},             // 20
    {9200, "3_19", kSide, 0.34f, 0.51f, 0.024f},             // 21
    {9600, "3_20", kSide, 0.281f, 0.58f, 0.024f},            // 22
    {9700, "3_20", kMain, 0.25f, 0.8f, 0.026f},              // 23
    {10000, "3_23", kMain, 0.19f, 0.78f, 0.026f},            // 24
    {10400, "3_24", kMain, 0.14f, 0.86f, 0.026f},            // 25
    {11000, "3_25", kMain, 0.08f, 0.79f, 0.026f},            // 26
    {11500, "3_26", kMain, 0.067f, 0.52f, 0.026f},           // 27
    {11500, "3_27", kSide, 0.084f, 0.6f, 0.022f},            // 28
    {12500, "3_27", kMain, 0.024f, 0.43f, 0.026f},           // 29
    {9000, "3_14", kMain, 0.6f, 0.79f, 0.026f},              // 30
    {10200, "3_30", kMain, 0.66f, 0.71f, 0.026f},            // 31
    {11000, "3_31", kMain, 0.72f, 0.76f, 0.026f},            // 32
    {12300, "3_32", kMain, 0.77f, 0.65f, 0.026f},            // 33
    {14000, "3_33", kMain, 0.875f, 0.61f, 0.02f},            // 34
    {14500, "3_34", kMain, 0.855f, 0.59f, 0.02f},            // 35
    {40000, "3_35", kMain, 0.867f, 0.51f, 0.022f},           // 36
    {3, "3_36", kMain, 0.9f, 0.55f, 0.022f, kRestingPlace},  // 37
};

// Each battle is fought on the map of an earlier age, named in the last column. Rows 0, 17 and 18
// wait for "3_37", which opens the age too, so three battles are open at once on arrival. Winning
// row 16 in normal mode marks the war as won, even with side missions left over.
constexpr Row kAge4[] = {
    {15000, "3_37", kMain, 0.033333335f, 0.63f, 0.026f, kPlain, "a1b1"},   // 0
    {17000, "4_0", kMain, 0.08125f, 0.72f, 0.026f, kPlain, "a1b3"},        // 1
    {19000, "4_1", kMain, 0.125f, 0.52f, 0.026f, kPlain, "a1b6"},          // 2
    {21000, "4_2", kMain, 0.1875f, 0.52f, 0.026f, kPlain, "a1b8"},         // 3
    {23000, "4_3", kMain, 0.2375f, 0.62f, 0.026f, kPlain, "a1b9"},         // 4
    {25000, "4_4", kMain, 0.3125f, 0.25f, 0.026f, kPlain, "a1b10"},        // 5
    {27000, "4_5", kMain, 0.375f, 0.4f, 0.026f, kPlain, "a1b14"},          // 6
    {29000, "4_6", kMain, 0.4375f, 0.4f, 0.026f, kPlain, "a1b15"},         // 7
    {31000, "4_7", kMain, 0.5f, 0.35f, 0.026f, kPlain, "a1b18"},           // 8
    {33000, "4_8", kMain, 0.53125f, 0.65f, 0.026f, kPlain, "a2b0"},        // 9
    {35000, "4_9", kMain, 0.596875f, 0.32f, 0.026f, kPlain, "a2b1"},       // 10
    {37000, "4_10", kMain, 0.659375f, 0.26f, 0.026f, kPlain, "a2b2"},      // 11
    {39000, "4_11", kMain, 0.721875f, 0.26f, 0.026f, kPlain, "a2b3"},      // 12
    {41000, "4_12", kSide, 0.765625f, 0.12f, 0.026f, kPlain, "a2b7"},      // 13
    {41000, "4_12", kMain, 0.765625f, 0.32f, 0.026f, kPlain, "a2b9"},      // 14
    {43000, "4_14", kMain, 0.828125f, 0.39f, 0.026f, kPlain, "a2b12"},     // 15
    {45000, "4_15", kMain, 0.878125f, 0.59f, 0.026f, kFinal, "a2b13"},     // 16
    {15000, "3_37", kSide, 0.046666667f, 0.33f, 0.026f, kPlain, "a2b18"},  // 17
    {15000, "3_37", kSide, 0.046666667f, 0.83f, 0.026f, kPlain, "a2b19"},  // 18
    {17000, "4_0", kSide, 0.125f, 0.89f, 0.026f, kPlain, "a2b20"},         // 19
    {17000, "4_0", kSide, 0.1f, 0.22f, 0.026f, kPlain, "a2b21"},           // 20
    {19000, "4_1", kSide, 0.125f, 0.32f, 0.026f, kPlain, "a0b10"},         // 21
    {17000, "4_19", kSide, 0.15625f, 0.93f, 0.024f, kPlain, "a0b15"},      // 22
    {19000, "4_1", kSide, 0.15f, 0.67f, 0.026f, kPlain, "a0b18"},          // 23
    {21000, "4_2", kSide, 0.20625f, 0.77f, 0.026f, kPlain, "a1b0"},        // 24
    {21000, "4_2", kSide, 0.20625f, 0.23f, 0.026f, kPlain, "a1b2"},        // 25
    {23000, "4_3", kSide, 0.2875f, 0.75f, 0.026f, kPlain, "a1b4"},         // 26
    {23000, "4_3", kSide, 0.26875f, 0.45f, 0.026f, kPlain, "a1b7"},        // 27
    {23000, "4_3", kSide, 0.2625f, 0.25f, 0.026f, kPlain, "a1b11"},        // 28
    {25000, "4_4", kSide, 0.325f, 0.45f, 0.026f, kPlain, "a1b13"},         // 29
    {25000, "4_4", kSide, 0.3f, 0.11f, 0.026f, kPlain, "a1b16"},           // 30
    {25000, "4_4", kSide, 0.31875f, 0.8f, 0.026f, kPlain, "a1b17"},        // 31
    {27000, "4_5", kSide, 0.4f, 0.73f, 0.026f, kPlain, "a1b19"},           // 32
    {27000, "4_5", kSide, 0.4f, 0.13f, 0.026f, kPlain, "a2b6"},            // 33
    {29000, "4_6", kSide, 0.41875f, 0.3f, 0.026f, kPlain, "a2b8"},         // 34
    {29000, "4_6", kSide, 0.45625f, 0.7f, 0.026f, kPlain, "a2b11"},        // 35
    {31000, "4_7", kSide, 0.525f, 0.11f, 0.026f, kPlain, "a3b0"},          // 36
    {31000, "4_7", kSide, 0.5f, 0.81f, 0.026f, kPlain, "a3b3"},            // 37
    {33000, "4_8", kSide, 0.54375f, 0.76f, 0.026f, kPlain, "a3b4"},        // 38
    {33000, "4_8", kSide, 0.5625f, 0.46f, 0.026f, kPlain, "a3b5"},         // 39
    {35000, "4_9", kSide, 0.628125f, 0.62f, 0.026f, kPlain, "a3b15"},      // 40
    {35000, "4_9", kSide, 0.63625f, 0.86f, 0.026f, kPlain, "a3b16"},       // 41
    {37000, "4_10", kSide, 0.596875f, 0.11f, 0.026f, kPlain, "a3b20"},     // 42
    {37000, "4_10", kSide, 0.665625f, 0.71f, 0.026f, kPlain, "a3b22"},     // 43
    {38000, "4_11", kSide, 0.728125f, 0.63f, 0.026f, kPlain, "a3b23"},     // 44
    {38000, "4_11", kSide, 0.759375f, 0.73f, 0.026f, kPlain, "a3b24"},     // 45
    {39000, "4_12", kSide, 0.759375f, 0.5f, 0.026f, kPlain, "a3b25"},      // 46
    {39000, "4_12", kSide, 0.768125f, 0.89f, 0.026f, kPlain, "a3b26"},     // 47
    {40000, "4_14", kSide, 0.799375f, 0.59f, 0.026f, kPlain, "a3b27"},     // 48
    {40000, "4_14", kSide, 0.799375f, 0.19f, 0.026f, kPlain, "a3b29"},     // 49
};

std::string mapFileOf(int age, size_t battle) {
    return battleFileStem(age, static_cast<int>(battle)) + ".tmx";
}

std::vector<Battle> battlesOf(int age, std::span<const Row> rows) {
    std::vector<Battle> battles;
    for (const Row& row : rows) {
        // The size is read before the new battle is added, so it equals the number of the row
        // being handled: 0 for the first one. A replayed "a1b1" becomes "maps/a1b1.tmx" instead.
        battles.push_back({
            .reward = row.reward,
            .icon = row.icon,
            .mapFile = row.replayedMap ? "maps/" + std::string(row.replayedMap) + ".tmx"
                                       : mapFileOf(age, battles.size()),
            .iconPosition = {row.x, row.y},
            .iconScale = {row.scale, row.scale},
            .prerequisite = row.prerequisite,
            .needsArchers = row.trait == kNeedsArchers,
            .reservedFlag = row.trait == kReserved,
            .needsHeal = row.trait == kNeedsHeal,
            .isFinalBattle = row.trait == kFinal,
            .isSpecialBattle = row.trait == kRestingPlace,
        });
        // The divisor applies once a battle has been won, and other rows keep the default of
        // Battle. With 5, a reward of 100 pays 20 on a replay; with 1, the resting place pays its
        // 3 each time.
        if (row.trait == kPoorReplay) battles.back().rewardDivisor = 5;
        if (row.trait == kRestingPlace) battles.back().rewardDivisor = 1;
    }
    return battles;
}

// With an empty save no prerequisite is met, so the first battle must be opened here for the
// normal game and for duels, or neither could begin. markBattle only adds to these flags.
Age firstAge() {
    Age age{"age0overview.png", "bizans_panoramma_01.png", "age0mapBG.jpg", battlesOf(0, kAge0)};
    age.isUnlocked = true;
    age.battles[0].isUnlocked = true;
    age.battles[0].isUnlockedInMulti = true;
    return age;
}

// The second age walks the first one's road the other way, for more gold.
Age secondAge() {
    // The copied battles bring along icons, needs and divisors as well; the loop changes just what
    // has to differ.
    Age age{"panoramaDorvik1.png", "bizans_panoramma_02.png", "age1mapBG.jpg", firstAge().battles};
    age.prerequisite = "0_18";
    for (size_t i = 0; i < age.battles.size(); ++i) {
        Battle& battle = age.battles[i];
        // The first battle pays 2100 here, and 420 on a replay, because the divisor of 5 came with
        // the copy.
        battle.reward += 2000;
        // firstAge left battle 0 open, and markBattle would keep it so before "0_18" is won.
        battle.isUnlocked = false;
        // Swaps the one-digit age at the front, so "0_14" becomes "1_14". Battle 0 is handled
        // apart, because its "none" is no key and would turn into "1one".
        battle.prerequisite = i == 0 ? age.prerequisite : '1' + battle.prerequisite.substr(1);
        // Mirrors the chart: the start moves from 0.95 to 0.05, the end from 0.05 to 0.95.
        battle.iconPosition.x = 1 - battle.iconPosition.x;
        // Without this the copies would still name the maps of the first age.
        battle.mapFile = mapFileOf(1, i);
    }
    // The index counts from 0 and means the battle with key "1_16". The copied row has no need of
    // its own, so horsemen are all that firstMissingNeed can ask for here.
    age.battles[16].needsHorsemen = true;
    return age;
}

Age thirdAge() {
    Age age{"panoramaDorvik2.png", "bizans_panoramma_02.png", "age2mapBG.jpg", battlesOf(2, kAge2)};
    age.prerequisite = "1_18";
    for (Battle& battle : age.battles) {
        // A scale of 0.04 becomes 0.032. Since pickBattle measures its reach by the same value,
        // the area that takes a tap shrinks with the icon.
        battle.iconScale.x = battle.iconScale.y = static_cast<float>(battle.iconScale.x * 0.8);
    }
    return age;
}

Age fourthAge(bool isEuropean) {
    Age age{"panoramaDorvik3.png", "bizans_panoramma_02.png", "age3mapBG.jpg", battlesOf(3, kAge3)};
    age.prerequisite = "2_14";
    // The icon depends on the side being played, so the table has to be built again when that
    // changes. It replaces the main mission icon, yet the battle still does not count as a side
    // mission.
    age.battles.back().icon = isEuropean ? "deathIconEur.png" : "kumbet.png";
    return age;
}

Age lastAge() {
    // The fields are named because the two leading images are left at their defaults.
    return {.mapImage = "age4mapBG.jpg", .battles = battlesOf(4, kAge4), .prerequisite = "3_37"};
}

}  // namespace

// Counts victories of the normal game only, not those of duels or crazy mode, and depends on
// markUnlockedBattles having filled in the flags.
int Age::getCompletedBattleCount() const {
    return static_cast<int>(std::ranges::count_if(battles, &Battle::isCompleted));
}

Ages createAges(bool isEuropean) {
    // The position in this list is the age's number in keys, file names and the network limit, so
    // the order must not change.
    return {firstAge(), secondAge(), thirdAge(), fourthAge(isEuropean), lastAge()};
}

}  // namespace sancak
