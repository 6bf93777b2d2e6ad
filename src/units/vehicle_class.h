// What the siege engines, the carts and the ship have in common.
// Only their own files need this.
#pragma once

#include "units/unit_class.h"

namespace sancak {

// Stones and cannon balls are aimed at this share of the target's height.
inline constexpr float kLowAim = 0.45f;

// A row that rolls on the catapult's carriage and shows its pictures.
UnitClass carriageClass(std::string_view description, Team team, Role role, CombatStats combat,
                        BodyStats body);

// Art drawn for the right-hand side only is mirrored for the left; its two end views are not.
enum class SideView { Up, UpRight, Right, DownRight, Down };
SideView sideViewOf(Direction direction);

constexpr bool isEndOn(SideView view) {
    return view == SideView::Up || view == SideView::Down;
}

}  // namespace sancak
