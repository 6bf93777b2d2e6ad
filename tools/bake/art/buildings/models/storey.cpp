/*
 * Raises walls on a ground plan and hangs other models on their sides. The plan is cut into faces,
 * and each piece is built as if its wall ran along x, then carried into place by the frame of its
 * face. The methods only add to the model and return the same storey, so they can be chained; each
 * works from the plan and the two heights given at the start, not from what was added before.
 * Parts that stand out from the walls use a grown copy of the plan.
 */
#include "bake/art/buildings/models/storey.h"

#include <utility>

#include "bake/art/buildings/models/palette.h"

namespace sancak::art::buildings {
namespace {

// One side of a plan. In its frame x runs along the wall from its middle, and y inwards.
struct Face {
    Transform frame;
    float width;

    float along(float share) const { return (share - 0.5f) * width; }
};

// Side i runs from corner i to the next, and the last one closes the ring. The cross product
// points inwards only if the plan runs anticlockwise: the front of a rectangle runs along +x,
// which gives +y. Neighbouring corners must differ, or the side has no direction.
std::vector<Face> facesOf(const Outline& plan) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec2 run = plan[(i + 1) % plan.size()] - plan[i];
        const Vec2 middle = plan[i] + run * 0.5f;
        const Vec3 x = unit({run.x, run.y, 0});
        faces.push_back({{x, cross(kUp, x), kUp, {middle.x, middle.y, 0}}, length(run)});
    }
    return faces;
}

// A closed prism whose pattern runs on round the corners.
Mesh prism(const Outline& plan, float bottom, float top) {
    Mesh mesh;
    std::vector<Vec3> lid;
    float run = 0;
    for (const auto& [frame, width] : facesOf(plan)) {
        const float half = width / 2;
        Mesh wall =
            polygon({{-half, 0, bottom}, {half, 0, bottom}, {half, 0, top}, {-half, 0, top}});
        // Measures the pattern from the first corner of the plan instead of from the middle of
        // each side. After a side of 4, a side of 3 covers 4 to 7.
        for (Vertex& vertex : wall.vertices) {
            vertex.uv.x += run + half;
        }
        mesh.append(wall, frame);
        lid.push_back(frame({-half, 0, top}));
        run += width;
    }
    mesh.append(polygon(lid));
    return mesh;
}

}  // namespace

Outline rectangle(float width, float depth) {
    const float x = width / 2, y = depth / 2;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

Outline regular(int sides, float radius) {
    Outline plan;
    for (int side = 0; side < sides; ++side) {
        // The step back by one share puts the middle of side 0 at -90 degrees, the front. With
        // eight sides the first two corners are at -112.5 and -67.5. The radius reaches to the
        // corners, so the flats lie nearer.
        const Vec3 corner = around(360 * middleOf(side - 1, sides) - 90, radius);
        plan.push_back({corner.x, corner.y});
    }
    return plan;
}

Outline grown(const Outline& plan, float by) {
    const std::vector<Face> faces = facesOf(plan);
    Outline result;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec3 before = faces[(i + plan.size() - 1) % plan.size()].frame.y;
        const Vec3 after = faces[i].frame.y;
        // The sum of both inward normals is scaled so that each side moves by exactly the given
        // distance. At a right angle the corner moves by that much in x and in y. A negative
        // distance shrinks the plan; a side that folds straight back on the last would divide by
        // zero.
        const Vec3 mitre = (before + after) * (-by / (1 + dot(before, after)));
        result.push_back(plan[i] + Vec2{mitre.x, mitre.y});
    }
    return result;
}

int countAlong(float length, float spacing) {
    // A spacing far wider than the side gives exactly one: 1.8 / 9 rounds to 0 and is raised to 1.
    // The towers use this to put a single fitting on each side.
    return std::max(1, static_cast<int>(std::lround(length / spacing)));
}

float middleOf(int index, int count) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

Storey::Storey(Outline plan, float bottom, float top, const Material& walls)
    : plan_(std::move(plan)), bottom_(bottom), top_(top) {
    // Reads plan_, since the parameter has already been moved from.
    add(prism(plan_, bottom, top), walls);
}

Storey& Storey::fit(const Model& fitting, float z, float along, int side) {
    add(fitting, facesOf(plan_)[side].frame * at(along, 0, z));
    return *this;
}

Storey& Storey::row(const Model& fitting, float z, float spacing, int stride) {
    const std::vector<Face> faces = facesOf(plan_);
    // The stride must be above zero, or the loop would not end.
    for (std::size_t side = 0; side < faces.size(); side += stride) {
        const Face& face = faces[side];
        const int count = countAlong(face.width, spacing);
        for (int i = 0; i < count; ++i) {
            add(fitting, face.frame * at(face.along(middleOf(i, count)), 0, z));
        }
    }
    return *this;
}

Storey& Storey::course(float z, float height, float jut, const Material& material) {
    add(prism(grown(plan_, jut), z, z + height), material);
    return *this;
}

Storey& Storey::quoins(const Material& material) {
    constexpr float kJut = 0.045f;
    const int count = countAlong(top_ - bottom_, 0.4f);
    const float height = (top_ - bottom_) / static_cast<float>(count);
    Mesh stones;
    for (const auto& [frame, width] : facesOf(plan_)) {
        for (int i = 0; i < count; ++i) {
            const float z = bottom_ + height * static_cast<float>(i);
            // Long and short swap from course to course: 0.52 along this side and 0.28 round the
            // corner, then the reverse. Each side builds only the corner it starts from, so none
            // is built twice.
            const float reach = i % 2 == 0 ? 0.52f : 0.28f;
            stones.append(box({-width / 2 - kJut, -kJut, z},
                              {reach - width / 2, 0.8f - reach, z + height - 0.01f}, 0.025f),
                          frame);
        }
    }
    add(std::move(stones), weathered(material));
    return *this;
}

Storey& Storey::timbered(float bay) {
    Mesh frame;
    for (const Face& face : facesOf(plan_)) {
        const auto member = [&](Vec3 from, Vec3 to, float size) {
            frame.append(beam(from, to, size, size), face.frame);
        };
        const float half = face.width / 2;
        const int bays = countAlong(face.width, bay);
        const float step = face.width / static_cast<float>(bays);
        for (const float z : {bottom_ + 0.06f, top_ - 0.1f}) {
            member({-half - 0.1f, 0, z}, {half + 0.1f, 0, z}, 0.17f);
        }
        // The far corner gets no post here, because it is the thicker first post of the next side.
        for (int i = 0; i < bays; ++i) {
            const float x = step * static_cast<float>(i) - half;
            member({x, 0, bottom_}, {x, 0, top_}, i == 0 ? 0.2f : 0.12f);
        }
        const float knee = mix(bottom_, top_, 0.42f);
        member({-half, 0, knee}, {step * 0.7f - half, 0, bottom_}, 0.1f);
        member({half, 0, knee}, {half - step * 0.7f, 0, bottom_}, 0.1f);
    }
    add(std::move(frame), timber());
    return *this;
}

Storey& Storey::battlemented(const Material& material, float jut) {
    constexpr float kThickness = 0.28f, kParapet = 0.3f, kMerlon = 0.44f;
    const Outline edge = grown(plan_, jut);
    Mesh parapet = prism(edge, top_ - 0.25f, top_ + 0.02f);
    for (const auto& [frame, width] : facesOf(edge)) {
        const float half = width / 2;
        parapet.append(box({-half, 0, top_}, {half, kThickness, top_ + kParapet}), frame);
        const int count = countAlong(width, 0.72f);
        // Spreads the merlons so that the outer two end flush with the corners. A side of 3.4 gets
        // 5 at a pitch of 0.74; the last stands at 1.48 and ends at 1.48 + 0.22 = 1.7. A single
        // one would divide by zero, so it gets no pitch.
        const float pitch = count > 1 ? (width - kMerlon) / static_cast<float>(count - 1) : 0;
        for (int i = 0; i < count; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * pitch;
            parapet.append(block(kMerlon, kThickness + 0.02f, 0.5f, 0.03f),
                           frame * at(x, kThickness / 2, top_ + kParapet - 0.03f));
        }
    }
    add(std::move(parapet), material);
    add(prism(grown(edge, -kThickness), top_, top_ + 0.05f), paving());
    // Drawn sideways and turned by -90 degrees, so that it points out of the wall. Its top at
    // -0.25 meets the underside of the parapet's slab.
    const Mesh corbel = plate({{0, -0.7f}, {jut, -0.42f}, {jut, -0.25f}, {0, -0.25f}}, 0.2f);
    return row(Model().add(corbel, material, turnZ(-90)), top_, 0.5f);
}

Storey& Storey::galleried(float jut, float posts) {
    constexpr float kBreast = 0.75f;
    const Outline edge = grown(plan_, jut);
    add(prism(edge, top_, top_ + 0.12f), boards());
    for (const auto& [frame, width] : facesOf(edge)) {
        const float half = width / 2;
        add(box({-half, 0, top_}, {half, 0.08f, top_ + kBreast}), boards(), frame);
        for (const float z : {top_, top_ + kBreast}) {
            add(beam({-half - 0.12f, 0, z}, {half + 0.12f, 0, z}, 0.17f, 0.14f), timber(), frame);
        }
        add(beam({-half, 0, top_}, {-half, 0, top_ + posts}, 0.19f, 0.19f), timber(), frame);
    }
    const Mesh strut = beam({0, 0, -jut * 1.8f}, {0, -jut, 0}, 0.13f, 0.13f);
    return row(Model().add(strut, timber()), top_, 0.9f);
}

}  // namespace sancak::art::buildings
