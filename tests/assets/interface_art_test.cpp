/*
 * Judges the interface's pictures in two ways. Plain tests load or measure bitmaps directly, while
 * a fixture plays through the screens with simulated taps and then reads the captured log. For the
 * walk the scene factories must be set before the launch; each side is then relaunched, given gold
 * and finished battles, and led from the menu to the end of one battle. The log gathers over both
 * sides and is searched once, after the last of them.
 */
#include <gmock/gmock.h>

#include "battle/battle_scene.h"
#include "core/application.h"
#include "core/battle_record.h"
#include "core/scenes.h"
#include "core/story_scene.h"
#include "engine/bitmap.h"
#include "engine/log.h"
#include "lan/wiretap.h"
#include "menu/campaign_table.h"
#include "menu/menu_scene.h"
#include "support/fresh_game.h"
#include "support/test_engine.h"

namespace sancak {
namespace {

// Parchment is warm and the sea is cool; the mean lets a river or a road pass under an icon.
bool isLand(const Bitmap& chart, Vec2 place) {
    constexpr int kReach = 12;
    const int x = static_cast<int>(place.x * static_cast<float>(chart.width()));
    // Places count upward from the bottom and bitmap rows downward from the top, so a y of 0.25 on
    // a chart 1000 pixels high is row 750.
    const int y = static_cast<int>((1 - place.y) * static_cast<float>(chart.height()));
    int warmth = 0;
    for (int down = -kReach; down <= kReach; ++down) {
        for (int across = -kReach; across <= kReach; ++across) {
            const Colour colour = chart.at(x + across, y + down);
            warmth += colour.r - colour.b;
        }
    }
    // The sum has the same sign as the mean, so nothing needs dividing. A sum of exactly zero
    // counts as sea.
    return warmth > 0;
}

TEST(InterfaceArt, EveryBattleStandsOnLandOnAChartThatFillsTheScreen) {
    const TestEngine engine;
    for (const Age& age : createAges(false)) {
        SCOPED_TRACE(age.mapImage);
        const auto chart = Bitmap::load(age.mapImage);
        ASSERT_TRUE(chart);
        EXPECT_GE(chart->width(), 2.75 * chart->height());
        for (const Battle& battle : age.battles) {
            EXPECT_TRUE(isLand(*chart, battle.iconPosition)) << battle.mapFile;
        }
    }
}

// The menu lays the pictures of a group into one sprite, which keeps the scale of the first.
TEST(InterfaceArt, PicturesThatReplaceEachOtherAreOfOneSize) {
    const TestEngine engine;
    const std::vector<std::vector<std::string>> groups{
        {"age0mapBG.jpg", "age1mapBG.jpg", "age2mapBG.jpg", "age3mapBG.jpg", "age4mapBG.jpg"},
        {"middle0.png", "middle1.png", "middle2.png", "middle3.png"},
        {"head_ott.png", "head_byz.png"},
        {"chargeIcon.png", "chargeIconEur.png"},
        {"healIcon.png", "healIconEur.png"},
    };
    for (const auto& group : groups) {
        const auto first = Bitmap::measure(group.front());
        // An empty size equals another empty size, so without this a group whose pictures are all
        // gone would pass.
        ASSERT_TRUE(first) << group.front();
        for (const std::string& name : group) EXPECT_EQ(Bitmap::measure(name), first) << name;
    }
}

// Whatever a screen asks for and cannot find is logged, so a walk through every screen on both
// sides, from the logo to a battle's end, finds any picture that the bake has left out.
class ScreenArt : public testing::Test {
protected:
    // Aims at the node's centre as it lies on the screen at that moment, then lets the game run so
    // that whatever the tap set off is done before the next one.
    void tap(const Node* node, float thenWait = 2.5f) {
        game.tap(node->toScreen(node->size().centre()));
        game.advance(thenWait);
    }
    // Looks the scene up afresh on each call. The cast to a reference throws if another scene is
    // showing, so a walk that has strayed stops there.
    MenuScene& menu() { return dynamic_cast<MenuScene&>(*game.scene()); }

    void walkTheMenu(bool asEuropean) {
        game.show(MenuScene::createScene());
        game.advance(5);
        tap(menu().nameButton);
        game.type("Walker\n");
        game.advance(1);
        tap(asEuropean ? menu().europeanHero : menu().ottomanHero);
        for (Sprite* button : {menu().overviewButton, menu().beylikButton, menu().pvpButton,
                               menu().settingsButton, menu().creditsButton}) {
            if (button != nullptr && button->isVisible()) tap(button);
        }
        // The loop above has tapped other buttons since this one, so its panel is asked for again
        // before the tiles are tapped.
        tap(menu().beylikButton);
        for (const auto& [id, tile] : menu().tiles) tap(tile, 0.6f);
        tap(menu().overviewButton);
        for (const auto& view : menu().abilityViews) {
            tap(view.icon);
            tap(view.closeButton, 1);
        }
        tap(menu().playButton);
        // From the first of five ages four steps reach the last, and four more lead back before a
        // battle is picked.
        for (int age = 0; age < 4; ++age) tap(menu().nextAgeButton);
        for (int age = 0; age < 4; ++age) tap(menu().previousAgeButton);
        tap(menu().fightMapSprite->child(0));
        tap(menu().goButton, 1);
    }

    void fightAndEnd(bool win) {
        if (const auto* story = dynamic_cast<StoryScene*>(game.scene())) tap(story->skipButton);
        auto* battle = dynamic_cast<BattleScene*>(game.scene());
        // A failed assertion returns from this function alone; the test goes on with the other
        // side.
        ASSERT_NE(battle, nullptr);
        game.advance(60);
        win ? battle->completeTheBattle() : battle->looseTheBattle();
        game.advance(10);
    }

    ScreenArt() {
        Scenes::menu = MenuScene::createScene;
        Scenes::battle = BattleScene::createScene;
    }

    // Members are built in this order and destroyed in reverse, so the log is already listening
    // when the game starts and still listening when it goes.
    LogCapture log;
    Wiretap wire;
    FreshGame game;
};

TEST_F(ScreenArt, NoScreenMissesAPictureOnEitherSide) {
    ASSERT_TRUE(GameApplication().launch());
    for (int pass = 0; pass < 4; ++pass) game.tap({9, 9}), game.advance(2);
    for (const bool asEuropean : {false, true}) {
        SCOPED_TRACE(asEuropean ? "European" : "Ottoman");
        game.relaunch();
        TheGame::setIntValueForKeyDB("Gold", 50000);
        for (int age = 0; age < 5; ++age) {
            TheGame::setValueForKeyDB("CompletedBattle_" + battleKey(age, 0), "true");
        }
        walkTheMenu(asEuropean);
        // The side also decides the outcome: the Ottoman pass loses and the European one wins, so
        // two battles show both endings.
        fightAndEnd(asEuropean);
    }
    std::vector<std::string> missing;
    for (const std::string& line : log.lines()) {
        if (line.find("missing image") != std::string::npos) missing.push_back(line);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace sancak
