// Path planning done the plain, slow way: every sweep visits every tile. The planner is held to
// its answers by the tests and to its time by the benchmarks.
#pragma once

#include <algorithm>
#include <optional>

#include "battle/grid.h"
#include "engine/random.h"
#include "units/battlefield.h"

namespace sancak {

// Numbers the tiles outward from the goal, then steps from the start towards lower numbers. It
// keeps a reference to the blocked table, which must outlive it, and reuses one field from call to
// call.
class PlainPath {
public:
    PlainPath(const TileTable& blocked, GridIndex size) : blocked_(blocked), size_(size) {}

    std::optional<Vec2> nextStep(Vec2 from, Vec2 to) {
        const GridIndex start = tileOf(from);
        if (!spread(tileOf(to), start)) return std::nullopt;
        const GridIndex way = direction(start);
        const float gap = Battlefield::distanceOfVectorsAtSlope(from, to);
        // A gap of 350 gives 3, and the loop below can then go one further, to k = 4 tiles. Gaps
        // under 200 give 1.
        const int most = std::max(static_cast<int>(gap / 100), 1);
        // A diagonal tile is two straight steps nearer the goal, so the numbers along a diagonal
        // must fall by 2 each time, as in 4, 2, 0.
        const int fall = way.x != 0 && way.y != 0 ? 2 : 1;
        int k = 1;
        while (at(start + way * (k + 1)) == at(start + way) - fall * k && k <= most) ++k;
        return from + lengthOf(way * k);
    }

private:
    static constexpr int kFar = 100000;

    int at(GridIndex tile) const { return tile.isWithin(size_) ? field_[tile.x][tile.y] : kFar; }

    // The numbers are written during the sweep, so one sweep can carry them many tiles towards
    // higher x and y, and the first number a tile gets stays. The order of the sweep and of the
    // neighbours thus shapes the answers.
    bool spread(GridIndex goal, GridIndex start) {
        for (auto& column : field_) column.fill(kFar);
        field_[goal.x][goal.y] = 0;
        bool reached = false;
        for (bool changed = true; changed && !reached;) {
            changed = false;
            for (int x = 0; x < size_.x; ++x) {
                for (int y = 0; y < size_.y; ++y) {
                    if (field_[x][y] == kFar) continue;
                    for (const GridIndex next :
                         {GridIndex{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}}) {
                        // Tested before the blocked check, so a unit that stands on a blocked tile
                        // can still find its way out.
                        reached = reached || next == start;
                        if (!next.isWithin(size_) || blocked_[next.x][next.y]) continue;
                        if (field_[next.x][next.y] != kFar) continue;
                        field_[next.x][next.y] = field_[x][y] + 1;
                        changed = true;
                    }
                }
            }
        }
        return reached;
    }

    GridIndex direction(GridIndex start) const {
        const auto beside = [&](int x, int y) { return at(start + GridIndex{x, y}); };
        const int up = beside(0, 1), down = beside(0, -1);
        const int right = beside(1, 0), left = beside(-1, 0);
        if (up < down && up < left && up < right) return {0, 1};
        if (down < left && down < right) return {0, -1};
        // With 5 above, 5 to the right, 7 on the other two sides and 4 at the corner between the
        // fives, the way is {1, 1}; with another number at that corner it is {1, 0}.
        if (right < left) {
            if (up == right && beside(1, 1) == right - 1) return {1, 1};
            if (down == right && beside(1, -1) == right - 1) return {1, -1};
            return {1, 0};
        }
        if (up == left && beside(-1, 1) == left - 1) return {-1, 1};
        if (down == left && beside(-1, -1) == left - 1) return {-1, -1};
        return {-1, 0};
    }

    const TileTable& blocked_;
    GridIndex size_;
    TileTable field_{};
};

// Blocks about this share of the tiles, in short runs.
inline TileTable randomObstacles(Dice& dice, GridIndex size, float share) {
    constexpr int kRun = 4;
    TileTable blocked{};
    // A field of 40 by 40 with a share of 0.1 gets 40 runs of 4. Runs may overlap or hang over the
    // edge, so the blocked share can come out lower.
    for (int runs = static_cast<int>(share * size.x * size.y / kRun); runs > 0; --runs) {
        const GridIndex first{dice.next() % size.x, dice.next() % size.y};
        const GridIndex along = dice.next() % 2 == 0 ? GridIndex{1, 0} : GridIndex{0, 1};
        for (int i = 0; i < kRun; ++i) {
            const GridIndex tile = first + along * i;
            if (tile.isWithin(size)) blocked[tile.x][tile.y] = 1;
        }
    }
    return blocked;
}

}  // namespace sancak
