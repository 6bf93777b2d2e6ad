// Colours as a painter mixes them: display values from 0 to 1, unlike the studio's amounts of
// light.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "bake/art/studio/blending.h"

namespace sancak::paint {

using art::mix;
using art::saturate;
using art::smoothStep;

struct Colour {
    double r = 0, g = 0, b = 0;
};

constexpr Colour rgb(unsigned code) {
    return {(code >> 16 & 255) / 255.0, (code >> 8 & 255) / 255.0, (code & 255) / 255.0};
}

constexpr Colour kBlack = rgb(0x000000);
constexpr Colour kWhite = rgb(0xffffff);

constexpr Colour operator+(Colour a, Colour b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
constexpr Colour operator-(Colour a, Colour b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
constexpr Colour operator*(Colour a, Colour b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
constexpr Colour operator*(Colour a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

template <typename T>
struct Stop {
    double at;
    T value;
};

template <typename T>
constexpr T ramp(std::initializer_list<Stop<T>> stops, double at) {
    const Stop<T>* below = stops.begin();
    if (at <= below->at) return below->value;
    for (const Stop<T>& stop : stops) {
        if (at < stop.at) {
            return mix(below->value, stop.value, (at - below->at) / (stop.at - below->at));
        }
        below = &stop;
    }
    return below->value;
}

// A colour under more or less light: shadows grow richer rather than greyer, and highlights warm.
constexpr Colour lit(Colour colour, double light) {
    if (light > 1) return colour * light + rgb(0xfff2d0) * (0.3 * (light - 1));
    const Colour hue = colour * (1 / std::max({colour.r, colour.g, colour.b, 0.001}));
    return mix(colour * hue, colour, 0.3 + 0.7 * light) * light;
}

}  // namespace sancak::paint
