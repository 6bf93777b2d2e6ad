// Places on a map. Points are in map units from the top left corner, as in a TMX file; distances
// are over the slanted ground, as the battle measures them.
#pragma once

#include <compare>
#include <vector>

#include "bake/art/studio/camera.h"
#include "bake/art/terrain/tileset.h"

namespace sancak::maps {

using Point = art::Vec2;
using Path = std::vector<Point>;
using terrain::kTileHeight;
using terrain::kTileWidth;

struct Tile {
    int x = 0;
    int y = 0;

    Tile operator+(Tile other) const { return {x + other.x, y + other.y}; }
    auto operator<=>(const Tile&) const = default;
};

inline Tile tileAt(Point point) {
    return {static_cast<int>(std::floor(point.x / kTileWidth)),
            static_cast<int>(std::floor(point.y / kTileHeight))};
}

// The top left one.
inline Point cornerOf(Tile tile) {
    return {static_cast<float>(tile.x * kTileWidth), static_cast<float>(tile.y * kTileHeight)};
}

inline Point centreOf(Tile tile) {
    return cornerOf(tile) + Point{kTileWidth / 2.0f, kTileHeight / 2.0f};
}

// A step on the map as it is seen from straight above, and back again.
inline Point fromAbove(Point step) {
    return {step.x, step.y / art::kGroundDepth};
}
inline Point slanted(Point step) {
    return {step.x, step.y * art::kGroundDepth};
}

inline float distance(Point a, Point b) {
    return length(fromAbove(a - b));
}

// The direction from one point to another, seen from above; east if they are the same.
inline Point bearing(Point from, Point to) {
    const float way = distance(from, to);
    return way > 0 ? fromAbove(to - from) * (1 / way) : Point{1, 0};
}

// One value for every tile, or for every corner between tiles.
template <typename T>
class Grid {
public:
    Grid(int width, int height, T value = {})
        : width_(width), height_(height), values_(width * height, value) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<T>& values() const { return values_; }

    bool holds(Tile at) const { return at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_; }

    // Beyond the grid lies whatever is on its rim.
    T& operator[](Tile at) { return values_[indexOf(at)]; }
    const T& operator[](Tile at) const { return values_[indexOf(at)]; }

    // Row by row from the top.
    std::vector<Tile> places() const {
        std::vector<Tile> all;
        all.reserve(values_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) all.push_back({x, y});
        }
        return all;
    }

private:
    int indexOf(Tile at) const {
        return std::clamp(at.y, 0, height_ - 1) * width_ + std::clamp(at.x, 0, width_ - 1);
    }

    int width_;
    int height_;
    std::vector<T> values_;
};

// The steps from a tile to its corners, clockwise from the top left.
constexpr std::array<Tile, terrain::kCorners> kCornerSteps{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
// The four straight neighbours come first.
constexpr std::array<Tile, 8> kNeighbours{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

}  // namespace sancak::maps
