// One row of the unit catalogue: the numbers, looks and art that a class starts with.
// The defaults are those of a plain swordsman, so a row names only what differs.
#pragma once

#include <optional>
#include <string_view>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "units/facing.h"
#include "units/unit_art.h"
#include "units/unit_enums.h"

namespace sancak {

struct Role {
    UnitType unitType = UnitType::Swordy;
    bool selectable = true;
    bool mobile = true;
    bool attacker = true;  // seeks and attacks targets by itself
    bool attackable = true;
};

// A part of the scenery that can be knocked down.
constexpr Role fixture(UnitType type) {
    return {.unitType = type, .selectable = false, .mobile = false, .attacker = false};
}

// Ranges are map units beyond both bodies' radii. An armour is the share of damage not taken.
struct CombatStats {
    float maxHealth = 50;
    float damage = 5;  // per second of attack animation
    DamageType damageType = DamageType::Melee;
    float speed = 120;
    float range = 35;
    float minRange = -1;
    float chaseRange = 55;
    float autoRange = 750;
    float arrowArmor = 0;
    float meleeArmor = 0;
    float siegeArmor = 0;
};

struct BodyStats {
    float radius = 30;
    float weight = 85;  // the lighter of two touching units gives way
    float height = 80;
    float touchDepth = 0;  // how far below the feet a touch still counts
};

// Delays are seconds per frame.
struct FrameTiming {
    int hitFrame = 11;
    float moveFrameDelay = 0.1f;
    float idleFrameDelay = 0.6f;
    float dieFrameDelay = 0.1f;
    float attackFrameDelay = 0.05f;
};

// Where the feet are in each animation's pictures, as fractions of the frame.
struct Anchors {
    Vec2 idleAnchor{0.5f, 0.2f};
    Vec2 attackAnchor{0.5f, 0.2f};
    Vec2 moveAnchor{0.5f, 0.2f};
    Vec2 dieAnchor{0.5f, 0.2f};
};

constexpr Anchors feetAt(float x, float y) {
    return {{x, y}, {x, y}, {x, y}, {x, y}};
}

// The anchor above which each animation hangs the health bar; null leaves the bar where it is.
struct BarPlacement {
    Vec2 Anchors::*move = &Anchors::moveAnchor;
    Vec2 Anchors::*idle = &Anchors::idleAnchor;
    Vec2 Anchors::*attack = &Anchors::attackAnchor;
    Vec2 Anchors::*die = &Anchors::dieAnchor;
};
inline constexpr BarPlacement kBarStays{nullptr, nullptr, nullptr, nullptr};

inline constexpr Colour kDusty{232, 232, 232};

struct Look {
    float scale = 1;
    Colour tint = kWhite;
    float barScale = 0.45f;  // on the map, whatever the body's scale
    bool noMirror = true;    // the art has left-facing views of its own
};

// Where a building or vehicle burns when battered and smokes when destroyed, in its own pixels.
struct Blaze {
    Vec2 fire{125, 140};
    float fireScale = 0.3f;
    Vec2 smoke{125, 85};
    float smokeScale = 0.4f;
};

struct UnitClass {
    std::string_view description = "Ottoman Swordsman";
    Team team = Team::Player;
    Role role{};
    CombatStats combat{};
    BodyStats body{};
    FrameTiming timing{};
    Look look{};
    Anchors anchors{};
    BarPlacement bar{};
    std::optional<Size> firstBarFrame{};  // hangs the bar before any animation has played
    Blaze blaze{};
    FacingRule facing = FacingRule::Narrow;
    UnitArt art;
};

// Has the engine load what a unit of this class shows in this role, in every direction.
void preloadClass(const UnitClass& unitClass, const Role& role);

}  // namespace sancak
