// Colours: whole-number ones for tints and text, and the floating ones that particles fade between.
#pragma once

#include <cstdint>

namespace sancak {

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kOrange{255, 140, 0};
inline constexpr Colour kMagenta{255, 0, 255};

constexpr Colour premultiplied(Colour colour) {
    if (colour.a == 255) return colour;
    const auto times = [&](int part) {
        return static_cast<std::uint8_t>((part * colour.a + 127) / 255);
    };
    return {times(colour.r), times(colour.g), times(colour.b), colour.a};
}

// Components run from 0 to 1; larger ones saturate.
struct ColourF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

constexpr ColourF toFloats(Colour colour) {
    constexpr float kFull = 255;
    return {colour.r / kFull, colour.g / kFull, colour.b / kFull, colour.a / kFull};
}

}  // namespace sancak
