/*
 * Checks how the engine places nodes, changes scenes, passes time and touches on, and edits text,
 * then how it resolves asset names and launch options. The scene tests steer a test engine by
 * hand: they advance its clock by set amounts, send touches, and compare positions or the counters
 * of a Counting scene. As no real time is involved, the expected numbers of ticks are exact.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/launch_options.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace sancak {
namespace {

using Scenes = Stage;

// A scene that records what reaches it: ticks of its own timer, the path of touches and their
// ends. It claims only the touch with id 0, so a touch with another id must leave travel and lifts
// alone.
struct Counting : Scene {
    Counting() {
        startTimer(0.1f, [this] { ++ticks; });
    }
    bool touchBegan(const Touch& touch) override { return touch.id == 0; }
    void touchMoved(const Touch& touch) override { travel += touch.delta(); }
    void touchEnded(const Touch& /*touch*/) override { ++lifts; }

    int ticks = 0;
    int lifts = 0;
    Vec2 travel;
};

Counting* bringOn(Engine& game, float fade) {
    auto next = std::make_unique<Counting>();
    // The pointer is taken before the move, as the engine owns the scene afterwards.
    Counting* counting = next.get();
    game.replaceScene(std::move(next), fade);
    return counting;
}

TEST_F(Scenes, ChildrenCountFromTheCornerOfTheirParentAndTurnClockwise) {
    Node* parent = scene->make<Node>();
    parent->setSize({40, 20});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* child = parent->make<Node>();
    // At scale 2 the parent covers 80 by 40 around (100, 100), so its lower left corner, where the
    // child sits, is at (60, 80).
    EXPECT_EQ(child->toScreen({0, 0}), (Vec2{60, 80}));

    parent->setRotation(90);
    // The point (20, 20) lies 10 above the parent's anchor, which is 20 on the screen. A quarter
    // turn clockwise carries it from above to the right, to (120, 100).
    EXPECT_LT(distance(child->toScreen({20, 20}), {120, 100}), 0.001f);
    EXPECT_LT(distance(child->toLocal({120, 100}), {20, 20}), 0.001f);
}

TEST_F(Scenes, TheNextSceneStartsHalfwayThroughTheFadeAndOnlyThenTakesTouches) {
    Counting* next = bringOn(game, 1);
    game.advance(0.45f);
    game.tap({5, 5});
    EXPECT_EQ(game.scene(), scene);
    EXPECT_EQ(next->ticks + next->lifts, 0);

    // The clock now stands at 1.03. The next scene began at 0.5 and has run for 0.53 seconds,
    // which makes five ticks, and the fade is over, so the tap counts.
    game.advance(0.58f);
    game.tap({5, 5});
    EXPECT_EQ(game.scene(), next);
    EXPECT_EQ(next->ticks, 5);
    EXPECT_EQ(next->lifts, 1);
}

TEST_F(Scenes, PausingStopsTimeButNotTheTouchesThatWereClaimed) {
    Counting* counting = bringOn(game, 0);
    Node* walker = counting->make<Node>();
    walker->run(moveBy(1, {10, 0}));
    game.pause();
    game.advance(1);
    EXPECT_EQ(walker->position(), Vec2{});
    game.drag({10, 10}, {30, 15});
    // Touch 1 is refused in touchBegan, so the one lift counted below is the end of the drag.
    game.touchDown(1, {0, 0});
    game.touchUp(1, {0, 0});
    EXPECT_EQ(counting->ticks, 0);
    EXPECT_EQ(counting->travel, (Vec2{20, 5}));
    EXPECT_EQ(counting->lifts, 1);

    game.resume();
    game.advance(1);
    EXPECT_EQ(walker->position(), (Vec2{10, 0}));
    // Ten ticks, not twenty: the second spent paused is not made up for.
    EXPECT_EQ(counting->ticks, 10);
}

TEST_F(Scenes, ATextFieldTakesWholeCharactersAndClosesOnEnterOrATouchElsewhere) {
    auto* field = scene->make<TextField>("name", "arial", 20);
    field->setSize({50, 20});
    field->refuses = [](std::string_view character) { return character == "%"; };
    int closings = 0;
    field->onClosed = [&] { ++closings; };

    field->open();
    // The percent sign is refused, the two backspaces take away 城 and ü whole, and t follows. The
    // line break closes the field, so the rest is not taken.
    game.type("Sö%ğü城\b\bt\nlate");
    EXPECT_EQ(field->text(), "Söğt");
    field->open();
    // This tap falls inside the 50 by 20 field and leaves it open. The two closings are the line
    // break and the tap outside.
    game.tap({5, 5});
    EXPECT_TRUE(field->isOpen());
    game.tap({150, 150});
    EXPECT_EQ(closings, 2);
}

TEST_F(Scenes, AssetNamesCannotLeaveTheAssetFolder) {
    assets.write("inner/a.txt", "a");
    assets.write("secret.txt", "s");
    setFolders(assets.path() + "/inner", assets.path());
    // The steps are resolved within the name, so it works although no folder x was made.
    EXPECT_EQ(readAsset("x/../a.txt"), "a");
    // The file secret.txt does exist one folder up, so a refusal cannot be put down to a missing
    // file.
    for (const std::string& name :
         {std::string("../secret.txt"), std::string("x/../../secret.txt"),
          assets.path() + "/secret.txt", std::string("."), std::string()}) {
        EXPECT_FALSE(readAsset(name)) << name;
    }
}

TEST(LaunchOptions, AreReadOrRefusedWithOneLine) {
    const auto options = LaunchOptions::parse({"--phone", "1600x720", "--save-dir", "here"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->phone, (Size{1600, 720}));
    EXPECT_EQ(options->saveFolder, "here");

    const std::vector<std::string_view> bad[] = {
        {"--fast"}, {"--assets"}, {"--phone", "1600"}, {"--phone", "0x0"}, {"--phone", "900x600p"}};
    for (const auto& arguments : bad) {
        const LogCapture log;
        EXPECT_FALSE(LaunchOptions::parse(arguments));
        // ElementsAre with one matcher demands exactly one line, and that line has to name the
        // option at fault.
        EXPECT_THAT(log.lines(),
                    testing::ElementsAre(testing::HasSubstr(std::string(arguments[0]))));
    }
}

}  // namespace
}  // namespace sancak
