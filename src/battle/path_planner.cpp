#include "battle/path_planner.h"

#include <algorithm>
#include <bit>

#include "units/battlefield.h"

namespace sancak {
namespace {

constexpr std::uint16_t kUnreached = 0xfffe;
constexpr std::uint16_t kClosed = 0xffff;

constexpr GridIndex kUp{0, 1};
constexpr GridIndex kDown{0, -1};
constexpr GridIndex kRight{1, 0};
constexpr GridIndex kLeft{-1, 0};

constexpr std::uint64_t bitOf(int place) {
    return std::uint64_t{1} << (place & 63);
}

}  // namespace

std::optional<Vec2> PathPlanner::nextStep(const TileTable& blocked, GridIndex tileCount, Vec2 from,
                                          Vec2 to) {
    tileCount_ = {std::clamp(tileCount.x, 0, kMaxTilesX), std::clamp(tileCount.y, 0, kMaxTilesY)};
    const GridIndex start = tileOf(from);
    const GridIndex goal = tileOf(to);
    if (!goal.isWithin(tileCount_)) return std::nullopt;

    clearField(blocked);
    if (!spreadWave(goal, start)) return std::nullopt;

    const GridIndex direction = downhillFrom(start);
    const int tilesAway = wholePart(Battlefield::distanceOfVectorsAtSlope(from, to) / kTileWidth);
    return from + lengthOf(direction * stretchLength(start, direction, std::max(tilesAway, 1) + 1));
}

void PathPlanner::clearField(const TileTable& blocked) {
    std::fill_n(field_.begin(), (tileCount_.x + 2) * kColumn, kClosed);
    for (int x = 0; x < tileCount_.x; ++x) {
        std::transform(blocked[x].begin(), blocked[x].begin() + tileCount_.y,
                       field_.begin() + placeOf({x, 0}),
                       [](int isBlocked) { return isBlocked ? kClosed : kUnreached; });
    }
    front_.fill(0);
}

// The start itself may be blocked: the wave has arrived once it has swept a tile beside it.
bool PathPlanner::spreadWave(GridIndex goal, GridIndex start) {
    field_[placeOf(goal)] = 0;
    front_[placeOf(goal) >> 6] = bitOf(placeOf(goal));
    while (sweep()) {
        if (isSwept(start + kLeft) || isSwept(start + kDown) || isSwept(start + kRight) ||
            isSwept(start + kUp)) {
            return true;
        }
    }
    return false;
}

// One pass over the map, column by column from the lower left. The wave runs on ahead of the pass
// but only one tile against it, so the values are not the shortest distances; the paths that both
// devices of a battle expect are made of exactly these. Visiting only the front gives the same
// values as visiting every tile, since a tile has nothing more to give on a second visit.
bool PathPlanner::sweep() {
    bool hasMoved = false;
    const int words = (tileCount_.x + 1) * kColumn / 64 + 1;
    for (int word = 0; word < words; ++word) {
        for (std::uint64_t ahead = front_[word]; ahead != 0;) {
            const int place = word * 64 + std::countr_zero(ahead);
            front_[word] &= ~bitOf(place);
            const auto value = static_cast<std::uint16_t>(field_[place] + 1);
            const auto passOn = [&](int neighbour) {
                if (field_[neighbour] != kUnreached) return;
                field_[neighbour] = value;
                front_[neighbour >> 6] |= bitOf(neighbour);
            };
            passOn(place - kColumn);
            passOn(place - 1);
            passOn(place + kColumn);
            passOn(place + 1);
            ahead = front_[word] & ~(bitOf(place) - 1);
            hasMoved = true;
        }
    }
    return hasMoved;
}

int PathPlanner::valueAt(GridIndex tile) const {
    return tile.isWithin(tileCount_) ? std::min(field_[placeOf(tile)], kUnreached) : kUnreached;
}

bool PathPlanner::isSwept(GridIndex tile) const {
    return valueAt(tile) != kUnreached && !(front_[placeOf(tile) >> 6] & bitOf(placeOf(tile)));
}

// A diagonal is taken only when both tiles beside it are as good, so no corner is cut.
GridIndex PathPlanner::downhillFrom(GridIndex start) const {
    const int up = valueAt(start + kUp);
    const int down = valueAt(start + kDown);
    const int right = valueAt(start + kRight);
    const int left = valueAt(start + kLeft);
    if (up < down && up < left && up < right) return kUp;
    if (down < left && down < right) return kDown;

    const GridIndex across = right < left ? kRight : kLeft;
    const int lowest = std::min(right, left);
    for (const GridIndex along : {kUp, kDown}) {
        if (valueAt(start + along) == lowest && valueAt(start + along + across) == lowest - 1) {
            return along + across;
        }
    }
    return across;
}

int PathPlanner::stretchLength(GridIndex start, GridIndex direction, int longest) const {
    const int first = valueAt(start + direction);
    const int fall = direction.x != 0 && direction.y != 0 ? 2 : 1;
    int length = 1;
    while (length < longest && valueAt(start + direction * (length + 1)) == first - fall * length) {
        ++length;
    }
    return length;
}

}  // namespace sancak
