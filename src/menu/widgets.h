// What the menu's screens have in common: how they slide in and out, how a button is lit, captioned
// and marked as holding something new, and the flames that draw the eye.
#pragma once

#include <string>

#include "core/layout.h"
#include "engine/emitter.h"

namespace sancak {

// A screen waits below the view until it is brought on.
Layer* addScreen(Node* menu);
void bringOnLayer(Node* layer);
void putAwayLayer(Node* layer);
void shift(Node* node, float dx);

// Position and room are fractions of the screen.
Sprite* addFitted(Node* parent, const std::string& image, Vec2 position, Vec2 room, int z = 0);
Sprite* addButtonOfWidth(Node* parent, const std::string& caption, Vec2 position, float width,
                         int z);
// Takes the place of all that the button carried.
void setCaption(Sprite* button, const std::string& caption);
// Sets the text and fits it into a room that is given in fractions of the screen.
void setFittedText(Label* label, const std::string& text, float rw, float rh);

// A dark plate behind the parent, for what would be lost against a busy picture.
void addShade(Node* parent, Vec2 centre, Size size, int opacity);
// Small words over the landscape, with an outline that is thick enough to show at their scale.
Label* addCaption(Sprite* icon, const std::string& text, int size, Vec2 position,
                  const std::string& font = TheGame::fontFile);

constexpr Colour grey(std::uint8_t level) {
    return {level, level, level};
}
void blackenButton(Sprite* button);
void shineButton(Sprite* button);

// The sparkling badge. A sprite carries at most one.
void addNotificationToSprite(Sprite* sprite);
void removeNotificationFromSprite(Sprite* sprite);
void setNotification(Sprite* sprite, bool isShown);
bool hasNotification(const Sprite* sprite);

ParticleStyle briefFire(float seconds);
void addFlame(Node* parent, const ParticleStyle& style, Vec2 position, float scale, int z);
void addRowOfFlames(Node* menu, const ParticleStyle& style, Vec2 centre);

void sayTap();

}  // namespace sancak
