/*
 * Tests actions and timers by running them on nodes of the fixture's `scene` and moving time on by
 * hand with game.advance, whose second argument sets the length of a frame. Positions, sizes and
 * counted calls tell what happened.
 */
#include <limits>

#include "engine/sprite.h"
#include "engine/stage.h"

namespace sancak {
namespace {

using Actions = Stage;

TEST_F(Actions, MovesAndJumpsAddToWhateverElseMovesTheNode) {
    Node* node = scene->make<Node>();
    node->run(moveTo(1, {100, 0}));
    node->run(jumpBy(1, {0, 10}, 40));
    game.advance(0.5f);
    // Half of the way is 50 across and 5 up, and the jump adds its full 40 there.
    EXPECT_LT(distance(node->position(), {50, 45}), 0.01f);

    // A push from outside in mid-flight has to survive, so the end is at 107, not 100.
    node->setPosition(node->position() + Vec2{7, 0});
    game.advance(0.5f);
    EXPECT_LT(distance(node->position(), {107, 10}), 0.01f);
}

TEST_F(Actions, EveryEaseStartsWhereTheNodeIsAndEndsExactlyOnTheGoal) {
    for (const Ease ease : {easeIn(2), easeOut(2), easeInOut(1.5f), easeBackOut(),
                            easeElasticOut(1.5f), easeElasticInOut()}) {
        EXPECT_NEAR(ease(0), 0, 0.001f);
        EXPECT_NEAR(ease(0.999f), 1, 0.005f);
        Node* node = scene->make<Node>();
        node->run(moveTo(0.3f, {33.3f, -7}, ease));
        game.advance(0.3f);
        EXPECT_EQ(node->position(), (Vec2{33.3f, -7}));
    }
}

TEST_F(Actions, ALongFrameIsSharedOutOverASequenceAndItsRepeats) {
    int calls = 0;
    // A round lasts as long as its longer wait, 0.25, so one frame of a second holds four, and the
    // fifth is the last.
    scene->run(repeat(sequence(together(wait(0.1f), wait(0.25f)), call([&] { ++calls; })), 5));
    game.advance(1, 1);
    EXPECT_EQ(calls, 4);
    game.advance(9, 9);
    EXPECT_EQ(calls, 5);
}

TEST_F(Actions, DurationsThatMakeNoSenseNeitherHangNorSpoilThePosition) {
    const Frames frames{{"a.png", {4, 4}}, {"b.png", {8, 8}}};
    for (const float seconds : {0.0f, -1.0f, 1e-30f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()}) {
        auto* sprite = scene->make<Sprite>(frames[0]);
        sprite->run(moveTo(seconds, {5, 5}));
        sprite->run(forever(animate(frames, seconds)));
        game.advance(0.1f);
        // An endless move has not got anywhere; the others are over within the first frame.
        EXPECT_EQ(sprite->position(), std::isinf(seconds) ? Vec2{} : (Vec2{5, 5})) << seconds;
    }
}

TEST_F(Actions, AnimationHoldsEachFrameAndKeepsTheLast) {
    const Frames frames{{"a.png", {4, 4}}, {"b.png", {8, 8}}, {"c.png", {16, 16}}};
    auto* sprite = scene->make<Sprite>(frames[2]);
    sprite->run(animate(frames, 0.1f));
    // Looks at 0.07, 0.14, 0.21 and 0.28 seconds, which fall in the frames a, b, c and c.
    for (const float width : {4, 8, 16, 16}) {
        game.advance(0.07f, 0.07f);
        EXPECT_EQ(sprite->size().width, width);
    }
}

TEST_F(Actions, ACallbackMayStopItsActionRemoveItsNodeOrReplaceTheScene) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.stopActions(3); },
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeFromParent(); },
    };
    int later = 0;
    const auto countLater = [&] { return call([&] { ++later; }); };
    for (const auto& ending : endings) {
        Node* node = scene->make<Node>()->make<Node>();
        // Neither the next step nor the action beside it may run once the ending has struck.
        node->run(together(sequence(call([&] { ending(*node); }), countLater()), countLater()), 3);
        game.advance(0.1f);
    }
    scene->run(call([&] { game.replaceScene(std::make_unique<Scene>()); }));
    scene->run(countLater());
    game.advance(0.1f);
    EXPECT_EQ(later, 0);
}

TEST_F(Actions, TheTimerKeepsTimeAndDoesNotRaceAfterAStall) {
    int calls = 0;
    scene->startTimer(0.1f, [&] { ++calls; });
    // 0.1 is 7.5 frames, so a timer that dropped the remainder would fire every 8 frames, about
    // 5625 times.
    game.advance(600, 1.0f / 75);
    EXPECT_NEAR(calls, 6000, 1);

    calls = 0;
    // A stall of 30 periods may give one call in all, not 30 to catch up.
    game.advance(3, 3);
    game.advance(0.05f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sancak
