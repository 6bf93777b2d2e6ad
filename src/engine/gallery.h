// The pictures of the scene that is on, ready to be drawn: trimmed of their clear margins, reduced
// for distant views and packed into textures. It is emptied whenever the scene changes.
#pragma once

#include <array>
#include <compare>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/atlas.h"
#include "engine/image.h"

namespace sancak {

// An image, cut into a grid of tiles or, without a tile size, taken whole.
struct Sheet {
    const Image* image = nullptr;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the zero that it objects to is the compiler's own.
    friend auto operator<=>(const Sheet&, const Sheet&) = default;
};

struct PackedPicture {
    // Full size, a half and a quarter.
    static constexpr int kLevels = 3;

    bool isBlank() const { return levels[0].texture == nullptr; }

    // What is left after trimming, in pixels of the whole picture.
    PixelRect ink;
    // Nothing behind it shows, anywhere in its whole rectangle.
    bool opaque = false;
    std::array<Patch, kLevels> levels;
};

class Gallery {
public:
    explicit Gallery(Canvas& canvas);
    ~Gallery();

    // Wishes are loaded together, on all cores. What nobody wished for is loaded when first drawn.
    static void wishFor(const Sheet& sheet);
    // These do not hold the scene up: they are decoded on the side and arrive a few each frame.
    static void wishForSoon(const Sheet& sheet);
    static void forgetWishes();
    // Once a frame.
    void loadWishes();
    // How many pictures had to be decoded in the middle of a frame, since the program began,
    // because nobody wished for them in time: each one holds that frame up.
    static int lateArrivals();

    const PackedPicture& picture(const Image& image);
    // Row by row; never empty.
    const std::vector<PackedPicture>& tiles(const Sheet& sheet);
    // The soft spot that particles are made of.
    const Patch& spark();
    const Patch& solid();

private:
    struct Cutout;
    struct Prepared;
    using Batch = std::vector<Prepared>;

    std::vector<Sheet> takeUnloaded(std::set<Sheet>& wished) const;
    static Batch prepareAll(std::span<const Sheet> sheets);
    void hangAll(const Batch& batch);
    void trickle();

    static Cutout cutOut(const Bitmap& whole);
    static std::vector<Cutout> prepare(const Sheet& sheet);
    const std::vector<PackedPicture>& hang(const Sheet& sheet, const std::vector<Cutout>& cutouts);

    Canvas& canvas_;
    // A view shows mostly one or the other, so keeping them apart keeps batches long.
    Atlas fullSize_;
    // A half and a quarter take under a third of the room of the picture they are made from.
    Atlas reduced_{Atlas::kSmallPageSide / 2};
    std::map<Sheet, std::vector<PackedPicture>> sheets_;
    std::vector<const PackedPicture*> byImageId_;
    Patch spark_;
    Patch solid_;

    std::deque<Sheet> queued_;
    std::future<Batch> arriving_;
};

}  // namespace sancak
