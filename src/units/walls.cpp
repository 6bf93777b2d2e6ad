/*
 * Builds the rows for the pieces of a stone wall from two recipes. The straight recipe fills in
 * everything but the name and picture; the diagonal one starts from a straight row and replaces
 * what its larger frame changes.
 */
#include "units/walls.h"

#include "units/art_lists.h"
#include "units/building_class.h"

namespace sancak {
namespace {

constexpr Model kWall{
    .frame = {200, 250}, .foot = {0.5f, 0.28f}, .blaze = {.fire = {95, 90}, .smoke = {90, 55}}};
constexpr std::string_view kRubble = "stoneWall_dead";

// UnitType::Wall matters beyond the looks: die() frees the map tile for units of this type.
UnitClass straightWall(std::string_view description, std::string_view picture) {
    return shelterClass(
        {description, Team::Player, stone(1500), {95, 110, 25}, kWall, picture, kRubble},
        UnitType::Wall);
}

// A diagonal stands in a larger frame, but falls to the same rubble.
UnitClass diagonalWall(std::string_view description, std::string_view picture) {
    UnitClass row = straightWall(description, picture);
    row.body.radius = 97;
    row.body.touchDepth = 30;
    row.anchors.idleAnchor = {0.5f, 0.352f};
    row.bar.die = &Anchors::dieAnchor;
    // The art is rebuilt because the straight row's was made for a frame of 200 by 250. The
    // standing picture takes the larger frame while the rubble keeps the old one, so their anchors
    // are separate too: 0.352 of 280 puts the standing foot about 98.6 pixels up.
    row.art = stillArt({.picture = buildingDrawing(picture, {222, 280}),
                        .ruin = buildingDrawing(kRubble, kWall.frame),
                        .rest = &Outpost::kClass.art});
    return row;
}

}  // namespace

const UnitClass WallH::kClass = straightWall("WallH", "stoneWallH");
const UnitClass WallUL::kClass = straightWall("WallUL", "stoneWallUL");
const UnitClass WallUR::kClass = straightWall("WallUR", "stoneWallUR");
const UnitClass WallDL::kClass = straightWall("WallDL", "stoneWallDL");
const UnitClass WallDR::kClass = straightWall("WallDR", "stoneWallDR");
const UnitClass WallLU::kClass = straightWall("WallLU", "stoneWallLU");
const UnitClass WallRU::kClass = straightWall("WallRU", "stoneWallRU");
const UnitClass WallLD::kClass = straightWall("WallLD", "stoneWallLD");
const UnitClass WallRD::kClass = straightWall("WallRD", "stoneWallRD");
const UnitClass WallD1::kClass = diagonalWall("WallD1", "stoneWallD1");
const UnitClass WallD2::kClass = diagonalWall("WallD2", "stoneWallD2");

}  // namespace sancak
