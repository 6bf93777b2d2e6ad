// The course of a battle: its clock, its producers, its script and its end.
#include "battle/field_test.h"
#include "core/scenes.h"

namespace sancak {
namespace {

using testing::ElementsAre;

class Course : public FieldTest {
protected:
    GuideArea& areaOverTheCorner() {
        GuideArea& area = battle.guideAreas.emplace_back(GuideArea{{0, 0}, 190, 190});
        // Only this one cell knows of the area, so units must stand in it to be noticed. The cell
        // holds a pointer into guideAreas, and adding another area could make it dangle.
        battle.cells[0][0].guideAreas.push_back(&area);
        return area;
    }

    Unit& camp(Product product, int period) {
        Unit& tent = theirs<Tent2>({500, 500});
        tent.producer = true;
        // periodOf gives a reference, so a test can set further products on the tent that is
        // returned.
        tent.periodOf(product) = period;
        return tent;
    }

    std::vector<std::string_view> produced() const {
        std::vector<std::string_view> names;
        for (const Unit* unit : battle.units) {
            if (unit->mobile) names.push_back(unit->description);
        }
        return names;
    }
};

TEST_F(Course, ThePaceSetsTheStepsOfASecondAndAWindowStopsTheClock) {
    // The counts are no plain multiples of the pace: six seconds at 4 make 20, not 24, and at 3,
    // which the pace button does not offer, the clock stands still.
    for (const auto& [pace, seconds] :
         {std::pair{0.5f, 3}, {1.0f, 6}, {2.0f, 12}, {4.0f, 20}, {10.0f, 60}, {3.0f, 0}}) {
        TheGame::pace = pace;
        battle.tickCount = 0;
        play(6);
        EXPECT_EQ(battle.tickCount, seconds) << pace;
    }
    TheGame::pace = 1;
    battle.bringOnPauserMessage("", true);
    play(3);
    EXPECT_EQ(battle.tickCount, 0);
}

TEST_F(Course, AProducerKeepsToItsWindowAndHoldsOffVictory) {
    TheGame::currentlySelectedBattle.battleType = 1;
    Unit& tent = camp(Product::Woman, 15);
    tent.periodOf(Product::Archer) = 30;
    tent.periodOf(Product::Horsy) = 1;  // not bought
    tent.productionBegins = 10;
    tent.productionEnds = 39;
    play(39);
    // Production falls on multiples of the period on the battle's clock, not counted from the
    // opening of the window: women at 15 and 30, an archer at 30. Counted from 10, the second
    // woman would come at 40, too late.
    EXPECT_THAT(produced(), ElementsAre("Archer", "Woman", "Woman"));

    for (Unit* unit : battle.units) {
        if (unit->mobile) unit->die();
    }
    // With all its soldiers dead the tent still holds off victory at 39, the last second of its
    // window. At 40 it can make no more, and the battle is won.
    EXPECT_FALSE(battle.battleWon);
    play(1);
    EXPECT_TRUE(battle.battleWon);
}

TEST_F(Course, ProducedSoldiersFollowSideLevelsAgeAndMode) {
    TheGame::isEuropean = true;
    TheGame::tuscanCurrentLevel = 2;
    TheGame::currentAge = kLastAge;
    TheGame::crazyMode = true;
    battle.crazyX = 2;
    camp(Product::Swordy, 1).periodOf(Product::BanditFast) = 1;
    step();
    // This must stop the test when it fails, because units are picked by index below. The names
    // follow the order of battle.units, so the first belongs to the unit at 2 and the last to the
    // one at the back.
    ASSERT_THAT(produced(), ElementsAre("Tuscan Knight", "Alperen", "Alperen"));
    const Unit& knight = *battle.units[2];
    EXPECT_NEAR(knight.health, 300, 0.1f);
    EXPECT_NEAR(knight.damage, 60, 0.1f);
    EXPECT_EQ(knight.radius, 20);
    EXPECT_NEAR(battle.units.back()->health, 450, 0.1f);
    EXPECT_EQ(battle.units.back()->team, Team::Enemy);
}

TEST_F(Course, AnAreaThatWinsTwiceAndLosesPaysOnce) {
    GuideArea& area = areaOverTheCorner();
    // One allied woman meets all three conditions at once. The victory must stand against the
    // defeat, and the reward of 100 must be paid once, not twice.
    area.winIfAllyEnters = area.winIfWomanEnters = area.looseIfAllyEnters = true;
    place<Woman>(battle, Team::Ally, {100, 100});
    // More than 32 bits can hold, so the sum would come out wrong if it passed through a narrower
    // number on its way to the save.
    TheGame::gold = 5'000'000'000;
    play(3);
    EXPECT_TRUE(battle.battleWon);
    EXPECT_FALSE(battle.battleLost);
    EXPECT_EQ(battle.goldBeforeReward, 5'000'000'000);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("Gold"), 5'000'000'100);
    EXPECT_TRUE(TheGame::isBattleCompletedDB(0, 0));
}

TEST_F(Course, AnAreaSpeaksOnceAndSendsTheRescuedOnTheirWay) {
    GuideArea& area = areaOverTheCorner();
    area.hasNotification = area.alliesRescued = true;
    area.allyX = area.allyY = 900;
    const Unit& captive = place<Woman>(battle, Team::Neutral, {50, 50});
    // The captive stands in the area from the start, but does not free herself: it takes one of
    // ours to enter. Two then enter together, and still a single notification is queued.
    play(2);
    EXPECT_EQ(captive.team, Team::Neutral);
    ours<Tatar>({150, 50});
    ours<Tatar>({150, 150});
    step();
    EXPECT_EQ(battle.notificationQueue.size(), 1u);
    play(1);
    EXPECT_EQ(captive.team, Team::Ally);
    EXPECT_EQ(captive.targetLocation, (Vec2{900, 900}));
}

TEST_F(Course, AWardsDeathLosesTheBattleSevenSecondsLater) {
    Unit& ward = ours<Reis>({500, 500});
    ward.looseIfDies = true;
    ward.die();
    play(6);
    EXPECT_FALSE(battle.battleLost);
    // Six played seconds are not yet enough, and the very next step is.
    step();
    EXPECT_TRUE(battle.battleLost);
    EXPECT_EQ(battle.loseReason, TheGame::getString_LooseReason_WeCouldntProtect());
    EXPECT_FALSE(TheGame::isBattleCompletedDB(0, 0));
}

TEST_F(Course, ABattleIsLeftOnce) {
    int menus = 0;
    const auto former = std::exchange(Scenes::menu, [&] {
        ++menus;
        return std::make_unique<Scene>();
    });
    battle.skipToNextScene();
    battle.skipToNextScene();
    battle.restartScene();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(BattleScene::theBattleScene, nullptr);
    Scenes::menu = former;
}

}  // namespace
}  // namespace sancak
