/*
 * Draws textured quads into a bitmap, pixel by pixel. drawQuads splits the vertices into fours,
 * and drawQuad finds the pixels whose centres lie in each quad, samples the texture there and
 * blends the result over what is already drawn. Colours are premultiplied by their alpha
 * throughout, so later quads cover earlier ones in the order of the calls.
 */
#include "engine/software_canvas.h"

#include <algorithm>
#include <array>

namespace sancak {
namespace {

// Alpha must stay last: blendOnto reads it as source[3] and loops over the first three only.
constexpr std::array kParts{&Colour::r, &Colour::g, &Colour::b, &Colour::a};

struct MemoryTexture : Texture {
    MemoryTexture(int width, int height) : bitmap(width, height) {}

    // Nothing is clipped here, so the pixels must fit into the bitmap at (x, y).
    void write(int x, int y, const Bitmap& pixels) override {
        for (int row = 0; row < pixels.height(); ++row) {
            std::copy_n(&pixels.at(0, row), pixels.width(), &bitmap.at(x, y + row));
        }
    }

    Bitmap bitmap;
};

// Blends the four pixels round the point.
std::array<float, 4> sample(const Bitmap& texture, Vec2 texel) {
    // Pixel centres lie at halves, hence the 0.5. In a texture 4 wide, 0.5 gives 1.5, midway
    // between pixels 1 and 2. The clamp repeats the edge pixels outwards.
    const float x = std::clamp(texel.x * texture.width() - 0.5f, 0.0f, texture.width() - 1.0f);
    const float y = std::clamp(texel.y * texture.height() - 0.5f, 0.0f, texture.height() - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.width() - 1);
    const int bottom = std::min(top + 1, texture.height() - 1);

    std::array<float, 4> blend{};
    for (std::size_t i = 0; i < blend.size(); ++i) {
        const auto along = [&](int row) {
            const float first = texture.at(left, row).*kParts[i];
            return first + (texture.at(right, row).*kParts[i] - first) * (x - left);
        };
        blend[i] = along(top) + (along(bottom) - along(top)) * (y - top);
    }
    return blend;
}

// Both alphas run to 255, so their product is divided by 255 twice. An opaque white texel with a
// tint of 128 in every part keeps 0.498 of the pixel: 200 becomes 128 + 99.6, rounded to 228. The
// pixel's own alpha is left alone.
void blendOnto(Colour& pixel, const std::array<float, 4>& source, Colour tint) {
    const float kept = 1 - source[3] * tint.a / (255 * 255);
    for (std::size_t i = 0; i < 3; ++i) {
        const float sum = source[i] * (tint.*kParts[i]) / 255 + pixel.*kParts[i] * kept;
        pixel.*kParts[i] = static_cast<std::uint8_t>(std::min(sum + 0.5f, 255.0f));
    }
}

}  // namespace

void SoftwareCanvas::clear(int width, int height) {
    pixels_ = Bitmap(width, height);
    std::fill_n(&pixels_.at(0, 0), width * height, kBlack);
}

Size SoftwareCanvas::pixelSize() const {
    return {static_cast<float>(pixels_.width()), static_cast<float>(pixels_.height())};
}

std::unique_ptr<Texture> SoftwareCanvas::makeTexture(int width, int height) {
    return std::make_unique<MemoryTexture>(width, height);
}

void SoftwareCanvas::drawQuads(const Texture& texture, std::span<const Vertex> vertices) {
    // The number of vertices must be a multiple of four, as Painter makes it; subspan may not run
    // past the end.
    for (; !vertices.empty(); vertices = vertices.subspan(4)) {
        drawQuad(static_cast<const MemoryTexture&>(texture).bitmap, vertices.first<4>());
    }
}

void SoftwareCanvas::drawQuad(const Bitmap& texture, std::span<const Vertex, 4> corners) {
    // On a grid of sixty-fourths of a pixel neighbours agree about their edge, and no pixel's
    // slightly shifted centre lies on one.
    constexpr float kGrid = 64;
    constexpr float kCentre = 0.5f + 0.5f / kGrid;
    const auto corner = [&](int index) {
        const Vec2 fine = corners[index].position * kGrid;
        return Vec2{std::round(fine.x), std::round(fine.y)} / kGrid;
    };
    // Maps the unit square onto the quad. Three corners settle it, so the quad is taken to be a
    // parallelogram and the position of corner 2 is not used.
    const Transform quad{corner(1) - corner(0), corner(3) - corner(0), corner(0)};
    const Transform toQuad = quad.inverse();
    const Rect box = quad.bounds({{0, 0}, {1, 1}});
    // A NaN would pass through the clamp below and reach the cast to int, which is undefined.
    if (!box.low.isFinite() || !box.high.isFinite() || toQuad.xAxis == Vec2{}) return;

    const auto within = [](float place, int size) {
        return static_cast<int>(std::clamp<float>(place, 0, size));
    };
    // The ends are exclusive: a box from 2.3 to 5.6 visits columns 2 to 5.
    const int right = within(box.high.x + 1, pixels_.width());
    const int bottom = within(box.high.y + 1, pixels_.height());
    const Vec2 texels = corners[2].texel - corners[0].texel;
    for (int y = within(box.low.y, pixels_.height()); y < bottom; ++y) {
        for (int x = within(box.low.x, pixels_.width()); x < right; ++x) {
            const Vec2 share = toQuad.turn(Vec2{x + kCentre, y + kCentre} - quad.origin);
            if (!Rect{{0, 0}, {1, 1}}.contains(share)) continue;
            const Vec2 texel = corners[0].texel + Vec2{texels.x * share.x, texels.y * share.y};
            // One colour serves the whole quad, since Painter gives all four corners the same.
            blendOnto(pixels_.at(x, y), sample(texture, texel), corners[0].colour);
        }
    }
}

}  // namespace sancak
