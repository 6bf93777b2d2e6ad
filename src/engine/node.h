// One thing in a scene's tree: it has a place in its parent, owns its children and runs actions.
// A child's position counts from the lower-left corner of its parent's content, and the child's
// anchor is the point of its own content that stands there.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/colour.h"
#include "engine/geometry.h"

namespace sancak {

class Painter;
class Scene;

// Marks a child or an action so that it can be found again. Any enumeration will do.
struct Tag {
    constexpr Tag(int number = -1) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Tag(Enum name) : value(static_cast<int>(name)) {}

    friend constexpr bool operator==(Tag, Tag) = default;

    int value;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- The tree. Children draw by z, negative ones behind their parent, ties as they arrived.

    template <class T>
    T* add(std::unique_ptr<T> child, int z) {
        child->setZ(z);
        return add(std::move(child));
    }
    // Keeps the z that the child has.
    template <class T>
    T* add(std::unique_ptr<T> child) {
        return static_cast<T*>(adopt(std::move(child)));
    }
    // Makes the child and adds it: `frame->make<Sprite>("wood.png")`.
    template <class T, class... Arguments>
    T* make(Arguments&&... arguments) {
        return add(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    // A removed node's actions stop at once; in a scene it is destroyed when the frame ends.
    void removeFromParent();
    void removeChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // Null when no child has the tag.
    Node* child(Tag tag) const;
    Tag tag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    // ---- Place and size

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    // In fractions of the content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // The content's size before scaling.
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    // Between the node's own coordinates and the screen's.
    Vec2 toScreen(Vec2 local) const;
    Vec2 toLocal(Vec2 onScreen) const;

    // ---- Looks. Only visibility passes on to the children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // The tint. Its alpha is not used: opacity is set apart from it.
    Colour colour() const { return {tint_.r, tint_.g, tint_.b}; }
    void setColour(Colour colour) { tint_ = {colour.r, colour.g, colour.b, tint_.a}; }
    int opacity() const { return tint_.a; }
    // Held within 0 to 255.
    void setOpacity(int opacity);

    // ---- Actions. They start with the next frame of a scene that is on, and die with the node.

    void run(Action action, Tag tag = {});
    void stopActions(Tag tag);
    void stopAllActions();
    bool isRunning(Tag tag) const;

    // ---- Pictures. The scene loads those of all its nodes as it comes on, but a node may keep
    // the pictures of its whole tree back, as a screen that is seldom opened does, until it is
    // about to be seen. Those are then loaded before the next frame is drawn.

    void holdPictures() { picturesHeld_ = true; }
    void releasePictures();

protected:
    // Draws the node's own content; `place` leads from its coordinates to the screen's.
    virtual void draw(Painter& /*painter*/, const Transform& /*place*/) {}
    // Names the pictures that draw() will need, as the scene comes on.
    virtual void preload() const {}

    Colour tint() const { return tint_; }

private:
    friend class Scene;
    struct Running;

    Node* adopt(std::unique_ptr<Node> child);
    void enter(Scene& scene);
    void stopTree();
    void advanceActions(float seconds, bool justStarted);
    Transform toParent() const;
    Transform toScreen() const;
    void sortChildren();
    void drawTree(Painter& painter, const Transform& parentPlace);
    void preloadTree() const;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Size size_;
    Colour tint_;
    bool visible_ = true;
    bool childrenSorted_ = true;
    bool picturesHeld_ = false;

    int z_ = 0;
    Tag tag_;
    std::uint32_t arrival_ = 0;
    std::uint32_t arrivals_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;

    std::vector<std::unique_ptr<Running>> actions_;
    // The node's place in its scene's list of nodes with actions, or -1.
    int busySlot_ = -1;
};

// A node as large as the screen, anchored at its corner, that groups others.
class Layer : public Node {
public:
    Layer();
};

}  // namespace sancak
