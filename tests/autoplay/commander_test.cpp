// Missions that cannot be won by walking straight at the nearest enemy.
#include "autoplay/player/commander.h"

#include "battle/field_test.h"

namespace sancak::autoplay {
namespace {

class Commanding : public FieldTest {
protected:
    Commanding() {
        battle.basePoint = {600, 1800};
        for (float y = 1600; y < 2000; y += 50) ours<Serdengecti>({600, y});
    }

    GuideArea& area(Vec2 origin, float width, float height) {
        // The cells keep pointers into guideAreas, so the vector must not move its elements. Room
        // for four is taken before the first is added; a fifth could leave the earlier pointers
        // dangling.
        battle.guideAreas.reserve(4);
        GuideArea& added = battle.guideAreas.emplace_back(GuideArea{origin, width, height});
        for (auto& column : battle.cells) {
            for (Cell& cell : column) cell.guideAreas.push_back(&added);
        }
        return added;
    }

    bool winsWithin(int seconds) {
        Commander commander(battle);
        // A second is played before each command, and the count stops as soon as the battle is
        // decided. A defeat and a timeout both come out as false.
        for (; seconds > 0 && !battle.isDecided(); --seconds) {
            play(1);
            commander.command();
        }
        return battle.battleWon;
    }
};

TEST_F(Commanding, BreaksAWallThatHasNoGateWithPowder) {
    for (int y = 0; y < battle.tileCountY; ++y) theirs<WallH>(centreOfTile({25, y}));
    const Unit& powder = ours<BarrelCart>({400, 1800});
    theirs<Tent2>({4000, 1800}).winIfDies = true;
    EXPECT_TRUE(winsWithin(400));
    EXPECT_TRUE(powder.dead);
    EXPECT_LT(battle.deadUnits.size(), 12u);
}

TEST_F(Commanding, GoesRoundForbiddenGround) {
    area({2000, 0}, 800, 2700).looseIfPlayerEnters = true;
    area({4500, 300}, 500, 500).winIfPlayerEnters = true;
    EXPECT_TRUE(winsWithin(120));
}

TEST_F(Commanding, CutsOffARunnerBeforeHeTurnsOnNearerFoes) {
    area({0, 3200}, 600, 400).looseIfEnemyEnters = true;
    // From the middle of our column at (600, 1775) the outpost is about 1900 away and the wagon
    // about 2150, so going for the nearest foe means hacking at health scaled by 1000 while the
    // wagon rolls towards the losing area.
    theirs<Outpost>({1800, 300}).scaleHealth(1000);
    Unit& wagon = theirs<Caravan>({2000, 3400});
    wagon.speed = 25;
    wagon.winIfDies = true;
    wagon.setTargetLocation({300, 3400});
    EXPECT_TRUE(winsWithin(90));
}

TEST_F(Commanding, ComesBackToAWardAndSetsUpHisTower) {
    battle.winTime = 90;
    Unit& hut = ours<Hut1>({2500, 600});
    hut.looseIfDies = true;
    ours<OutpostCart>({500, 1800});
    for (float y = 500; y < 900; y += 100) theirs<TuscanKnight>({5500, y}).setTargetUnit(&hut);
    EXPECT_TRUE(winsWithin(100));
    EXPECT_EQ(battle.enemyDeathCount, 4);
    // The last unit listed is a tower that was not placed above: the cart has been set up.
    EXPECT_EQ(battle.units.back()->description, "OttomanOutpost0");
}

}  // namespace
}  // namespace sancak::autoplay
