// What an ability does to one unit, whether the player or the peer cast it. Both devices of a
// network battle hold the same levels, so the strength is always that of this device's.
#pragma once

#include <optional>

#include "battle/abilities.h"
#include "engine/geometry.h"
#include "units/unit_enums.h"

namespace sancak {

class BattleScene;
class OttomanSwordsman;

// For charge, defence boost and attack boost.
void boost(OttomanSwordsman& unit, Ability ability);
// Of the maximum health.
float healedFraction();
// The unit plays its death backwards and then walks to `muster`, if there is one.
void raiseFromTheDead(BattleScene& battle, OttomanSwordsman& unit, std::optional<Vec2> muster);
void convert(BattleScene& battle, OttomanSwordsman& unit, Team side);

}  // namespace sancak
