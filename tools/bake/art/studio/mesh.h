// The shapes that models are put together from. Every surface has two sides, so the order of an
// outline's corners does not matter, and every shape comes with the uv that patterns need.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "bake/art/studio/geometry.h"

namespace sancak::art {

struct Vertex {
    Vec3 point;
    Vec3 normal;
    Vec2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<unsigned, 3>> triangles;

    void append(const Mesh& other, const Transform& placement = {});
};

using Outline = std::vector<Vec2>;

// Flat-faced shapes.

// One flat face, hollow corners allowed. Its v runs uphill.
Mesh polygon(const std::vector<Vec3>& corners);
// A `bevel` takes off the edges, which then catch the light.
Mesh box(Vec3 low, Vec3 high, float bevel = 0);
// A box that stands on the origin.
Mesh block(float width, float depth, float height, float bevel = 0);
// Squared timber, with its grain along it.
Mesh beam(Vec3 from, Vec3 to, float width, float depth);
// A ground plan (x, y) raised from `bottom` to `top`, where it is `taper` times as large.
Mesh extrusion(const Outline& plan, float bottom, float top, float taper = 1);
// A front view (x, z) cut from a board that is centred on y = 0.
Mesh plate(const Outline& front, float thickness);

// A split stone round the origin. Its flakes take off up to the share `bite` of its radius.
Mesh rock(Vec3 radii, int seed, float bite = 0.32f);

// Round shapes.

Mesh ellipsoid(Vec3 centre, Vec3 radii);
Mesh sphere(Vec3 centre, float radius);
// A tapered capsule.
Mesh limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
// A cylinder or cone with flat ends.
Mesh rod(Vec3 from, Vec3 to, float fromRadius, float toRadius);
Mesh rod(Vec3 from, Vec3 to, float radius);
// A hoop round the z axis.
Mesh ring(float radius, float wireRadius, float z = 0);
// A profile of (radius, z), bottom first, spun round the z axis. Sharp bends stay sharp, and up
// to eight sides stay flat, with one of them facing the viewer.
Mesh lathe(const Outline& profile, int sides = 24);

struct Knot {
    Vec3 point;
    float radius = 0;
    float flatness = 1;  // the thickness as a share of the width
};

// A closed hose on a smooth curve through the knots; its width starts out along `across`.
Mesh tube(const std::vector<Knot>& knots, Vec3 across = kRight);
// A rope of one thickness.
Mesh cord(const std::vector<Vec3>& points, float radius);
// Any smooth surface, such as a sail, a cloak or a tent: `surface` gets u and v from 0 to 1.
Mesh sheet(const std::function<Vec3(float u, float v)>& surface, int columns = 16, int rows = 16);

// Reworking.

// A smooth curve through the points, for a lathe or a plate.
Outline curved(const Outline& points, int steps = 4);
// The mesh with every point moved by `move`; patterns keep their uv.
Mesh warped(Mesh mesh, const std::function<Vec3(Vec3)>& move);
// The mesh with every triangle flat, like split rock.
Mesh faceted(const Mesh& mesh);

}  // namespace sancak::art
