// Which way a unit looks. Art comes in different sets of views, so there are four rules that
// turn a bearing on the screen into a direction.
#pragma once

#include <array>

#include "engine/geometry.h"

namespace sancak {

enum class Direction {
    None = 0,
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
    UpRight = 5,
    DownLeft = 6,
    UpLeft = 7,
    DownRight = 8,
    SteepUpRight = 9,
    SteepUpLeft = 10,
    SteepDownRight = 11,
    SteepDownLeft = 12,
    ShallowUpRight = 13,
    ShallowDownRight = 14,
    ShallowUpLeft = 15,
    ShallowDownLeft = 16,
};
inline constexpr int kCompassPoints = 8;
inline constexpr int kHeadingCount = 16;

enum class FacingRule {
    Even,     // eight equal sectors
    Narrow,   // right and left only near the horizontal, as suits the slanted ground
    Oblique,  // eight sectors between the axes, for art that never looks straight along one
    Ship,     // sixteen headings
};

// A ship's headings, counter-clockwise from east.
inline constexpr std::array<Direction, kHeadingCount> kHeadingRing{
    Direction::Right, Direction::ShallowUpRight,  Direction::UpRight,   Direction::SteepUpRight,
    Direction::Up,    Direction::SteepUpLeft,     Direction::UpLeft,    Direction::ShallowUpLeft,
    Direction::Left,  Direction::ShallowDownLeft, Direction::DownLeft,  Direction::SteepDownLeft,
    Direction::Down,  Direction::SteepDownRight,  Direction::DownRight, Direction::ShallowDownRight,
};

Direction directionOfTravel(FacingRule rule, Vec2 bearing);

// A ship turns its left side to the target; everybody else looks at it.
Direction directionOfAttack(FacingRule rule, Vec2 bearing);

// A unit under this rule only ever holds the direction codes from 1 to this one.
int lastDirectionCode(FacingRule rule);

}  // namespace sancak
