// Everything about a label's look that goes into the pictures of its lines.
#pragma once

#include <string>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace sancak {

struct TextStyle {
    static constexpr Colour kNone{0, 0, 0, 0};

    std::string font;
    float fontSize = 0;
    Colour letters = kWhite;
    Colour outline = kNone;
    float outlineWidth = 0;
    Colour shadow = kNone;
    Vec2 shadowOffset;
    Colour glow = kNone;
};

}  // namespace sancak
