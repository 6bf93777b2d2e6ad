/*
 * Develops stored exposures into a picture by comparing each pixel with the weighted mean of its
 * neighbourhood, which sharpens the model, softens the shadow and spreads cover outwards into an
 * outline.
 */
#include "bake/art/studio/film.h"

namespace sancak::art {
namespace {

constexpr Colour kShadowColour{0.03f, 0.04f, 0.07f};
constexpr float kShadowFade = 7;  // pixels over which a shadow dies away at the picture's edge

}  // namespace

Film::Film(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

// Neighbours beyond the picture repeat its edge, so a blur at a corner needs no case of its own.
const Exposure& Film::pixel(int x, int y) const {
    return pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

Exposure Film::blurred(int x, int y) const {
    Exposure sum;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The weights are 4 for the middle, 2 for a side and 1 for a corner, 16 in all, so a
            // flat area keeps its value.
            const float weight = static_cast<float>((2 - dx * dx) * (2 - dy * dy)) / 16;
            const Exposure& near = pixel(x + dx, y + dy);
            sum.colour += near.colour * weight;
            sum.cover += near.cover * weight;
            sum.shadow += near.shadow * weight;
        }
    }
    return sum;
}

Image Film::develop(const Lighting& lighting) const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Exposure& here = pixel(x, y);
            const Exposure near = blurred(x, y);
            Colour colour = here.colour;
            if (here.cover > 0) {
                // Blurred colour is first brought to this pixel's own cover, or silhouettes would
                // be sharpened against emptiness.
                colour +=
                    (colour - near.colour * (here.cover / near.cover)) * (2 * lighting.sharpen);
            }
            const float shadow =
                near.shadow * lighting.shadow * smoothStep(0, kShadowFade, image.marginAt(x, y));
            const float edge = saturate(near.cover * 3) * lighting.outline;
            // Shadow and outline combine without passing 1: 0.5 and 0.5 make 0.75, of which a
            // pixel half covered shows 0.375.
            const float behind = (1 - (1 - saturate(shadow)) * (1 - edge)) * (1 - here.cover);
            image.set(x, y, colour + kShadowColour * behind, here.cover + behind);
        }
    }
    return image;
}

}  // namespace sancak::art
