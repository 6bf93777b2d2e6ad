/*
 * Builds the rows for four kinds of bowman and turns their blows into arrows. Two rows come from
 * europeanArcher and two are written out, but all take their fighting numbers from bow. In battle
 * performHit hands the blow to shoot, which registers an arrow with the battlefield instead of
 * hurting the target itself.
 */
#include "units/archers.h"

#include "units/art_lists.h"

namespace sancak {
namespace {

// Shares of a body's height: where an arrow leaves the archer, and where it is aimed.
constexpr float kBowHeight = 0.85f;
constexpr float kChestHeight = 0.75f;

constexpr Role kBowman{.unitType = UnitType::Archy};

constexpr float kEuropeanArcherHeight = 85;

// Only health and damage vary between the four bowmen, so a change to the ranges or the siege
// armour here reaches all of them.
constexpr CombatStats bow(float health, float damage) {
    return {.maxHealth = health,
            .damage = damage,
            .damageType = DamageType::Arrow,
            .range = 700,
            .chaseRange = 750,
            .siegeArmor = 0.75f};
}

// The attack run from 81 to 120 in steps of 3 gives 14 frames, so hit frame 10 falls inside it;
// keep it so when changing either. The art keeps the folder as a view, so pass text that lives as
// long as the row, such as a literal.
UnitClass europeanArcher(std::string_view description, CombatStats combat, float weight,
                         std::string_view folder) {
    return {
        .description = description,
        .team = Team::Enemy,
        .role = kBowman,
        .combat = combat,
        .body = {.weight = weight, .height = kEuropeanArcherHeight},
        .timing = {.hitFrame = 10,
                   .moveFrameDelay = 0.08f,
                   .idleFrameDelay = 0.3f,
                   .dieFrameDelay = 0.07f,
                   .attackFrameDelay = 0.1f},
        .look = {.scale = 1.5f, .tint = kDusty},
        .anchors = feetAt(0.5f, 0.42f),
        .art = eightWayArt({.folder = folder,
                            .size = 160,
                            .move = {poses(46, 58, 2), poses(62, 74, 2)},
                            .idle = {held(125, 3), 130, 135, held(140, 2), 135, 130},
                            .attack = {poses(81, 120, 3)},
                            .die = {poses(161, 189, 2)}}),
    };
}

}  // namespace

const UnitClass Archer::kClass = europeanArcher("Archer", bow(90.02f, 4.52f), 85, "crusar/");
const UnitClass HeroArcher::kClass =
    europeanArcher("HeroArcher", bow(30.02f, 1.52f), 75, "capular/");

const UnitClass TatarArcher::kClass{
    .description = "Tatar",
    .role = kBowman,
    .combat = bow(30.001f, 1.501f),
    // A fifth taller than the European archer, reckoned in floats: a hair over 102.
    .body = {.height = kEuropeanArcherHeight * 1.2f},
    .timing = {.hitFrame = 13,
               .moveFrameDelay = 0.07f,
               .idleFrameDelay = 0.1f,
               .dieFrameDelay = 0.07f,
               .attackFrameDelay = 0.09f},
    .look = {.scale = 1.55f, .tint = {205, 205, 255}},
    .anchors = feetAt(0.5f, 0.5f),
    .art = eightWayArt({.folder = "tatararcher/",
                        .move = {poses(2, 9), poses(12, 19)},
                        .idle = {held(113, 11), 110, held(107, 3), 110},
                        .attack = {poses(59, 113, 3)},
                        .die = {poses(26, 50, 3)}}),
};

// The attack is pieced together from 390, 394 and 398, then 402 twice, then 406 to 466 in steps of
// 4. That makes 21 frames, with hit frame 17 among them.
const UnitClass SerdengectiArcher::kClass{
    .description = "Tozkoparan",
    .role = kBowman,
    .combat = bow(90.001f, 4.501f),
    .body = {.height = 103},
    .timing = {.hitFrame = 17,
               .moveFrameDelay = 0.06f,
               .idleFrameDelay = 0.7f,
               .dieFrameDelay = 0.07f,
               .attackFrameDelay = 0.07f},
    .look = {.scale = 1.34f, .tint = kDusty},
    .anchors = feetAt(0.5f, 0.33f),
    .art = eightWayArt({.folder = "serdengectiarcher/",
                        .move = {poses(368, 386)},
                        .idle = {466, 390},
                        .attack = {poses(390, 398, 4), held(402, 2), poses(406, 466, 4)},
                        .die = {poses(332, 356, 3)}}),
};

void Archer::performHit(float blow) {
    shoot(blow, ArrowKind::Plain);
}

// A null answer from battleWithTarget drops the shot, and targetUnit is read only after that
// check. The target travels with the arrow beside the point aimed at.
void Archer::shoot(float blow, ArrowKind kind) {
    if (Battlefield* battle = battleWithTarget()) {
        battle->registerArrow(pointAtHeight(kBowHeight), targetUnit->pointAtHeight(kChestHeight),
                              targetUnit, blow, kind);
    }
}

}  // namespace sancak
