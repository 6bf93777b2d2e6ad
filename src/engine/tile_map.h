// A map made in the Tiled editor: a node, anchored at its corner, whose children are its tile
// layers at z 0, 1, 2, ..., and which carries the file's objects.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace sancak {

// Places, sizes and offsets in a map count as this at most, either way, however large they are
// written, and a battle holds the numbers of keys to it too: far beyond any map, and small enough
// that no product of keys overflows a float.
inline constexpr int kLargestMapNumber = 1'000'000;

// The number that a map's text begins with. One written too large for a double is the largest of
// its sign; none at all, or one written as infinity or not a number, is 0.
double mapNumber(const char* text);

struct MapObject {
    bool has(std::string_view key) const { return properties.contains(key); }
    // Empty for a missing key.
    std::string text(std::string_view key) const;
    // The number that the text begins with, held within a float; 0 when there is none or it is
    // written as infinity or not a number.
    float number(std::string_view key) const;
    // Likewise, cut to a whole number and held within an int.
    int integer(std::string_view key) const;

    std::string name;
    // The lower-left corner, with y pointing up. Nothing when the file gives no position.
    std::optional<Vec2> position;
    Size size;
    std::map<std::string, std::string, std::less<>> properties;
};

class TileFinder;
class TileMap;
struct Tileset;

// Columns count from the left and rows from the top, as in the file.
class TileLayer : public Node {
public:
    TileLayer(const TileMap& map, std::string name, std::vector<std::uint32_t> cells);

    const std::string& name() const { return name_; }

    // Places outside the map hold no tile and cannot be changed.
    bool hasTile(int column, int row) const;
    // The tile's lower-left corner on the map.
    Vec2 tilePosition(int column, int row) const;
    void removeTile(int column, int row);
    // The colour's alpha is the tile's opacity.
    void setTileColour(int column, int row, Colour colour);

protected:
    void draw(Painter& painter, const Transform& place) override;
    void preload() const override;

private:
    std::optional<std::size_t> cellAt(int column, int row) const;
    Colour colourOf(std::size_t cell) const;
    bool covers(TileFinder& finder, std::size_t cell) const;

    const TileMap& map_;
    std::string name_;
    // Tile numbers with their flip flags; 0 is no tile.
    std::vector<std::uint32_t> cells_;
    // Empty until a tile is coloured.
    std::vector<Colour> colours_;
};

class TileMap : public Node {
public:
    // Null, with one line in the log, for a missing, broken or unsupported file.
    static std::unique_ptr<TileMap> load(std::string_view file);
    // The same for a map's text; `file` tells where its tilesets are looked for.
    static std::unique_ptr<TileMap> parse(std::string_view text, std::string_view file);

    TileMap(int columns, int rows, Size tileSize);
    ~TileMap() override;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size tileSize() const { return tileSize_; }

    // Null when the map has none of that name.
    TileLayer* layer(std::string_view name) const;
    // In the order of the file; empty when the map has no such group.
    const std::vector<MapObject>& objects(std::string_view group) const;

private:
    friend class TileLayer;
    friend class TmxReader;

    int columns_;
    int rows_;
    Size tileSize_;
    std::vector<Tileset> tilesets_;
    std::vector<TileLayer*> layers_;
    std::map<std::string, std::vector<MapObject>, std::less<>> groups_;
};

}  // namespace sancak
