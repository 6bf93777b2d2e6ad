/*
 * Plays small fights on the open field and checks who is chosen as a target, what damage, healing,
 * blasts and missiles do, and when units raid or retreat. A test places its units through the
 * fixture, lets game time run, then reads the outcome from the units and the battle's lists. Where
 * it strikes an area or seeks a target at auto range before time has run, it first calls
 * rebuildCells.
 */
#include "battle/field_test.h"
#include "engine/random.h"

namespace sancak {
namespace {

using Fighting = FieldTest;

TEST_F(Fighting, SoldiersCloseAndFightAndTheDeadFadeAway) {
    Unit& ourMan = ours<Serdengecti>({500, 500});
    Unit& first = theirs<Hero>({1100, 500});
    Unit& second = theirs<HeroArcher>({1150, 600});
    play(25);
    EXPECT_THAT(battle.deadUnits, testing::ElementsAre(&first, &second));
    EXPECT_EQ(battle.enemyDeathCount, 2);
    EXPECT_LT(ourMan.health, ourMan.maxHealth);
    EXPECT_EQ(ourMan.animState, AnimState::Idle);

    // A unit outlives its sprite: after 141 seconds in all, first can still be read but its sprite
    // is null, so code that holds a Unit must allow for that.
    play(116);
    EXPECT_TRUE(battle.deadUnits.empty());
    EXPECT_EQ(first.sprite, nullptr);
}

// What the player can select shows a wound for a moment; a building keeps it in sight, even
// when he lets go of his choice.
TEST_F(Fighting, ASoldiersWoundFadesAndABuildingsStays) {
    Unit& soldier = dummy(Team::Player, {5000, 3000});
    Unit& tower = theirs<Outpost>({1000, 1000});
    Unit& tent = theirs<Tent2>({3000, 1000});
    tower.attacker = false;
    for (Unit* unit : {&soldier, &tower, &tent}) unit->receiveDamage(1, DamageType::Explosion);
    step();
    // One step has already taken 40 off the full 255, so the fade starts with the first step after
    // the blow.
    EXPECT_EQ(tower.healthBarBg->opacity(), 255 - 40);
    battle.deselectAllUnits();
    play(2);
    EXPECT_EQ(soldier.healthBarBg->opacity(), 0);
    EXPECT_EQ(tower.healthBarBg->opacity(), 0);
    EXPECT_EQ(tent.healthBarBg->opacity(), 255);
    EXPECT_EQ(tent.healthBar->opacity(), 255);
}

// From {1000, 1000} the neutral Hero is 50 away and the immune one 100, and both must be passed
// over. The Tatar also passes the tent at 300 for the soldier at about 510; the Catapult takes the
// tower at 450.
TEST_F(Fighting, EachKindPicksItsOwnSortOfFoe) {
    Unit& tent = theirs<Tent2>({1300, 1000});
    Unit& soldier = theirs<Hero>({1500, 1100});
    Unit& tower = theirs<Outpost>({1000, 1450});
    place<Hero>(battle, Team::Neutral, {1050, 1000});
    theirs<Hero>({900, 1000}).immuneToPlayerDamage = true;
    const auto choiceOf = [&](Unit& unit) {
        battle.rebuildCells();
        battle.unitAttackClosestEnemyAtAutoRange(&unit);
        return unit.targetUnit;
    };
    EXPECT_EQ(choiceOf(ours<Tatar>({1000, 1000})), &soldier);
    EXPECT_EQ(choiceOf(ours<Catapult>({1000, 1000})), &tower);

    Unit& guard = ours<Tatar>({1000, 1000});
    guard.behaviour = Behaviour::Guard;
    EXPECT_EQ(choiceOf(guard), nullptr);

    // With these two dead the tent is left. The player's Tatar ignores it from 100 away, while an
    // ally's goes for it from 600.
    soldier.die();
    tower.die();
    EXPECT_EQ(choiceOf(ours<Tatar>({1200, 1000})), nullptr);
    EXPECT_EQ(choiceOf(place<Tatar>(battle, Team::Ally, {1900, 1000})), &tent);
}

TEST_F(Fighting, AUnitThatChangesSidesIsFoundAtOnce) {
    Unit& soldier = ours<Tatar>({500, 500});
    Unit& turncoat = place<Hero>(battle, Team::Neutral, {900, 500});
    battle.rebuildCells();
    // The cells were built while he was neutral and are not rebuilt before the search, so
    // changeSide itself has to make him findable as an enemy.
    battle.changeSide(turncoat, Team::Enemy);
    battle.unitAttackClosestEnemyAtAutoRange(&soldier);
    EXPECT_EQ(soldier.targetUnit, &turncoat);
}

TEST_F(Fighting, ABlowRousesIdleNeighboursAgainstTheNearestFoe) {
    const Unit& near = dummy(Team::Player, {3000, 500});
    dummy(Team::Player, {3500, 500});
    Unit& victim = theirs<Hero>({500, 500});
    const Unit& neighbour = theirs<Hero>({800, 500});
    const Unit& stranger = theirs<Hero>({500, 2000});
    step();
    // The blow names no striker, so the neighbour, 300 from the victim, has to look for a foe and
    // takes the dummy at 3000 over the one at 3500. The stranger, 1500 away, stays idle.
    victim.receiveDamage(1, DamageType::Arrow);
    EXPECT_EQ(neighbour.targetUnit, &near);
    EXPECT_EQ(stranger.targetUnit, nullptr);
}

TEST_F(Fighting, EachRaiderOfACrowdGetsTheFirstOfHisNearestFoes) {
    Dice dice(11);
    // A coarse lattice, so that there are ties.
    const auto somewhere = [&] { return lengthOf({dice.next() % 20, dice.next() % 20}) * 2; };
    std::vector<Unit*> prey;
    std::vector<Unit*> raiders;
    for (int i = 0; i < 150; ++i) {
        prey.push_back(&ours<Tatar>(somewhere()));
        raiders.push_back(i % 3 == 0 ? &theirs<Catapult>(somewhere()) : &theirs<Hero>(somewhere()));
    }
    battle.unitsAttackClosestEnemiesAtMap(raiders);
    for (const Unit* raider : raiders) {
        // A plain search gives the expected target. std::ranges::min returns the first of equal
        // values, so at equal gaps the prey placed earlier must win. A foe within minRange counts
        // as 1e9 away, behind those that can be hit.
        EXPECT_EQ(raider->targetUnit, std::ranges::min(prey, {}, [&](const Unit* unit) {
                      const float gap =
                          battle.distanceOfVectorsAtSlope(unit->position(), raider->position());
                      return gap > raider->minRange ? gap : 1e9f;
                  }));
    }
}

TEST_F(Fighting, RaidersSetOutOnTimeAndGuardsGoBack) {
    const Unit& bait = dummy(Team::Player, {500, 500});
    Unit& raider = theirs<Hero>({4000, 500});
    raider.raidTime = 5;
    Unit& guard = theirs<Hero>({500, 1000});
    guard.behaviour = Behaviour::Guard;
    guard.guardPost = guard.position();
    play(10);
    EXPECT_EQ(raider.targetUnit, nullptr);
    play(1);
    EXPECT_EQ(raider.targetUnit, &bait);
    EXPECT_EQ(bait.health, bait.maxHealth);
}

TEST_F(Fighting, ABeatenEnemyRunsForTheNearestEscapePoint) {
    battle.retreatOn = true;
    battle.retreatRate = 0.6f;
    battle.escapePoints = {{5000, 3000}, {300, 3000}};
    ours<Tatar>({4000, 500});
    const Unit& enemy = theirs<Hero>({500, 500});
    step();
    // The points lie about 5150 and 2510 from the enemy, so the nearer is the one listed last. The
    // margin of 250 allows for a goal beside the point.
    EXPECT_LT(distance(enemy.targetLocation, {300, 3000}), 250);
}

TEST_F(Fighting, OnACellCornerDamageStrikesOnceAndHealingOnceForEachCell) {
    Unit& unit = dummy(Team::Enemy, {400, 400});
    battle.rebuildCells();
    // Cells are 200 wide, so four of them meet at {400, 400}. One blow of 40 leaves 10 of 50; a
    // second would kill.
    battle.damageArea({400, 400}, 50, DamageType::Explosion, 40, 100, false, Team::Neutral);
    EXPECT_NEAR(unit.health, 10, 0.01f);
    battle.healArea({400, 400}, 50, 0.1f, false, false);
    EXPECT_NEAR(unit.health, 10, 0.01f);
    // With both flags false this enemy stayed unhealed. The first flag lets him gain a tenth of
    // his 50 for each of the four cells: 10 + 4 * 5 = 30.
    battle.healArea({400, 400}, 50, 0.1f, true, false);
    EXPECT_NEAR(unit.health, 30, 0.01f);
}

TEST_F(Fighting, ABlastThrowsTheHeavyLessFar) {
    Unit& light = dummy(Team::Enemy, {700, 500});
    Unit& heavy = dummy(Team::Player, {300, 500});
    heavy.weight = 2 * light.weight;
    step();
    // Both stand 200 from the centre of a ring of 240. The light one is carried the remaining 40,
    // and double weight halves that to 20.
    battle.blastArea({500, 500}, 240);
    play(0.8f);
    EXPECT_NEAR(light.position().x, 740, 0.1f);
    EXPECT_NEAR(heavy.position().x, 280, 0.1f);
}

TEST_F(Fighting, NoBlastThrowsAManOntoBlockedGroundNorAcrossIt) {
    // Shallows two tiles deep, from y 600 to 720, and open water beyond them.
    constexpr float kShore = 600;
    for (auto& column : battle.blockedTiles) std::fill_n(column.begin() + 10, 2, 1);
    struct Throw {
        const char* what;
        Vec2 standing;
        Vec2 blast;
        std::vector<float> rings;
    };
    // With no shore, the first throw would go 400 - 30 = 370, from y 500 to 870, past the
    // shallows; the second 120 a blast, from 570 to 690 at the first; the third 120 along x, to
    // 3220. The men stand 1000 apart, so no ring reaches another's man.
    const std::vector<Throw> throws{
        {"one blast strong enough to clear the shallows", {1100, 500}, {1100, 470}, {400}},
        {"blasts that land together", {2100, 570}, {2100, 540}, {150, 150, 150, 150}},
        {"a hop beside the shore", {3100, 590}, {2980, 590}, {240}},
    };
    std::vector<const Unit*> thrown;
    thrown.reserve(throws.size());
    for (const Throw& one : throws) thrown.push_back(&dummy(Team::Enemy, one.standing));
    step();
    for (const Throw& one : throws) {
        for (const float ring : one.rings) battle.blastArea(one.blast, ring);
    }
    for (int frame = 0; frame < 10; ++frame) {
        step();
        for (std::size_t i = 0; i < throws.size(); ++i) {
            const Vec2 place = thrown[i]->position();
            ASSERT_LT(place.y, kShore) << throws[i].what << ", frame " << frame;
        }
    }
    EXPECT_GT(thrown[0]->position().y, 550) << "the throw stops short at the shore";
    EXPECT_GT(thrown[2]->position().x, 3200) << "a throw along the shore goes its whole way";
}

TEST_F(Fighting, AnArrowLeadsAWalkerAndAStoneFallsWhereHeStood) {
    Unit& walker = dummy(Team::Enemy, {2000, 500});
    const Unit& bystander = dummy(Team::Enemy, {2000, 475});
    const Unit& ourMan = dummy(Team::Player, {2000, 525});
    walker.setTargetLocation({4000, 500});
    battle.registerArrow({500, 500}, walker.position(), &walker, 10, ArrowKind::Plain);
    battle.registerStone({1000, 500}, walker.position(), &walker, 80);
    // Counted with both missiles in the air, so two nodes fewer at the end means that each was
    // removed once it had landed.
    const std::size_t nodesInFlight = battle.mapNode->children().size();
    play(3);
    EXPECT_NEAR(walker.maxHealth - walker.health, 10, 0.01f);
    EXPECT_NEAR(bystander.maxHealth - bystander.health, 20, 0.01f);
    EXPECT_EQ(ourMan.health, ourMan.maxHealth);
    EXPECT_EQ(battle.mapNode->children().size(), nodesInFlight - 2);
}

TEST_F(Fighting, ACartMayUnpackUnderFire) {
    Unit& cart = ours<OutpostCart>({500, 500});
    const Unit& archer = theirs<Archer>({1100, 500});
    play(1.2f);
    ASSERT_EQ(archer.targetUnit, &cart);
    cart.deploy();
    play(3);
    // Unpacking appends a new unit, which back() finds as long as nothing else joins the battle
    // meanwhile. The archer must turn to it and not keep aiming at the cart.
    EXPECT_EQ(archer.targetUnit, battle.units.back());
}

}  // namespace
}  // namespace sancak
