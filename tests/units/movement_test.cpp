/*
 * Drives units by orders and the clock, and checks where they stand, what they show and what their
 * blows do. Orders are given through setTargetLocation, setTargetUnit and startAttacking, while
 * movement, hits and the end of a swing need game.advance or swing(). Path steps and missiles go
 * to the fake battlefield, which answers with detour and lists the shots.
 */
#include <limits>

#include "units/fake_battlefield.h"

namespace sancak {
namespace {

using Walking = FakeBattlefield;
using Swinging = FakeBattlefield;

TEST_F(Walking, SpeedIsMeasuredOnTheSlopeAndFollowsThePace) {
    Tatar& across = spawn<Tatar>();
    Tatar& up = spawn<Tatar>();
    TheGame::pace = 2;
    across.setTargetLocation({1000, 0});
    up.setTargetLocation({0, 1000});
    game.advance(1);
    // Both goals are 1000 away, too far to reach in this second. The climb covers 0.7 of the level
    // walk: 240 * 0.7 = 168.
    EXPECT_NEAR(across.position().x, 240, 0.1);
    EXPECT_NEAR(up.position().y, 168, 0.1);
    EXPECT_EQ(up.animState, AnimState::Moving);
}

TEST_F(Walking, APlannedWalkFacesItsStepAndKeepsItsGoal) {
    Tatar& unit = spawn<Tatar>();
    unit.usePathPlanning = true;
    detour = {0, 70};
    unit.setTargetLocation({1000, 0});
    game.advance(2);
    // The direction is that of the step {0, 70}; by the goal {1000, 0} it would be Right.
    EXPECT_EQ(unit.direction, Direction::Up);
    EXPECT_LT(distance(unit.position(), detour), 0.01f);
    EXPECT_EQ(unit.targetLocation, (Vec2{1000, 0}));
}

TEST_F(Walking, TheStrideRestartsOnlyOnATurnOrWhenAsked) {
    Tatar& unit = spawn<Tatar>();
    const auto restartsFor = [&](Vec2 goal) {
        // Carries the stride past its first picture; without this an unbroken walk would look like
        // a restart.
        game.advance(0.3f);
        unit.setTargetLocation(goal);
        return &unit.sprite->image() == unit.getMoveFrames().front().image;
    };
    EXPECT_TRUE(restartsFor({0, 900}));
    EXPECT_FALSE(restartsFor({10, 900}));
    EXPECT_TRUE(restartsFor({-900, 0}));
    unit.restartWalk = true;
    EXPECT_TRUE(restartsFor({-900, 0}));
}

TEST_F(Walking, TheDeadAndTheRemovedTakeNoOrders) {
    Tatar& corpse = spawn<Tatar>();
    Tatar& removed = spawn<Tatar>({5, 5});
    corpse.die();
    removed.removeSprite();
    for (Tatar* unit : {&corpse, &removed}) {
        unit->setTargetLocation({500, 0});
        unit->startAttacking();
        unit->goIdle();
        unit->receiveDamage(1000, DamageType::Melee);
    }
    game.advance(1);
    EXPECT_EQ(corpse.animState, AnimState::Dead);
    EXPECT_EQ(corpse.position(), Vec2{});
    EXPECT_EQ(removed.position(), (Vec2{5, 5}));
}

TEST_F(Walking, NonsenseFromAMapNeitherLosesAUnitNorHangsIt) {
    using Limits = std::numeric_limits<float>;
    Hero& target = spawn<Hero>({50, 0});
    // Gives the target health enough to outlast the five swings it takes.
    target.scaleHealth(1000);
    for (float nonsense : {0.f, -1.f, 1e-38f, Limits::infinity(), Limits::quiet_NaN()}) {
        SCOPED_TRACE(nonsense);
        Tatar& unit = spawn<Tatar>();
        unit.speed = unit.moveFrameDelay = unit.attackFrameDelay = nonsense;
        unit.setTargetLocation({500, 0});
        unit.setTargetLocation({Limits::quiet_NaN(), 0});
        game.advance(0.5f);
        EXPECT_TRUE(unit.position().isFinite());
        swing(unit, target);
        // swing() gives up after 1000 frames, so Stopped shows that the swing ended by itself.
        EXPECT_EQ(unit.animState, AnimState::Stopped);
        EXPECT_TRUE(std::isfinite(target.health));
    }
}

TEST_F(Swinging, TheBlowLandsOnTheHitFrameAndABoostOnlyBringsItSooner) {
    Tatar& unit = spawn<Tatar>();
    Hero& target = spawn<Hero>({50, 0});
    unit.tempAttackFactor = 2;
    unit.setTargetUnit(&target);
    unit.startAttacking();
    game.advance(0.25f);
    EXPECT_EQ(target.health, target.maxHealth);
    // The blow falls between 0.25 and 0.30 seconds, and the swing goes on after it, to end by
    // 0.45.
    game.advance(0.05f);
    EXPECT_NEAR(target.maxHealth - target.health, 12 * 0.07 * 5.001, 0.001);
    EXPECT_EQ(unit.animState, AnimState::Attacking);
    game.advance(0.15f);
    EXPECT_EQ(unit.animState, AnimState::Stopped);

    swing(unit, target);
    EXPECT_EQ(game.sounds().size(), 1u) << "the second clash is throttled";
}

TEST_F(Swinging, AWalkCancelsTheBlowAndALostTargetEndsTheFight) {
    Archer& archer = spawn<Archer>();
    BarrelCart& cart = spawn<BarrelCart>({300, 0});
    archer.setTargetUnit(&cart);
    archer.startAttacking();
    // Given before the arrow leaves, so the two seconds that follow must bring no shot. The list
    // of shots is checked once for both halves, at the end.
    archer.setTargetLocation({0, 500});
    game.advance(2);

    archer.attackOrdered = true;
    archer.startAttacking();
    // Takes the target away after the swing has begun but before its hit.
    cart.deploy();
    game.advance(2);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(archer.targetUnit, nullptr);
    EXPECT_FALSE(archer.attackOrdered);
    EXPECT_EQ(archer.animState, AnimState::Idle);
}

TEST_F(Swinging, OnlyThePlayersSoldiersBecomeVeteransAndOnlyWhereTheMapSays) {
    Pusher& post = spawn<Pusher>({50, 0});
    const auto gainAtHit = [&](OttomanSwordsman& unit, int hit) {
        const float before = unit.damage;
        // One short, so that the swing below makes the very hit asked for.
        unit.hitCount = hit - 1;
        swing(unit, post);
        return unit.damage / before;
    };
    EXPECT_EQ(gainAtHit(spawn<Tatar>(), 45), 1);
    playerSoldiersLevelUp = true;
    EXPECT_EQ(gainAtHit(spawn<Tatar>(), 44), 1);
    EXPECT_EQ(gainAtHit(spawn<Hero>(), 45), 1);
    EXPECT_EQ(gainAtHit(spawn<OttomanTC1>(), 45), 1);

    Horse& veteran = spawn<Horse>();
    veteran.health = 10;
    EXPECT_FLOAT_EQ(gainAtHit(veteran, 45), 1.25f);
    // The maximum grows by a quarter, from 75 to 93.75, and the 18.75 gained is added to the
    // health as well: 10 + 18.75 = 28.75.
    EXPECT_FLOAT_EQ(veteran.health, 28.75f);
    EXPECT_FLOAT_EQ(veteran.maxHealth, 93.75f);
    EXPECT_EQ(post.health, post.maxHealth);
}

TEST_F(Swinging, EachShooterLaunchesItsOwnMissile) {
    struct Case {
        UnitMaker make;
        Missile missile;
        Vec2 from;
        float aimHeight;
    };
    Well& target = spawn<Well>({0, -600});
    for (const Case& c : std::initializer_list<Case>{
             {makeUnit<HeroArcher>, Missile::Arrow, {0, 72.25f}, 60},
             {makeUnit<OttomanTC2>, Missile::Arrow, {0, 187}, 60},
             {makeUnit<ByzantineOutpost2>, Missile::FireArrow, {0, 170}, 60},
             {makeUnit<OutpostCart>, Missile::Arrow, {0, 85}, 60},
             {makeUnit<Caravan>, Missile::Arrow, {0, 68}, 60},
             {makeUnit<Galleon>, Missile::FireArrow, {0, 119}, 60},
             {makeUnit<Catapult>, Missile::Stone, {0, 73.5f}, 36},
             {makeUnit<Cannon>, Missile::Ball, {0, -31}, 36}}) {
        OttomanSwordsman& shooter = *addUnit(c.make({}));
        SCOPED_TRACE(shooter.description);
        shooter.team = Team::Enemy;
        // Drops the earlier shooters' missiles, so the count below is this shooter's alone.
        shots.clear();
        swing(shooter, target);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].missile, c.missile);
        // The shooter stands at the origin, so the start of the shot is the launch point's own
        // offset. The target stands at -600, so an aim height of 60 gives -540 and one of 36 gives
        // -564.
        EXPECT_LT(distance(shots[0].from, c.from), 0.01f);
        EXPECT_NEAR(shots[0].to.y, c.aimHeight - 600, 0.01);
    }
}

}  // namespace
}  // namespace sancak
