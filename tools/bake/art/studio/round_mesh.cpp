// The round shapes of mesh.h. Each is a grid of vertices stitched into triangles.
#include "bake/art/studio/mesh.h"

namespace sancak::art {
namespace {

constexpr int kMostFlatSides = 8;
constexpr int kLimbSides = 12;
constexpr int kStepsPerKnot = 5;
constexpr float kSharpBend = 0.75f;  // the cosine beyond which a profile keeps its crease

float share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// Joins vertices that were added row by row, `columns` + 1 to a row.
void stitch(Mesh& mesh, int columns) {
    const auto stride = static_cast<unsigned>(columns + 1);
    // Counts from vertex 0, so the mesh may hold nothing but these rows. The bound leaves out the
    // last row, which has none above it.
    for (unsigned i = 0; i + stride + 1 < mesh.vertices.size(); ++i) {
        // The last vertex of a row starts no square. With 2 columns the stride is 3: vertex 0
        // gives the triangles 0 1 4 and 0 4 3, and vertex 2 is skipped.
        if (i % stride != stride - 1) {
            mesh.triangles.push_back({i, i + 1, i + stride + 1});
            mesh.triangles.push_back({i, i + stride + 1, i + stride});
        }
    }
}

// The value at `position`, counted in points, on the smooth curve through what `pick` selects.
template <typename Points, typename Pick>
auto along(const Points& points, float position, Pick pick) {
    const int last = static_cast<int>(points.size()) - 1;
    // Needs at least two points. The last point belongs to the end of the last span: of 4 points,
    // position 3 is span 2 at 1. A position slightly outside runs on along the end span, which
    // `tube` uses for its directions.
    const int span = std::clamp(static_cast<int>(position), 0, last - 1);
    // Beyond either end the end point is repeated, so position 3 of 4 points draws on points 1, 2,
    // 3 and 3.
    const auto point = [&](int i) { return pick(points[std::clamp(span + i, 0, last)]); };
    return spline(point(-1), point(0), point(1), point(2), position - static_cast<float>(span));
}

Mesh flatSidedLathe(const Outline& profile, int sides) {
    Mesh mesh;
    for (int side = 0; side < sides; ++side) {
        // Half a side before -90 degrees, so that the middle of the first side faces the viewer.
        // Four sides start with -135 to -45.
        const float from = 360 * share(2 * side - 1, 2 * sides) - 90;
        const float to = from + 360 * share(1, sides);
        for (std::size_t i = 1; i < profile.size(); ++i) {
            // The profile's radius reaches to the corners, so the flats lie closer in: with four
            // sides, at about 0.71 of it.
            const Vec2 low = profile[i - 1], high = profile[i];
            mesh.append(polygon({around(from, low.x, low.y), around(to, low.x, low.y),
                                 around(to, high.x, high.y), around(from, high.x, high.y)}));
        }
    }
    return mesh;
}

// A quarter circle of a profile, starting `from` degrees above the level.
void addQuarter(Outline& profile, float radius, float z, float from, int steps) {
    // Both ends are included, so two quarters that meet share a point.
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + 90 * share(step, steps);
        profile.push_back({radius * cosine(angle), z + radius * sine(angle)});
    }
}

Mesh placed(const Mesh& mesh, const Transform& placement) {
    Mesh result;
    result.append(mesh, placement);
    return result;
}

}  // namespace

Mesh lathe(const Outline& profile, int sides) {
    if (sides <= kMostFlatSides) {
        return flatSidedLathe(profile, sides);
    }
    // Makes u a true length at the widest place; patterns narrow with the shape elsewhere.
    const float widest = std::ranges::max(profile, {}, &Vec2::x).x;
    const auto facing = [&](std::size_t segment) {
        const Vec2 run = profile[segment + 1] - profile[segment];
        // A quarter turn of the run points outwards as long as the profile goes bottom first: a
        // run of (0, 1) gives (1, 0, 0). Equal neighbouring points would leave no direction.
        return unit({run.y, 0, -run.x});
    };
    Mesh mesh;
    float v = profile.front().y;
    const auto addRow = [&](Vec2 point, Vec3 normal) {
        // The seam is at the back, where the camera does not see the pattern break.
        for (int side = 0; side <= sides; ++side) {
            const float turn = 360 * share(side, sides);
            const Vec3 out = around(turn + 90, 1);
            // A `turn` of 180 faces the viewer, so u is 0 at the front and runs to half the widest
            // girth either way.
            mesh.vertices.push_back({out * point.x + kUp * point.y,
                                     out * normal.x + kUp * normal.z,
                                     {radians(turn - 180) * widest, v}});
        }
    };
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const std::size_t previous = i > 0 ? i - 1 : 0;
        // At the first and last point both normals come from the one segment there, so the end
        // rows simply take its direction.
        const Vec3 before = facing(previous), after = facing(std::min(i, profile.size() - 2));
        v += length(profile[i] - profile[previous]);
        // The product of two unit vectors is the cosine of the bend, so a crease starts at about
        // 41 degrees. Two rows in the same place then give each side its own normal, and the
        // triangles between them have no area.
        if (dot(before, after) < kSharpBend) {
            addRow(profile[i], before);
            addRow(profile[i], after);
        } else {
            addRow(profile[i], unit(before + after));
        }
    }
    stitch(mesh, sides);
    return mesh;
}

Mesh ellipsoid(Vec3 centre, Vec3 radii) {
    constexpr int kSteps = 5;
    const float radius = std::max({radii.x, radii.y, radii.z});
    Outline profile;
    addQuarter(profile, radius, 0, -90, kSteps);
    // The second quarter brings the equator again, and a double point has no direction for `lathe`
    // to use.
    profile.pop_back();
    addQuarter(profile, radius, 0, 0, kSteps);
    // Made as a ball of the largest radius and then squeezed, so no share exceeds 1. Twenty sides
    // of 18 degrees match the profile's steps of 90 / 5.
    return placed(lathe(profile, 4 * kSteps),
                  at(centre) * scaled(radii.x / radius, radii.y / radius, radii.z / radius));
}

Mesh sphere(Vec3 centre, float radius) {
    return ellipsoid(centre, {radius, radius, radius});
}

Mesh limb(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    Outline profile;
    addQuarter(profile, fromRadius, 0, -90, 3);
    // The straight side is the gap between the two quarters. The round ends reach past `from` and
    // `to` by their radii.
    addQuarter(profile, toRadius, length(to - from), 0, 3);
    return placed(lathe(profile, kLimbSides), aimed(from, to - from));
}

Mesh rod(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const float span = length(to - from);
    // Both counts lie above `kMostFlatSides`, so even a thin rod is shaded as round.
    const int sides = std::max(fromRadius, toRadius) > 0.1f ? 2 * kLimbSides : kLimbSides;
    // The points at radius 0 close the two ends.
    return placed(lathe({{0, 0}, {fromRadius, 0}, {toRadius, span}, {0, span}}, sides),
                  aimed(from, to - from));
}

Mesh rod(Vec3 from, Vec3 to, float radius) {
    return rod(from, to, radius, radius);
}

Mesh ring(float radius, float wireRadius, float z) {
    // Ten steps bend by 36 degrees each, with a cosine of 0.81, which `lathe` still smooths. Eight
    // would bend by 45, at 0.71, and show creases.
    constexpr int kSteps = 10;
    Outline profile;
    for (int step = 0; step <= kSteps; ++step) {
        // Starts on the inside of the hoop, which hides the place where the profile's ends meet.
        const float angle = 360 * share(step, kSteps) - 180;
        profile.push_back({radius + wireRadius * cosine(angle), z + wireRadius * sine(angle)});
    }
    return lathe(profile, 28);
}

Mesh tube(const std::vector<Knot>& knots, Vec3 across) {
    const auto centreAt = [&](float position) {
        return along(knots, position, [](const Knot& knot) { return knot.point; });
    };
    const float widest = std::ranges::max(knots, {}, &Knot::radius).radius;
    const int steps = kStepsPerKnot * (static_cast<int>(knots.size()) - 1);
    Mesh mesh;
    float v = 0;
    // One row before the first knot and one after the last close the ends.
    for (int row = -1; row <= steps + 1; ++row) {
        // The closing rows are clamped to the same positions as the end rows; only their radius of
        // 0 sets them apart.
        const float position = share(std::clamp(row, 0, steps), kStepsPerKnot);
        const bool closing = row < 0 || row > steps;
        const Vec3 centre = centreAt(position);
        // The direction comes from a short stretch of the curve, 0.04 of a span long.
        const Vec3 run = centreAt(position + 0.02f) - centreAt(position - 0.02f);
        const Transform section = aimed(centre, run, cross(run, across) / length(run));
        const Vec2 size = along(knots, position, [](const Knot& knot) {
            return Vec2{knot.radius, knot.flatness};
        });
        // The next section starts from this one's width, so the hose does not spin as its course
        // bends.
        across = section.x;
        // Scales the stretch up to a whole span and down to one row: for knots 1 apart, 0.04 /
        // 0.04 / 5 = 0.2.
        v += length(run) / 0.04f / kStepsPerKnot;
        for (int side = 0; side <= kLimbSides; ++side) {
            const float turn = 360 * share(side, kLimbSides);
            // The smooth curve may swing below zero near a knot of radius 0, which would turn the
            // hose inside out.
            const Vec3 out = around(turn, closing ? 0 : std::max(size.x, 0.0f));
            // A flattened section is an ellipse, whose normal leans to its thin side, so the
            // width's part is scaled by the flatness. Closing rows face outwards along the run.
            const Vec3 normal = closing ? kUp * (row < 0 ? -1.0f : 1.0f)
                                        : unit({cosine(turn) * size.y, sine(turn), 0});
            mesh.vertices.push_back({section({out.x, out.y * size.y, 0}),
                                     section.direction(normal),
                                     {radians(turn) * widest, v}});
        }
    }
    stitch(mesh, kLimbSides);
    return mesh;
}

Mesh cord(const std::vector<Vec3>& points, float radius) {
    std::vector<Knot> knots;
    knots.reserve(points.size());
    for (const Vec3 point : points) {
        knots.push_back({point, radius});
    }
    return tube(knots);
}

Mesh sheet(const std::function<Vec3(float u, float v)>& surface, int columns, int rows) {
    constexpr float kStep = 0.002f;
    // Patterns are measured along the two middle lines, so their courses stay level.
    std::vector<float> us{0};
    for (int column = 0; column < columns; ++column) {
        us.push_back(us.back() + length(surface(share(column + 1, columns), 0.5f) -
                                        surface(share(column, columns), 0.5f)));
    }
    Mesh mesh;
    float distance = 0;
    for (int row = 0; row <= rows; ++row) {
        const float v = share(row, rows);
        // The first row measures from itself and adds nothing.
        distance += length(surface(0.5f, v) - surface(0.5f, share(std::max(row - 1, 0), rows)));
        for (int column = 0; column <= columns; ++column) {
            const float u = share(column, columns);
            // Normals are taken slightly inside the edge, so their steps stay within 0 to 1 and
            // `surface` is never asked beyond it. At u = 0 they sample 0.002 and 0.006. An edge
            // drawn together to a point, such as a tent's top, still gets a direction this way.
            const float nearU = mix(2 * kStep, 1 - 2 * kStep, u),
                        nearV = mix(2 * kStep, 1 - 2 * kStep, v);
            const Vec3 normal =
                cross(surface(nearU + kStep, nearV) - surface(nearU - kStep, nearV),
                      surface(nearU, nearV + kStep) - surface(nearU, nearV - kStep));
            mesh.vertices.push_back({surface(u, v), unit(normal), {us[column], distance}});
        }
    }
    stitch(mesh, columns);
    return mesh;
}

Outline curved(const Outline& points, int steps) {
    Outline result;
    // Both ends are included: 3 points at 4 steps give 9.
    for (int step = 0; step <= steps * (static_cast<int>(points.size()) - 1); ++step) {
        result.push_back(along(points, share(step, steps), [](Vec2 point) { return point; }));
    }
    return result;
}

}  // namespace sancak::art
