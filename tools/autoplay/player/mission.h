// What the battle asks of the player just now, read off the map's rules as he would read it off the
// battle's description: whom to protect, whom to stop, and where to take the army.
#pragma once

#include <vector>

#include "autoplay/player/troops.h"

namespace sancak::autoplay {

struct Mission {
    explicit Mission(const BattleScene& battle);

    // The player's own units.
    Troops soldiers;
    Troops followers;  // too precious or too helpless for the front
    Troops powder;

    Troops wards;    // the battle is lost with them
    Troops foes;     // the enemy's attackers, and whoever else is worth a blow
    Troops quarry;   // the battle is won with them
    Troops threats;  // about to reach a ward or to get away

    // Where the soldiers go who are not needed against the threats.
    std::vector<Vec2> goals;
    bool isHolding = false;  // the goals are posts to wait at

private:
    void muster(const BattleScene& battle);
    void findThreats(const BattleScene& battle);
    void chooseGoals(const BattleScene& battle);
    std::vector<Vec2> postsToHold(const BattleScene& battle) const;
};

}  // namespace sancak::autoplay
