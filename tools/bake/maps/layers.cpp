// The map's tile layers, bottom first. The game hides the layers that it knows by name when
// details are off, so whatever blocks the way is drawn in the others.
#include <cstdlib>

#include "bake/art/studio/noise.h"
#include "bake/maps/draft.h"
#include "bake/maps/tiling.h"

namespace sancak::maps {
namespace {

using terrain::Ground;
using terrain::Piece;

struct Climate {
    std::string_view name;
    float shade;  // of the meadow
    float bareness;
    Piece tufts;
};

constexpr std::array kClimates{
    Climate{"grass", 3.9f, 0.12f, Piece::Flowers}, Climate{"woodland", 3.0f, 0.1f, Piece::Flowers},
    Climate{"steppe", 5.7f, 0.2f, Piece::Scrub},   Climate{"dry", 7.0f, 0.32f, Piece::Scrub},
    Climate{"snow", 5.0f, 0, Piece::Scrub},
};

constexpr float kSlushOpacity = 0.62f;  // of a track through snow

// Paints from the bottom up: a new layer goes above those already there, so the order of calls in
// `paint` is the order of drawing. It reads the patches and the cover as the earlier steps left
// them, so a change to the land after this would not show.
class Painter {
public:
    explicit Painter(Draft& draft) : draft_(draft), land_(draft.land), seed_(draft.plan.seed()) {
        // Without a climate in the map line it stays grass; if the line names several, the last in
        // the table wins.
        for (const Climate& climate : kClimates) {
            if (draft.plan.first("map")->says(climate.name)) climate_ = climate;
        }
    }

    void paint() {
        drawGround(addLayer("ground"), Ground::Meadow, patchWhere([](Point) { return 1; }),
                   [&](Point point) { return meadowShade(point); });
        drawGround(addLayer("grassDetail1"), Ground::Wheat, land_.wheat);
        drawGround(draft_.layers.back().tiles, Ground::Furrows, land_.furrows);
        if (isWinter()) paintSnow();
        const auto trampling = [&](Point point) {
            return 0.8f + 1.5f * swell(point, 380, seed_ + 19);
        };
        drawGround(addLayer("lando"), Ground::Earth, bareEarth(), trampling);
        if (isWinter()) draft_.layers.back().opacity = kSlushOpacity;
        drawGround(addLayer("buildingTabans"), Ground::Earth, land_.yards, trampling);
        drawGround(addLayer("waterBottom"), Ground::Sand, land_.sand);
        drawGround(addLayer("stoneRoad"), Ground::Road, pavingWithBridgeheads());
        paintTufts();
        drawGround(addLayer("water"), Ground::Water, land_.water, [&](Point point) {
            // Depth 0 starts at -0.2 and depth 230 at 0.8, before the swell adds its share.
            return land_.water.depthAt(point) / 230 - 0.2f + 0.5f * swell(point, 600, seed_ + 11);
        });
        drawGround(addLayer("rough"), Ground::Ford, land_.fords);
        drawGround(draft_.layers.back().tiles, Ground::Rock, patchWhere([&](Point point) {
                       return land_.rock.depthAt(point) + (isWinter() ? -20 : 25);
                   }));
        paintObstacles();
        paintNight();
        paintBlocks();
    }

private:
    bool isWinter() const { return climate_.name == "snow"; }

    // The reference points into `draft_.layers` and may be void once another layer is added, so
    // finish with it first.
    Grid<int>& addLayer(std::string name) {
        const Grid<int> empty(draft_.plan.width, draft_.plan.height);
        return draft_.layers.emplace_back(Layer{std::move(name), empty}).tiles;
    }

    Patch patchWhere(const std::function<float(Point)>& depthAt) const {
        Patch patch(draft_.plan.width, draft_.plan.height);
        for (const Tile corner : patch.depths.places()) {
            patch.depths[corner] = depthAt(cornerOf(corner));
        }
        return patch;
    }

    // Positive on the slopes of the rolling ground that face the sun.
    float sunOn(Point point) const {
        // Takes the noise as height and measures its rise over 260 to the right and 160 down.
        // Ground that climbs that way faces the top left and gives a positive result; level ground
        // gives 0.
        const Point step{130, 80};
        return swell(point + step, 1300, seed_ + 12) - swell(point - step, 1300, seed_ + 12);
    }

    // Grass is lusher by the water, darker under trees and worn thin near roads and rocks.
    float meadowShade(Point point) const {
        // Runs from 0 at `within` outside the patch to 1 at `inside` within it, so a forest
        // darkens the grass in full from 120 deep.
        const auto near = [&](const Patch& patch, float within, float inside = 0) {
            return art::smoothStep(-within, inside, patch.depthAt(point));
        };
        const float open = climate_.shade + 1.15f * swell(point, 1900, seed_ + 13) +
                           1.25f * sunOn(point) + 0.55f * swell(point, 170, seed_ + 14) +
                           0.6f * near(land_.traffic, 330) + 0.8f * near(land_.rock, 400);
        return open - 0.25f * climate_.shade * near(land_.water, 650) -
               3.4f * near(land_.forest, 380, 120) - 0.9f * near(land_.groves, 200, 100);
    }

    Patch bareEarth() const {
        Patch earth = patchWhere([&](Point point) {
            // Bare where the swell passes 1.15 less the bareness: 1.03 on grass, 0.83 in the dry.
            return 260 * (swell(point, 620, seed_ + 15) - 1.15f + climate_.bareness);
        });
        for (const Patch* other : {&land_.forest, &land_.wheat, &land_.furrows, &land_.water}) {
            earth.avoid(*other, 200);
        }
        // Snow has no bare patches, so just the land's own earth shows. Elsewhere that earth is
        // added after the cuts, so it isn't held 200 off woods, fields and water.
        if (climate_.bareness == 0) return land_.earth;
        earth.add(land_.earth, 0);
        return earth;
    }

    // A road widens to the breadth of the bridge that it comes to.
    Patch pavingWithBridgeheads() const {
        Patch paving = land_.paving;
        for (const Bridge& bridge : land_.bridges) {
            const Point first = centreOf(bridge.first), last = centreOf(bridge.last);
            // Half the bridge's breadth leads from the first tile to the middle of one end, and
            // back from the last tile to the middle of the other. A disc of that radius is paved
            // round both.
            const Point across =
                bridge.eastWest ? Point{0, last.y - first.y} : Point{last.x - first.x, 0};
            const Point half = across * 0.5f;
            for (const Point head : {first + half, last - half}) {
                paving.add(patchWhere([&](Point point) {
                               return distance(half, {}) - distance(point, head);
                           }),
                           0);
            }
        }
        return paving;
    }

    void paintSnow() {
        Patch snow =
            patchWhere([&](Point point) { return 520 + 200 * swell(point, 900, seed_ + 16); });
        snow.avoid(land_.forest, -70);
        drawGround(addLayer("snow"), Ground::Snow, snow,
                   [&](Point point) { return 1.1f + 1.6f * sunOn(point); });
    }

    void paintTufts() {
        Grid<int>& layer = addLayer("grassDetail2");
        const int variants = setOf(climate_.tufts).variants;
        for (const Tile tile : layer.places()) {
            const Point centre = centreOf(tile);
            const auto isOn = [&](const Patch* patch) { return patch->depthAt(centre) > -60; };
            // Between 4.5 and 34.5 tiles in a hundred may get a tuft, the larger share where the
            // swell is high.
            const float share =
                0.045f + 0.3f * art::smoothStep(0.2f, 0.9f, swell(centre, 600, seed_ + 17));
            if (art::chance(tile.x, tile.y, seed_) > share || !land_.isOpen(tile) ||
                std::ranges::any_of(std::array{&land_.earth, &land_.yards, &land_.paving,
                                               &land_.sand, &land_.wheat, &land_.furrows},
                                    isOn)) {
                continue;
            }
            // Flowers of one colour keep together.
            const int sort = static_cast<int>(4 + 2 * swell(centre, 1500, seed_ + 18)) % 4;
            // Variants come in rows of four, with one column to each sort: with 8 variants, sort 1
            // and a draw of 0.7 give 1 + 4 * 1 = 5. The draw swaps x and y because the tiles that
            // get here had a low first draw, which would favour the early variants.
            const int variant =
                sort + 4 * static_cast<int>(art::chance(tile.y, tile.x) * variants / 4);
            layer[tile] = firstTileOf(climate_.tufts) + variant;
        }
    }

    // Large pieces go on top; smaller ones beneath fill the gaps that they leave.
    void paintObstacles() {
        Grid<int> under(draft_.plan.width, draft_.plan.height);
        Grid<int> over = under;
        for (const Bridge& bridge : land_.bridges) paintBridge(under, bridge);
        // The upper layer has to be scattered first: it fills `hidden_`, and the pieces beneath
        // are then centred just where that still shows bare ground.
        for (const Piece piece : {Piece::Peak, Piece::Crag, Piece::Boulder})
            scatter(over, piece, Cover::Rock);
        for (const Piece piece : {Piece::Thicket, Piece::Bushes})
            scatter(over, piece, Cover::Forest);
        for (const Piece piece : {Piece::Crag, Piece::Boulder, Piece::Stones})
            scatter(under, piece, Cover::Rock);
        for (const Piece piece : {Piece::Bushes, Piece::Bush}) scatter(under, piece, Cover::Forest);
        addLayer("undergrowth") = under;
        addLayer("obstacles") = over;
    }

    // Puts the piece wherever it has room on that cover and hides some that is still bare. The
    // corners of a large piece are all but clear, so they may hang over.
    void scatter(Grid<int>& layer, Piece piece, Cover cover) {
        const terrain::PieceSet& set = setOf(piece);
        const std::vector<Tile> parts = Grid<char>(set.width, set.height).places();
        const auto isCorner = [&](Tile part) {
            return set.width > 2 && part.x % (set.width - 1) == 0 && part.y % (set.height - 1) == 0;
        };
        // Roughly row by row, which packs them closer than chance would.
        const auto turn = [&](Tile tile) {
            // Five columns to the right weigh as much as one row down, and chance puts a tile back
            // by up to 2.5 rows.
            return tile.y + 0.2f * tile.x + 2.5f * art::chance(tile.x, tile.y, seed_ + set.width);
        };
        std::vector<Tile> middles = layer.places();
        std::erase_if(middles, [&](Tile tile) { return land_.cover[tile] != cover; });
        std::ranges::stable_sort(middles, {}, turn);

        for (const Tile middle : middles) {
            const Tile origin = middle + Tile{-set.width / 2, -set.height / 2};
            // A corner may lie over other cover but not over another piece in the same layer.
            // Beyond the map the grid answers with its rim, so a piece may stick out over the
            // edge.
            const auto fits = [&](Tile part) {
                return layer[origin + part] == 0 &&
                       (isCorner(part) || land_.cover[origin + part] == cover);
            };
            if (hidden_[middle] != 0 || !std::ranges::all_of(parts, fits)) continue;
            const int variant = static_cast<int>(art::chance(middle.y, middle.x) * set.variants);
            for (const Tile part : parts) {
                // Skips the parts off the map, which would otherwise overwrite the rim.
                if (!layer.holds(origin + part)) continue;
                layer[origin + part] = firstTileOf(piece) + set.tile(variant, part.x, part.y);
                // A piece three or more wide doesn't count as hiding its corners or its top row,
                // so a smaller one may still go beneath them.
                if (!isCorner(part) && (set.width < 3 || part.y > 0)) hidden_[origin + part] = 1;
            }
        }
    }

    static void paintBridge(Grid<int>& layer, const Bridge& bridge) {
        const int variant = bridge.eastWest ? terrain::kEastWestBridge : terrain::kNorthSouthBridge;
        // Which part of the picture a tile shows, counted from the middle one, which repeats.
        const auto fromMiddle = [](int at, int first, int last) {
            return at - std::clamp(at, first + 1, last - 1);
        };
        const terrain::PieceSet& set = setOf(Piece::Bridge);
        // One row above and one below the bridge's own tiles are drawn as well; fromMiddle counts
        // them as -2 and 2.
        for (int y = bridge.first.y - 1; y <= bridge.last.y + 1; ++y) {
            for (int x = bridge.first.x; x <= bridge.last.x; ++x) {
                const int column = set.width / 2 + fromMiddle(x, bridge.first.x, bridge.last.x);
                const int row = set.height / 2 + fromMiddle(y, bridge.first.y, bridge.last.y);
                layer[{x, y}] = firstTileOf(Piece::Bridge) + set.tile(variant, column, row);
            }
        }
    }

    void paintNight() {
        constexpr float kDay = 255, kNight = 160;
        const auto light = draft_.rules.find("buildingBrightness");
        if (light == draft_.rules.end()) return;
        drawGround(addLayer("darkness"), Ground::Night, patchWhere([](Point) { return 1; }));
        // Brightness 255 gives opacity 0 and 160 or less gives 1; 200 gives 55 / 95, or about
        // 0.58. Text that isn't a number reads as 0 and so as full night.
        const float brightness = std::strtof(light->second.c_str(), nullptr);
        draft_.layers.back().opacity = art::saturate((kDay - brightness) / (kDay - kNight));
    }

    // A wall blocks its own tile, for as long as it stands.
    void paintBlocks() {
        Grid<int>& layer = addLayer("block");
        for (const Tile tile : layer.places()) {
            // Parapets are marked as well, since openBridges covers them as water; fairway is left
            // unmarked.
            if (land_.isBlocked(tile) && land_.cover[tile] != Cover::Wall) {
                layer[tile] = firstTileOf(Ground::Night);
            }
        }
    }

    Draft& draft_;
    const Land& land_;
    int seed_;
    Climate climate_ = kClimates.front();
    Grid<char> hidden_{draft_.plan.width, draft_.plan.height};  // under a piece
};

}  // namespace

void paintLayers(Draft& draft) {
    Painter(draft).paint();
}

}  // namespace sancak::maps
