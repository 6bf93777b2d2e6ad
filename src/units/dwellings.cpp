/*
 * Describes tents, huts and houses as rows of rank, footprint, model and picture names, which
 * shelterClass expands into unit classes. Models and ranks are shared, so changing one constant
 * can alter several dwellings. The rows are filled by position and must follow the member order of
 * Building.
 */
#include "units/dwellings.h"

#include "units/building_class.h"

namespace sancak {
namespace {

using enum Team;

// Tents name only their health, so they keep the default damage of 3 and have no arrow or melee
// armour, unlike the timber and stone houses below.
constexpr Rank kSmallTent{.health = 60};
constexpr Rank kLargeTent{.health = 120};

constexpr Blaze kLowBlaze{.fire = {75, 90}, .smoke = {75, 70}};
constexpr Blaze kRoofBlaze{.fire = {195, 175}, .smoke = {125, 125}};

constexpr Model kTent1{
    {300, 226}, 0.86f, {0.41666666f, 0.37885463f}, {.fire = {75, 90}, .smoke = {75, 35}}};
constexpr Model kTent2{{200, 200}, 1.2f, {0.5f, 0.5f}, kLowBlaze};
// The foot is a share of the frame: 0.4375 of 400 and 0.28333333 of 300 put it at 175 and 85. If
// the frame changes size, the shares must be worked out again.
constexpr Model kTent3{{400, 300}, 1, {0.4375f, 0.28333333f}};
constexpr Model kTent4{{300, 210}, 1.3f, {0.48333332f, 0.3809524f}, kLowBlaze};
constexpr Model kTent5{{260, 205}, 1.1f, {0.46153846f, 0.2682927f}};
constexpr Model kTent7{{310, 224}, 1.3f, {0.48387095f, 0.4f}};
constexpr Model kStack{{200, 141}, 1.4f, {0.5f, 0.5f}, kLowBlaze};
constexpr Model kHut{{400, 343}, 1, {0.5f, 0.4f}, kRoofBlaze};
constexpr Model kHome{{400, 317}, 1, {0.415f, 0.2807571f}, kRoofBlaze};

}  // namespace

// Description, side, rank, {radius, height, touch depth}, model, picture, ruin.
// clang-format off
const UnitClass Tent1::kClass = shelterClass(
    {"Tent1", Player, kSmallTent, {110, 110, 55}, kTent1, "tent1", "tent1_dead"});
const UnitClass Tent2::kClass = shelterClass(
    {"Tent2", Enemy, kSmallTent, {100, 90, 20}, kTent2, "tent2", "tent2_dead"});
const UnitClass Tent3::kClass = shelterClass(
    {"Tent3", Player, kLargeTent, {130, 120, 60}, kTent3, "tent3", "tent3_dead"});
const UnitClass Tent4::kClass = shelterClass(
    {"Tent4", Enemy, kLargeTent, {120, 120, 30}, kTent4, "tent4", "tent4_dead"});
const UnitClass Tent5::kClass = shelterClass(
    {"Tent5", Player, kSmallTent, {110, 120, 55}, kTent5, "tent5", "tent5_dead"});
const UnitClass Tent7::kClass = shelterClass(
    {"Tent7", Player, kLargeTent, {120, 130, 55}, kTent7, "tent7", "tent7_dead"});
// The one dwelling here that belongs to neither side.
const UnitClass Haystack::kClass = shelterClass(
    {"Haystack", Neutral, kSmallTent, {80, 90, 20}, kStack, "haystack", "haystack_dead"});

const UnitClass Hut1::kClass = shelterClass(
    {"Hut1", Player, timber(400), {120, 110, 20}, kHut, "hut1", "hut1_dead"});
const UnitClass Hut2::kClass = shelterClass(
    {"Hut2", Enemy, timber(400), {100, 110, 20}, kHut, "hut2", "hut2_dead"});
const UnitClass Home1::kClass = shelterClass(
    {"Home1", Player, stone(800), {120, 110, 20}, kHome, "home1", "home1_dead"});
// Shares the hut's model and the ruin of Hut2, so its own picture must fit the same 400 by 343
// frame and stand on the same foot.
const UnitClass OttomanBuilding2::kClass = shelterClass(
    {"OttomanBuilding2", Player, stone(800), {120, 135, 40}, kHut,
     "ottomanBuilding2", "hut2_dead"});
const UnitClass ByzantineBuilding2::kClass = shelterClass(
    {"ByzantineBuilding2", Enemy, stone(800), {110, 150, 40}, kHut,
     "byzantineBuilding2", "hut2_dead"});
// clang-format on

}  // namespace sancak
