// A picture being painted: pixels that may be partly clear, with y running down, and the ways of
// laying one picture on another and writing it out.
#pragma once

#include <string>
#include <vector>

#include "bake/art/interface/paint/colour.h"
#include "bake/art/interface/paint/field.h"

namespace sancak::paint {

// Its colour is already multiplied by its cover, so pixels mix and add plainly.
struct Pixel {
    Colour colour;
    double cover = 0;

    Colour plain() const { return cover > 0 ? colour * (1 / cover) : kBlack; }
};

constexpr Pixel operator+(Pixel a, Pixel b) {
    return {a.colour + b.colour, a.cover + b.cover};
}
constexpr Pixel operator-(Pixel a, Pixel b) {
    return {a.colour - b.colour, a.cover - b.cover};
}
constexpr Pixel operator*(Pixel a, double k) {
    return {a.colour * k, a.cover * k};
}

struct Picture {
    Picture(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    // Clear beyond the rim.
    Pixel peek(int x, int y) const { return holds(x, y) ? pixels[y * width + x] : Pixel{}; }
    Pixel between(double x, double y) const;
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    void dab(int x, int y, Pixel pixel) {
        if (holds(x, y)) at(x, y) = pixel + at(x, y) * (1 - pixel.cover);
    }
    void dab(int x, int y, Colour colour, double cover = 1) { dab(x, y, Pixel{colour, 1} * cover); }
    void lay(const Picture& other, int left = 0, int top = 0);

    int width, height;
    std::vector<Pixel> pixels;
};

// A picture whose every pixel is `painter(x, y)`.
template <typename Painter>
Picture painted(int width, int height, Painter painter) {
    Picture picture(width, height);
    eachPixel(picture, [&](int x, int y) { picture.at(x, y) = painter(x, y); });
    return picture;
}

// The same picture with every colour passed through `change(colour, x, y)`.
template <typename Change>
Picture recoloured(const Picture& picture, Change change) {
    return painted(picture.width, picture.height, [&](int x, int y) {
        const Pixel pixel = picture.peek(x, y);
        return Pixel{change(pixel.plain(), x, y), 1} * pixel.cover;
    });
}

Picture shrunk(const Picture& picture, double factor);
// With a soft halo or shadow behind it, `drop` pixels down and half as far to the right.
Picture haloed(const Picture& picture, Colour colour, double radius, double strength, int drop = 0);

// As a JPEG when the path ends in ".jpg", otherwise as a PNG.
bool save(const Picture& picture, const std::string& path);

}  // namespace sancak::paint
