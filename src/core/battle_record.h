// One battle of the campaign as the menu lists it: what it pays, which map it plays, where its
// icon sits and what unlocks it. The running battle reads a copy of the chosen record.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace sancak {

struct Battle {
    int reward = 100;
    int crazyReward = 100;
    std::string icon = "mainMission.png";

    bool isUnlocked = false;
    bool isUnlockedInCrazyMode = false;
    bool isUnlockedInMulti = false;
    bool isCompleted = false;
    bool isCompletedInCrazyMode = false;
    bool isCompletedInMulti = false;

    std::string mapFile = "maps/small.tmx";
    Vec2 iconPosition{0, 0};       // as fractions of the campaign map
    Vec2 iconScale{0.04f, 0.04f};  // the icon's width as a fraction of the campaign map's
    std::string prerequisite = "none";
    int battleType = 1;     // type 1 is also won when no enemy attacker is left
    int rewardDivisor = 2;  // shrinks the rewards once the battle has been won

    bool needsArchers = false;
    bool needsHorsemen = false;
    bool reservedFlag = false;
    bool needsHeal = false;
    bool isFinalBattle = false;    // leaving it shows the closing story
    bool isSpecialBattle = false;  // a place to visit: completed after three seconds
};

// How prerequisites and the save name a battle: "2_14".
inline std::string battleKey(int age, int battle) {
    return std::to_string(age) + '_' + std::to_string(battle);
}

// What the names of a battle's map and texts begin with: "maps/a2b14".
inline std::string battleFileStem(int age, int battle) {
    return "maps/a" + std::to_string(age) + 'b' + std::to_string(battle);
}

// A story or description file with fewer bytes counts as missing.
inline constexpr std::size_t kShortestBattleText = 6;

}  // namespace sancak
