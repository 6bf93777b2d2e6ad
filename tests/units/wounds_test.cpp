/*
 * Checks how units take damage, heal, die, show their health bars and blow up. Wounds and
 * Gunpowder are two names for one fixture, so both suites spawn units the same way and read the
 * same records, such as death counts, blasts, rings and freed places. A test sets switches on
 * TheGame or on a unit, strikes or heals it, and lets game.advance run the clock where an effect
 * needs time. Records and switches add up within a test, so later expectations count what earlier
 * lines did.
 */
#include <gmock/gmock.h>

#include "engine/bitmap.h"
#include "engine/emitter.h"
#include "lan/wiretap.h"
#include "units/fake_battlefield.h"

namespace sancak {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::StartsWith;

using Wounds = FakeBattlefield;
using Gunpowder = FakeBattlefield;

// Far more than the health of the units it is used on, whatever share their defences take off.
constexpr float kDeadly = 1e6f;

// Refills the unit to 1000 and strikes it with 100, so the result reads as the percentage that got
// through: a return of 20 means that defences took 80. The refill also keeps one call from
// affecting the next.
float lossFrom(OttomanSwordsman& unit, DamageType type) {
    unit.health = 1000;
    unit.receiveDamage(100, type);
    return 1000 - unit.health;
}

TEST_F(Wounds, DefencesMultiply) {
    OttomanTC2& castle = spawn<OttomanTC2>();
    castle.behaviour = Behaviour::Guard;
    EXPECT_NEAR(lossFrom(castle, DamageType::Melee), 20, 0.01);
    EXPECT_NEAR(lossFrom(castle, DamageType::Arrow), 10, 0.01);
    castle.tempDefence = 0.4f;
    // The temporary defence of 0.4 takes 40 off the 100 and leaves 60.
    EXPECT_NEAR(lossFrom(castle, DamageType::Explosion), 60, 0.01);

    Tatar& own = spawn<Tatar>();
    Hero& foe = spawn<Hero>();
    own.behaviour = foe.behaviour = Behaviour::Guard;
    EXPECT_NEAR(lossFrom(own, DamageType::Melee), 5, 0.01);
    TheGame::isArmorDisabled = true;
    // The same blow on the same guard did 5 before the switch, so armour accounts for the
    // difference between 5 and 25.
    EXPECT_NEAR(lossFrom(own, DamageType::Melee), 25, 0.01);
    EXPECT_NEAR(lossFrom(foe, DamageType::Siege), 25, 0.01);
    TheGame::isMultiplayer = true;
    // Armour is still disabled here; the two switches work together.
    EXPECT_NEAR(lossFrom(foe, DamageType::Melee), 50, 0.01);
}

TEST_F(Wounds, AUnitDiesBelowZeroAndOnlyOnce) {
    Hero& foe = spawn<Hero>();
    // Damage equal to the health leaves exactly 0, which is still alive. The next point takes it
    // below 0 and kills.
    foe.receiveDamage(foe.health, DamageType::Melee);
    EXPECT_FALSE(foe.dead);
    foe.receiveDamage(1, DamageType::Melee);
    foe.die();
    // A full heal would lift the health above 0 if it still worked on the dead, and the check
    // below would catch it.
    foe.receiveHealing(1, false);
    // Gives the dying frames time to run out, so that the last of them is the one on show.
    game.advance(5);
    EXPECT_TRUE(foe.dead);
    EXPECT_LT(foe.health, 0);
    EXPECT_EQ(enemyDeathCount, 1);
    EXPECT_EQ(foe.healthBar->opacity(), 0);
    EXPECT_EQ(&foe.sprite->image(), foe.getDieFrames().back().image);
}

TEST_F(Wounds, EveryKindOfUnitDiesOnlyOnce) {
    // Lets a second pass and then takes a snapshot of whatever a death can change. Two equal
    // snapshots mean that the second death did nothing, not even with a delay. The unit count is
    // among them because a dying cart can leave a tower behind.
    const auto aftermath = [&] {
        game.advance(1);  // long enough for a fuse
        return std::tuple{units.size(), enemyDeathCount, playerDeathCount, freed.size(),
                          bangs,        blasts.size(),   rings.size(),     game.sounds().size()};
    };
    for (const auto& [unitClass, make] : unitCatalogue()) {
        OttomanSwordsman& unit = *addUnit(make({250, 90}));
        SCOPED_TRACE(unit.description);
        unit.team = Team::Player;  // whose soldiers cry out
        unit.die();
        const auto once = aftermath();
        // Both ways to die are tried again: the direct call, and damage that would kill.
        unit.die();
        unit.receiveDamage(kDeadly, DamageType::Explosion);
        EXPECT_EQ(aftermath(), once);
        EXPECT_TRUE(unit.dead);
    }
    // These totals run over the whole catalogue, since nothing is reset between units. A new kind
    // of soldier, or another unit that explodes, changes them.
    EXPECT_EQ(playerDeathCount, 18);  // the soldiers, with House and Pusher, which count as such
    EXPECT_EQ(bangs, 2);
}

TEST_F(Wounds, SoldiersAreCountedFootSoldiersCryAndWallsOpen) {
    spawn<Horse>().die();
    spawn<Woman>().die();
    spawn<Cannon>().die();
    spawn<WallH>({250, 90}).die();
    EXPECT_EQ(playerDeathCount, 1);
    EXPECT_EQ(enemyDeathCount, 0);
    // The one place freed is where the wall stood; the other three deaths open nothing.
    EXPECT_THAT(freed, ElementsAre(Vec2{250, 90}));

    alliesCountDead = true;
    // With the switch on, the woman counts as well: 1 from before, then the woman, the archer and
    // the Tatar make 4.
    spawn<Woman>().die();
    spawn<TatarArcher>().die();
    TheGame::isEuropean = true;
    spawn<Tatar>().die();
    EXPECT_EQ(playerDeathCount, 4);
    // Seven units have died by now and two cries are on record, so this also proves the other five
    // silent. The two differ because isEuropean was turned on between them.
    EXPECT_THAT(game.sounds(),
                ElementsAre(StartsWith("sounds/sehadet"), StartsWith("sounds/geber")));
}

TEST_F(Wounds, EachDeviceDecidesTheDeathsOfTheOthersArmy) {
    Wiretap tap;
    TheGame::isMultiplayer = true;
    Tatar& own = spawn<Tatar>();
    Hero& foe = spawn<Hero>();
    Barrel& barrel = spawn<Barrel>();
    // The units stand in the order they were spawned, and the orders expected below follow it.
    for (const auto& unit : units) unit->receiveDamage(kDeadly, DamageType::Melee);
    EXPECT_FALSE(own.dead);
    // The own soldier is held at 1 instead of dying, and no order goes out for him. The foe and
    // the barrel are the ones this device reports dead.
    EXPECT_EQ(own.health, 1);
    EXPECT_EQ(own.healthBarBg->colour(), kBlack);
    EXPECT_THAT(tap.orders, ElementsAre(Order{OrderType::UnitDieOrderMessage, {foe.id}},
                                        Order{OrderType::UnitDieOrderMessage, {barrel.id}}));
}

TEST_F(Wounds, TheHurtRaiseTheAlarmFleeAndComeBackHealed) {
    woundedEnemiesRun = true;
    Hero& foe = spawn<Hero>();
    foe.goIdle();
    foe.receiveDamage(20, DamageType::Melee);
    EXPECT_THAT(alerts, ElementsAre(FloatEq(450)));
    EXPECT_EQ(flights, 0);
    // Brings the loss to 30. At 20 he raised the alarm but stayed, so the point of flight lies
    // between the two.
    foe.receiveDamage(10, DamageType::Melee);
    EXPECT_EQ(flights, 1);

    foe.attacker = false;
    foe.behaviour = Behaviour::Raid;
    // Half of his full health is not enough to send him back to the attack; the second half is.
    foe.receiveHealing(0.5f, false);
    EXPECT_FALSE(foe.attacker);
    foe.receiveHealing(0.5f, false);
    EXPECT_TRUE(foe.attacker);
}

TEST_F(Wounds, HealingStopsAtFullHealthUnlessItOverheals) {
    struct Case {
        float fraction;
        bool overheal;
        float health;
    };
    // The fraction is of full health, 75 for a horse. From 30, a heal of 0.8 adds 60: plain
    // healing stops at 75, overhealing reaches 90. A heal of 1.5 would reach 142.5 but stops at
    // 112.5, one and a half times 75.
    for (const Case& c : {Case{0.8f, false, 75}, Case{0.8f, true, 90}, Case{1.5f, true, 112.5f}}) {
        Horse& unit = spawn<Horse>();
        unit.health = 30;
        unit.receiveHealing(c.fraction, c.overheal);
        EXPECT_FLOAT_EQ(unit.health, c.health);
        // The bar follows the health beyond full: 90 of 75 stretches it to 1.2.
        EXPECT_FLOAT_EQ(unit.healthBar->scaleX(), c.health / 75);
    }
}

TEST_F(Wounds, ABuildingBurnsUntilRepairedAndSmokesWhenDestroyed) {
    Outpost& tower = spawn<Outpost>();
    // 170 is just short of what sets the tower alight, and the 10 that follow are enough.
    tower.receiveDamage(170, DamageType::Siege);
    EXPECT_FALSE(tower.fire()->isEmitting());
    tower.receiveDamage(10, DamageType::Siege);
    EXPECT_TRUE(tower.fire()->isEmitting());
    tower.receiveHealing(0.1f);
    EXPECT_FALSE(tower.fire()->isEmitting());
    // Neither blow comes near the 170 that did not even light it, but what the repair left of the
    // damage still counts, so the second one destroys the tower.
    tower.receiveDamage(50, DamageType::Siege);
    tower.receiveDamage(50, DamageType::Siege);
    EXPECT_FALSE(tower.fire()->isEmitting());
    EXPECT_TRUE(tower.smoke->isEmitting());
}

// The inked part of what a body shows, in the body's own coordinates, which count up from its
// lower left corner.
struct Ink {
    float left, right, bottom, top;
};

// Pictures count rows from the top, bodies from the bottom, hence the subtraction. In a picture
// 100 high, ink from row 10 and 70 high gives a top of 90 and a bottom of 20. One pixel is taken
// as one unit of the body. A picture that does not load gives zeros, which the caller's check of
// top against bottom reports.
Ink inkShownBy(const Sprite& body) {
    const std::optional<Bitmap> whole = Bitmap::load(body.image().name());
    if (!whole) return {};
    const PixelRect ink = whole->inkedArea();
    const float height = body.size().height;
    return {static_cast<float>(ink.x), static_cast<float>(ink.x + ink.width),
            height - static_cast<float>(ink.y + ink.height), height - static_cast<float>(ink.y)};
}

// Asks for both parts at full opacity and visible, so a bar that is still fading counts as not
// shown.
bool isShown(const OttomanSwordsman& unit) {
    return unit.healthBarBg->opacity() == 255 && unit.healthBar->opacity() == 255 &&
           unit.healthBarBg->isVisible() && unit.healthBar->isVisible();
}

// The battle deselects every unit whenever the player lets go of his choice, and that must not
// take a building's wounds out of sight. A bar may hang just over the roof, but no further.
TEST_F(Wounds, EveryBuildingShowsItsWoundsOverItsOwnPicture) {
    int buildings = 0;
    for (const auto& [unitClass, make] : unitCatalogue()) {
        if (!unitClass->role.attackable || unitClass->role.mobile) continue;
        ++buildings;
        OttomanSwordsman& unit = *addUnit(make({}));
        SCOPED_TRACE(unit.description);
        EXPECT_FALSE(isShown(unit));
        unit.receiveDamage(unit.maxHealth / 2, DamageType::Explosion);
        unit.deselect();
        game.advance(3);
        EXPECT_TRUE(isShown(unit));

        const Ink ink = inkShownBy(*unit.sprite);
        const Vec2 bar = unit.healthBarBg->position();
        // The width as drawn. It serves as the allowance above the roof, so a longer bar may hang
        // higher.
        const float length = unit.healthBarBg->size().width * unit.healthBarBg->scale();
        EXPECT_GT(ink.top, ink.bottom) << unit.sprite->image().name();
        EXPECT_THAT(bar.x, testing::AllOf(testing::Ge(ink.left), testing::Le(ink.right)));
        EXPECT_THAT(bar.y, testing::AllOf(testing::Ge(ink.bottom), testing::Le(ink.top + length)));
    }
    // Without this count the test would pass if the filter above let nothing through.
    EXPECT_EQ(buildings, 50);
}

// The battle lets the player choose a building that produces, even one he cannot select.
TEST_F(Wounds, TheBarThatAChoiceShowedGoesWithIt) {
    struct Case {
        UnitMaker make;
        bool hurt;
        bool shownAfter;
    };
    // The two Tent5 cases differ just in the wound: unhurt, the bar leaves with the choice; hurt,
    // it stays.
    for (const Case& c : std::initializer_list<Case>{{makeUnit<Tatar>, false, false},
                                                     {makeUnit<Tatar>, true, false},
                                                     {makeUnit<OttomanTC1>, true, false},
                                                     {makeUnit<Tent5>, false, false},
                                                     {makeUnit<Tent5>, true, true},
                                                     {makeUnit<WallH>, true, true}}) {
        OttomanSwordsman& unit = *addUnit(c.make({}));
        SCOPED_TRACE(unit.description);
        if (c.hurt) unit.receiveDamage(1, DamageType::Explosion);
        unit.select();
        EXPECT_TRUE(isShown(unit));
        unit.deselect();
        EXPECT_EQ(isShown(unit), c.shownAfter);
        // isShown is false when a single part is missing, so this makes sure that both parts went
        // together.
        EXPECT_EQ(unit.healthBar->opacity(), unit.healthBarBg->opacity());

        unit.die();
        EXPECT_EQ(unit.healthBarBg->opacity(), 0);
        EXPECT_EQ(unit.healthBar->opacity(), 0);
    }
}

TEST_F(Gunpowder, ABarrelCartBlowsUpOnceAMomentAfterItStrikes) {
    TheGame::pace = 10;
    BarrelCart& cart = spawn<BarrelCart>();
    cart.startAttacking();
    // Striking and dying could each set off the charge. One bang here, and a single series of
    // blasts below, show that they share it.
    cart.die();
    game.advance(0.15f);
    EXPECT_EQ(bangs, 1);
    EXPECT_TRUE(rings.empty());
    game.advance(1);
    EXPECT_THAT(blasts, ElementsAre(FloatEq(80), FloatEq(130), FloatEq(200)));
    EXPECT_THAT(rings, ElementsAre(FieldsAre(FloatEq(140), 50), FieldsAre(FloatEq(200), 50),
                                   FieldsAre(FloatEq(240), 25), FieldsAre(FloatEq(280), 25)));
}

TEST_F(Gunpowder, AFuseDoesNotOutliveItsBattle) {
    spawn<Barrel>().die();
    // The fuse is lit and the clock runs on, but there is no battle left for the blast to act on.
    theBattleScene = nullptr;
    game.advance(1);
    EXPECT_TRUE(rings.empty());
}

TEST_F(Gunpowder, AnOutpostCartUnpacksAtFullHealthOrLeavesARuin) {
    TheGame::isEuropean = true;
    OutpostCart& cart = spawn<OutpostCart>({300, 400});
    cart.strengthen(2);
    // Nearly dead, to show that the tower takes the strength of the cart but not its wounds.
    cart.health = 1;
    Sprite flag("rallyFlag.png");
    cart.rallyFlag = &flag;
    cart.deploy();
    // The second call must add nothing: cart and tower make the two units asserted below.
    cart.deploy();
    EXPECT_FALSE(flag.isVisible());
    ASSERT_EQ(units.size(), 2u);
    const OttomanSwordsman& tower = *units.back();
    EXPECT_EQ(tower.description, "ByzantineOutpost0");
    EXPECT_EQ(tower.team, Team::Player);
    EXPECT_EQ(tower.health, 500);
    EXPECT_EQ(tower.position(), (Vec2{300, 400}));

    // Dying unpacks too, but what is left behind is already dead.
    spawn<OutpostCart>().die();
    EXPECT_EQ(units.back()->description, "Outpost");
    EXPECT_TRUE(units.back()->dead);
    TheGame::isMultiplayer = true;
    // The last unit is still the cart itself, so in a network battle its death adds no ruin here.
    spawn<OutpostCart>().die();
    EXPECT_EQ(units.back()->description, "OutpostCart");
}

}  // namespace
}  // namespace sancak
