/*
 * Paints the sheet of one ground in one season: plain tiles for each shade, blends from a shade to
 * the next, and edges for pairs of crossings on different sides. paintTile walks a tile's pixels,
 * lets a callback set the shade or the depth of the spot, and has paint colour it. The set decides
 * where a tile goes, so its numbering and the loops here must agree.
 */
#include <functional>

#include "bake/art/terrain/grounds.h"
#include "bake/art/terrain/sheets.h"

namespace sancak::terrain {
namespace {

using namespace art;

// Clockwise from the top left. Side n runs from corner n to the next, so side 0 is the top and
// side 3 the left; Edge and the blend masks rely on this order.
constexpr std::array<Vec2, kCorners> kCornerPoints{
    {{0, 0}, {kTileWidth, 0}, {kTileWidth, kTileHeight}, {0, kTileHeight}}};

float blend(const std::array<float, kCorners>& corners, Vec2 point) {
    const float x = point.x / kTileWidth;
    return mix(mix(corners[0], corners[1], x), mix(corners[3], corners[2], x),
               point.y / kTileHeight);
}

// The edge of a ground as it cuts through one tile.
class Edge {
public:
    Edge(Crossing on, Crossing off, int stops) : on_(on), off_(off), stops_(stops) {
        const Vec2 along = pointOf(off) - pointOf(on);
        // Going from `on` to `off`, the ground lies on the left as seen on screen: a cut straight
        // down has it to the right of the picture, at {1, 0}. The crossings must not coincide, or
        // the length is 0.
        inwards_ = Vec2{along.y, -along.x} * (1 / length(along));
    }

    Vec2 inwards() const { return inwards_; }

    // The distance from a straight cut, bent so that on each side of the tile it depends on that
    // side alone, and so agrees with the neighbouring tile.
    float depthAt(Vec2 point) const {
        // What must be added to the straight cut to get the depth wanted on that side.
        const auto error = [&](int side, Vec2 at) { return onSide(side, at) - fromCut(at); };
        std::array<float, kCorners> atCorners{};
        for (int side = 0; side < kCorners; ++side) {
            atCorners[side] = error(side, kCornerPoints[side]);
        }
        const float upright =
            mix(error(0, {point.x, 0}), error(2, {point.x, kTileHeight}), point.y / kTileHeight);
        const float across =
            mix(error(3, {0, point.y}), error(1, {kTileWidth, point.y}), point.x / kTileWidth);
        // Both blends contain the corners' errors, so these are taken off once. On the top side,
        // `across` and the corners cancel, and what remains is exactly onSide(0).
        return std::clamp(fromCut(point) + upright + across - blend(atCorners, point), -1.0f, 1.0f);
    }

private:
    static constexpr float kFringe = 30;  // pixels from the edge to where nothing is left of it

    Vec2 pointOf(Crossing crossing) const {
        // Keeps crossings off the corners: two stops lie at 0.3 and 0.7 of the side. They are
        // symmetrical because the neighbouring tile walks the shared side the other way.
        const float share = mix(0.1f, 0.9f, (crossing.stop + 0.5f) / stops_);
        return mix(kCornerPoints[crossing.side], kCornerPoints[(crossing.side + 1) % kCorners],
                   share);
    }

    float fromCut(Vec2 point) const {
        const Vec2 offset = point - pointOf(on_);
        return std::clamp((offset.x * inwards_.x + offset.y * inwards_.y) / kFringe, -1.0f, 1.0f);
    }

    float onSide(int side, Vec2 point) const {
        const auto stepsTo = [&](int other) { return (other - on_.side + kCorners) % kCorners; };
        // A side that is not cut is wholly in or out. With `on` at side 3 and `off` at side 1, the
        // top is one step on and lies inside; the bottom, three steps on, lies outside.
        if (side != on_.side && side != off_.side)
            return stepsTo(side) < stepsTo(off_.side) ? 1 : -1;

        const Vec2 start = kCornerPoints[side];
        const float crossing = length(pointOf(side == on_.side ? on_ : off_) - start);
        const float beyond = length(point - start) - crossing;
        const float room =
            beyond < 0 ? crossing : length(kCornerPoints[(side + 1) % kCorners] - start) - crossing;
        // Full depth is reached after 39 pixels, or at the corner if that is nearer, so that the
        // sides agree where they meet. With the crossing 20 pixels from the corner, a spot 10
        // pixels before it gets -0.5.
        const float depth = std::clamp(beyond / std::min(room, kFringe * 1.3f), -1.0f, 1.0f);
        return side == on_.side ? depth : -depth;
    }

    Crossing on_;
    Crossing off_;
    int stops_;
    Vec2 inwards_;
};

void paintTile(Image& sheet, Ground ground, Season season, int tile,
               const std::function<void(GroundSpot&)>& describe) {
    const int left = tile % GroundSet::kColumns * kTileWidth;
    const int top = tile / GroundSet::kColumns * kTileHeight;
    for (int y = 0; y < kTileHeight; ++y) {
        for (int x = 0; x < kTileWidth; ++x) {
            // Sampled at the middle of the pixel.
            GroundSpot spot{.grain = {.point = {x + 0.5f, y + 0.5f}, .tile = tile}};
            describe(spot);
            const auto [colour, opacity] = paint(ground, season, spot);
            // The sheet holds colours already multiplied by their opacity, while paint returns
            // them plain.
            sheet.set(left + x, top + y, colour * opacity, opacity);
        }
    }
}

void paintShade(Image& sheet, Ground ground, Season season, int shade) {
    const GroundSet& set = setOf(ground);
    for (int variant = 0; variant < set.variants; ++variant) {
        paintTile(sheet, ground, season, set.plainTile(shade, variant),
                  [&](GroundSpot& spot) { spot.shade = shade; });
    }
    // The last shade has no next one to blend into.
    if (shade + 1 == set.shades) return;
    for (int lifted = 1; lifted <= GroundSet::kBlends; ++lifted) {
        std::array<float, kCorners> corners{};
        for (int corner = 0; corner < kCorners; ++corner) {
            // Bit n of `lifted` raises corner n by one shade. For shade 1, a mask of 5 gives {2,
            // 1, 2, 1}; a mask of 0 would be the plain tile, so the loop starts at 1.
            corners[corner] = shade + (lifted >> corner & 1);
        }
        paintTile(sheet, ground, season, set.blendTile(shade, lifted),
                  [&](GroundSpot& spot) { spot.shade = blend(corners, spot.grain.point); });
    }
}

void paintEdges(Image& sheet, Ground ground, Season season) {
    const GroundSet& set = setOf(ground);
    for (int first = 0; first < kCorners * set.stops; ++first) {
        for (int second = 0; second < kCorners * set.stops; ++second) {
            // Side and stop share one number: with two stops, 5 is side 2, stop 1.
            const Crossing on{first / set.stops, first % set.stops};
            const Crossing off{second / set.stops, second % set.stops};
            // Both orders of a pair are painted, since swapping the crossings puts the ground on
            // the other side of the cut.
            if (on.side == off.side) continue;
            const Edge edge(on, off, set.stops);
            paintTile(sheet, ground, season, set.edgeTile(on, off), [&](GroundSpot& spot) {
                spot.depth = edge.depthAt(spot.grain.point);
                spot.inwards = edge.inwards();
            });
        }
    }
}

}  // namespace

Image sheetOf(Ground ground, Season season) {
    const GroundSet& set = setOf(ground);
    Image sheet(GroundSet::kColumns * kTileWidth, set.rows() * kTileHeight);
    for (int shade = 0; shade < set.shades; ++shade) paintShade(sheet, ground, season, shade);
    paintEdges(sheet, ground, season);
    return sheet;
}

}  // namespace sancak::terrain
