/*
 * Checks routes and positions on a grid of tiles, from the planner alone up to soldiers walking in
 * a running battle. The first test holds the planner against a plain search on random maps. The
 * others share a fixture's battle, write its blockedTiles directly, then query it or let time run.
 * That table is indexed by column first, then by row. A tile is 100 wide and 60 high, so the point
 * 250, 130 lies in tile 2, 2, whose centre is 250, 150.
 */
#include <algorithm>
#include <limits>
#include <tuple>

#include "battle/field_test.h"
#include "support/plain_path.h"

namespace sancak {
namespace {

TEST(PathPlanner, TakesTheSameStepsAsThePlainSweep) {
    Dice dice(7);
    // One planner serves all 150 maps, whose sizes differ, so anything stale it kept from an
    // earlier map would show as a wrong step.
    PathPlanner planner;
    int withoutAWay = 0;
    for (int map = 0; map < 150; ++map) {
        const GridIndex size =
            map < 3 ? kTileTableSize : GridIndex{2 + dice.next() % 40, 4 + dice.next() % 70};
        const TileTable blocked = randomObstacles(dice, size, dice.fraction() * 0.5f);
        PlainPath plain(blocked, size);
        const auto anywhere = [&] {
            return Vec2{dice.fraction() * lengthOf(size).x, dice.fraction() * lengthOf(size).y};
        };
        for (int trip = 0; trip < 12; ++trip) {
            const Vec2 from = anywhere();
            const Vec2 to = trip == 0 ? from : anywhere();
            const auto step = plain.nextStep(from, to);
            ASSERT_EQ(planner.nextStep(blocked, size, from, to), step) << map << ", " << trip;
            withoutAWay += !step;
        }
    }
    // Without enough hopeless trips among the 1800, the comparison would say little about the case
    // where no step exists.
    EXPECT_GT(withoutAWay, 50);
}

using Ground = FieldTest;

TEST_F(Ground, AStepIsRememberedAndAHopelessOneIsASideStepOnce) {
    EXPECT_EQ(battle.giveNextStepByPathPlanning({50, 30}, {550, 30}), (Vec2{550, 30}));
    // Both questions run from tile 0, 0 to tile 5, 0, so this one gets the first one's answer and
    // not its own target.
    EXPECT_EQ(battle.giveNextStepByPathPlanning({60, 40}, {590, 10}), (Vec2{550, 30}));

    battle.blockedTiles[10].fill(1);
    // The closed column cuts tile 5, 10 off from tile 15, 10. The first answer is the centre of
    // the neighbouring tile 5, 9, as 9 * 60 + 30 = 570; the second is the target itself.
    EXPECT_EQ(battle.giveNextStepByPathPlanning({550, 630}, {1550, 630}), (Vec2{550, 570}));
    EXPECT_EQ(battle.giveNextStepByPathPlanning({550, 630}, {1550, 630}), (Vec2{1550, 630}));
}

TEST_F(Ground, ASoldierFindsTheFord) {
    for (int x = 10; x < 13; ++x) {
        battle.blockedTiles[x].fill(1);
        std::fill_n(battle.blockedTiles[x].begin() + 25, 4, 0);
    }
    Unit& soldier = ours<Tatar>({500, 500});
    soldier.setTargetLocation({1800, 500});
    float furthestUp = 0;
    for (int second = 0; second < 60; ++second) {
        play(1);
        // He ends back at y 500, so only the highest point on the way proves that he went through
        // the gap, which starts at 25 * 60 = 1500.
        furthestUp = std::max(furthestUp, soldier.position().y);
    }
    EXPECT_GT(furthestUp, 25 * kTileHeight);
    EXPECT_LT(distance(soldier.position(), {1800, 500}), 1);
    EXPECT_EQ(soldier.animState, AnimState::Idle);
}

TEST_F(Ground, AWallHoldsItsTileUntilItFalls) {
    const std::tuple<Vec2, GridIndex, Vec2> cases[]{{{250, 130}, {2, 2}, {250, 150}},
                                                    {{199.9f, 59.9f}, {1, 0}, {150, 30}}};
    for (const auto& [place, tile, centre] : cases) {
        Unit& wall = theirs<WallH>(place);
        EXPECT_EQ(wall.position(), centre);
        EXPECT_TRUE(battle.isBlocked(tile));
        wall.die();
        EXPECT_FALSE(battle.isBlocked(tile));
    }
}

TEST_F(Ground, AWallFallingOffTheTableFreesNoTile) {
    for (auto& column : battle.blockedTiles) column.fill(1);
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Plain truncation would turn -1 / 100 into column 0 and free a real tile. The huge values and
    // NaN do not fit an int at all, and converting them unchecked is undefined.
    for (const Vec2 nowhere : {Vec2{-1, -1}, Vec2{-5e8f, 3e30f}, Vec2{1e12f, 70}, Vec2{kNaN, 0}}) {
        battle.freeTileAt(nowhere);
    }
    for (const auto& column : battle.blockedTiles) {
        EXPECT_TRUE(std::all_of(column.begin(), column.end(), [](int tile) { return tile == 1; }));
    }
}

TEST_F(Ground, FormationsKeepToOpenGroundOrElseToThePoint) {
    const Vec2 point{1050, 630};
    const auto slots = battle.findEmptyLocationsAroundPoint(point, 80, 6);
    EXPECT_EQ(slots[0], point);
    EXPECT_EQ(slots[1], (Vec2{930, 574}));
    // A slot may repeat the point, so callers cannot count on distinct places.
    EXPECT_EQ(slots[5], point);
    for (const Vec2 slot : battle.findEmptyLocationsAroundPoint({5, 5}, 80, 30)) {
        EXPECT_TRUE(slot.x >= 0 && slot.y >= 0);
    }

    for (auto& column : battle.blockedTiles) column.fill(1);
    // The list keeps the requested length even when no tile is open.
    EXPECT_EQ(battle.findEmptyLocationsAroundPoint(point, 80, 3), std::vector<Vec2>(3, point));
    EXPECT_EQ(battle.findClosestEmptySpaceForUnit(&ours<Tatar>(point)), point);
}

TEST_F(Ground, TheLighterOfTwoIdleUnitsGivesWay) {
    Unit& rider = ours<Horse>({500, 500});
    // Both stand on one point, so the offset between them is zero and gives no direction to part
    // in.
    Unit& walker = ours<Tatar>({500, 500});
    play(4);
    EXPECT_EQ(rider.position(), (Vec2{500, 500}));
    EXPECT_GE(battle.distanceOfVectorsAtSlope(walker.position(), rider.position()), rider.radius);
}

TEST_F(Ground, WildPositionsAreBroughtBackOntoTheMap) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every ordered comparison, so a clamp made of plain comparisons would let it
    // through.
    for (const Vec2 wild : {Vec2{-5e8f, 3e30f}, Vec2{1e12f, -70}, Vec2{kNaN, kNaN}}) {
        const Unit& wall = theirs<WallH>(wild);
        Unit& soldier = ours<Tatar>(wild);
        soldier.usePathPlanning = true;
        soldier.setTargetLocation(wild * -1);
        battle.blastArea(wild, 1e9f);
        battle.damageArea(wild, -1e9f, DamageType::Siege, 1, 5, false, Team::Neutral);
        soldier.goIdle();
        step();
        EXPECT_TRUE(tileOf(wall.position()).isWithin({60, 60}));
        EXPECT_TRUE(tileOf(soldier.position()).isWithin({60, 60}));
    }
}

}  // namespace
}  // namespace sancak
