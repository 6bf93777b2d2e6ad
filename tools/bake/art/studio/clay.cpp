/*
 * Models solid forms from soft lumps and turns them into a mesh. add and scoop only record
 * strokes; distanceTo replays them in order to tell how far a point lies from the surface, and
 * everything else asks it. mesh probes that distance on a lattice, finds the edges whose ends lie
 * on different sides of the surface and joins the cells round them with facets. settle then draws
 * each cell's vertex from the middle of the cell onto the surface and gives it a normal.
 */
#include "bake/art/studio/clay.h"

#include <unordered_map>

namespace sancak::art {
namespace {

using Index = std::array<int, 3>;

float distanceToLump(const Lump& lump, Vec3 point) {
    const Vec3 run = lump.to - lump.from;
    // The small term keeps a lump whose ends coincide from dividing by zero; its share is then 0.
    const float share = saturate(dot(point - lump.from, run) / (dot(run, run) + 1e-12f));
    const Vec3 radii = lump.radii * mix(1.0f, lump.taper, share);
    const Vec3 inverse{1 / radii.x, 1 / radii.y, 1 / radii.z};
    // Measured in radii, so the surface lies at length 1. The tiny lift avoids 0 / 0 at the very
    // middle.
    const Vec3 offset = (point - lump.from - run * share) * inverse + Vec3{0, 0, 1e-6f};
    const float size = length(offset);
    // Close to the true distance near an ellipsoid, and exact for a ball: 3 from the middle of one
    // of radius 2 gives 1.5 * 0.5 / 0.75 = 1.
    return size * (size - 1) / length(offset * inverse);
}

// The plain minimum once `a` and `b` differ by `blend` or more. Where they are equal it dips by a
// quarter of `blend`, which fills the seam between two lumps. `blend` must be above 0.
float smoothMinimum(float a, float b, float blend) {
    const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

Index stepped(Index index, int axis, int by) {
    index[axis % 3] += by;
    return index;
}

// The points at which the clay is probed.
struct Lattice {
    Vec3 low;
    float cell;
    Index size;

    int count() const { return size[0] * size[1] * size[2]; }
    int number(Index index) const { return (index[2] * size[1] + index[1]) * size[0] + index[0]; }
    Index index(int number) const {
        return {number % size[0], number / size[0] % size[1], number / (size[0] * size[1])};
    }
    Vec3 point(Index index) const {
        return low + Vec3(static_cast<float>(index[0]), static_cast<float>(index[1]),
                          static_cast<float>(index[2])) *
                         cell;
    }
};

Lattice latticeRound(const std::vector<Vec3>& corners, float cell) {
    Vec3 low = corners.front(), high = low;
    for (const Vec3 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
    }
    // The two spare cells on each side keep the outermost points outside the clay. A span of 1
    // with cells of 0.25 gives 9 points, from -0.5 to 1.5.
    const auto cells = [cell](float span) { return static_cast<int>(span / cell) + 5; };
    const Vec3 span = high - low;
    return {low - Vec3{2, 2, 2} * cell, cell, {cells(span.x), cells(span.y), cells(span.z)}};
}

}  // namespace

Clay& Clay::add(const Lump& lump, float blend) {
    strokes_.push_back({lump, blend, 1});
    return *this;
}

// Takes away only from clay that earlier strokes have laid; a later add can fill the hollow again.
Clay& Clay::scoop(const Lump& lump, float blend) {
    strokes_.push_back({lump, blend, -1});
    return *this;
}

// Negative inside the clay.
float Clay::distanceTo(Vec3 point) const {
    // Folds the left half onto the right, so lumps need to be given only on the side where x is
    // positive.
    if (symmetry_ == Symmetry::Mirrored) point.x = std::abs(point.x);
    float distance = 1e6f;
    for (const auto& [lump, blend, sign] : strokes_) {
        // With a sign of -1 the minimum becomes a maximum against the lump turned inside out,
        // which cuts it away.
        distance = sign * smoothMinimum(sign * distance, distanceToLump(lump, point), blend);
    }
    return distance;
}

// Slides a point that is near the surface onto it.
Vertex Clay::settle(Vec3 point, float cell) const {
    Vec3 normal;
    // The distance is only approximate, so one step may miss the surface. Each pass measures the
    // slope afresh and moves by at most half a cell.
    for (int pass = 0; pass < 3; ++pass) {
        const auto slope = [&](Vec3 axis) {
            return distanceTo(point + axis * (cell / 3)) - distanceTo(point - axis * (cell / 3));
        };
        normal = unit({slope(kRight), slope(kAway), slope(kUp)});
        point = point - normal * std::clamp(distanceTo(point), -cell / 2, cell / 2);
    }
    return {point, normal, {point.x + point.y, point.z}};
}

// Every lattice edge that pierces the surface gets a facet, whose corners lie in the four cells
// round that edge.
Mesh Clay::mesh(float cell) const {
    std::vector<Vec3> corners;
    for (const auto& [lump, blend, sign] : strokes_) {
        // One blend swells the surface by up to a quarter of `blend`, so a third leaves some room.
        const Vec3 reach = lump.radii * std::max(lump.taper, 1.0f) + Vec3{blend, blend, blend} / 3;
        for (const Vec3 end : {lump.from, lump.to}) {
            // The third corner is the mirrored one, so that the lattice also holds the left half
            // of symmetrical clay. There must be at least one stroke, as latticeRound starts from
            // the first corner.
            corners.insert(corners.end(),
                           {end + reach, end - reach, (end + reach) * Vec3{-1, 1, 1}});
        }
    }
    const Lattice lattice = latticeRound(corners, cell);
    std::vector<bool> inside(lattice.count());
    for (int n = 0; n < lattice.count(); ++n) {
        inside[n] = distanceTo(lattice.point(lattice.index(n))) < 0;
    }

    Mesh mesh;
    std::unordered_map<int, unsigned> vertexOfCell;
    const auto vertexIn = [&](Index index) {
        // The number stored is the place that the new vertex is about to take. Later facets that
        // touch the cell find it there and share the vertex.
        const auto [entry, isNew] =
            vertexOfCell.try_emplace(lattice.number(index), mesh.vertices.size());
        if (isNew)
            mesh.vertices.push_back(
                settle(lattice.point(index) + Vec3{1, 1, 1} * (cell / 2), cell));
        return entry->second;
    };
    for (int n = 0; n < lattice.count(); ++n) {
        const Index here = lattice.index(n);
        // Each axis is stepped back by one below, which would leave the lattice from index 0.
        if (std::ranges::min(here) == 0) continue;
        for (int axis = 0; axis < 3; ++axis) {
            const Index start = stepped(here, axis, -1);
            if (inside[n] == inside[lattice.number(start)]) continue;
            // A cell is named by its lowest corner, so the four round this edge are reached by
            // stepping back along the other two axes.
            const Index beside = stepped(start, axis + 1, -1);
            const std::array facet{vertexIn(start), vertexIn(beside),
                                   vertexIn(stepped(beside, axis + 2, -1)),
                                   vertexIn(stepped(start, axis + 2, -1))};
            // The corners run in the same order whether the edge enters or leaves the clay, so it
            // is the normals from settle that tell which side is out.
            mesh.triangles.push_back({facet[0], facet[1], facet[2]});
            mesh.triangles.push_back({facet[0], facet[2], facet[3]});
        }
    }
    return mesh;
}

}  // namespace sancak::art
