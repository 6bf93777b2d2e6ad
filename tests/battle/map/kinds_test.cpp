/*
 * Loads maps of a few named objects and checks which units they become, on which side, with what
 * strength, tint, number and orders. The outcome depends on the object's name and keys together
 * with the TheGame settings for side, age, crazy mode, multiplayer and bought levels, so these are
 * set before the load that should feel them. A reference returned by load belongs to the battle
 * just loaded and has to be taken afresh after the next one.
 */
#include "battle/map/loader_fixture.h"

namespace sancak {
namespace {

using namespace testing;

TEST_F(Loader, OneMapServesBothSides) {
    const std::string objects = object("banditFast") + object("cataphract") + object("sipahi") +
                                object("reis") + object("woman") + object("kumbet") +
                                object("tent2") + object("outpost") + object("stoneWallD2") +
                                object("galleonForAge4");
    load(objects);
    // Ten objects give nine units: the galleon leaves none here, nor in the European list below.
    EXPECT_THAT(roll(), ElementsAre("Hero 2", "Cataphract 2", "Sipahi 1", "Reis 1", "Woman 4",
                                    "Kumbet 1", "Tent2 2", "Outpost 2", "WallD2 1"));
    TheGame::isEuropean = true;
    const auto& units = load(objects);
    EXPECT_THAT(roll(),
                ElementsAre("Alperen 2", "Sipahi 2", "Cataphract 1", "Tuscan Knight 1", "Woman 4",
                            "ByzantineBuilding3 1", "Tent5 2", "Outpost 2", "WallD2 1"));
    EXPECT_EQ(units[1]->health, 225);
    EXPECT_EQ(units[3]->health, 50);
}

TEST_F(Loader, ThePlayersLinesArriveAsBoughtAndArmed) {
    const std::string army = object("archy", "team=enemy") + object("swordy") +
                             object("horsyForBuyer") + object("siegy");
    // The archy is marked as an enemy, so this Alperen of side 1 comes from a later object. Its id
    // of 1 shows that in single play a line not yet bought takes no number.
    EXPECT_EQ(load(army).at(0)->id, 1);
    EXPECT_THAT(roll(), ElementsAre("Alperen 1"));

    TheGame::tatarArcherCurrentLevel = TheGame::siegeCurrentLevel = 0;
    TheGame::serdenCurrentLevel = 2;
    TheGame::tatarHorsemanCurrentLevel = 5;
    const auto& units = load(army);
    ASSERT_THAT(roll(), ElementsAre("Tatar 2", "Serdengeçti 1", "Sipahi 1", "Catapult 1"));
    EXPECT_EQ(units[0]->range, 1400);
    EXPECT_FLOAT_EQ(healthFactorOf(units[1]), 2);
    EXPECT_FLOAT_EQ(damageFactorOf(units[1]), 4);
    EXPECT_FLOAT_EQ(damageFactorOf(units[3]), 1);

    TheGame::isMultiplayer = true;
    TheGame::currentAge = 3;
    EXPECT_FLOAT_EQ(healthFactorOf(load(object("horsy") + army).at(0)), 3);
    EXPECT_THAT(roll(),
                ElementsAre("Sipahi 1", "Tozkoparan 2", "Serdengeçti 1", "Sipahi 1", "Cannon 1"));
    // Index 3 is the horsyForBuyer, which reaches 3.5 at level 5, while the plain horsy put in
    // front of the army stays at 3. It is read through battle because units refers to the previous
    // battle.
    EXPECT_FLOAT_EQ(healthFactorOf(battle->units[3]), 3.5f);
}

TEST_F(Loader, CrazyCopiesTakeNoneOfTheKeys) {
    TheGame::crazyMode = true;
    load(object("playerBase", "crazyX=3") + object("archer", "team=ally") + object("tatar"));
    // With crazyX=3 one archer becomes three. The two copies come first and stay on side 2; the
    // last one alone obeys team=ally. The player's tatar is not multiplied.
    EXPECT_THAT(roll(), ElementsAre("Archer 2", "Archer 2", "Archer 4", "Alperen 1"));
    EXPECT_THAT(load(object("playerBase", "crazyX=-1") + object("archer")), SizeIs(1));
}

TEST_F(Loader, TheLastAgeHardensSoldiers) {
    TheGame::currentAge = kLastAge;
    TheGame::crazyMode = true;
    const auto& units = load(object("playerBase") + object("knight") + object("catapult") +
                             object("reis") + object("cataphract"));
    // In the last age the enemies come in twos: knights at 0 and 1, catapults at 2 and 3, the
    // player's single Reis at 4, cataphracts at 5 and 6.
    ASSERT_THAT(units, SizeIs(7));
    EXPECT_EQ(units[0]->sprite->colour(), (Colour{255, 255, 205}));
    EXPECT_EQ(units[1]->sprite->colour(), (Colour{205, 235, 255}));
    EXPECT_FLOAT_EQ(units[1]->sprite->scale(), 1.15f);
    EXPECT_FLOAT_EQ(healthFactorOf(units[2]), 5);
    EXPECT_FLOAT_EQ(damageFactorOf(units[2]), 9);
    EXPECT_EQ(units[4]->health, 300);
    EXPECT_EQ(units[6]->sprite->colour(), (Colour{165, 215, 255}));
}

TEST_F(Loader, StrongholdsAreNumberedBeforeOrAfterTheirGarrisons) {
    struct Case {
        const char* kind;
        bool european;
        std::size_t count, main;
        const char* mainClass;
        float health;
    };
    TheGame::currentAge = kLastAge;
    TheGame::crazyMode = true;
    // The main building has index 0 in the two TC cases, ahead of its garrison, and the last index
    // in the others. That order decides the unit numbers. The winIfDies key must reach the main
    // building alone, or the fall of a guard would count as well.
    for (const Case& c : {Case{"byzantineTC2", false, 5, 0, "ByzantineTC2", 12},
                          Case{"byzantineTC3", true, 9, 0, "OttomanTC3", 4},
                          Case{"byzantineOutpost1", false, 5, 4, "ByzantineOutpost3", 6},
                          Case{"byzantineBuilding2", false, 4, 3, "ByzantineBuilding3", 2},
                          Case{"byzantineBuilding2", true, 1, 0, "OttomanBuilding3", 2},
                          Case{"ottomanOutpost2", true, 3, 2, "ByzantineOutpost3", 2},
                          Case{"outpost2", false, 1, 0, "Outpost2", 1}}) {
        SCOPED_TRACE(c.kind);
        TheGame::isEuropean = c.european;
        const auto& units = load(object(c.kind, "winIfDies"));
        ASSERT_THAT(units, SizeIs(c.count));
        EXPECT_EQ(units[c.main]->description, c.mainClass);
        EXPECT_FLOAT_EQ(healthFactorOf(units[c.main]), c.health);
        for (const Unit* unit : units) {
            EXPECT_EQ(unit->winIfDies, unit == units[c.main]);
            EXPECT_EQ(unit->team, units[c.main]->team);
        }
    }
    // In single play a stronghold meant for multiplayer must not leave its garrison behind either.
    EXPECT_THAT(load(object("byzantineTC3", "justForMulti")), IsEmpty());
}

TEST_F(Loader, TheLastTintWins) {
    struct Case {
        const char* kind;
        const char* keys;
        Colour colour;
    };
    // The base's brightness of 90 shows on the ally's wall alone; the player's and the enemy's
    // walls keep tints of their own.
    for (const Case& c :
         {Case{"tatar", "team=neutral", {255, 255, 131}}, Case{"reis", "team=ally", kWhite},
          Case{"tatar", "red blue team=ally", {255, 101, 105}}, Case{"stoneWall", "", {35, 57, 70}},
          Case{"stoneWall", "team=enemy", {50, 35, 245}},
          Case{"stoneWall", "team=ally", {90, 90, 90}}}) {
        const auto& units =
            load(object("playerBase", "buildingBrightness=90") + object(c.kind, c.keys));
        EXPECT_EQ(units.at(0)->sprite->colour(), c.colour) << c.kind << ' ' << c.keys;
    }
}

TEST_F(Loader, KeysSetPaceOrdersAndOutcomes) {
    const Unit& runner = loadOne("tatar", "speedFactor=2 speed=300 behaviour=guard looseIfAllDie");
    EXPECT_EQ(runner.speed, 300);
    // A plain speed replaces the result of speedFactor, so it is 300 and not 600. The frame delay
    // shrinks as speed grows: 0.07 at 120 becomes 0.028 at 300, which keeps the steps in time with
    // the ground covered.
    EXPECT_FLOAT_EQ(runner.moveFrameDelay, 0.07f * 120 / 300);
    EXPECT_EQ(runner.guardPost, runner.position());
    EXPECT_TRUE(battle->looseIfAllDie);

    const Unit& tent = loadOne(
        "tent1", "attacker=false nonAttackable behavior=attack behaviour=raid rallyPointY=400");
    // The presence of the attacker key is what counts, so attacker=false still makes an attacker.
    EXPECT_TRUE(tent.attacker && tent.hasRallyPoint);
    EXPECT_FALSE(tent.attackable);
    EXPECT_EQ(tent.behaviour, Behaviour::Normal);
    // Map files count y downwards and the battle upwards: 400 on a map 2400 high becomes 2000. The
    // x that was not given becomes 0.5.
    EXPECT_EQ(tent.rallyPoint, (Vec2{0.5f, 2000}));
}

TEST_F(Loader, ProductionKeysDependOnTheAge) {
    const std::string keys =
        "catapult=20 catapultForAge4=40 productionBegins=10 productionStarts=50";
    const Unit& camp = loadOne("tent4", keys);
    EXPECT_EQ(camp.periodOf(Product::Catapult), 20);
    // Where both keys are given, productionStarts=50 prevails over productionBegins=10.
    EXPECT_EQ(camp.productionBegins, 50);
    EXPECT_NE(camp.rankBadge, nullptr);

    TheGame::currentAge = kLastAge;
    EXPECT_EQ(loadOne("tent4", keys).periodOf(Product::Catapult), 40);
    EXPECT_FALSE(loadOne("tent4", "barrelCart=30").producer);
}

TEST_F(Loader, WhatBelongsToTheOtherModeLeavesNothingButItsNumber) {
    const auto& units = load(object("stoneWall", "justForMulti") + object("tree1", "justForMulti") +
                             object("stoneWall", "notForMulti", "x='250' y='2300'"));
    ASSERT_THAT(units, SizeIs(1));
    // The wall and the tree left out before it used up numbers 1 and 2, so numbering is the same
    // in either mode.
    EXPECT_EQ(units[0]->id, 3);
    EXPECT_THAT(battle->props, IsEmpty());
    // The default place is {1000, 1000} in the battle, tile 1000 / 100 = 10 and 1000 / 60 = 16.
    // The absent wall must not block it, while the one at {250, 100} blocks tile 2, 1.
    EXPECT_EQ(battle->blockedTiles[10][16], 0);
    EXPECT_EQ(battle->blockedTiles[2][1], 1);
}

// This fixture has no pictures, so each one that is fetched shows in the log as missing.
TEST_F(Loader, FetchesThePicturesOfWhatWillBeProduced) {
    // Production begins at 500 seconds, long after the check, so the pictures must be fetched
    // ahead of need. The cart brings in the outpost it unpacks to as well.
    load(object("tent2", "cataphract=30 outpostCart=30 productionBegins=500"));
    game.picture(0.1f);
    for (const char* picture : {"bizat/UL0495.png", "ottomanOutpost0.png", "outpost1_packed.png"}) {
        EXPECT_THAT(log.lines(), Contains(HasSubstr(picture)));
    }
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("crusar/"))));
}

}  // namespace
}  // namespace sancak
