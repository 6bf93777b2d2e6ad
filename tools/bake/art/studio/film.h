// What the rays brought back, pixel by pixel, and its development into an image: the shadow is
// smoothed, the model sharpened and outlined, and the one laid over the other.
#pragma once

#include <vector>

#include "bake/art/studio/render.h"

namespace sancak::art {

struct Exposure {
    Colour colour{};   // as the screen shows it, multiplied by `cover`
    float cover = 0;   // the share of the pixel that the model fills
    float shadow = 0;  // how much of its light the ground has lost
};

class Film {
public:
    Film(int width, int height);

    void expose(int x, int y, const Exposure& exposure) { pixels_[y * width_ + x] = exposure; }
    Image develop(const Lighting& lighting) const;

private:
    const Exposure& pixel(int x, int y) const;
    Exposure blurred(int x, int y) const;

    int width_;
    int height_;
    std::vector<Exposure> pixels_;
};

}  // namespace sancak::art
