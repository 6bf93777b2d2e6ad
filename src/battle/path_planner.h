// Finds the way round blocked tiles. It answers with the next straight stretch only, read off a
// wave that spreads from the goal; the walker asks again further on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "battle/grid.h"

namespace sancak {

class PathPlanner {
public:
    // The end of the next stretch, or nothing when no way leads to the goal.
    std::optional<Vec2> nextStep(const TileTable& blocked, GridIndex tileCount, Vec2 from, Vec2 to);

private:
    // The field is stored column by column inside a border, so no neighbour needs a bounds test.
    static constexpr int kColumn = kMaxTilesY + 2;
    static constexpr int kPlaces = (kMaxTilesX + 2) * kColumn;
    static constexpr int placeOf(GridIndex tile) { return (tile.x + 1) * kColumn + tile.y + 1; }

    void clearField(const TileTable& blocked);
    bool spreadWave(GridIndex goal, GridIndex start);
    bool sweep();
    int valueAt(GridIndex tile) const;
    bool isSwept(GridIndex tile) const;
    GridIndex downhillFrom(GridIndex start) const;
    int stretchLength(GridIndex start, GridIndex direction, int longest) const;

    GridIndex tileCount_;
    std::array<std::uint16_t, kPlaces> field_{};
    // One bit for each tile that has its value but has not yet passed it on.
    std::array<std::uint64_t, kPlaces / 64 + 1> front_{};
};

}  // namespace sancak
