// The map as a player reads it when he sends an army somewhere: which way round the water, where
// a wall is quicker broken than walked round, and which ground is forbidden.
#pragma once

#include <vector>

#include "autoplay/player/troops.h"

namespace sancak::autoplay {

class Terrain {
public:
    explicit Terrain(const BattleScene& battle);

    GridIndex size() const { return size_; }
    int placeOf(GridIndex tile) const { return tile.x * size_.y + tile.y; }
    GridIndex tileAt(Vec2 point) const;

    // What it costs to enter the tile, counted in map units of plain walking.
    int toll(GridIndex tile) const { return tolls_[placeOf(tile)]; }
    bool isImpassable(GridIndex tile) const;
    // The enemy's wall that stands in the way there, if any.
    Unit* wallAt(GridIndex tile) const { return walls_[placeOf(tile)]; }

    // No water, rock, wall or forbidden ground lies on the straight line.
    bool isOpenBetween(Vec2 from, Vec2 to) const;

private:
    void addToll(Vec2 centre, float radius, int toll, Unit* wall = nullptr);
    void forbid(const GuideArea& area);

    GridIndex size_;
    std::vector<int> tolls_;
    std::vector<Unit*> walls_;
};

// The cheapest ways from everywhere to the nearest of some goals. A goal that cannot be reached
// draws the way as close as one can get.
class Route {
public:
    // Only as much is worked out as `travellers` need.
    Route(const Terrain& terrain, const std::vector<Vec2>& goals, const Troops& travellers);

    struct Leg {
        Vec2 end;
        Unit* wall = nullptr;  // stands in the way within the leg
    };

    // The furthest point of the way that can be walked to in a straight line, up to `length`.
    Leg legFrom(Vec2 point, float length) const;
    int lengthFrom(Vec2 point) const { return lengths_[terrain_.placeOf(terrain_.tileAt(point))]; }

private:
    const Terrain& terrain_;
    std::vector<int> costs_;
    std::vector<int> lengths_;
    std::vector<GridIndex> onward_;
};

}  // namespace sancak::autoplay
