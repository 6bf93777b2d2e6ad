// The layer at the root of everything on screen. The game's scenes derive from it and override the
// touch handlers; it runs the actions of all its nodes and then its one timer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace sancak {

// One finger, in screen coordinates. The mouse is finger 0.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;

    Vec2 delta() const { return location - previousLocation; }
};

class Scene : public Layer {
public:
    Scene();
    ~Scene() override;

    // Returning true claims the touch, so that its moves and its end follow.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}

    // Calls back every `interval` seconds without drift, but at most once a frame.
    void startTimer(float interval, std::function<void()> callback);
    void stopTimer();

    // For the engine, and for tests that run a scene by hand.
    void advance(float seconds);
    void paint(Painter& painter);
    void preloadPictures() const;
    // From now on nothing in the scene moves: it is on its way out.
    void freeze() { frozen_ = true; }

private:
    friend class Node;

    void markBusy(Node& node);
    void advanceBusyNodes(float seconds, bool justStarted);
    void tidyUp();
    void advanceTimer(float seconds);

    // Nodes with actions. One that is destroyed leaves a gap, closed at the frame's end.
    std::vector<Node*> busy_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::uint64_t frame_ = 0;
    bool anyJustStarted_ = false;
    bool frozen_ = false;

    std::function<void()> timer_;
    double timerInterval_ = 0;
    double timerElapsed_ = 0;
};

}  // namespace sancak
