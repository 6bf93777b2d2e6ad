/*
 * Holds the class rows of towers, town centres and great buildings. Each row combines a side, a
 * rank, a body and picture names with one of a few shared models, and fortClass or hallClass turns
 * that into a full UnitClass. Kumbet goes through a function of its own, because its art has to be
 * replaced after the row is made.
 */
#include "units/forts.h"

#include "units/art_lists.h"
#include "units/building_class.h"

namespace sancak {
namespace {

using enum Team;

// The foot is a fraction of the frame. No blaze is given, so the defaults of Model apply.
constexpr Model kPlatform{.frame = {250, 256}, .scale = 1.1f, .foot = {0.5f, 0.2804878f}};
// The foot lies 134 pixels up the frame of 484, which is 0.2768595 of it. A new frame size needs a
// new fraction, and new blaze points as well.
constexpr Model kTower{.frame = {500, 484},
                       .scale = 1.1f,
                       .foot = {0.5f, 0.2768595f},
                       .blaze = {.fire = {225, 240}, .smoke = {225, 185}}};
// Fire and smoke are drawn at half scale here.
constexpr Model kCastle{
    .frame = {700, 600},
    .scale = 1.1f,
    .foot = {0.5f, 0.35f},
    .blaze = {.fire = {350, 300}, .fireScale = 0.5f, .smoke = {320, 150}, .smokeScale = 0.5f}};

constexpr std::string_view kTowerRuin = "ottomanOutpost1_dead";

// The tomb stands in a smaller frame than the ruin that it shares with the towers.
UnitClass kumbetClass() {
    // No picture names are passed, since the art is set below. The body and the tower's model
    // still come from this call.
    UnitClass row = hallClass({"Kumbet", Player, stone(1600, 6), {80, 160, 20}, kTower});
    // The picture has its own frame of 300 by 337, while the ruin must keep the tower's frame, for
    // which it was drawn. The resting art is a pointer to the Archer's, not a second set.
    row.art = stillArt({.picture = {"kumbet.png", {300, 337}},
                        .ruin = buildingDrawing(kTowerRuin, kTower.frame),
                        .shoots = true,
                        .rest = &Archer::kClass.art});
    return row;
}

}  // namespace

// Description, side, rank, {radius, height, touch depth}, model, picture, ruin.
// clang-format off
const UnitClass Outpost::kClass = fortClass(
    {"Outpost", Enemy, timber(250, 3), {50, 200, 0}, kWatchtower,
     "outpost1", "outpost1_destroyed"});
// Both numbers of the rank are twice those of Outpost, 500 and 6 against 250 and 3.
const UnitClass Outpost2::kClass = fortClass(
    {"Outpost2", Enemy, timber(500, 6), {50, 200, 0}, kWatchtower, "outpost2", "outpost2_dead"});

const UnitClass OttomanOutpost0::kClass = fortClass(
    {"OttomanOutpost0", Player, timber(250, 3), {80, 140, 25}, kPlatform,
     "ottomanOutpost0", "ottomanOutpost0_dead"});
const UnitClass ByzantineOutpost0::kClass = fortClass(
    {"ByzantineOutpost0", Enemy, timber(250, 3), {80, 140, 25}, kPlatform,
     "byzantineOutpost0", "byzantineOutpost0_dead"});
// The tower ranks double at each step: 500 and 6, then 1000 and 12, then 2000 and 24. Timber gives
// way to stone at the second step.
const UnitClass OttomanOutpost1::kClass = fortClass(
    {"OttomanOutpost1", Player, timber(500, 6), {75, 180, 20}, kTower,
     "ottomanOutpost1", kTowerRuin});
const UnitClass ByzantineOutpost1::kClass = fortClass(
    {"ByzantineOutpost1", Enemy, timber(500, 6), {75, 180, 20}, kTower,
     "byzantineOutpost1", kTowerRuin});
const UnitClass OttomanOutpost2::kClass = fortClass(
    {"OttomanOutpost2", Player, stone(1000, 12), {75, 220, 20}, kTower,
     "ottomanOutpost2", kTowerRuin});
// Wider and lower than its Ottoman counterpart: radius 85 against 75, height 200 against 220.
const UnitClass ByzantineOutpost2::kClass = fortClass(
    {"ByzantineOutpost2", Enemy, stone(1000, 12), {85, 200, 20}, kTower,
     "byzantineOutpost2", kTowerRuin});
const UnitClass OttomanOutpost3::kClass = fortClass(
    {"OttomanOutpost3", Player, stone(2000, 24), {75, 220, 20}, kTower,
     "ottomanOutpost3", kTowerRuin});
const UnitClass ByzantineOutpost3::kClass = fortClass(
    {"ByzantineOutpost3", Enemy, stone(2000, 24), {85, 200, 20}, kTower,
     "byzantineOutpost3", kTowerRuin});

const UnitClass OttomanTC1::kClass = fortClass(
    {"OttomanTC1", Player, timber(1000, 12), {150, 180, 25}, kTower,
     "ottomanTC1", "ottomanTC1_dead"});
// Falls into the same ruin as the Ottoman town centre, so a change to that picture shows on both
// sides.
const UnitClass ByzantineTC1::kClass = fortClass(
    {"ByzantineTC1", Enemy, timber(1000, 12), {150, 180, 25}, kTower,
     "byzantineTC1", "ottomanTC1_dead"});
const UnitClass OttomanTC2::kClass = fortClass(
    {"OttomanTC2", Player, stone(2000, 24), {200, 220, 40}, kCastle, "ottomanTC2", "tc2_dead"});
// The body is larger than the Ottoman one, radius 240 and touch depth 55 against 200 and 40,
// though rank and model are equal.
const UnitClass ByzantineTC2::kClass = fortClass(
    {"ByzantineTC2", Enemy, stone(2000, 24), {240, 220, 55}, kCastle, "byzantineTC2", "tc2_dead"});
const UnitClass OttomanTC3::kClass = fortClass(
    {"OttomanTC3", Player, stone(4000, 48), {250, 200, 60}, kCastle, "ottomanTC3", "tc2_dead"});
const UnitClass ByzantineTC3::kClass = fortClass(
    {"ByzantineTC3", Enemy, stone(4000, 48), {250, 200, 60}, kCastle, "byzantineTC3", "tc2_dead"});

// Halls have their own balance of rank numbers: 1600 with 6, where a stone tower has 1000 with 12.
const UnitClass OttomanBuilding3::kClass = hallClass(
    {"OttomanBuilding3", Player, stone(1600, 6), {80, 160, 20}, kTower,
     "ottomanBuilding3", kTowerRuin});
const UnitClass ByzantineBuilding3::kClass = hallClass(
    {"ByzantineBuilding3", Enemy, stone(1600, 6), {85, 160, 20}, kTower,
     "byzantineBuilding3", kTowerRuin});
// The row is const, so the change of art has to happen inside the function, before this object
// exists.
const UnitClass Kumbet::kClass = kumbetClass();
// clang-format on

}  // namespace sancak
