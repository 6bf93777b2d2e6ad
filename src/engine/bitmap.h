// Pixels in memory, top row first, with their colours already multiplied by their alpha.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace sancak {

// Counted from the upper left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    // Starts out clear.
    Bitmap(int width, int height);

    // Nothing for an asset that is no PNG or JPEG picture. Any thread may call these two.
    static std::optional<Bitmap> load(std::string_view asset);
    static std::optional<Size> measure(std::string_view asset);
    bool savePng(const std::string& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    PixelRect area() const { return {0, 0, width_, height_}; }
    Colour& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Colour& at(int x, int y) const { return pixels_[y * width_ + x]; }

    // The smallest rectangle round everything that is not clear.
    PixelRect inkedArea() const;
    bool isOpaque() const;
    // Where the area reaches beyond the bitmap, the pixels at its edge are repeated.
    Bitmap cut(PixelRect area) const;
    // An area within the bitmap, at half its size.
    Bitmap halved(PixelRect area) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

}  // namespace sancak
