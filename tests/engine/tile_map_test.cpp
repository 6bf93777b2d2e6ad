/*
 * Parses small maps written as text and checks the tiles, objects and log lines that come of them,
 * then draws some to check single pixels. The helpers nest: csvLayer builds on layerOf, whose
 * layer goes into mapOf together with a tileset. The path given to the parser matters, since the
 * names of tilesets and pictures are resolved from the map's own folder.
 */
#include "engine/tile_map.h"

#include "engine/log.h"
#include "engine/stage.h"

namespace sancak {
namespace {

using TileMaps = Stage;

// The picture is named from the maps folder, so it is tiles.png at the top of the assets, both for
// a map there and for the tileset file written to maps/tiles.tsx.
constexpr const char* kTileset =
    R"(<tileset firstgid="1" tilewidth="100" tileheight="60"><image source="../tiles.png"/></tileset>)";

// By default two by two cells of 100 by 60, a map 200 wide and 120 high. The positions expected
// below follow from this.
std::string mapOf(const std::string& parts, const std::string& size = R"(width="2" height="2")") {
    return "<map " + size + R"( tilewidth="100" tileheight="60">)" + parts + "</map>";
}

std::string layerOf(const std::string& encoding, const std::string& data) {
    return R"(<layer name="ground"><data )" + encoding + ">" + data + "</data></layer>";
}

std::string csvLayer(const std::string& data) {
    return layerOf(R"(encoding="csv")", data);
}

TEST_F(TileMaps, EveryEncodingGivesTheSameTiles) {
    for (const std::string& layer :
         {csvLayer("\n1,0,\n0,1\n"),
          layerOf(R"(encoding="base64")", "\n AQAAAAAAAAAAAAAAAQAAAA==\n"),
          layerOf(R"(encoding="base64" compression="zlib")", "eJxjZEAARiAGAAAkAAM="),
          layerOf(R"(encoding="base64" compression="gzip")",
                  "H4sIAAAAAAACA2NkQABGIAYAob1v+hAAAAA=")}) {
        const auto map = TileMap::parse(mapOf(kTileset + layer), "maps/a.tmx");
        ASSERT_TRUE(map) << layer;
        const TileLayer& ground = *map->layer("ground");
        EXPECT_TRUE(ground.hasTile(0, 0) && ground.hasTile(1, 1));
        // A column beyond the map has no tile. Asking for one is allowed and answers false.
        EXPECT_FALSE(ground.hasTile(1, 0) || ground.hasTile(0, 1) || ground.hasTile(2, 1));
        // Rows count from the top but y points up: the map is 120 high, so the top row begins at
        // 60.
        EXPECT_EQ(ground.tilePosition(0, 0), (Vec2{0, 60}));
    }
}

TEST_F(TileMaps, ObjectsPointUpAndTheirNumbersAreAlwaysUsable) {
    const auto map = TileMap::parse(mapOf(R"(<objectgroup name="objects">
        <object name="gate" x="10" y="20" width="5" height="30"><properties>
            <property name="rate" value="2.5 a second"/><property name="huge" value="1e30"/>
            <property name="odd" value="nan"/></properties></object>
        <object name="nowhere"/></objectgroup>)"),
                                    "a.tmx");
    const auto& objects = map->objects("objects");
    ASSERT_EQ(objects.size(), 2u);
    // The file measures y downwards to the object's top. Its lower edge is at 120 - 20 - 30 = 70.
    EXPECT_EQ(objects[0].position, (Vec2{10, 70}));
    // The number at the start of a text is used and the words after it are ignored. A value too
    // large for an int stops at INT_MAX, and one that is no number counts as 0.
    EXPECT_EQ(objects[0].number("rate"), 2.5f);
    EXPECT_EQ(objects[0].integer("huge"), INT_MAX);
    EXPECT_EQ(objects[0].number("odd"), 0);
    // Without x and y an object has no position at all, which differs from lying at the corner.
    EXPECT_FALSE(objects[1].position);
}

TEST_F(TileMaps, ABrokenFileGivesNothingAndOneLogLine) {
    for (const std::string& text :
         {std::string("<map"), mapOf("", R"(width="99999" height="99999")"),
          mapOf("", R"(width="2" height="2" orientation="isometric")"), mapOf(csvLayer("1,2,3")),
          mapOf(csvLayer("1,2,x,4")), mapOf(R"(<tileset firstgid="1" source="../../x.tsx"/>)"),
          mapOf(layerOf(R"(encoding="base64" compression="zlib")", "eJxjZGBg")),
          mapOf(layerOf(R"(encoding="base64" compression="zstd")", "AQAAAAAAAAAAAAAAAQAAAA=="))}) {
        // A fresh capture for each text, so that the one line allowed is its own.
        const LogCapture log;
        EXPECT_FALSE(TileMap::parse(text, "maps/a.tmx")) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
}

TEST_F(TileMaps, TilesAreFlippedColouredAndRemoved) {
    paintFile("tiles.png", 100, 60, kWhite, kRed);
    assets.write("maps/tiles.tsx", kTileset);
    const std::string external = R"(<tileset firstgid="1" source="tiles.tsx"/>)";
    // 2147483649 is 1 with the highest bit set, which in the Tiled format mirrors the tile from
    // left to right. It stands in the lower left cell, so red is seen there on the left.
    auto* map =
        scene->add(TileMap::parse(mapOf(external + csvLayer("1,1,2147483649,1")), "maps/a.tmx"));
    map->layer("ground")->setTileColour(1, 0, kBlue);
    map->layer("ground")->removeTile(1, 1);
    EXPECT_EQ(pixel(20, 90), kWhite);
    EXPECT_EQ(pixel(20, 30), kRed);
    EXPECT_EQ(pixel(120, 90), kBlue);
    EXPECT_EQ(pixel(120, 30), kBlack);
}

TEST_F(TileMaps, NoSeamOpensAndNoNeighbourBleedsInAtAnyZoom) {
    // The green tile and the red one touch in the picture, so sampling even slightly past the edge
    // of tile 1 would bring in red.
    paintFile("tiles.png", 200, 60, kGreen, kRed);
    std::string cells;
    // The list ends in a comma after its 900th number, which must not count as one cell more.
    for (int i = 0; i < 30 * 30; ++i) cells += "1,";
    auto* map = scene->add(TileMap::parse(
        mapOf(kTileset + csvLayer(cells), R"(width="30" height="30")"), "maps/a.tmx"));
    // The broken offset puts tile edges between pixels, where seams would open. Even at zoom 0.13
    // the map is 390 by 234, so it still covers the whole 200 by 200 view.
    map->setPosition({-10.37f, -3.81f});
    for (const float zoom : {0.13f, 0.3556f, 0.64f, 1.44f}) {
        map->setScale(zoom);
        const Bitmap& picture = game.picture();
        for (int i = 0; i < kSide * kSide; ++i) {
            ASSERT_EQ(picture.at(i % kSide, i / kSide), kGreen)
                << "zoom " << zoom << ", pixel " << i;
        }
    }
}

}  // namespace
}  // namespace sancak
