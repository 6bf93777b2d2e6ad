// A picture in memory. Its pixels are laid out as Cairo's are (premultiplied 0xAARRGGBB, top row
// first), so a rendered model can be painted on, or used as a source, without a copy.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bake/art/studio/geometry.h"

namespace sancak::art {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The colour 0xRRGGBB as the screen shows it, from 0 to 1.
constexpr Vec3 ink(std::uint32_t code) {
    return Vec3(code >> 16, code >> 8 & 0xff, code & 0xff) / 255;
}

class Image {
public:
    // A clear picture.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& pixel(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint32_t pixel(int x, int y) const { return pixels_[y * width_ + x]; }

    // `colour` is an ink that has been multiplied by its opacity.
    void set(int x, int y, Vec3 colour, float opacity);
    // How many pixels lie between this one and the nearest edge.
    int marginAt(int x, int y) const { return std::min({x, y, width_ - 1 - x, height_ - 1 - y}); }

    // Cairo's view of these very pixels; it must not outlive the image.
    CairoSurface surface() const;

    // Lays `other` over this picture with its top left corner at (x, y).
    void draw(const Image& other, int x, int y);

    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    int width_;
    int height_;
    mutable std::vector<std::uint32_t> pixels_;  // Cairo has no read-only surfaces
};

}  // namespace sancak::art
