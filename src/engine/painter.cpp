/*
 * Turns pictures and patches into quads and sends them to the canvas in batches. A frame runs from
 * beginFrame through the draw calls to endFrame, which sends the last batch. The picture overload
 * cuts a picture down to its visible ink and passes that to the patch overload, which culls and
 * gathers. The batch holds only a pointer to its texture, so the texture must live until the next
 * flush.
 */
#include "engine/painter.h"

#include <algorithm>

namespace sancak {
namespace {

// Plain filtering skips pixels, and shimmers, once a picture is shown much under half its size.
const Patch& levelFor(const PackedPicture& picture, const Transform& place) {
    constexpr float kSmallest = 0.42f;
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    // Each level counts as half the size of the last, so the squared scale grows fourfold. At
    // scale 0.2, 0.04 becomes 0.16 and then 0.64, which gives level 2.
    float shown = std::max(squared(place.xAxis), squared(place.yAxis));
    int level = 0;
    while (shown < kSmallest * kSmallest && level + 1 < PackedPicture::kLevels &&
           picture.levels[level + 1].texture != nullptr) {
        shown *= 4;
        ++level;
    }
    return picture.levels[level];
}

}  // namespace

Painter::Painter(Canvas& canvas, Size visibleSize)
    : canvas_(canvas), gallery_(canvas), visibleSize_(visibleSize) {}

void Painter::beginFrame() {
    const Size pixels = canvas_.pixelSize();
    // The y axis is turned over: height 0 lands on the bottom row of pixels.
    screen_ = {{pixels.width / visibleSize_.width, 0},
               {0, -pixels.height / visibleSize_.height},
               {0, pixels.height}};
    view_ = {{0, 0}, pixels.at(1, 1)};
    quadCount_ = 0;
    batchCount_ = 0;
}

void Painter::endFrame() {
    flush();
}

void Painter::draw(const PackedPicture& picture, const Rect& frame, const Transform& place,
                   Colour tint, Vec2 origin) {
    if (picture.isBlank()) return;
    const PixelRect& ink = picture.ink;
    const float left = frame.low.x - origin.x + ink.x;
    const float top = frame.high.y + origin.y - ink.y;
    const Rect shown{{std::max(left, frame.low.x), std::max(top - ink.height, frame.low.y)},
                     {std::min(left + ink.width, frame.high.x), std::min(top, frame.high.y)}};
    // An ink without width or height also ends here, so texelAt does not divide by zero.
    if (shown.low.x >= shown.high.x || shown.low.y >= shown.high.y) return;

    const Patch& whole = levelFor(picture, place);
    const Vec2 span = whole.texels.high - whole.texels.low;
    const auto texelAt = [&](float x, float y) {
        return whole.texels.low +
               Vec2{span.x * (x - left) / ink.width, span.y * (top - y) / ink.height};
    };
    const Rect texels{texelAt(shown.low.x, shown.high.y), texelAt(shown.high.x, shown.low.y)};
    draw(Patch{whole.texture, texels}, shown, place, premultiplied(tint));
}

void Painter::draw(const Patch& patch, const Rect& area, const Transform& place, Colour colour) {
    if (!sees(area, place)) return;
    if (patch.texture != texture_) {
        flush();
        texture_ = patch.texture;
    }
    const auto& [low, high] = patch.texels;
    // Clockwise from the upper left; SoftwareCanvas::drawQuad relies on this order.
    batch_.push_back({place.apply({area.low.x, area.high.y}), colour, low});
    batch_.push_back({place.apply(area.high), colour, {high.x, low.y}});
    batch_.push_back({place.apply({area.high.x, area.low.y}), colour, high});
    batch_.push_back({place.apply(area.low), colour, {low.x, high.y}});
    ++quadCount_;
}

void Painter::flush() {
    // On the very first draw texture_ is still null, and this keeps it from being dereferenced.
    if (batch_.empty()) return;
    canvas_.drawQuads(*texture_, batch_);
    batch_.clear();
    ++batchCount_;
}

}  // namespace sancak
