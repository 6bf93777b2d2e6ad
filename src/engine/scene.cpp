#include "engine/scene.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/painter.h"

namespace sancak {

Scene::Scene() {
    scene_ = this;
}

// Nodes take themselves off the busy list as they go, so they must go before it does.
Scene::~Scene() {
    children_.clear();
    removed_.clear();
    busySlot_ = -1;
}

void Scene::startTimer(float interval, std::function<void()> callback) {
    timer_ = std::move(callback);
    timerInterval_ = interval;
    timerElapsed_ = 0;
}

void Scene::stopTimer() {
    timer_ = nullptr;
}

void Scene::advance(float seconds) {
    ++frame_;
    anyJustStarted_ = false;
    advanceBusyNodes(seconds, false);
    advanceTimer(seconds);
    // What has only just been started shows its first frame before the picture is drawn.
    if (anyJustStarted_) advanceBusyNodes(0, true);
    tidyUp();
}

void Scene::paint(Painter& painter) {
    drawTree(painter, painter.screen());
}

void Scene::preloadPictures() const {
    preloadTree();
}

void Scene::markBusy(Node& node) {
    anyJustStarted_ = true;
    if (node.busySlot_ >= 0) return;
    node.busySlot_ = static_cast<int>(busy_.size());
    busy_.push_back(&node);
}

void Scene::advanceBusyNodes(float seconds, bool justStarted) {
    for (std::size_t slot = 0, count = busy_.size(); slot < count; ++slot) {
        Node* node = busy_[slot];
        if (node == nullptr) continue;
        node->advanceActions(seconds, justStarted);
        if (node->actions_.empty()) {
            node->busySlot_ = -1;
            busy_[slot] = nullptr;
        }
    }
}

void Scene::advanceTimer(float seconds) {
    constexpr double kHair = 1e-4;
    if (!timer_ || frozen_ || engine().isPaused()) return;
    timerElapsed_ += seconds;
    if (timerElapsed_ + kHair < timerInterval_) return;

    // The remainder is kept, so there is no drift; calls that a stall has swallowed are not made
    // up.
    timerElapsed_ -= timerInterval_;
    if (timerElapsed_ + kHair >= timerInterval_) timerElapsed_ = 0;
    const auto callback = timer_;  // it may stop its own timer
    callback();
}

void Scene::tidyUp() {
    removed_.clear();
    if (std::erase(busy_, nullptr) == 0) return;
    for (std::size_t slot = 0; slot < busy_.size(); ++slot) {
        busy_[slot]->busySlot_ = static_cast<int>(slot);
    }
}

}  // namespace sancak
