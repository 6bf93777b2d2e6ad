// The shorthand in which the tables describe buildings. A building is a rank, which sets its
// strength, and a model, which says how its pictures sit on the ground.
#pragma once

#include <string_view>

#include "units/unit_class.h"

namespace sancak {

struct Rank {
    float health = 0;
    float damage = 3;
    float arrowArmor = 0;
    float meleeArmor = 0;
};

// Stone shrugs off arrows and swords; it takes a siege engine.
constexpr Rank timber(float health, float damage = 3) {
    return {health, damage, 0.8f, 0};
}
constexpr Rank stone(float health, float damage = 3) {
    return {health, damage, 0.9f, 0.8f};
}

struct Model {
    Size frame{};
    float scale = 1;
    Vec2 foot{};
    Blaze blaze{};
};

inline constexpr Model kWatchtower{.frame = {250, 250}, .scale = 1.1f, .foot = {0.5f, 0.16f}};

struct Footprint {
    float radius = 0;
    float height = 0;
    float touchDepth = 0;
};

struct Building {
    std::string_view description;
    Team team = Team::Player;
    Rank rank{};
    Footprint footprint{};
    Model model{};
    std::string_view picture{};  // the file's name under "buildings/", without ".png"
    std::string_view ruin{};
};

Drawing buildingDrawing(std::string_view name, Size frame);

// A tower or town centre, which shoots and can be given a target.
UnitClass fortClass(const Building& building);
// A great building: as solid as a fort, but unarmed.
UnitClass hallClass(const Building& building);
// A dwelling or wall. If a map arms one, it borrows the watchtower's picture to shoot.
UnitClass shelterClass(const Building& building, UnitType type = UnitType::Structure);

}  // namespace sancak
