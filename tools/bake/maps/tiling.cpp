/*
 * Turns a patch, held as depths at the corners of tiles, into tile numbers in a layer. A corner
 * with a depth above zero is inside. drawGround closes lone diagonals, grades the corners into
 * shades, and then gives each tile that has a corner inside either a filled tile or an edge tile.
 * The numbers form one run through all ground sets and then all piece sets, and the tilesets in
 * the map file take their first numbers from the same firstTileOf.
 */
#include "bake/maps/tiling.h"

#include "bake/art/studio/noise.h"

namespace sancak::maps {
namespace {

using namespace terrain;

// No tile shows two opposite corners alone, so such corners are joined.
void joinDiagonals(Grid<float>& depths) {
    // Filling a corner can leave a new diagonal in a neighbouring tile, so passes repeat until one
    // changes nothing. Corners are only ever added, so this ends.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (const Tile tile : depths.places()) {
            const auto isIn = [&](int corner) { return depths[tile + kCornerSteps[corner]] > 0; };
            if (isIn(0) != isIn(2) || isIn(1) != isIn(3) || isIn(0) == isIn(1)) continue;
            // A depth of 1 is barely inside, so the outline passes close to the added corner:
            // between 1 and -9 it crosses a tenth of the way along.
            depths[tile + kCornerSteps[isIn(0) ? 1 : 0]] = 1;
            joinedAny = true;
        }
    }
}

// Edges come in the first shade only, and one tile spans two shades at most.
Grid<int> shadesOf(const GroundSet& set, const Grid<float>& depths, const Shading& shading) {
    Grid<int> shades(depths.width(), depths.height());
    if (!shading) return shades;
    const std::vector<Tile> corners = shades.places();
    for (const Tile corner : corners) {
        // A corner beside the outline stays at shade 0, whatever the shading asks for.
        const bool inside = depths[corner] > 0 && std::ranges::all_of(kNeighbours, [&](Tile step) {
                                return depths[corner + step] > 0;
                            });
        const int wanted = static_cast<int>(std::lround(shading(cornerOf(corner))));
        shades[corner] = inside ? std::clamp(wanted, 0, set.shades - 1) : 0;
    }
    // Lowers each corner to at most one above its neighbours. Against the scan a drop travels one
    // corner a pass: with four shades, 3 3 3 0 becomes 3 3 1 0 and then 3 2 1 0. Hence one pass
    // fewer than there are shades is enough.
    for (int pass = 1; pass < set.shades; ++pass) {
        for (const Tile corner : corners) {
            for (const Tile step : kNeighbours) {
                shades[corner] = std::min(shades[corner], shades[corner + step] + 1);
            }
        }
    }
    return shades;
}

int filledTile(const GroundSet& set, const Grid<int>& shades, Tile tile) {
    int lowest = set.shades;
    for (const Tile step : kCornerSteps) lowest = std::min(lowest, shades[tile + step]);
    int lifted = 0;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Bit n marks corner n as lighter or darker by a step than the lowest: shades 1, 2, 2, 1
        // give lowest 1 and lifted 2 + 4 = 6.
        if (shades[tile + kCornerSteps[corner]] > lowest) lifted |= 1 << corner;
    }
    if (lifted != 0) return set.blendTile(lowest, lifted);
    return set.plainTile(lowest, static_cast<int>(art::chance(tile.x, tile.y) * set.variants));
}

// Walks round the tile's sides. It needs corners both in and out, and no lone diagonal, so that
// the outline leaves through one side and comes back through one other.
int edgeTile(const GroundSet& set, const Grid<float>& depths, Tile tile) {
    Crossing on, off;
    for (int side = 0; side < kCorners; ++side) {
        const float from = depths[tile + kCornerSteps[side]];
        const float to = depths[tile + kCornerSteps[(side + 1) % kCorners]];
        if ((from > 0) == (to > 0)) continue;
        // Counted from the inside, so that both tiles along a side round alike.
        const float share = std::max(from, to) / std::abs(to - from);
        // Depths 30 and -10 with four stops give a share of 0.75 and stop 3. An outer depth of
        // exactly 0 gives a share of 1, which the minimum brings back to the last stop.
        const int stop = std::min(static_cast<int>(share * set.stops), set.stops - 1);
        if (from > 0) {
            off = {side, stop};
        } else {
            // Here the inside corner ends the side, so the stop is mirrored to count in the
            // walking direction, as it does for off.
            on = {side, set.stops - 1 - stop};
        }
    }
    return set.edgeTile(on, off);
}

int tilesBefore(std::size_t grounds, std::size_t pieces) {
    int tiles = 0;
    for (std::size_t index = 0; index < grounds; ++index) {
        tiles += kGroundSets[index].rows() * GroundSet::kColumns;
    }
    for (std::size_t index = 0; index < pieces; ++index) {
        tiles += kPieceSets[index].columns() * kPieceSets[index].height;
    }
    return tiles;
}

}  // namespace

void drawGround(Grid<int>& layer, Ground ground, const Patch& patch, const Shading& shading) {
    const GroundSet& set = setOf(ground);
    Grid<float> depths = patch.depths;
    joinDiagonals(depths);
    const Grid<int> shades = shadesOf(set, depths, shading);

    const int first = firstTileOf(ground);
    for (const Tile tile : layer.places()) {
        const auto inside =
            std::ranges::count_if(kCornerSteps, [&](Tile step) { return depths[tile + step] > 0; });
        // Leaves the cell as it was, so a ground drawn earlier still shows there.
        if (inside == 0) continue;
        layer[tile] = first + (inside == kCorners ? filledTile(set, shades, tile)
                                                  : edgeTile(set, depths, tile));
    }
}

int firstTileOf(Ground ground) {
    // Numbering starts at 1 because 0 means an empty cell in a Tiled map.
    return 1 + tilesBefore(static_cast<std::size_t>(ground), 0);
}

int firstTileOf(Piece piece) {
    return 1 + tilesBefore(kGroundSets.size(), static_cast<std::size_t>(piece));
}

}  // namespace sancak::maps
