/*
 * Reads, writes and reshapes pictures in memory. Loading first measures the file from its header
 * alone, then lets SDL_image decode it, and finally converts the pixels to RGBA with the colours
 * multiplied by alpha. The reshaping methods build new bitmaps and leave their source as it was.
 */
#include "engine/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/files.h"
#include "engine/handle.h"

namespace sancak {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr unsigned kLargestSide = 8192;

// SDL keeps each thread's last error, and frees it by itself only for threads that it started.
struct ThreadTidier {
    ~ThreadTidier() { SDL_TLSCleanup(); }
};

Surface decode(const std::string& path) {
    // Made when a thread first decodes and destroyed when that thread ends, which is when the
    // tidying happens.
    thread_local const ThreadTidier tidier;
    // A static local is initialised once, even when several threads arrive here together.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return Surface(IMG_Load(path.c_str()));
}

// A surface that looks at the bitmap's own pixels.
Surface surfaceOver(const Bitmap& bitmap) {
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface. The
    // const_cast is there because SDL takes a plain pointer.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Colour*>(&bitmap.at(0, 0)), bitmap.width(), bitmap.height(), 32,
        bitmap.width() * static_cast<int>(sizeof(Colour)), SDL_PIXELFORMAT_RGBA32));
}

// Reads the highest byte first: 0x89 and 0x50 give 0x8950. Past the end each byte reads as 0xff,
// so a caller has to check the stream before believing the number.
unsigned readNumber(std::istream& file, int bytes) {
    unsigned number = 0;
    while (bytes-- > 0) number = number << 8 | (file.get() & 0xff);
    return number;
}

using Sides = std::array<unsigned, 2>;

Sides sidesOfPng(std::istream& file) {
    // The signature takes 8 bytes, the first chunk's length and name 4 each; then come width and
    // height.
    constexpr int kWidthOffset = 16;
    file.seekg(kWidthOffset);
    // Braces guarantee evaluation from left to right, so the width is read first.
    return {readNumber(file, 4), readNumber(file, 4)};
}

// Walks the segments up to the one that starts the frame.
Sides sidesOfJpeg(std::istream& file) {
    constexpr unsigned kBaselineFrame = 0xffc0;
    constexpr unsigned kProgressiveFrame = 0xffc2;
    while (file) {
        const unsigned marker = readNumber(file, 2);
        const unsigned length = readNumber(file, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // Skips the byte for sample precision. The height is stored before the width, hence
            // the swapped return.
            file.ignore(1);
            const unsigned height = readNumber(file, 2);
            return {readNumber(file, 2), height};
        }
        // A segment's length includes its own two bytes, so 16 means 14 more to skip. The max
        // keeps a length below 2 from wrapping round to a huge number.
        file.ignore(std::max(length, 2u) - 2);
    }
    return {};
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(width * height, Colour{0, 0, 0, 0}) {}

std::optional<Size> Bitmap::measure(std::string_view asset) {
    constexpr unsigned kPngMark = 0x8950;
    constexpr unsigned kJpegMark = 0xffd8;
    const auto path = assetPath(asset);
    if (!path) return std::nullopt;

    std::ifstream file(*path, std::ios::binary);
    const unsigned mark = readNumber(file, 2);
    const auto [width, height] = mark == kPngMark    ? sidesOfPng(file)
                                 : mark == kJpegMark ? sidesOfJpeg(file)
                                                     : Sides{};
    // An unknown kind of file arrives here with sides of 0, and one that is cut short with a
    // failed stream.
    if (!file || std::min(width, height) == 0 || std::max(width, height) > kLargestSide) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Bitmap> Bitmap::load(std::string_view asset) {
    // Keeps files of another kind, or with a side over kLargestSide, from being decoded at all.
    if (!measure(asset)) return std::nullopt;
    const Surface surface = decode(*assetPath(asset));
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    // Without this the blit would blend onto the clear bitmap instead of copying colour and alpha
    // as they are.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
    for (Colour& pixel : bitmap.pixels_) pixel = premultiplied(pixel);
    return bitmap;
}

bool Bitmap::savePng(const std::string& file) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// Trims each row from both ends. Ink in columns 3 to 5 gives first 3 and end 6, since right and
// bottom lie just past the ink.
PixelRect Bitmap::inkedArea() const {
    int left = width_;
    int right = 0;
    int top = height_;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        int first = 0;
        int end = width_;
        while (first < end && at(first, y).a == 0) ++first;
        while (first < end && at(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // In a clear bitmap left is still the full width and right still 0, which yields the empty
    // rectangle.
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Colour pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::cut(PixelRect area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Clamping is what repeats the edge. An area from -1, -1 that is 2 wider and higher than
        // the bitmap gives a copy with a border of one pixel, as an atlas needs.
        const Colour* row = &at(0, std::clamp(area.y + y, 0, height_ - 1));
        for (int x = 0; x < area.width; ++x) {
            part.at(x, y) = row[std::clamp(area.x + x, 0, width_ - 1)];
        }
    }
    return part;
}

// Each pixel is the mean of a block of 2 by 2. Odd sides round up: 5 columns give 3, the last of
// which averages column 4 with itself. As colours are already multiplied by alpha, clear pixels do
// not tint the mean.
Bitmap Bitmap::halved(PixelRect area) const {
    Bitmap half((area.width + 1) / 2, (area.height + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const Colour* upper = &at(area.x, area.y + 2 * y);
        const Colour* lower = &at(area.x, area.y + std::min(2 * y + 1, area.height - 1));
        for (int x = 0; x < half.width_; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, area.width - 1);
            const auto mean = [&](std::uint8_t Colour::*part) {
                // Adding 2 before dividing rounds to the nearest: a sum of 10 gives 3, not 2.
                return static_cast<std::uint8_t>((upper[left].*part + upper[right].*part +
                                                  lower[left].*part + lower[right].*part + 2) /
                                                 4);
            };
            half.at(x, y) = {mean(&Colour::r), mean(&Colour::g), mean(&Colour::b),
                             mean(&Colour::a)};
        }
    }
    return half;
}

}  // namespace sancak
