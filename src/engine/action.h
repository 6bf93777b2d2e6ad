// Things that a node does over time, written the way they happen on screen:
//
//     arrow->run(sequence(jumpTo(flight, aim, height), call(land), removeSelf()));
//
// Durations are seconds. One that is zero, negative or not a number is over at once.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace sancak {

class Node;

// What an action runs on.
struct Actor {
    Node& node;
    // Turns true when a callback stops the action or removes the node.
    const bool& stopped;
};

class Step {
public:
    virtual ~Step() = default;
    // Uses up as much of `seconds` as it needs. True when it has finished.
    virtual bool advance(const Actor& actor, float& seconds) = 0;
    // Gets ready to run once more.
    virtual void rewind() = 0;
};

using Action = std::unique_ptr<Step>;

// How a change is spread over its duration: maps 0..1 of the time to 0..1 of the way.
struct Ease {
    float (*curve)(float time, float shape) = nullptr;
    float shape = 0;

    float operator()(float time) const { return curve != nullptr ? curve(time, shape) : time; }
};

Ease easeIn(float rate);
Ease easeOut(float rate);
Ease easeInOut(float rate);
// Overshoots a little and settles.
Ease easeBackOut();
Ease easeElasticOut(float period = 0.3f);
Ease easeElasticInOut(float period = 0.3f);

// Moves and jumps add to whatever else changes the position meanwhile.
Action moveTo(float seconds, Vec2 position, Ease ease = {});
Action moveBy(float seconds, Vec2 offset, Ease ease = {});
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1, Ease ease = {});
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1, Ease ease = {});
Action scaleTo(float seconds, float scale, Ease ease = {});
Action scaleTo(float seconds, Vec2 scale, Ease ease = {});
Action rotateBy(float seconds, float degrees, Ease ease = {});

// Shows each frame on a sprite for `delay` seconds and leaves the last one standing.
// This form only looks at the list, which must outlive the action...
Action animate(const Frames& frames, float delay);
// ...and this one keeps it.
Action animate(Frames&& frames, float delay);

Action wait(float seconds);
// The callback may stop this action, remove its node or replace the scene.
Action call(std::function<void()> callback);
Action removeSelf();
// Calls back with each frame's seconds until the callback returns false.
Action eachFrame(std::function<bool(float seconds)> callback);

Action sequence(std::vector<Action> steps);
// Lasts as long as its longest part.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Actions>
Action sequence(Action first, Actions... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action together(Action first, Actions... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace sancak
