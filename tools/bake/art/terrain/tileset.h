// The terrain's tilesets and where each tile lies in them. The terrain baker paints them to this
// layout and the map baker picks from them by it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sancak::terrain {

constexpr int kTileWidth = 100;
constexpr int kTileHeight = 60;

// A tile's corners are numbered clockwise from the top left; side n runs from corner n to the next.
constexpr int kCorners = 4;

// Sets that look otherwise on a snow field have a winter sheet in the same layout, so that a
// winter map only names it in place of the summer one.
enum class Season { Summer, Winter };

template <typename Set>
constexpr std::string_view nameIn(const Set& set, Season season) {
    return season == Season::Winter && !set.winterName.empty() ? set.winterName : set.name;
}

enum class Ground { Meadow, Wheat, Furrows, Snow, Earth, Sand, Road, Water, Ford, Rock, Night };

// Where the edge of a ground crosses a side of a tile.
struct Crossing {
    int side = 0;
    int stop = 0;
};

// A ground comes in shades that run into each other from corner to corner, which lets a map vary
// it on any scale without a second layer. Its edge can cross a side at several stops, so that
// banks and roads bend more finely than the grid.
struct GroundSet {
    static constexpr int kColumns = 12;
    static constexpr int kBlends = 14;  // the ways to lift some corners, but not all, by a shade

    std::string_view name;
    int shades = 1;
    int variants = 12;  // of a tile in one shade
    int stops = 0;      // none for a ground without edges
    std::string_view winterName = {};

    constexpr int plainTile(int shade, int variant) const { return shade * variants + variant; }

    // Bit n of `lifted` is set where corner n has the next shade.
    constexpr int blendTile(int shade, int lifted) const {
        return plainTile(shades, 0) + shade * kBlends + lifted - 1;
    }

    // Going clockwise round the tile, one steps onto the ground at `on` and off it at `off`.
    constexpr int edgeTile(Crossing on, Crossing off) const {
        const int sidesBetween = (off.side - on.side + kCorners - 1) % kCorners;
        const int shape = on.side * (kCorners - 1) + sidesBetween;
        return blendTile(shades - 1, 1) + (shape * stops + on.stop) * stops + off.stop;
    }

    constexpr int rows() const {
        const int tiles = blendTile(shades - 1, 1) + kCorners * (kCorners - 1) * stops * stops;
        return (tiles + kColumns - 1) / kColumns;
    }
};

constexpr std::array kGroundSets{
    // Forest floor, grass and steppe.
    GroundSet{.name = "meadow", .shades = 9, .variants = 10, .winterName = "meadow_winter"},
    GroundSet{.name = "wheat", .stops = 2},
    GroundSet{.name = "furrows", .stops = 2},
    GroundSet{.name = "snow", .shades = 3, .variants = 10, .stops = 2},
    GroundSet{.name = "earth", .shades = 3, .variants = 10, .stops = 3},
    GroundSet{.name = "sand", .stops = 2},
    GroundSet{.name = "road", .stops = 3},
    GroundSet{.name = "water", .shades = 3, .variants = 10, .stops = 3},
    GroundSet{.name = "ford", .stops = 2},
    GroundSet{.name = "rock", .stops = 2, .winterName = "rock_winter"},
    GroundSet{.name = "night", .variants = 1},
};

enum class Piece { Peak, Crag, Boulder, Stones, Thicket, Bushes, Bush, Flowers, Scrub, Bridge };

// Things that stand on the ground, each a block of tiles; a set holds its variants side by side.
struct PieceSet {
    std::string_view name;
    int width = 1;
    int height = 1;
    int variants = 1;
    std::string_view winterName = {};

    constexpr int columns() const { return width * variants; }
    constexpr int tile(int variant, int column, int row) const {
        return row * columns() + variant * width + column;
    }
};

constexpr std::array kPieceSets{
    PieceSet{.name = "peak", .width = 4, .height = 5, .variants = 4, .winterName = "peak_winter"},
    PieceSet{.name = "crag", .width = 3, .height = 3, .variants = 4, .winterName = "crag_winter"},
    PieceSet{
        .name = "boulder", .width = 2, .height = 2, .variants = 6, .winterName = "boulder_winter"},
    PieceSet{.name = "stones", .variants = 8, .winterName = "stones_winter"},
    PieceSet{
        .name = "thicket", .width = 3, .height = 3, .variants = 3, .winterName = "thicket_winter"},
    PieceSet{
        .name = "bushes", .width = 2, .height = 2, .variants = 6, .winterName = "bushes_winter"},
    PieceSet{.name = "bush", .variants = 8, .winterName = "bush_winter"},
    PieceSet{.name = "flowers", .variants = 12},
    PieceSet{.name = "scrub", .variants = 12, .winterName = "scrub_winter"},
    // The middle column and row of a bridge repeat as often as the river needs. The first and
    // last rows lie outside it, and hold only what rises above its deck or reaches down to the
    // water.
    PieceSet{.name = "bridge", .width = 3, .height = 5, .variants = 2},
};

constexpr int kEastWestBridge = 0;
constexpr int kNorthSouthBridge = 1;

constexpr const GroundSet& setOf(Ground ground) {
    return kGroundSets[static_cast<std::size_t>(ground)];
}

constexpr const PieceSet& setOf(Piece piece) {
    return kPieceSets[static_cast<std::size_t>(piece)];
}

}  // namespace sancak::terrain
