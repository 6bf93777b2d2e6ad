/*
 * Shows one frame of an image it does not own, passing the painter its rectangle and the origin
 * inside the picture.
 */
#include "engine/sprite.h"

#include "engine/painter.h"

namespace sancak {

Sprite::Sprite(const Frame& frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void Sprite::setFrame(const Frame& frame) {
    image_ = frame.image;
    origin_ = frame.origin;
    setSize(frame.size);
}

void Sprite::draw(Painter& painter, const Transform& place) {
    const Size size = Node::size();
    const Rect frame{{0, 0}, size.at(1, 1)};
    // Comes before the gallery lookup, so a sprite out of view asks for no picture.
    if (!painter.sees(frame, place)) return;
    // Sends x to width - x: with a width of 100, 10 becomes 90.
    const Transform mirror{{-1, 0}, {0, 1}, {size.width, 0}};
    painter.draw(painter.gallery().picture(*image_), frame, flipped_ ? place * mirror : place,
                 tint(), origin_);
}

void Sprite::preload() const {
    preloadImage(*image_);
}

}  // namespace sancak
