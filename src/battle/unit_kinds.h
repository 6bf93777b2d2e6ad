// The sorts of unit that the battle's rules single out, beyond what a unit's type says.
#pragma once

#include "engine/colour.h"
#include "units/ottoman_swordsman.h"

namespace sancak {

// Tells friends who take no orders from the player's own soldiers.
inline constexpr Colour kAllyTint{255, 255, 131};

// This many horses are heard as one thunder of hooves.
inline constexpr int kSmallestHerd = 3;

inline bool isMobileAttacker(const OttomanSwordsman& unit) {
    return unit.mobile && unit.attacker;
}

inline bool fightsHandToHand(const OttomanSwordsman& unit) {
    return unit.unitType == UnitType::Swordy || unit.unitType == UnitType::Horsy;
}

inline bool isWoman(const OttomanSwordsman& unit) {
    return unit.description == "Woman";
}

// It is no attacker, yet it can be driven at a target.
inline bool isBarrelCart(const OttomanSwordsman& unit) {
    return unit.unitType == UnitType::Cart && unit.description == "BarrelCart";
}

}  // namespace sancak
