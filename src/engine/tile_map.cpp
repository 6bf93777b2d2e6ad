/*
 * Draws a map's tile layers and looks up its cells, layers and objects. A layer holds one number
 * per cell, row by row from the top, and reads the tile size and tilesets from its map. To draw,
 * it turns the view into a range of cells, asks a TileFinder for each cell's picture, and skips
 * tiles that a higher layer covers. The tilesets must be sorted by first tile, and the layer must
 * stand in the map's own list.
 */
#include "engine/tile_map.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/painter.h"
#include "engine/tileset.h"

namespace sancak {
namespace {

// The editor keeps a tile's flips in the top bits of its number.
constexpr std::uint32_t kFlippedAcross = 1u << 31;
constexpr std::uint32_t kFlippedUpright = 1u << 30;
constexpr std::uint32_t kFlippedDiagonally = 1u << 29;
constexpr std::uint32_t kTileNumber = (1u << 28) - 1;

// Mirrors the frame onto itself.
Transform flipOf(std::uint32_t cell, const Rect& frame) {
    const Vec2 size = frame.high - frame.low;
    Transform flip;
    // The diagonal flip must come first, as the other two are applied on top of it. It swaps the
    // axes and scales them to fit: in a frame 32 wide and 64 high, 32 across becomes 64 down, and
    // 64 up becomes 32 to the left.
    if ((cell & kFlippedDiagonally) != 0) flip = {{0, -size.y / size.x}, {-size.x / size.y, 0}};
    if ((cell & kFlippedAcross) != 0) flip = Transform{.xAxis = {-1, 0}} * flip;
    if ((cell & kFlippedUpright) != 0) flip = Transform{.yAxis = {0, -1}} * flip;
    const Vec2 centre = frame.low + size / 2;
    flip.origin = centre - flip.turn(centre);
    return flip;
}

int clampedIndex(float place, int count) {
    // Clamping before the cast keeps a far-off place from overflowing the int. With 5 columns, -3
    // gives 0, 2.7 gives 2 and 9 gives 4.
    return static_cast<int>(std::clamp(place, 0.0f, count - 1.0f));
}

}  // namespace

double mapNumber(const char* text) {
    errno = 0;
    const double value = std::strtod(text, nullptr);
    if (std::isfinite(value)) return value;
    // strtod sets ERANGE for a number too large, but not for a written infinity; errno was cleared
    // to tell them apart.
    if (errno != ERANGE) return 0;
    return std::copysign(std::numeric_limits<double>::max(), value);
}

// Finds the pictures of a map's tiles, asking the gallery once for each tileset.
class TileFinder {
public:
    struct Tile {
        const PackedPicture* picture = nullptr;
        Size size;
    };

    TileFinder(const std::vector<Tileset>& tilesets, Gallery& gallery)
        : tilesets_(tilesets), gallery_(gallery), sheets_(tilesets.size()) {}

    // Null for no tile.
    static const Tileset* tilesetOf(const std::vector<Tileset>& tilesets, std::uint32_t cell) {
        // Finds the first tileset that starts after the number; the one before it is the owner.
        // With first tiles 1 and 101, number 100 belongs to the first and 101 to the second.
        // Number 0 lies before both, whatever its flips.
        const auto after =
            std::ranges::upper_bound(tilesets, cell & kTileNumber, {}, &Tileset::firstTile);
        return after == tilesets.begin() ? nullptr : &*std::prev(after);
    }

    Tile find(std::uint32_t cell) {
        const Tileset* tileset = cell != 0 ? tilesetOf(tilesets_, cell) : nullptr;
        if (tileset == nullptr) return {};
        const std::vector<PackedPicture>*& pictures = sheets_[tileset - tilesets_.data()];
        if (pictures == nullptr) pictures = &gallery_.tiles(tileset->sheet);
        const std::size_t index = (cell & kTileNumber) - tileset->firstTile;
        if (index >= pictures->size()) return {};
        return {&(*pictures)[index],
                {static_cast<float>(tileset->sheet.tileWidth),
                 static_cast<float>(tileset->sheet.tileHeight)}};
    }

private:
    const std::vector<Tileset>& tilesets_;
    Gallery& gallery_;
    std::vector<const std::vector<PackedPicture>*> sheets_;
};

std::string MapObject::text(std::string_view key) const {
    const auto found = properties.find(key);
    return found != properties.end() ? found->second : std::string();
}

float MapObject::number(std::string_view key) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(mapNumber(text(key).c_str()), -kLargest, kLargest));
}

int MapObject::integer(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<double>(mapNumber(text(key).c_str()), Limits::min(), Limits::max()));
}

// The map must outlive the layer, and `cells` must hold columns times rows numbers, as nothing
// here checks their count.
TileLayer::TileLayer(const TileMap& map, std::string name, std::vector<std::uint32_t> cells)
    : map_(map), name_(std::move(name)), cells_(std::move(cells)) {
    setSize(map.size());
}

std::optional<std::size_t> TileLayer::cellAt(int column, int row) const {
    if (column < 0 || column >= map_.columns_ || row < 0 || row >= map_.rows_) return std::nullopt;
    return row * map_.columns_ + column;
}

bool TileLayer::hasTile(int column, int row) const {
    const auto cell = cellAt(column, row);
    return cell && (cells_[*cell] & kTileNumber) != 0;
}

Vec2 TileLayer::tilePosition(int column, int row) const {
    // Rows count downward but y points up: of 10 rows 32 high, row 0 lies at y 288 and row 9 at 0.
    return map_.tileSize_.at(column, map_.rows_ - 1 - row);
}

void TileLayer::removeTile(int column, int row) {
    if (const auto cell = cellAt(column, row)) cells_[*cell] = 0;
}

void TileLayer::setTileColour(int column, int row, Colour colour) {
    const auto cell = cellAt(column, row);
    if (!cell) return;
    // Only the first call fills the list, with the tint of that moment; from then on colourOf
    // reads the list instead of the tint.
    colours_.resize(cells_.size(), tint());
    colours_[*cell] = colour;
}

Colour TileLayer::colourOf(std::size_t cell) const {
    return colours_.empty() ? tint() : colours_[cell];
}

bool TileLayer::covers(TileFinder& finder, std::size_t cell) const {
    if (cells_[cell] == 0 || !isVisible() || colourOf(cell).a < 255) return false;
    const auto tile = finder.find(cells_[cell]);
    // Only an opaque picture of exactly the cell's size hides what lies below. Flips do not
    // matter, as they keep the frame.
    return tile.picture != nullptr && tile.picture->opaque && tile.size == map_.tileSize_;
}

void TileLayer::draw(Painter& painter, const Transform& place) {
    const Size tileSize = map_.tileSize_;
    Rect seen = place.inverse().bounds(painter.view());
    // A NaN would pass through std::clamp, and casting it to an int is undefined.
    if (!seen.low.isFinite() || !seen.high.isFinite()) return;
    // A tile larger than its cell reaches up and to the right.
    for (const Tileset& tileset : map_.tilesets_) {
        seen.low.x -= std::max(tileset.sheet.tileWidth - tileSize.width, 0.0f);
        seen.low.y -= std::max(tileset.sheet.tileHeight - tileSize.height, 0.0f);
    }
    const int left = clampedIndex(seen.low.x / tileSize.width, map_.columns_);
    const int right = clampedIndex(seen.high.x / tileSize.width, map_.columns_);
    // Rows run against y, so the upper edge of the view gives the first row: with 10 rows 32 high,
    // a high y of 200 gives 3.75, so row 3.
    const int top = clampedIndex(map_.rows_ - seen.high.y / tileSize.height, map_.rows_);
    const int bottom = clampedIndex(map_.rows_ - seen.low.y / tileSize.height, map_.rows_);

    TileFinder finder(map_.tilesets_, painter.gallery());
    const auto above = std::next(std::ranges::find(map_.layers_, this));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::size_t cell = row * map_.columns_ + column;
            const auto tile = finder.find(cells_[cell]);
            if (tile.picture == nullptr) continue;
            const auto hides = [&](const TileLayer* layer) { return layer->covers(finder, cell); };
            // A tile larger than its cell shows beyond it, so a cover on this cell alone cannot
            // hide it.
            if (tile.size == tileSize && std::any_of(above, map_.layers_.end(), hides)) continue;

            // Neighbours reckon their shared corners from the same numbers, so no seam opens.
            const Vec2 corner = tilePosition(column, row);
            const Rect frame{corner, corner + tile.size.at(1, 1)};
            const bool flipped = cells_[cell] > kTileNumber;
            painter.draw(*tile.picture, frame,
                         flipped ? place * flipOf(cells_[cell], frame) : place, colourOf(cell));
        }
    }
}

void TileLayer::preload() const {
    const Tileset* last = nullptr;
    for (const std::uint32_t cell : cells_) {
        const Tileset* tileset = TileFinder::tilesetOf(map_.tilesets_, cell);
        // Asks once for each run of cells from one tileset; empty cells leave `last` alone and so
        // do not end a run.
        if (tileset != nullptr && std::exchange(last, tileset) != tileset) {
            Gallery::wishFor(tileset->sheet);
        }
    }
}

TileMap::TileMap(int columns, int rows, Size tileSize)
    : columns_(columns), rows_(rows), tileSize_(tileSize) {
    setSize({columns * tileSize.width, rows * tileSize.height});
}

// Stands here because the header only declares Tileset, and destroying the vector needs the whole
// type.
TileMap::~TileMap() = default;

TileLayer* TileMap::layer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &TileLayer::name);
    return found != layers_.end() ? *found : nullptr;
}

const std::vector<MapObject>& TileMap::objects(std::string_view group) const {
    static const std::vector<MapObject> kNone;
    const auto found = groups_.find(group);
    return found != groups_.end() ? found->second : kNone;
}

}  // namespace sancak
