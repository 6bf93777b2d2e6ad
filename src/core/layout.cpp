/*
 * Places nodes by fractions of the screen and scales them to fit, then answers whether a point
 * hits them. The fitting helpers all end in `fitInto`, which works from a node's unscaled size, so
 * fitting again replaces the earlier scale instead of adding to it. The hit tests turn the point
 * into the sprite's own coordinates first.
 */
#include "core/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sancak {
namespace {

// As a room's width or height it makes that ratio infinite, so `min` in `fitInto` picks the other
// axis.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

void fitInto(Node* node, float width, float height) {
    const Size size = node->size();
    // An empty label has no size to divide by.
    if (size.width <= 0 || size.height <= 0) return;
    // The tighter axis decides: a 200 by 100 node in a 100 by 100 room gets min(0.5, 1) = 0.5 and
    // shows as 100 by 50.
    node->setScale(std::min(width / size.width, height / size.height));
}

void fitToWidth(Node* node, float width) {
    fitInto(node, width, kUnlimited);
}

void fitToHeight(Node* node, float height) {
    fitInto(node, kUnlimited, height);
}

void fitToScreenRatio(Node* node, float rw, float rh) {
    const Vec2 room = onScreen(rw, rh);
    fitInto(node, room.x, room.y);
}

Label* addLabel(Node* parent, const std::string& text, int size, Vec2 position, int z,
                const std::string& font) {
    // The parent takes ownership; the pointer returned is only borrowed.
    Label* label = parent->add(TheGame::createLabel(text, font, size), z);
    label->setPosition(position);
    return label;
}

Sprite* addSprite(Node* parent, std::string_view image, Vec2 position, int z) {
    Sprite* sprite = parent->add(std::make_unique<Sprite>(image), z);
    sprite->setPosition(position);
    return sprite;
}

void TouchTravel::add(const Touch& touch) {
    // Each axis loses its fraction before it is added, so a move of (3.7, -2.2) counts 3 + 2 = 5
    // and jitter below one unit counts nothing. Going back adds too.
    distance_ += std::trunc(std::abs(touch.delta().x)) + std::trunc(std::abs(touch.delta().y));
}

Vec2 TheGame::getLocationAtScreenRatio(float rx, float ry) {
    return onScreen(rx, ry);
}

Vec2 TheGame::getSizeAtScreenRatio(float rx, float ry) {
    return onScreen(rx, ry);
}

void TheGame::moveSpriteToScreenRatio(Sprite* sprite, float rx, float ry) {
    sprite->setPosition(onScreen(rx, ry));
}

void TheGame::scaleSpriteToScreenRatio(Sprite* sprite, float rw, float rh, bool keepAspect) {
    const Size size = sprite->size();
    if (keepAspect) {
        fitToScreenRatio(sprite, rw, rh);
    } else if (size.width > 0 && size.height > 0) {
        // Each axis gets its own scale here, so the picture may be stretched.
        sprite->setScale(rw * screenSize.width / size.width, rh * screenSize.height / size.height);
    }
}

std::unique_ptr<Label> TheGame::createLabel(const std::string& text, const std::string& font,
                                            int size) {
    // `font` counts only while `isLanguageArabic` is set.
    auto label = std::make_unique<Label>(text, isLanguageArabic ? font : "arial", size);
    label->setShadow(kBlack, {2, -2});
    return label;
}

void TheGame::pasteLabelToButtonAsChild(Sprite* button, const std::string& text) {
    if (button == nullptr) return;
    const Size size = button->size();
    const float share = isLanguageArabic ? 0.6f : 0.5f;
    Label* label = addLabel(button, text, 34, size.centre(), 3);
    // Measured in the button's own units, as the label is its child: a 200 by 60 button leaves 100
    // by 30 at a share of 0.5.
    fitInto(label, share * size.width, share * size.height);
    label->setOutline(kBlack, 1);
}

void TheGame::darkenButton(Sprite* button) {
    if (button != nullptr) button->setColour({135, 135, 135});
}

void TheGame::brightenButton(Sprite* button) {
    if (button != nullptr) button->setColour(kWhite);
}

bool TheGame::touchesSprite(const Touch& touch, const Sprite* sprite) {
    return touchesSprite(touch.location, sprite);
}

bool TheGame::touchesSprite(Vec2 point, const Sprite* sprite) {
    if (sprite == nullptr) return false;
    const auto [x, y] = sprite->toLocal(point);
    return x > 0 && x < sprite->size().width && y > 0 && y < sprite->size().height;
}

bool TheGame::touchesBody(const Touch& touch, const Sprite* body, float radius) {
    return touchesBody(touch.location, body, radius);
}

bool TheGame::touchesBody(Vec2 point, const Sprite* body, float radius) {
    if (body == nullptr) return false;
    const auto [x, y] = body->toLocal(point);
    const Vec2 feet = body->size().at(body->anchor().x, body->anchor().y);
    // The hit area runs from the anchor up to the top, `radius` to either side in the sprite's own
    // units. With the anchor at (50, 20), height 80 and radius 15, x must lie between 35 and 65
    // and y between 20 and 80.
    return std::abs(x - feet.x) < radius && y > feet.y && y < body->size().height;
}

}  // namespace sancak
