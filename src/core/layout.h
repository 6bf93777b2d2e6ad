// Shorthand for what every screen does with its labels and pictures: add one, place it, and scale
// it into the room that it has. Also tells a tap from a drag.
#pragma once

#include <string>

#include "core/the_game.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace sancak {

inline Vec2 onScreen(float rx, float ry) {
    return TheGame::screenSize.at(rx, ry);
}

// One scale for both axes. An empty node keeps the scale that it has.
void fitInto(Node* node, float width, float height);
void fitToWidth(Node* node, float width);
void fitToHeight(Node* node, float height);
// The room is given in fractions of the screen.
void fitToScreenRatio(Node* node, float rw, float rh);

Label* addLabel(Node* parent, const std::string& text, int size, Vec2 position, int z = 0,
                const std::string& font = TheGame::fontFile);
Sprite* addSprite(Node* parent, std::string_view image, Vec2 position, int z = 0);

// How far a finger has gone since it came down. It is a tap while that is next to nothing.
class TouchTravel {
public:
    void reset() { distance_ = 0; }
    void add(const Touch& touch);
    float distance() const { return distance_; }
    bool isTap() const { return distance_ < TheGame::screenSize.width / 20; }

private:
    float distance_ = 0;
};

}  // namespace sancak
