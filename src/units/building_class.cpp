/*
 * Expands the short description of a building into a full unit row. The three public makers differ
 * only in the role they pass to buildingClass, which derives timing, anchors and art from it. A
 * building has one standing picture and one ruin, and borrows what is missing from the archer or
 * the outpost.
 */
#include "units/building_class.h"

#include <string>

#include "units/art_lists.h"
#include "units/outpost.h"

namespace sancak {
namespace {

constexpr float kBowshot = 800;

// The names are bound by position, so they must follow the order of the members of Building.
// Whether a building shoots from its own picture depends on unitType alone. Other types borrow the
// outpost's attack clip, which is why their attack anchor is the watchtower's foot and not their
// own. The borrowed art is passed by address, so this row can be built before the row it borrows
// from.
UnitClass buildingClass(const Building& building, Role role) {
    const auto& [description, team, rank, footprint, model, picture, ruin] = building;
    const bool isFort = role.unitType == UnitType::Fort;
    return {
        .description = description,
        .team = team,
        .role = role,
        .combat = {.maxHealth = rank.health,
                   .damage = rank.damage,
                   .damageType = DamageType::Arrow,
                   .range = kBowshot,
                   .chaseRange = kBowshot,
                   .autoRange = kBowshot,
                   .arrowArmor = rank.arrowArmor,
                   .meleeArmor = rank.meleeArmor},
        .body = {.radius = footprint.radius,
                 .height = footprint.height,
                 .touchDepth = footprint.touchDepth},
        .timing = {.hitFrame = 2,
                   .moveFrameDelay = 0.08f,
                   .idleFrameDelay = isFort ? 100.f : 120.f,
                   .dieFrameDelay = 0.2f,
                   .attackFrameDelay = 0.25f},
        .look = {.scale = model.scale, .tint = kDusty},
        .anchors = {.idleAnchor = model.foot,
                    .attackAnchor = isFort ? model.foot : kWatchtower.foot,
                    .moveAnchor = {0.5f, 0.42f},
                    .dieAnchor = model.foot},
        .bar = {.attack = &Anchors::idleAnchor, .die = &Anchors::idleAnchor},
        .blaze = model.blaze,
        .art = stillArt({.picture = buildingDrawing(picture, model.frame),
                         .ruin = buildingDrawing(ruin, model.frame),
                         .shoots = isFort,
                         .rest = isFort ? &Archer::kClass.art : &Outpost::kClass.art}),
    };
}

}  // namespace

// The name "tent1" becomes "buildings/tent1.png".
Drawing buildingDrawing(std::string_view name, Size frame) {
    return {std::string("buildings/").append(name).append(".png"), frame};
}

UnitClass fortClass(const Building& building) {
    return buildingClass(building, {.unitType = UnitType::Fort, .mobile = false});
}

UnitClass hallClass(const Building& building) {
    return buildingClass(building, fixture(UnitType::Fort));
}

UnitClass shelterClass(const Building& building, UnitType type) {
    return buildingClass(building, fixture(type));
}

}  // namespace sancak
