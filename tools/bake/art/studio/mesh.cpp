/*
 * Builds solids out of flat polygons, each with vertices of its own so that edges stay sharp. A
 * polygon finds its normal, lays its corners out flat in metres, which also become its uv, and has
 * that outline cut into triangles. Two matching rings of corners joined by walls make a solid;
 * boxes, extrusions and plates differ only in the rings they supply. Everything is gathered
 * through `append`, which places one mesh into another. Finished meshes can then be bent or broken
 * into facets.
 */
#include "bake/art/studio/mesh.h"

#include <numeric>

#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

using Triangles = std::vector<std::array<unsigned, 3>>;

// An ear turns left, or runs straight on, and holds no other remaining corner. A corner lying on
// either outer side does not block it, nor does one at the same place as a tip, but one on the cut
// from c back to a does.
bool isEar(const Outline& outline, const std::vector<unsigned>& left, std::array<unsigned, 3> ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    return cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](unsigned index) {
               const Vec2 p = outline[index];
               return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 &&
                      cross(a - c, p - c) >= 0 && index != ear[0] && index != ear[1] &&
                      index != ear[2];
           });
}

// Cuts an anticlockwise outline into triangles, one protruding corner at a time.
Triangles triangulate(const Outline& outline) {
    std::vector<unsigned> left(outline.size());
    std::iota(left.begin(), left.end(), 0U);
    Triangles triangles;
    // Stepping on after each cut spreads the triangles round the outline instead of fanning them
    // from one corner. `misses` ends the loop after a full round without an ear, and fewer than
    // three corners give no triangles.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
        i %= left.size();
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i],
                             left[(i + 1) % left.size()]};
        if (isEar(outline, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

// The two ends of a solid and the faces that join them.
Mesh between(const std::vector<Vec3>& first, const std::vector<Vec3>& second) {
    // Both rings need the same number of corners in the same order, as each wall joins corners of
    // equal index.
    Mesh mesh = polygon(first);
    mesh.append(polygon(second));
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::size_t next = (i + 1) % first.size();
        mesh.append(polygon({first[i], first[next], second[next], second[i]}));
    }
    return mesh;
}

// The corners of a box's plan, drawn in by `inset` and cut off by `cut`.
std::vector<Vec3> cutPlan(Vec3 low, Vec3 high, float z, float inset, float cut) {
    // The corners run in the same order for any inset and cut, which lets `between` pair two such
    // plans. Each side must be at least twice `inset + cut` long, or the corners cross over.
    const float x0 = low.x + inset, x1 = high.x - inset, y0 = low.y + inset, y1 = high.y - inset;
    return {{x0 + cut, y0, z}, {x1 - cut, y0, z}, {x1, y0 + cut, z}, {x1, y1 - cut, z},
            {x1 - cut, y1, z}, {x0 + cut, y1, z}, {x0, y1 - cut, z}, {x0, y0 + cut, z}};
}

}  // namespace

void Mesh::append(const Mesh& other, const Transform& placement) {
    // Counted before anything is added, since the other mesh numbers its vertices from 0: after 4
    // vertices, triangle (0, 1, 2) becomes (4, 5, 6).
    const auto first = static_cast<unsigned>(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        vertices.push_back({placement(vertex.point), placement.normal(vertex.normal), vertex.uv});
    }
    for (const auto& [a, b, c] : other.triangles) {
        triangles.push_back({first + a, first + b, first + c});
    }
}

Mesh polygon(const std::vector<Vec3>& corners) {
    Vec3 area;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // The sum also holds for outlines with notches, where triangles that turn the other way
        // subtract. The order of the corners decides which way the normal points.
        area += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    const Vec3 normal = unit(area);
    // Up, flattened into the face, gives v its direction. On a level face nothing would be left of
    // it, so v runs away from the viewer there.
    const Vec3 uphill = std::abs(normal.z) > 0.999f ? kAway : unit(kUp - normal * normal.z);
    // This order makes the corners run anticlockwise in the flat layout, as `triangulate` needs,
    // whichever way the face looks.
    const Vec3 across = cross(uphill, normal);
    Mesh mesh;
    Outline flat;
    for (const Vec3 corner : corners) {
        flat.push_back({dot(corner, across), dot(corner, uphill)});
        mesh.vertices.push_back({corner, normal, flat.back()});
    }
    mesh.triangles = triangulate(flat);
    return mesh;
}

Mesh box(Vec3 low, Vec3 high, float bevel) {
    if (bevel <= 0) {
        return extrusion({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}},
                         low.z, high.z);
    }
    // The full-width body lies between foot and shoulder, and a sloping ring closes in above and
    // below. A box 1 high with a bevel of 0.1 has its foot at 0.1 and its shoulder at 0.9.
    const auto foot = cutPlan(low, high, low.z + bevel, 0, bevel);
    const auto shoulder = cutPlan(low, high, high.z - bevel, 0, bevel);
    Mesh mesh = between(foot, shoulder);
    mesh.append(between(cutPlan(low, high, low.z, bevel, bevel / 2), foot));
    mesh.append(between(shoulder, cutPlan(low, high, high.z, bevel, bevel / 2)));
    return mesh;
}

Mesh block(float width, float depth, float height, float bevel) {
    return box({-width / 2, -depth / 2, 0}, {width / 2, depth / 2, height}, bevel);
}

Mesh beam(Vec3 from, Vec3 to, float width, float depth) {
    const Vec3 axis = unit(to - from);
    Mesh mesh;
    // `depth` is turned towards up as far as the axis allows. A nearly upright beam takes away as
    // its guide, because up would be almost parallel to the axis and fix no direction.
    mesh.append(block(width, depth, length(to - from), std::min(width, depth) * 0.12f),
                aimed(from, axis, std::abs(axis.z) > 0.99f ? kAway : kUp));
    return mesh;
}

Mesh extrusion(const Outline& plan, float bottom, float top, float taper) {
    std::vector<Vec3> lower, upper;
    for (const Vec2 corner : plan) {
        lower.emplace_back(corner.x, corner.y, bottom);
        // Taper scales about the plan's origin, so a plan drawn off centre leans towards the z
        // axis.
        upper.emplace_back(corner.x * taper, corner.y * taper, top);
    }
    return between(lower, upper);
}

Mesh plate(const Outline& front, float thickness) {
    std::vector<Vec3> near, far;
    for (const Vec2 corner : front) {
        // The outline's y becomes height, and the thickness is shared equally before and behind y
        // = 0.
        near.emplace_back(corner.x, -thickness / 2, corner.y);
        far.emplace_back(corner.x, thickness / 2, corner.y);
    }
    return between(near, far);
}

Mesh warped(Mesh mesh, const std::function<Vec3(Vec3)>& move) {
    constexpr float kStep = 0.004f;
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 across = perpendicular(vertex.normal);
        const Vec3 along = cross(vertex.normal, across);
        const Vec3 moved = move(vertex.point);
        // Two points 4 mm along the surface are moved as well, and the new normal is taken across
        // them; a `move` that changes nothing gives the old normal back. This must come before the
        // vertex's own point is overwritten.
        vertex.normal = unit(cross(move(vertex.point + across * kStep) - moved,
                                   move(vertex.point + along * kStep) - moved));
        vertex.point = moved;
    }
    return mesh;
}

Mesh faceted(const Mesh& mesh) {
    Mesh result;
    for (const auto& [a, b, c] : mesh.triangles) {
        // Passing each triangle through `polygon` gives it a flat normal and fresh uv, and no
        // vertex is shared.
        result.append(
            polygon({mesh.vertices[a].point, mesh.vertices[b].point, mesh.vertices[c].point}));
    }
    return result;
}

Mesh rock(Vec3 radii, int seed, float bite) {
    // A ball with two dozen flakes struck off it.
    Dice dice(seed);
    Mesh ball = sphere({}, 1);
    for (int flake = 0; flake < 24; ++flake) {
        const Vec3 face = dice.direction();
        const float depth = 1 - bite * dice.roll(0.3f, 1);
        for (Vertex& vertex : ball.vertices) {
            // Only vertices beyond the flake's plane move, straight back onto it: with a depth of
            // 0.8, one that reaches 1 along `face` is shifted by -0.2.
            vertex.point += face * std::min(depth - dot(vertex.point, face), 0.0f);
        }
    }
    for (Vertex& vertex : ball.vertices) {
        // Stretching comes after the cuts, as their depths are measured on a ball of radius 1. The
        // ball's normals are out of date by now, and `faceted` makes new ones.
        vertex.point = vertex.point * radii;
    }
    return faceted(ball);
}

}  // namespace sancak::art
