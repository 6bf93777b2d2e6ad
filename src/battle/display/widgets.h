// The few ways in which the battle's display sizes, labels and moves its pieces.
#pragma once

#include <string_view>

#include "core/layout.h"

namespace sancak {

// Marks the one picture or layout inside a window or the notification banner.
inline constexpr Tag windowImageTag{1360213};

inline constexpr std::string_view kFrameImage = "messageFrame.png";
inline constexpr std::string_view kRoundButtonImage = "hudbut.png";
inline constexpr int kWindowFontSize = 44;
// The share of the frame's height that its border takes at the top, as its picture is painted.
inline constexpr float kFrameBorder = 0.06f;
// Of the pause button and the item icons, in fractions of the screen's width.
inline constexpr float kTopButtonWidth = 1.f / 20;

// A frame that fills `share` of the screen and waits outside it, at `restingPlace`.
Sprite* addFrame(Node& parent, float share, Vec2 restingPlace, int z);
// Puts a small picture at the frame's right edge; a missing one shows as a plain button.
Sprite* addFramePicture(Sprite& frame, std::string_view image, float heightShare);
void removeFramePicture(Sprite& frame);

// Keeps the aspect; the box is given in fractions of the parent.
void fitIntoParent(Node* node, float widthShare, float heightShare);
// Lays a circle flat on the ground, with this radius in map units.
void layOnGround(Sprite& circle, float radius);

// Takes the place of the slide before it: two moves at once would add up and miss both goals.
void slide(Node& node, Action move);

// Bright when on, dark when off.
void showSwitch(Sprite* button, bool isOn);

}  // namespace sancak
