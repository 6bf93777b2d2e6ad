/*
 * Finds each bordered bitmap a place in a texture and returns a patch over its inner pixels. Small
 * bitmaps fill shelves from left to right, and shelves are stacked down the current page until a
 * new page is needed. The atlas owns the textures and keeps them at fixed addresses, so patches
 * can point to them while it lives.
 */
#include "engine/atlas.h"

#include <algorithm>

namespace sancak {
namespace {

// The spot's x and y say where the pixels go, but its width and height are those of the whole
// texture.
Patch place(Texture& texture, PixelRect spot, const Bitmap& bordered, Size inner) {
    texture.write(spot.x, spot.y, bordered);
    const auto texel = [&](float x, float y) {
        return Vec2{(spot.x + 1 + x) / spot.width, (spot.y + 1 + y) / spot.height};
    };
    return {&texture, {texel(0, 0), texel(inner.width, inner.height)}};
}

}  // namespace

Patch Atlas::add(Canvas& canvas, const Bitmap& bordered, Size inner) {
    const int width = bordered.width();
    const int height = bordered.height();
    if (std::max(width, height) > kLargestShared) {
        Texture& own = *textures_.emplace_back(canvas.makeTexture(width, height));
        return place(own, {0, 0, width, height}, bordered, inner);
    }

    Shelf& shelf = shelfFor(canvas, width, height);
    shelf.filled += width;
    return place(*shelf.page, {shelf.filled - width, shelf.y, shelf.side, shelf.side}, bordered,
                 inner);
}

// The lowest open shelf with room, unless that would waste over a quarter of its height.
Atlas::Shelf& Atlas::shelfFor(Canvas& canvas, int width, int height) {
    // Rounds up to a multiple of 8: a height of 33 gives 40, and open shelves up to 53 high are
    // considered.
    const int snug = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto end = shelves_.upper_bound(snug + snug / 3);
    for (auto open = shelves_.lower_bound(snug); open != end; ++open) {
        if (open->second.filled + width <= open->second.side) return open->second;
    }
    // Replaces a full shelf of this height; its pictures stay on their page.
    return shelves_[snug] = newShelf(canvas, snug);
}

Atlas::Shelf Atlas::newShelf(Canvas& canvas, int height) {
    // Both start at 0, so the first shelf makes the first page.
    if (pageFilled_ + height > pageSide_) {
        pageSide_ = pagesMade_++ < kSmallPages || keepPagesSmall_ ? smallPageSide_ : kPageSide;
        page_ = textures_.emplace_back(canvas.makeTexture(pageSide_, pageSide_)).get();
        pageFilled_ = 0;
    }
    pageFilled_ += height;
    return {.page = page_, .side = pageSide_, .y = pageFilled_ - height};
}

}  // namespace sancak
