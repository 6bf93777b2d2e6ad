// A picture in memory. Its pixels are laid out as Cairo's are (premultiplied 0xAARRGGBB, top row
// first), so a rendered model can be painted on, or used as a source, without a copy.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sancak::art {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class Image {
public:
    // A clear picture.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& pixel(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint32_t pixel(int x, int y) const { return pixels_[y * width_ + x]; }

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
