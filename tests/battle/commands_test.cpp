// Orders and abilities, the player's and the peer's.
#include "battle/field_test.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"
#include "lan/wiretap.h"

namespace sancak {
namespace {

using testing::ElementsAre;

using Commands = FieldTest;

TEST_F(Commands, AnAttackOrderMeansSomethingElseToEachKind) {
    Unit& soldier = ours<Tatar>({500, 500});
    Unit& powder = ours<BarrelCart>({1700, 500});
    Unit& wagon = ours<Caravan>({500, 900});
    Unit& tower = theirs<Outpost>({2000, 500});
    tower.attacker = false;
    for (Unit* unit : {&soldier, &powder, &wagon}) battle.selectUnit(unit);
    // The order to stop goes first, so the attack order that follows has a guard to lift: the
    // soldier must end with Behaviour::Normal and the tower as his target.
    battle.stopAllSelectedMobiles(true);
    battle.setAllSelectedAttackersTarget(&tower, true);
    play(0.05f);
    battle.setAllSelectedAttackersTarget(&tower, true);
    EXPECT_EQ(soldier.targetUnit, &tower);
    EXPECT_EQ(soldier.behaviour, Behaviour::Normal);
    // The wagon is checked by its destination, not by a target unit: to it, the attack order means
    // going to where the tower stands.
    EXPECT_EQ(wagon.targetLocation, tower.position());

    play(4);
    EXPECT_TRUE(powder.dead);
    EXPECT_LT(tower.health, tower.maxHealth - 100);
    EXPECT_NE(tower.sprite->colour(), (Colour{255, 190, 190}));
}

TEST_F(Commands, ABoostReachesFriendsInItsCircleAndWearsOff) {
    // The circle is flattened: the friend 230 to the side of the centre is reached, while the one
    // only 170 above it is not.
    const Unit& inside = ours<Tatar>({730, 500});
    const Unit& outside = ours<Tatar>({500, 670});
    const Unit& enemy = dummy(Team::Enemy, {500, 500});
    // A cast that reaches nobody must cost nothing, so the ability can still be used for the real
    // cast below.
    battle.castAbility(Ability::Charge, {3000, 3000});
    EXPECT_TRUE(battle.canCast(Ability::Charge));

    battle.castAbility(Ability::Charge, {500, 500});
    EXPECT_FLOAT_EQ(inside.tempSpeedFactor, 1.6f);
    EXPECT_EQ(outside.tempSpeedFactor, 1);
    EXPECT_EQ(enemy.tempSpeedFactor, 1);
    play(10);
    EXPECT_EQ(inside.tempSpeedFactor, 1);
    // The cooldown outlasts the boost: after ten seconds the speed is back to 1, but 20 of the
    // cooldown are left, which fits a start at 30.
    EXPECT_EQ(battle.cooldownOf(Ability::Charge), 20);
}

TEST_F(Commands, CooldownsGoByLevelAndMap) {
    struct Case {
        Ability ability;
        int* level;
        int usual;
        int hurried;
    };
    for (const auto& [ability, level, usual, hurried] : {
             Case{Ability::Charge, &TheGame::chargeCurrentLevelInt, 30, 5},
             Case{Ability::Heal, &TheGame::healCurrentLevelInt, 10, 10},
             Case{Ability::DefenceBoost, &TheGame::defenceBoostCurrentLevelInt, 20, 7},
             Case{Ability::AttackBoost, &TheGame::attackBoostCurrentLevelInt, 20, 7},
             Case{Ability::Resurrect, &TheGame::resurrectCurrentLevelInt, 20, 13},
             Case{Ability::Convert, &TheGame::convertCurrentLevelInt, 40, 40},
         }) {
        *level = 5;
        for (const bool isHurried : {false, true}) {
            // Each ability needs someone to work on: a wounded soldier for healing, a dead one for
            // resurrection and an enemy hero for conversion. They are placed afresh in each round
            // because the cast before may have used them up, and the step lets the battle take in
            // the newcomers and the death.
            ours<Tatar>({500, 500}).health = 1;
            ours<Tatar>({500, 500}).die();
            theirs<Hero>({500, 500});
            step();
            battle.powersReloadFast = isHurried;
            // The second round casts while the first cooldown is still running. For Charge it must
            // go from about 30 to 5, so castAbility itself does not refuse a cast that comes too
            // early; canCast is the separate question.
            battle.castAbility(ability, {500, 500});
            EXPECT_EQ(battle.cooldownOf(ability), isHurried ? hurried : usual) << indexOf(ability);
        }
    }
}

TEST_F(Commands, ResurrectionTakesOurOwnBeforeAlliesAndOnlySoMany) {
    TheGame::resurrectCurrentLevelInt = 1;
    Unit& ally = place<Tatar>(battle, Team::Ally, {500, 500});
    Unit& faded = ours<Tatar>({520, 500});
    Unit& first = ours<Tatar>({540, 500});
    Unit& second = ours<Horse>({560, 500});
    for (Unit* unit : {&ally, &faded, &first, &second}) unit->die();
    step();
    faded.sprite->setOpacity(30);
    battle.castAbility(Ability::Resurrect, {700, 500});
    // The ally died first and the faded body lies nearer the front of the list than the two who
    // rise, yet both are passed over: the ally because our own come first, the other because its
    // opacity has sunk to 30. At level 1 two are raised.
    EXPECT_THAT(battle.deadUnits, ElementsAre(&ally, &faded));
    // Three of our own died and two came back, so one death stays on the count. The ally's was
    // never on it.
    EXPECT_EQ(battle.playerDeathCount, 1);
    EXPECT_NEAR(first.health, 0.79f * first.maxHealth, 0.01f);
    play(8);
    EXPECT_LT(distance(second.position(), {700, 500}), 100);
}

class Duel : public FieldTest {
protected:
    // The base has already built the field when this flag is set, so it governs the orders and
    // steps of the tests, not the making of the field.
    Duel() { TheGame::isMultiplayer = true; }

    Wiretap wire;
};

TEST_F(Duel, ThePeerHearsEveryOrderAndOnlyOurOwnChoices) {
    Unit& soldier = ours<Tatar>({500.9f, 500});
    Unit& enemy = theirs<Hero>({1000, 500});
    step();
    EXPECT_EQ(enemy.targetUnit, nullptr);
    // What the step sent is cut down to its first order, the soldier's own choice of a target. The
    // enemy has chosen none, since on this device his choices are left to the peer.
    wire.orders.resize(1);
    battle.selectUnit(&soldier);
    battle.moveAllSelectedMobilesToMapLocation({700.5f, 800}, true);
    battle.setAllSelectedAttackersTarget(&enemy, true);
    battle.stopAllSelectedMobiles(true);
    battle.castAbility(Ability::Charge, {500, 500});
    // The soldier has the id 2 and the enemy 3. The last number of an attack order tells a choice
    // of the unit's own (0) from the player's command (1). Coordinates travel as whole numbers
    // with the fraction cut off: 700.5 becomes 700, and the guard's place 500.9 becomes 500. A
    // charge names the unit it reached.
    EXPECT_THAT(wire.orders, ElementsAre(Order{OrderType::UnitAttackOrderMessage, {2, 3, 0}},
                                         Order{OrderType::UnitMoveOrderMessage, {2, 700, 800}},
                                         Order{OrderType::UnitAttackOrderMessage, {2, 3, 1}},
                                         Order{OrderType::UnitGuardOrderMessage, {2, 500, 500}},
                                         Order{OrderType::UnitChargeOrderMessage, {2}}));
}

TEST_F(Duel, ThePeersOrdersAreCarriedOutOneAStepAndKeptOnTheMap) {
    const Unit& enemy = theirs<Hero>({1000, 500});
    Inbox::post({OrderType::UnitChargeOrderMessage, {enemy.id}});
    Inbox::post({OrderType::UnitMoveOrderMessage, {enemy.id, 10, 10}});
    // The later move replaces the earlier one, and its wild coordinates are brought back to the
    // edges of the map, to 5998 and 1. The unknown target 999 and the unknown unit -1 must leave
    // that move untouched.
    Inbox::post({OrderType::UnitMoveOrderMessage, {enemy.id, 2'000'000'000, -7}});
    Inbox::post({OrderType::UnitAttackOrderMessage, {enemy.id, 999, 1}});
    Inbox::post({OrderType::UnitDieOrderMessage, {-1}});
    step();
    EXPECT_EQ(enemy.targetLocation, (Vec2{5998, 1}));
    // The charge was posted first but waits: the unit carries out one noted order in a step, and
    // the move has precedence.
    EXPECT_EQ(enemy.tempSpeedFactor, 1);
    step();
    EXPECT_GT(enemy.tempSpeedFactor, 1);
}

TEST_F(Duel, ThePeerKillsRaisesConvertsAndLeaves) {
    const Unit& victim = ours<Tatar>({500, 500});
    const Unit& turncoat = ours<Tatar>({2000, 500});
    Unit& risen = theirs<Hero>({4000, 500});
    // The hero dies with a journey unfinished. Once raised he must stand idle, not set off again
    // for his old destination.
    risen.targetLocation = {4100, 500};
    risen.die();
    // The death has to be taken in by a step before the order to resurrect him arrives, as that
    // order is meant for a dead unit.
    step();
    Inbox::post({OrderType::UnitDieOrderMessage, {victim.id}});
    Inbox::post({OrderType::UnitConvertOrderMessage, {turncoat.id}});
    Inbox::post({OrderType::UnitResurrectOrderMessage, {risen.id}});
    play(4);
    EXPECT_THAT(battle.deadUnits, ElementsAre(&victim));
    EXPECT_EQ(turncoat.team, Team::Enemy);
    EXPECT_EQ(risen.animState, AnimState::Idle);
    // The hero's resurrection takes his death off the count again, and the victim was ours, so
    // nothing remains on the enemy's side.
    EXPECT_EQ(battle.enemyDeathCount, 0);

    Inbox::post({OrderType::SkipSceneOrderMessage});
    step();
    EXPECT_TRUE(battle.leavingScene);
}

// The peer commands its own army, our enemy. Of ours it kills what it has hit and converts.
TEST_F(Duel, ThePeerIsObeyedOnlyForTheUnitsThatAreItsToCommand) {
    using Noted = bool (*)(const Unit&);
    // One kind of order: whose units the peer may give it to, and how to tell from a unit's
    // pending fields that it was noted.
    struct Case {
        OrderType type;
        Team takenFor;
        Noted isNoted;
    };
    // A coordinate below zero stands for no order, so zero itself already counts as a noted place.
    const auto pendingMove = [](const Unit& unit) { return unit.pendingMoveX >= 0; };
    const auto pendingAttack = [](const Unit& unit) { return unit.pendingAttackTarget != nullptr; };
    const auto pendingGuard = [](const Unit& unit) { return unit.pendingGuardX >= 0; };
    const auto pendingDie = [](const Unit& unit) { return unit.pendingDie; };
    const auto pendingCharge = [](const Unit& unit) { return unit.pendingCharge; };
    const auto pendingHeal = [](const Unit& unit) { return unit.pendingHeal; };
    const auto pendingDefence = [](const Unit& unit) { return unit.pendingDefenceBoost; };
    const auto pendingAttackBoost = [](const Unit& unit) { return unit.pendingAttackBoost; };
    const auto pendingResurrect = [](const Unit& unit) { return unit.pendingResurrect; };
    const auto pendingConvert = [](const Unit& unit) { return unit.pendingConvert; };
    for (const auto& [type, takenFor, isNoted] : {
             Case{OrderType::UnitMoveOrderMessage, Team::Enemy, pendingMove},
             Case{OrderType::UnitAttackOrderMessage, Team::Enemy, pendingAttack},
             Case{OrderType::UnitGuardOrderMessage, Team::Enemy, pendingGuard},
             Case{OrderType::UnitChargeOrderMessage, Team::Enemy, pendingCharge},
             Case{OrderType::UnitHealOrderMessage, Team::Enemy, pendingHeal},
             Case{OrderType::UnitDefenceBoostOrderMessage, Team::Enemy, pendingDefence},
             Case{OrderType::UnitAttackBoostOrderMessage, Team::Enemy, pendingAttackBoost},
             Case{OrderType::UnitResurrectOrderMessage, Team::Enemy, pendingResurrect},
             Case{OrderType::UnitDieOrderMessage, Team::Player, pendingDie},
             Case{OrderType::UnitConvertOrderMessage, Team::Player, pendingConvert},
         }) {
        Unit& mine = ours<Tatar>({500, 500});
        Unit& peers = theirs<Tatar>({600, 500});
        if (type == OrderType::UnitResurrectOrderMessage) {
            // An order to resurrect is noted for the dead, so both units die first and a step
            // takes in their deaths.
            for (Unit* unit : {&mine, &peers}) unit->die();
            step();
        }
        // A new capture in each round, so that its lines hold the single refusal of that round.
        const LogCapture log;
        // One set of numbers suits the kinds that read more than the unit: an attack takes the
        // second as its target, a move or guard takes the last two as a place. The ids are then
        // swapped, so each kind is tried on a unit of either side.
        Inbox::post({type, {mine.id, peers.id, 1}});
        Inbox::post({type, {peers.id, mine.id, 1}});
        // Reading notes the orders without carrying them out. The pending fields must be looked at
        // now, before the step at the end of the round acts on them.
        battle.readPeerOrders();
        const int order = static_cast<int>(type);
        EXPECT_EQ(isNoted(mine), takenFor == Team::Player) << order;
        EXPECT_EQ(isNoted(peers), takenFor == Team::Enemy) << order;
        const Unit& refused = takenFor == Team::Player ? peers : mine;
        EXPECT_THAT(log.lines(),
                    ElementsAre("Peer order " + std::to_string(order) + " for unit " +
                                std::to_string(refused.id) + " refused: not the peer's to give"));
        step();
    }

    // Either device decides the deaths of barrels, and the peer those of our allies and neutrals,
    // who wait at the edge of death for its word.
    const Unit& barrel = theirs<Barrel>({900, 900});
    const Unit& ally = dummy(Team::Ally, {900, 1100});
    const Unit& neutral = dummy(Team::Neutral, {900, 1300});
    for (const Unit* unit : {&barrel, &ally, &neutral}) {
        Inbox::post({OrderType::UnitDieOrderMessage, {unit->id}});
    }
    // The unit listed after one who dies in a step is driven only in the next.
    for (int steps = 0; steps < 3; ++steps) step();
    EXPECT_TRUE(barrel.dead);
    EXPECT_TRUE(ally.dead);
    EXPECT_TRUE(neutral.dead);
}

TEST_F(Duel, IsLeftWhenTheLinkEnds) {
    // The break is merely reported here; the battle finds out in its next step and leaves by
    // itself.
    PeerLink::reportBroken();
    step();
    EXPECT_TRUE(battle.leavingScene);
}

}  // namespace
}  // namespace sancak
