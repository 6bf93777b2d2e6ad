/*
 * Keeps a tree of nodes, each owning its children, and places, draws and animates it. Adding a
 * child to a node in a scene brings in its whole subtree, and nodes with actions are listed there
 * as busy. Work that could upset running code is put off: stopped actions are only marked, removed
 * nodes are handed to the scene, and children are sorted when next drawn.
 */
#include "engine/node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/engine.h"
#include "engine/scene.h"

namespace sancak {

struct Node::Running {
    Action action;
    Tag tag;
    // The frame of run(), by which advanceActions() tells new actions from older ones. It stays 0
    // if the node was in no scene.
    std::uint64_t startedInFrame = 0;
    // An action may be stopped from inside itself, so it is only marked here and dropped later.
    bool stopped = false;
};

Node::Node() = default;

Node::~Node() {
    // The slot is emptied, not erased, so the slots that other nodes remember stay right.
    if (busySlot_ >= 0) scene_->busy_[busySlot_] = nullptr;
}

Node* Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->arrival_ = arrivals_++;
    // A tie keeps the order, since the newcomer has the highest arrival number. After z 0 and 5, a
    // child of z 3 calls for a sort.
    if (!children_.empty() && child->z_ < children_.back()->z_) childrenSorted_ = false;
    if (scene_ != nullptr) child->enter(*scene_);
    return children_.emplace_back(std::move(child)).get();
}

void Node::enter(Scene& scene) {
    scene_ = &scene;
    if (!actions_.empty()) scene.markBusy(*this);
    for (const auto& child : children_) child->enter(scene);
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // Arrows and sparks come last and go soonest.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    // Taken out first, or the erase would destroy the node while this method still uses it.
    // Outside a scene it dies on return, so the caller must not touch it again.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(std::next(place).base());
    stopTree();
    if (scene_ != nullptr) scene_->removed_.push_back(std::move(self));
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::stopTree() {
    stopAllActions();
    for (const auto& child : children_) child->stopTree();
}

Node* Node::child(Tag tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_ != nullptr) parent_->childrenSorted_ = false;
}

void Node::setOpacity(int opacity) {
    tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const {
    Transform place{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        // At 90 degrees the x axis becomes (0, -1), so positive angles turn clockwise.
        place.xAxis = Vec2{cosine, -sine} * scale_.x;
        place.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    // Shifts the origin so that the anchor lands on position_. A 100 by 50 node anchored at its
    // middle, at (200, 100) with scale 2, gets the origin (200 - 100, 100 - 50) = (100, 50).
    place.origin -= place.turn(size().at(anchor_.x, anchor_.y));
    return place;
}

Transform Node::toScreen() const {
    return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

Vec2 Node::toScreen(Vec2 local) const {
    return toScreen().apply(local);
}

Vec2 Node::toLocal(Vec2 onScreen) const {
    return toScreen().inverse().apply(onScreen);
}

void Node::run(Action action, Tag tag) {
    actions_.push_back(std::make_unique<Running>(Running{std::move(action), tag}));
    if (scene_ == nullptr) return;
    actions_.back()->startedInFrame = scene_->frame_;
    scene_->markBusy(*this);
}

void Node::stopActions(Tag tag) {
    for (const auto& running : actions_) running->stopped |= running->tag == tag;
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->stopped = true;
}

bool Node::isRunning(Tag tag) const {
    return std::ranges::any_of(
        actions_, [tag](const auto& running) { return running->tag == tag && !running->stopped; });
}

void Node::advanceActions(float seconds, bool justStarted) {
    // By index, since a callback may start more.
    for (std::size_t i = 0, count = actions_.size(); i < count && !scene_->frozen_; ++i) {
        Running& running = *actions_[i];
        // One call serves one group: the actions begun in this frame, or the older ones.
        if (running.stopped || (running.startedInFrame == scene_->frame_) != justStarted) continue;
        // A fresh copy for each action, so that each has the full time to spend.
        float left = seconds;
        if (running.action->advance({*this, running.stopped}, left)) running.stopped = true;
    }
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

void Node::sortChildren() {
    // This sort is not stable by itself; arrival_ keeps ties in order.
    std::ranges::sort(children_, [](const auto& a, const auto& b) {
        return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
    });
    childrenSorted_ = true;
}

void Node::drawTree(Painter& painter, const Transform& parentPlace) {
    if (!visible_) return;
    if (!childrenSorted_) sortChildren();
    const Transform place = parentPlace * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(painter, place);
    // Opacity 0 skips only the node's own content; its children are still drawn.
    if (tint_.a > 0) draw(painter, place);
    for (; child != children_.end(); ++child) (*child)->drawTree(painter, place);
}

void Node::releasePictures() {
    // The flag must fall first, as preloadTree() turns back at a held node. Held nodes further
    // down stay held.
    if (!std::exchange(picturesHeld_, false)) return;
    preloadTree();
}

void Node::preloadTree() const {
    if (picturesHeld_) return;
    preload();
    for (const auto& child : children_) child->preloadTree();
}

Layer::Layer() {
    setSize(engine().visibleSize());
}

}  // namespace sancak
