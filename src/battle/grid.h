// The two grids laid over a battle map. Tiles say where nobody may walk; the coarser cells list the
// units that touch them, so that a search reads a few cells and not the whole army.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "units/unit_enums.h"

namespace sancak {

class OttomanSwordsman;
struct GuideArea;

inline constexpr int kTileWidth = 100;
inline constexpr int kTileHeight = 60;
inline constexpr int kMaxTilesX = 100;
inline constexpr int kMaxTilesY = 166;
inline constexpr int kCellSize = 200;
inline constexpr int kMaxCells = 50;

// Drawing order on the map: the lower a unit stands, the further in front it is.
inline constexpr int kFrontZ = 10000000;
inline constexpr int kGroundZ = 9990000;

// Truncates toward zero. Whatever is too far away for an int, or no number, ends far off the map.
inline int wholePart(float value) {
    constexpr float kFarAway = 1e6f;
    return static_cast<int>(value > -kFarAway ? std::min(value, kFarAway) : -kFarAway);
}

inline int depthOf(Vec2 position) {
    const double height = std::isnan(position.y) ? 0 : position.y;
    return static_cast<int>(kFrontZ - std::clamp<double>(height, -kFrontZ, kFrontZ));
}

// The place of a tile or a cell in its table, which it may well lie outside.
struct GridIndex {
    int x = 0;
    int y = 0;

    bool operator==(const GridIndex&) const = default;
    GridIndex operator+(GridIndex step) const { return {x + step.x, y + step.y}; }
    GridIndex operator*(int times) const { return {x * times, y * times}; }
    bool isWithin(GridIndex count) const { return x >= 0 && y >= 0 && x < count.x && y < count.y; }
};

inline GridIndex tileOf(Vec2 point) {
    return {wholePart(point.x / kTileWidth), wholePart(point.y / kTileHeight)};
}

inline GridIndex cellOf(Vec2 point) {
    return {wholePart(point.x / kCellSize), wholePart(point.y / kCellSize)};
}

inline Vec2 centreOfTile(GridIndex tile) {
    return {(static_cast<float>(tile.x) + 0.5f) * kTileWidth,
            (static_cast<float>(tile.y) + 0.5f) * kTileHeight};
}

// How far it is across this many tiles.
inline Vec2 lengthOf(GridIndex tiles) {
    return {static_cast<float>(tiles.x * kTileWidth), static_cast<float>(tiles.y * kTileHeight)};
}

// A random point of a rectangle of this size round the origin.
Vec2 randomOffset(int width, int height);

// Indexed [x][y]; 1 is blocked.
using TileTable = std::array<std::array<int, kMaxTilesY>, kMaxTilesX>;
inline constexpr GridIndex kTileTableSize{kMaxTilesX, kMaxTilesY};

// A set of teams.
using Sides = std::uint8_t;
inline constexpr Sides kAllSides = 0xff;

constexpr Sides sideBit(Team team) {
    return static_cast<Sides>(1 << static_cast<int>(team));
}

constexpr Sides foesOf(Team team) {
    if (team == Team::Neutral) return 0;
    return team == Team::Enemy ? sideBit(Team::Player) | sideBit(Team::Ally) : sideBit(Team::Enemy);
}

struct Cell {
    std::vector<OttomanSwordsman*> units;  // rebuilt every step
    std::vector<GuideArea*> guideAreas;
    Sides sides = 0;  // at least those of `units`, so that a search can pass over friendly cells
};

// A rectangle of cells, both corners included.
struct CellRange {
    GridIndex first;
    GridIndex last;
};

}  // namespace sancak
