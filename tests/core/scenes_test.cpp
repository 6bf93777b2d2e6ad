/*
 * Drives the scenes from launch through logo, splash and story to the point where a menu or battle
 * would open, using simulated time, taps and drags. The fixture swaps both scene factories for
 * counters that hand back an empty scene, so a test sees where the way led and how often. Tests
 * make a FreshGame, launch the application or show a story in it, move its clock on, and then
 * compare counters, label positions or lit pixels.
 */
#include <gtest/gtest.h>

#include "core/application.h"
#include "core/intro_scenes.h"
#include "core/scenes.h"
#include "core/story_scene.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

// Counts how often the way leads on to the menu and to a battle.
class CoreScenes : public testing::Test {
protected:
    CoreScenes() {
        // The comma operator counts first and then yields an empty scene. The lambdas hold the
        // fixture's address, and gtest builds a new fixture for each test, so they are set anew
        // here and the counts start at zero.
        Scenes::menu = [this] { return ++menus, std::make_unique<Scene>(); };
        Scenes::battle = [this] { return ++battles, std::make_unique<Scene>(); };
    }

    static StoryScene* tell(FreshGame& game, const char* story) {
        TheGame::storyText = story;
        game.show(StoryScene::createScene());
        // The cast is unchecked and relies on show() having made the new scene the current one at
        // once.
        return static_cast<StoryScene*>(game.scene());
    }

    int menus = 0;
    int battles = 0;
};

TEST_F(CoreScenes, TheDesktopIntroIsOverInAMoment) {
    // With an empty view the launch is expected to take the desktop way: the size becomes 1280 by
    // 720, and the menu comes within a second without any touch.
    FreshGame game({.view = {}});
    ASSERT_TRUE(GameApplication().launch());
    EXPECT_TRUE(TheGame::isWindows);
    EXPECT_EQ(TheGame::screenSize, (Size{1280, 720}));
    game.advance(1);
    EXPECT_EQ(menus, 1);
}

TEST_F(CoreScenes, TheGameComesBackFromTheBackgroundAsItLeft) {
    FreshGame game;
    GameApplication application;
    // The running case has to come first: it ends unpaused, so the second round can pause by hand
    // and check that coming back does not resume the game.
    for (const bool wasPaused : {false, true}) {
        if (wasPaused) game.pause();
        application.enterBackground();
        EXPECT_TRUE(game.isPaused());
        application.enterForeground();
        EXPECT_EQ(game.isPaused(), wasPaused);
    }
}

TEST_F(CoreScenes, APhoneWaitsForTouchesAndHandsOverOnce) {
    FreshGame game;
    ASSERT_TRUE(GameApplication().launch());
    game.advance(4);
    EXPECT_NE(dynamic_cast<CompanyLogoScene*>(game.scene()), nullptr);

    // The second tap comes before any time has passed, so it falls into a change already under way
    // and must not start another.
    game.tap({9, 9});
    game.tap({9, 9});
    game.advance(2);
    EXPECT_NE(dynamic_cast<SplashScene*>(game.scene()), nullptr);

    game.tap({9, 9});
    game.tap({9, 9});
    game.advance(0.3f);
    EXPECT_EQ(menus, 1);
    // Ten more seconds give a belated second hand-over time to show up in the count.
    game.advance(10);
    EXPECT_EQ(menus, 1);
}

TEST_F(CoreScenes, TheStoryNamesTheRealmCrawlsAndFollowsADrag) {
    FreshGame game;
    // The name contains the placeholder "xyz" itself, so replacing inside text already replaced
    // would give "AAxyz" or never end.
    TheGame::setValueForKeyDB("SeignioryName", "Axyz");
    const StoryScene* story = tell(game, "xyz rode out.\nLong live xyz!");
    EXPECT_EQ(story->storyLabel->text(), "Axyz rode out.\nLong live Axyz!");

    const float start = story->storyLabel->position().y;
    game.advance(1);
    const Vec2 button = story->skipButton->position();
    // The drag ends on the skip button, yet the release must not count as a press, hence no battle
    // below.
    game.drag(button - Vec2{0, 70}, button);
    game.advance(1);
    // Two seconds at 36 a second make 72, and the drag of 70 counts double, 140, so the label
    // should have risen by 212, give or take 4.
    EXPECT_NEAR(story->storyLabel->position().y, start + 2 * 36 + 2 * 70, 4);
    EXPECT_EQ(battles, 0);
}

// Pixel rows, counted from the top, of the given heights on the screen.
PixelRect rowsOfScreen(const Bitmap& picture, float low, float high, float right) {
    // Heights count from the bottom but rows from the top: in a picture 720 high, 0 to 100 becomes
    // top 620 and height 100.
    const int top = picture.height() - static_cast<int>(high);
    return {0, top, static_cast<int>(right), picture.height() - static_cast<int>(low) - top};
}

int litPixels(const Bitmap& picture, PixelRect area) {
    int lit = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Colour pixel = picture.at(x, y);
            // The comparison adds 1 or 0. A grey of 50 in each channel sums to 150 and is still
            // dark, one of 51 is lit.
            lit += pixel.r + pixel.g + pixel.b > 150;
        }
    }
    return lit;
}

// The lines come into view above the button, so none is ever half hidden behind it.
TEST_F(CoreScenes, TheStoryIsReadAboveTheButtonNeverBesideIt) {
    for (const Size screen : {Size{1280, 720}, Size{1600, 720}}) {
        SCOPED_TRACE(screen.width);
        FreshGame game({.view = screen});
        std::string story;
        for (int line = 0; line < 30; ++line)
            story += "Every line of this story is as long as any\n";
        const StoryScene* scene = tell(game, story.c_str());

        // The strip left of the button, from the screen's lower edge up to the button's top, must
        // stay dark in all ten samples. The area above it must be well lit each time, or an empty
        // picture would pass as well.
        const Sprite* button = scene->skipButton;
        const float buttonLeft = button->toScreen({0, 0}).x;
        const float buttonTop = button->toScreen({0, button->size().height}).y;
        for (int second = 0; second < 30; second += 3) {
            game.advance(3);
            const Bitmap& picture = game.picture();
            EXPECT_EQ(litPixels(picture, rowsOfScreen(picture, 0, buttonTop, buttonLeft)), 0)
                << second;
            const PixelRect above =
                rowsOfScreen(picture, buttonTop + 10, 0.9f * screen.height, 0.9f * screen.width);
            EXPECT_GT(litPixels(picture, above), 1000) << second;
        }
    }
}

TEST_F(CoreScenes, SkippingLeadsToTheBattleOrAfterTheLastOneToTheMenu) {
    FreshGame game;
    for (const bool isFinal : {false, true}) {
        TheGame::currentlySelectedBattle.isFinalBattle = isFinal;
        const Vec2 button = tell(game, "")->skipButton->position();
        game.tap(button);
        game.tap(button);
        game.advance(2);
        // The counters run on through both rounds: the first adds the battle, the second only the
        // menu, so battles stays at 1.
        EXPECT_EQ(battles, 1);
        EXPECT_EQ(menus, isFinal ? 1 : 0);
    }
}

TEST_F(CoreScenes, TheStoryBeforeTheFinalBattleLeadsIntoIt) {
    FreshGame game;
    TheGame::currentlySelectedBattle.isFinalBattle = true;
    auto story = StoryScene::createPrologue();
    // Read before the move below, which leaves story empty.
    const Vec2 button = static_cast<StoryScene&>(*story).skipButton->position();
    game.show(std::move(story));
    game.tap(button);
    game.advance(2);
    EXPECT_EQ(battles, 1);
}

}  // namespace
}  // namespace sancak
