/*
 * Holds ground as signed depths on a grid of tile corners and reads them back at points between.
 * Paths, which curveThrough can smooth, are measured against the corners by distanceTo and
 * roughened by swell. Adding keeps the larger depth at a corner and avoiding the smaller, so an
 * avoid lasts only until a later add covers the same corner.
 */
#include "bake/maps/patch.h"

#include "bake/art/studio/noise.h"

namespace sancak::maps {

float swell(Point point, float size, int seed) {
    // Turned, so that the noise's own lattice does not line up with the tiles.
    const Point place = fromAbove(point) * (1 / size);
    const art::Vec3 turned(0.8f * place.x + 0.6f * place.y, 0.8f * place.y - 0.6f * place.x, seed);
    return (art::fractalNoise(turned) - 0.5f) * 3.4f;
}

Path curveThrough(const Path& points) {
    constexpr float kStep = 100;
    const int last = static_cast<int>(points.size()) - 1;
    Path curve;
    for (int index = 0; index < last; ++index) {
        // A stretch 250 long gets 1 + 2 = 3 steps, at 0, 1/3 and 2/3. Its end is the start of the
        // next stretch, so only the very last point is added after the loop. `points` must not be
        // empty.
        const int steps = 1 + static_cast<int>(distance(points[index], points[index + 1]) / kStep);
        for (int step = 0; step < steps; ++step) {
            curve.push_back(art::spline(points[std::max(index - 1, 0)], points[index],
                                        points[index + 1], points[std::min(index + 2, last)],
                                        static_cast<float>(step) / steps));
        }
    }
    curve.push_back(points.back());
    return curve;
}

float distanceTo(const Path& path, Point point) {
    float nearest = distance(path.front(), point);
    for (std::size_t index = 1; index < path.size(); ++index) {
        const Point step = fromAbove(path[index] - path[index - 1]);
        const Point offset = fromAbove(point - path[index - 1]);
        // The small addend keeps the division finite where two path points coincide.
        const float share =
            (offset.x * step.x + offset.y * step.y) / (step.x * step.x + step.y * step.y + 1e-3f);
        nearest = std::min(nearest, length(offset - step * art::saturate(share)));
    }
    return nearest;
}

void Patch::add(const Path& path, float reach, float roughness, int seed) {
    const float bay = std::clamp(reach * 1.6f, 420.0f, 900.0f);
    for (const Tile corner : depths.places()) {
        const Point point = cornerOf(corner);
        const float depth = reach - distanceTo(path, point);
        // Swells stay within 1.7 for noise from 0 to 1, so if twice the roughness cannot lift this
        // corner above what it holds, the noise need not be worked out.
        if (depth + 2 * roughness < depths[corner]) continue;
        depths[corner] = std::max(depths[corner], depth + roughness * swell(point, bay, seed));
    }
}

void Patch::addBox(Point from, Point to, float climb) {
    for (const Tile corner : depths.places()) {
        const Point point = cornerOf(corner);
        // With a climb of 0.1, a corner 200 right of the middle counts as 20 lower, so both edges
        // lie 20 higher there.
        const float y = point.y + climb * (point.x - (from.x + to.x) / 2);
        const float depth = std::min({point.x - from.x, to.x - point.x, y - from.y, to.y - y});
        depths[corner] = std::max(depths[corner], depth);
    }
}

void Patch::add(const Patch& other, float margin) {
    for (const Tile corner : depths.places()) {
        depths[corner] = std::max(depths[corner], other.depths[corner] + margin);
    }
}

void Patch::avoid(const Patch& other, float margin) {
    for (const Tile corner : depths.places()) {
        // With a margin of 50, a corner 30 outside the other patch gets at most 30 - 50 = -20,
        // which is outside this one.
        depths[corner] = std::min(depths[corner], -other.depths[corner] - margin);
    }
}

float Patch::depthAt(Point point) const {
    const Tile tile = tileAt(point);
    const Point inside = point - cornerOf(tile);
    const auto along = [&](int down) {
        return art::mix(depths[tile + Tile{0, down}], depths[tile + Tile{1, down}],
                        inside.x / kTileWidth);
    };
    return art::mix(along(0), along(1), inside.y / kTileHeight);
}

}  // namespace sancak::maps
