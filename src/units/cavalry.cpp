/*
 * Fills in the rows of four horsemen from one template. A row states only what differs from the
 * defaults in Rider, and riderClass adds the speed, weight, timing and walking poses they share.
 * The two European riders pass through europeanRiderClass first, which gives them their side and a
 * common figure.
 */
#include "units/cavalry.h"

#include <utility>

#include "units/art_lists.h"

namespace sancak {
namespace {

// The defaults are real values: Horse and Sipahi keep 75 health and 5 damage because their rows
// name neither.
struct Rider {
    std::string_view description;
    Team team = Team::Player;
    float health = 75;
    float damage = 5;
    float arrowArmor = 0;
    float height = 100;
    float idleFrameDelay = 0.12f;
    float dieFrameDelay = 0.07f;
    Colour tint = kWhite;
    Figure figure{};
};

UnitClass riderClass(Rider rider) {
    // Replaces whatever walking poses the row gave. The run makes nine frames, 418 to 434.
    rider.figure.move = {poses(418, 434, 2)};
    return {
        .description = rider.description,
        .team = rider.team,
        .role = {.unitType = UnitType::Horsy},
        .combat = {.maxHealth = rider.health,
                   .damage = rider.damage,
                   .speed = 225,
                   .arrowArmor = rider.arrowArmor,
                   .siegeArmor = 0.75f},
        .body = {.radius = 40, .weight = 250, .height = rider.height},
        .timing = {.hitFrame = 8,
                   .moveFrameDelay = 0.07f,
                   .idleFrameDelay = rider.idleFrameDelay,
                   .dieFrameDelay = rider.dieFrameDelay,
                   .attackFrameDelay = 0.06f},
        .look = {.scale = 1.6f, .tint = rider.tint},
        .anchors = feetAt(0.5f, 0.35f),
        .firstBarFrame = Size{150, 150},
        .art = eightWayArt(std::move(rider.figure)),
    };
}

// Team, both delays and the whole figure are overwritten here, so setting them in a row has no
// effect. An attackTurn of 1 makes a rider facing Right attack with the "UR" pictures.
UnitClass europeanRiderClass(Rider rider) {
    rider.team = Team::Enemy;
    rider.idleFrameDelay = 0.15f;
    rider.dieFrameDelay = 0.06f;
    rider.figure = {.folder = "bizat/",
                    .idle = {held(460, 3), 458, 460, 438, held(460, 8)},
                    .attack = {poses(438, 462, 2)},
                    .die = {poses(468, 495, 3)},
                    .attackTurn = 1};
    return riderClass(std::move(rider));
}

}  // namespace

// The attack pictures are a quarter turn off, so facing Right uses the "U" files. The run gives 12
// frames, enough for the shared hit frame 8.
const UnitClass Horse::kClass = riderClass({
    .description = "Tarkan",
    .height = 110,
    .figure = {.folder = "tarkan/",
               .idle = {held(438, 9), 460, held(458, 3), 460, 438},
               .attack = {poses(438, 460, 2)},
               .die = {poses(468, 492, 3)},
               .attackTurn = 2},
});

const UnitClass Sipahi::kClass = riderClass({
    .description = "Sipahi",
    .arrowArmor = 0.5f,
    .height = 120,
    .figure = {.folder = "sipahi/",
               .idle = {held(438, 13), 460, held(458, 2), 460, 438},
               .attack = {poses(438, 460, 2)},
               .die = {poses(468, 489, 3)}},
});

const UnitClass HeroHorse::kClass = europeanRiderClass({
    .description = "BanditHorseman",
    .arrowArmor = 0.25f,
    .tint = {232, 202, 202},
});

// Three times the default health and damage, on the same pictures as HeroHorse.
const UnitClass HeroHorse2::kClass = europeanRiderClass({
    .description = "Cataphract",
    .health = 225,
    .damage = 15,
    .arrowArmor = 0.5f,
    .tint = {205, 255, 255},
});

}  // namespace sancak
