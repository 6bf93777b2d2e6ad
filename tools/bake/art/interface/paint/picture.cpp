/*
 * Samples, shrinks, layers and writes out pictures. The mixing is done on colours already
 * multiplied by cover, so clear pixels add no tint of their own; only `save` divides the cover out
 * again.
 */
#include "bake/art/interface/paint/picture.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>

namespace sancak::paint {

Pixel Picture::between(double x, double y) const {
    // Whole numbers are pixel centres. Rounding down matters left of 0: at x = -0.5 the result is
    // half pixel 0 and half the clear pixel at -1, so edges fade out.
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    return mix(mix(peek(left, top), peek(left + 1, top), x - left),
               mix(peek(left, top + 1), peek(left + 1, top + 1), x - left), y - top);
}

void Picture::lay(const Picture& other, int left, int top) {
    eachPixel(other, [&](int x, int y) { dab(left + x, top + y, other.peek(x, y)); });
}

Picture shrunk(const Picture& picture, double factor) {
    const int taps = static_cast<int>(std::ceil(factor));
    const auto tap = [&](int pixel, int index) {
        // Spreads the taps evenly over the source pixels that one result pixel covers. At factor
        // 2, pixel 0 taps exactly 0 and 1, a plain average of four pixels; at factor 1 the picture
        // comes back unchanged.
        return (pixel + (index + 0.5) / taps) * factor - 0.5;
    };
    return painted(static_cast<int>(picture.width / factor),
                   static_cast<int>(picture.height / factor), [&](int x, int y) {
                       Pixel sum;
                       for (int i = 0; i < taps * taps; ++i) {
                           sum = sum + picture.between(tap(x, i % taps), tap(y, i / taps));
                       }
                       return sum * (1.0 / (taps * taps));
                   });
}

Picture haloed(const Picture& picture, Colour colour, double radius, double strength, int drop) {
    Field cover(picture.width, picture.height);
    eachPixel(cover, [&](int x, int y) {
        cover.at(x, y) = static_cast<float>(picture.peek(x - drop / 2, y - drop).cover);
    });
    const Field halo = blurred(cover, radius);
    Picture result = painted(picture.width, picture.height, [&](int x, int y) {
        // The halo dies away towards the rim, which would otherwise cut it off square.
        const int toRim = std::min({x, y, picture.width - 1 - x, picture.height - 1 - y});
        // A strength above 1 thickens the halo, and the saturation keeps its cover from passing 1.
        return Pixel{colour, 1} *
               (saturate(halo.near(x, y) * strength) * smoothStep(0, radius, toRim));
    });
    result.lay(picture);
    return result;
}

bool save(const Picture& picture, const std::string& path) {
    constexpr int kJpegQuality = 92;
    // Loaded once, before two threads can race to do it.
    static const int kCodecs = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);

    std::vector<Uint8> bytes;
    bytes.reserve(picture.pixels.size() * 4);
    for (const Pixel& pixel : picture.pixels) {
        const Colour colour = pixel.plain();
        for (const double value : {colour.r, colour.g, colour.b, pixel.cover}) {
            bytes.push_back(static_cast<Uint8>(std::lround(saturate(value) * 255)));
        }
    }
    // The surface borrows `bytes` instead of copying them, so the vector is declared first and
    // outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (kCodecs == 0 || !surface) return false;
    return (path.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)
                                   : IMG_SavePNG(surface.get(), path.c_str())) == 0;
}

}  // namespace sancak::paint
