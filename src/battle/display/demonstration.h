// A tutorial's little film: a hand shows a gesture on toy soldiers inside the message window.
// It is written as a script, `film.point(at, 0.5f).tap().select({soldier})`, and plays in a loop.
// Places are fractions of the window; offsets are in the window's own pixels.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace sancak {

class Demonstration {
public:
    static constexpr float kHandScale = 0.5f;
    static constexpr float kPressedScale = 0.4f;
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.15f;

    struct Hand {
        Sprite* sprite;
        Sprite* tapMark;
    };

    struct Figure {
        Sprite* body;
        Sprite* bar;  // shown while the figure is selected
        Vec2 home;
    };

    Demonstration(Node& stage, Vec2 handStart);

    // ---- The cast. Each pass ends with all of them put back as they were when `play` was called.

    Hand addHand(Vec2 place);
    Figure addFigure(std::string_view image, Vec2 place);
    // A selection circle under the hand, hidden at first.
    Sprite* addCircle(float scale);

    // The place at which a button of the real display lies, far outside the window as it may be.
    Vec2 placeOf(const Node& button) const;
    Vec2 inPixels(Vec2 place) const { return stage_.size().at(place.x, place.y); }

    // ---- Steps that take time

    Demonstration& point(Vec2 place, float seconds);
    Demonstration& shrink();
    Demonstration& grow();
    Demonstration& press() { return shrink().show(hand_.tapMark); }
    Demonstration& release() { return grow().hide(hand_.tapMark); }
    Demonstration& tap() { return press().release(); }
    Demonstration& doubleTap() { return tap().tap(); }
    Demonstration& pause(float seconds);

    // ---- Steps after which the script goes on at once

    Demonstration& then(std::function<void()> deed);
    Demonstration& show(Node* node);
    Demonstration& hide(Node* node);
    // These figures and no others.
    Demonstration& select(const std::vector<Figure>& figures);
    // Sets a node going. The action is made anew for every pass.
    Demonstration& start(Node* node, std::function<Action()> action);
    Demonstration& walkToHand(const Figure& figure, float seconds, Vec2 offset = {});

    void play(std::function<void()> afterEachPass);

private:
    Demonstration& add(Action step);
    Demonstration& setVisible(Node* node, bool isVisible);

    Node& stage_;
    std::vector<Node*> cast_;
    std::vector<Figure> figures_;
    std::vector<Action> script_;
    Hand hand_;
    Vec2 handPlace_;  // where the script so far leaves it
};

}  // namespace sancak
