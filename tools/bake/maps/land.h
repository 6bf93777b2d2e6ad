// The lie of the land: waters, woods, rocks, roads and fields, and which tiles they block. Roads
// bridge the water that they cross and tracks ford it; both cut through wood and rock.
#pragma once

#include "bake/maps/patch.h"
#include "bake/maps/plan.h"

namespace sancak::maps {

enum class Cover : char { Open, Water, Fairway, Forest, Rock, Wall };

// Fields lie along their furrows.
constexpr float kFurrowClimb = 0.3f;

// The tiles that a bridge is drawn on, parapets included.
struct Bridge {
    Tile first;
    Tile last;
    bool eastWest = true;
};

struct Way {
    const Line* line = nullptr;
    Path course;
};

class Land {
public:
    explicit Land(const Plan& plan);

    bool isOpen(Tile tile) const { return cover.holds(tile) && cover[tile] == Cover::Open; }
    // Ships would be pushed off blocked tiles, so the deep sea is left free for them, behind a
    // blocked rim that keeps soldiers out.
    bool isBlocked(Tile tile) const { return !isOpen(tile) && cover[tile] != Cover::Fairway; }
    // Whether a round thing stands on the map and on nothing but `wanted`.
    bool fits(Point point, float radius, Cover wanted = Cover::Open) const;
    // The tiles that can be walked to from a point hold 1.
    Grid<char> reachFrom(Point point) const;

    Grid<Cover> cover;
    Patch water, fords, sand, forest, groves, rock, earth, paving, yards, wheat, furrows;
    Patch traffic;  // of roads and tracks, to be kept clear
    std::vector<Way> ways;
    std::vector<Bridge> bridges;

private:
    void layFeatures(const Plan& plan);
    void layWay(const Line& line);
    Path bridged(const Path& course);
    Bridge bridgeAt(Point point) const;
    void addFord(Point near);
    void fellClearings(const Plan& plan);
    void coverTiles(const Plan& plan);
    void openBridges();
    void closeCracks();

    int seed_;
};

}  // namespace sancak::maps
