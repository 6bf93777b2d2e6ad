/*
 * Turns wished-for sheets into packed pictures in two steps: `prepare` decodes and cuts on any
 * thread without touching a gallery's state, and `hang` then fills the atlases and `sheets_` on
 * the caller's thread. The wishes are shared by all galleries and are emptied by the one that
 * loads them. Urgent wishes are finished within `loadWishes`, patient ones pass through `queued_`
 * and `arriving_` over later calls, and `tiles` decodes on the spot whatever is asked for and not
 * yet hung.
 */
#include "engine/gallery.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/log.h"

namespace sancak {
namespace {

// Decoded pictures wait in memory for their turn to be hung, so only this many are made at a time.
constexpr std::size_t kBatch = 128;
// As many as can be hung in a frame without it showing: three times as many held up a dozen frames
// in the first second of a large battle. The largest one's thousand pictures take two seconds.
constexpr std::size_t kTrickle = 8;

// Backdrops are never seen from afar, and need no reduced copies.
constexpr int kSmallestBackdrop = 640;

// Left to itself, the C library keeps the memory that decoding has used: more than the pictures.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    // Blocks of a mebibyte or more get a mapping of their own, which goes back to the system when
    // freed. Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

int lateOnes = 0;

std::set<Sheet>& wishes() {
    static std::set<Sheet> sheets;
    return sheets;
}

std::set<Sheet>& patientWishes() {
    static std::set<Sheet> sheets;
    return sheets;
}

// The result may reach outside the bitmap: 10 by 10 at (0, 0) becomes 12 by 12 at (-1, -1). `cut`
// is handed such rectangles as they are.
PixelRect grown(PixelRect area) {
    return {area.x - 1, area.y - 1, area.width + 2, area.height + 2};
}

// One clear pixel is kept round the ink, for the edge to fade into.
PixelRect trimmed(const Bitmap& whole) {
    const PixelRect ink = whole.inkedArea();
    if (ink.width == 0) return ink;
    // Clamped to the picture: ink 10 wide at x = 0 grows to the span from -1 to 11, and is kept as
    // x = 0, width 11.
    const PixelRect wide = grown(ink);
    const int x = std::max(wide.x, 0);
    const int y = std::max(wide.y, 0);
    return {x, y, std::min(wide.x + wide.width, whole.width()) - x,
            std::min(wide.y + wide.height, whole.height()) - y};
}

Bitmap bordered(const Bitmap& bitmap) {
    return bitmap.cut(grown(bitmap.area()));
}

template <class Work>
void onAllCores(std::size_t count, const Work& work) {
    // Threads draw the next index from one counter, so a slow picture does not hold up the others.
    // It is declared before the threads, which join in their destructors, so it outlives them and
    // all work is done on return.
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::jthread> others;
    // The caller counts as one worker: three items on eight cores start two threads. Where the
    // number of cores is unknown it is given as 0, and the caller does everything.
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        others.emplace_back(share);
    }
    share();
}

}  // namespace

// `levels` is empty for a picture without ink, holds one bitmap for a backdrop and three
// otherwise. Each bitmap is a pixel larger on every side than the area that is drawn.
struct Gallery::Cutout {
    PixelRect ink;
    bool opaque = false;
    std::vector<Bitmap> levels;
};

struct Gallery::Prepared {
    Sheet sheet;
    std::vector<Cutout> cutouts;
};

Gallery::Gallery(Canvas& canvas) : canvas_(canvas) {
    returnLargeBlocksAtOnce();
}

// A future from std::async waits when destroyed, so a batch still being decoded is finished first.
Gallery::~Gallery() = default;

void Gallery::wishFor(const Sheet& sheet) {
    wishes().insert(sheet);
}

void Gallery::wishForSoon(const Sheet& sheet) {
    patientWishes().insert(sheet);
}

void Gallery::forgetWishes() {
    wishes().clear();
    patientWishes().clear();
}

int Gallery::lateArrivals() {
    return lateOnes;
}

void Gallery::loadWishes() {
    const std::vector<Sheet> wanted = takeUnloaded(wishes());
    // Each batch is hung before the next is decoded: 300 sheets go as 128, 128 and 44.
    for (std::size_t first = 0; first < wanted.size(); first += kBatch) {
        hangAll(prepareAll({&wanted[first], std::min(kBatch, wanted.size() - first)}));
    }
    if (!wanted.empty()) returnFreedMemory();
    // Taken only after the urgent ones are hung, so that a sheet wished for both ways is not
    // decoded again.
    std::ranges::copy(takeUnloaded(patientWishes()), std::back_inserter(queued_));
    trickle();
    // The first load is hidden behind the black of the scene's fade; from here on, the scene is
    // on screen.
    fullSize_.keepPagesSmall();
    reduced_.keepPagesSmall();
}

std::vector<Sheet> Gallery::takeUnloaded(std::set<Sheet>& wished) const {
    std::vector<Sheet> wanted;
    for (const Sheet& sheet : wished) {
        // `isMissing` may read the file's size and change the image's state, so it is asked here,
        // before any worker thread sees the sheet.
        if (!sheets_.contains(sheet) && !sheet.image->isMissing()) wanted.push_back(sheet);
    }
    wished.clear();
    // By name, so that the frames of one soldier end up on one page.
    std::ranges::sort(
        wanted, {}, [](const Sheet& sheet) -> auto& { return sheet.image->name(); });
    return wanted;
}

Gallery::Batch Gallery::prepareAll(std::span<const Sheet> sheets) {
    Batch batch(sheets.size());
    // The batch has its full size beforehand and each index is written by one thread, so no lock
    // is needed and the order by name is kept.
    onAllCores(batch.size(), [&](std::size_t i) { batch[i] = {sheets[i], prepare(sheets[i])}; });
    return batch;
}

void Gallery::hangAll(const Batch& batch) {
    for (const auto& [sheet, cutouts] : batch) {
        // One that was needed before its turn came is there already.
        if (!sheets_.contains(sheet)) hang(sheet, cutouts);
    }
}

void Gallery::trickle() {
    if (arriving_.valid()) {
        // Only looks whether the batch is done, without waiting. One batch is under way at a time,
        // and `get` leaves the future invalid until the next is started.
        if (arriving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        hangAll(arriving_.get());
    }
    if (queued_.empty()) return;
    const auto end = queued_.begin() + static_cast<long>(std::min(kTrickle, queued_.size()));
    // The task gets its own copy of the sheets, since they are erased from the queue while it
    // runs.
    arriving_ = std::async(std::launch::async, prepareAll, std::vector(queued_.begin(), end));
    queued_.erase(queued_.begin(), end);
}

const PackedPicture& Gallery::picture(const Image& image) {
    const auto id = static_cast<std::size_t>(image.id());
    if (id >= byImageId_.size()) byImageId_.resize(id + 1);
    // The pointer stays good because map entries do not move and a sheet's pictures are not added
    // to once hung.
    if (byImageId_[id] == nullptr) byImageId_[id] = &tiles({.image = &image}).front();
    return *byImageId_[id];
}

const std::vector<PackedPicture>& Gallery::tiles(const Sheet& sheet) {
    if (const auto hung = sheets_.find(sheet); hung != sheets_.end()) return hung->second;
    if (!sheet.image->isMissing()) ++lateOnes;
    // A missing image is hung without cutouts, which leaves one blank picture, so later calls find
    // it and do not try again.
    return hang(sheet, sheet.image->isMissing() ? std::vector<Cutout>() : prepare(sheet));
}

const Patch& Gallery::spark() {
    if (spark_.texture != nullptr) return spark_;
    constexpr int kSide = 32;
    constexpr float kRadius = kSide / 2.0f;
    Bitmap spot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float out = Vec2{x + 0.5f - kRadius, y + 0.5f - kRadius}.length() / kRadius;
            // Light falls off as (1 - r²)³: 255 at the centre, 107 halfway out and 0 from the rim
            // on. Without the clamp the corners would go negative.
            const float in = std::max(0.0f, 1 - out * out);
            const auto light = static_cast<std::uint8_t>(255 * in * in * in);
            spot.at(x, y) = {light, light, light, light};
        }
    }
    return spark_ = fullSize_.add(canvas_, bordered(spot), {kSide, kSide});
}

const Patch& Gallery::solid() {
    if (solid_.texture != nullptr) return solid_;
    Bitmap pixel(1, 1);
    pixel.at(0, 0) = kWhite;
    return solid_ = fullSize_.add(canvas_, bordered(pixel), {1, 1});
}

Gallery::Cutout Gallery::cutOut(const Bitmap& whole) {
    Cutout cutout{.ink = trimmed(whole), .opaque = whole.isOpaque()};
    if (cutout.ink.width == 0) return cutout;
    cutout.levels.push_back(whole.cut(grown(cutout.ink)));

    // Judged by the ink, not the whole picture.
    if (std::max(cutout.ink.width, cutout.ink.height) >= kSmallestBackdrop) return cutout;
    const Bitmap half = whole.halved(cutout.ink);
    cutout.levels.push_back(bordered(half));
    // The quarter is made from the half: ink of 200 by 100 gives 100 by 50, then 50 by 25.
    cutout.levels.push_back(bordered(half.halved(half.area())));
    return cutout;
}

std::vector<Gallery::Cutout> Gallery::prepare(const Sheet& sheet) {
    const auto bitmap = Bitmap::load(sheet.image->name());
    if (!bitmap) {
        logLine("damaged image: %s", sheet.image->name().c_str());
        return {};
    }
    std::vector<Cutout> cutouts;
    if (sheet.tileWidth == 0) {
        cutouts.push_back(cutOut(*bitmap));
        return cutouts;
    }
    // Only whole tiles are cut: with margin 2, tiles of 32 and spacing 2, a width of 100 gives
    // tiles at 2 and 36, as one at 70 would end at 102.
    for (int y = sheet.margin; y + sheet.tileHeight <= bitmap->height();
         y += sheet.tileHeight + sheet.spacing) {
        for (int x = sheet.margin; x + sheet.tileWidth <= bitmap->width();
             x += sheet.tileWidth + sheet.spacing) {
            cutouts.push_back(cutOut(bitmap->cut({x, y, sheet.tileWidth, sheet.tileHeight})));
        }
    }
    return cutouts;
}

const std::vector<PackedPicture>& Gallery::hang(const Sheet& sheet,
                                                const std::vector<Cutout>& cutouts) {
    std::vector<PackedPicture>& pictures = sheets_[sheet];
    for (const Cutout& cutout : cutouts) {
        PackedPicture& picture = pictures.emplace_back(PackedPicture{cutout.ink, cutout.opaque});
        for (std::size_t level = 0; level < cutout.levels.size(); ++level) {
            const auto divisor = static_cast<float>(1 << level);
            // Kept as a fraction, so that ink 101 wide counts as 50.5 at half size.
            const Size inner{cutout.ink.width / divisor, cutout.ink.height / divisor};
            Atlas& atlas = level == 0 ? fullSize_ : reduced_;
            picture.levels[level] = atlas.add(canvas_, cutout.levels[level], inner);
        }
    }
    // `picture` takes the first entry unasked, so there must be one.
    if (pictures.empty()) pictures.emplace_back();
    return pictures;
}

}  // namespace sancak
