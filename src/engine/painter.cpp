#include "engine/painter.h"

#include <algorithm>

namespace sancak {
namespace {

// Plain filtering skips pixels, and shimmers, once a picture is shown much under half its size.
const Patch& levelFor(const Picture& picture, const Transform& place) {
    constexpr float kSmallest = 0.42f;
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    float shown = std::max(squared(place.xAxis), squared(place.yAxis));
    int level = 0;
    while (shown < kSmallest * kSmallest && level + 1 < Picture::kLevels &&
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

void Painter::draw(const Picture& picture, const Rect& frame, const Transform& place, Colour tint) {
    if (picture.isBlank()) return;
    const PixelRect& ink = picture.ink;
    const Vec2 corner{frame.low.x + ink.x, frame.high.y - ink.y};
    const float width = std::min<float>(ink.width, frame.high.x - corner.x);
    const float height = std::min<float>(ink.height, corner.y - frame.low.y);
    if (width <= 0 || height <= 0) return;

    Patch patch = levelFor(picture, place);
    const Vec2 whole = patch.texels.high - patch.texels.low;
    patch.texels.high =
        patch.texels.low + Vec2{whole.x * width / ink.width, whole.y * height / ink.height};
    draw(patch, {{corner.x, corner.y - height}, {corner.x + width, corner.y}}, place,
         premultiplied(tint));
}

void Painter::draw(const Patch& patch, const Rect& area, const Transform& place, Colour colour) {
    if (!sees(area, place)) return;
    if (patch.texture != texture_) {
        flush();
        texture_ = patch.texture;
    }
    const auto& [low, high] = patch.texels;
    batch_.push_back({place.apply({area.low.x, area.high.y}), colour, low});
    batch_.push_back({place.apply(area.high), colour, {high.x, low.y}});
    batch_.push_back({place.apply({area.high.x, area.low.y}), colour, high});
    batch_.push_back({place.apply(area.low), colour, {low.x, high.y}});
    ++quadCount_;
}

void Painter::flush() {
    if (batch_.empty()) return;
    canvas_.drawQuads(*texture_, batch_);
    batch_.clear();
    ++batchCount_;
}

}  // namespace sancak
