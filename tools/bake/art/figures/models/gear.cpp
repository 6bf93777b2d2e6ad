/*
 * Builds each piece of gear as a model in the space of the joint that carries it. What goes round
 * the body takes most of its points from onTrunk() or trunk(), so it follows the trunk's shape,
 * and the `ease` passed to them decides which layer lies outside: a belt at 0.036 covers a cuirass
 * at 0.018. Symmetrical pieces are often made as a right half and mirrored with paired(), and
 * anything already whole has to be added after that call.
 */
#include "bake/art/figures/models/gear.h"

#include "bake/art/figures/models/palette.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

// A cord right round the trunk, `slant` metres higher on the right than at the front.
Mesh girdle(float z, float ease, float radius, float slant = 0) {
    // Thirteen points at steps of 30 degrees run from 180 to 540, so the last falls on the first
    // and closes the ring, with the join at the back.
    std::vector<Vec3> points;
    for (int step = 0; step <= 12; ++step) {
        const float angle = 180 + 30 * static_cast<float>(step);
        points.push_back(onTrunk(angle, z + slant * sine(angle), ease));
    }
    return cord(points, radius);
}

}  // namespace

Model belt(const Material& strap, const Material& studs) {
    Model model;
    model.add(trunk(-0.035f, 0.04f, 0.036f), strap)
        .add(ellipsoid(onTrunk(0, 0, 0.04f), {0.045f, 0.016f, 0.042f}), studs);
    // The gap from -30 to 30 leaves room for the buckle. The studs' centres lie at 0.032 and their
    // radius is 0.015, so they stand out beyond the strap at 0.036.
    for (const float angle : {-120.0f, -80.0f, -55.0f, -30.0f, 30.0f, 55.0f, 80.0f, 120.0f}) {
        model.add(
            limb(onTrunk(angle, -0.01f, 0.032f), onTrunk(angle, 0.014f, 0.032f), 0.015f, 0.015f),
            studs);
    }
    return model;
}

Model sash(const Material& material) {
    const Vec3 knot = onTrunk(-42, 0, 0.045f);
    Model model;
    // Neighbouring turns slant opposite ways, so they look wound: the lower two are 0.014 apart at
    // the right hip and 0.066 at the left.
    model.add(girdle(-0.025f, 0.016f, 0.03f, 0.012f), material)
        .add(girdle(0.015f, 0.018f, 0.03f, -0.014f), material)
        .add(girdle(0.055f, 0.008f, 0.028f, 0.01f), material)
        .add(sphere(knot, 0.04f), material);
    for (const float side : {0.0f, 1.0f}) {
        model.add(tube({{knot, 0.02f, 0.6f},
                        {knot + Vec3{-0.02f - 0.04f * side, 0.05f, -0.13f}, 0.036f, 0.35f},
                        {knot + Vec3{-0.02f - 0.09f * side, 0.075f, -0.32f + 0.06f * side}, 0.045f,
                         0.2f}}),
                  material);
    }
    return model;
}

Model baldric(const Material& strap) {
    return Model().add(sheet(
                           [](float u, float v) {
                               // The lower edge is highest at 90 degrees, 0.435 on the right, and
                               // lowest at 270, 0.035 on the left.
                               return onTrunk(360 * u, 0.235f + 0.2f * sine(360 * u) + 0.06f * v,
                                              0.028f);
                           },
                           28, 1),
                       strap);
}

Model frogging(const Material& braid) {
    Model model;
    for (const float z : {0.13f, 0.19f, 0.25f, 0.31f, 0.37f}) {
        // The rows widen upwards, from about 22 degrees to each side at the lowest to about 33 at
        // the highest.
        const float reach = 16 + 45 * z;
        model
            .add(
                cord({onTrunk(-reach, z, 0.002f), onTrunk(0, z, 0.004f), onTrunk(reach, z, 0.002f)},
                     0.0095f),
                braid)
            .add(limb(onTrunk(0, z, 0), onTrunk(0, z, 0.01f), 0.014f, 0.014f), braid);
    }
    return model;
}

Model waistcoat(const Material& material, const Material& border) {
    const auto surface = [](float u, float v) {
        // The opening grows from 24 degrees to each side at the hem to 46 at the top. The sheet
        // runs round the back from one edge to the other, so it is whole, while the border follows
        // the right edge and is mirrored.
        const float gap = 24 + 22 * v * v;
        return onTrunk(mix(gap, 360 - gap, u), mix(-0.02f, 0.5f, v), 0.016f);
    };
    return Model()
        .add(cord({surface(0, 0), surface(0, 0.3f), surface(0, 0.6f), surface(0, 0.8f),
                   surface(0, 1)},
                  0.015f),
             border)
        .paired()
        .add(sheet(surface, 24, 14), material);
}

Model cuirass(const Material& plates, const Material& edging) {
    return Model().add(trunk(0, 0.48f, 0.018f), plates).add(girdle(0.48f, 0.018f, 0.016f), edging);
}

Model mirrorPlates(const Material& plate, const Material& edging) {
    Model model;
    for (const float angle : {0.0f, 180.0f}) {
        // The cosine is 1 for the breast and -1 for the back, which turns each plate outwards;
        // both tip slightly downwards.
        const Transform place =
            aimed(onTrunk(angle, 0.26f, 0.016f), {0, cosine(angle), -0.05f}, kUp);
        model.add(ellipsoid({}, {0.105f, 0.105f, 0.028f}), plate, place)
            .add(ring(0.105f, 0.012f), edging, place)
            .add(sphere({0, 0, 0.02f}, 0.022f), edging, place);
    }
    return model;
}

Model mantle(const Material& material, const Material& border) {
    const auto surface = [](float u, float v) {
        const float angle = 360 * u + 90;
        // Twelve whole waves let the edge close on itself. With 48 columns a wave gets four
        // samples, which fall on its crest, its trough and the two crossings; with 24 they would
        // all fall on crossings and the scallops would vanish.
        const float scallop = 0.018f * v * v * sine(angle * 12);
        return around(angle, 1) *
                   mix(Vec3{0.08f, 0.08f, 0}, Vec3{0.335f, 0.215f, 0}, sine(90 * v)) +
               kUp * (0.33f + 0.21f * cosine(90 * v) + scallop);
    };
    return Model()
        .add(sheet([&](float u, float v) { return surface(u, v * 0.86f); }, 48, 6), material)
        .add(sheet([&](float u, float v) { return surface(u, 0.86f + v * 0.14f); }, 48, 1), border);
}

Model furCollar(const Material& pelt, float bottom) {
    // The roll starts at x = -0.02, just past the middle of the back, so the mirrored halves
    // overlap there and leave no gap.
    const Mesh roll = tube({{{-0.02f, -0.115f, 0.5f}, 0.055f},
                            {{0.135f, -0.04f, 0.49f}, 0.062f},
                            {{0.145f, 0.085f, 0.43f}, 0.054f},
                            {onTrunk(36, mix(0.43f, bottom, 0.5f), 0.012f), 0.042f},
                            {onTrunk(30, bottom, 0.018f), 0.024f}});
    // Tufts break the roll's smooth outline.
    Model half;
    Dice dice(11);
    // Four tufts grow from every vertex of the roll, so a finer tube multiplies the number of
    // pieces.
    for (const Vertex& root : roll.vertices) {
        for (int tuft = 0; tuft < 4; ++tuft) {
            const Vec3 start = root.point + dice.direction() * 0.014f - root.normal * 0.01f;
            half.add(limb(start, start + root.normal * 0.013f - kUp * 0.022f, 0.008f, 0.001f),
                     pelt);
        }
    }
    return half.add(roll, pelt).paired();
}

Model quiver(const Material& material) {
    Model model;
    model.add(rod({}, {0, 0, 0.52f}, 0.055f, 0.072f), material)
        .add(ring(0.072f, 0.013f, 0.5f), brass());
    // The shafts start at 0.5, just inside the mouth at 0.52, and spread as they rise; nothing is
    // modelled farther down.
    for (const float angle : {0.0f, 70.0f, 150.0f, 220.0f, 290.0f}) {
        model
            .add(rod(around(angle, 0.035f, 0.5f), around(angle, 0.05f, 0.64f), 0.007f),
                 wood(dye::kTan))
            .add(rod(around(angle, 0.047f, 0.6f), around(angle, 0.06f, 0.73f), 0.012f, 0.024f),
                 felt(dye::kWhite));
    }
    // The quiver is built upright on the origin, then tilted and moved behind the left side of the
    // back.
    return model.placed(at(-0.12f, -0.22f, -0.02f) * turnY(30));
}

Model scabbard(const Material& material, float curve) {
    // `curve` moves the tip backwards and upwards by the same amount while the middle point stays,
    // and that bends the sheath: 0.1 takes the tip from z = -0.7 to -0.6.
    const Vec3 mouth{-0.25f, 0.08f, -0.03f}, tip{-0.38f, -0.26f - curve, -0.7f + curve};
    return Model()
        .add(tube({{mouth, 0.034f, 0.5f},
                   {{-0.33f, -0.07f, -0.36f}, 0.034f, 0.5f},
                   {tip, 0.022f, 0.5f}},
                  kUp),
             material)
        .add(sphere(mouth, 0.036f), gold())
        .add(sphere(tip, 0.028f), gold());
}

// Three plates overlap down the arm: the second begins at -0.01, above the first one's rim at
// -0.02, and the third at -0.065, above the second one's rim at -0.075.
Model pauldron(const Material& plates, const Material& edging) {
    return Model()
        .add(lathe(curved({{0.112f, -0.02f}, {0.1f, 0.045f}, {0.055f, 0.09f}, {0, 0.1f}}, 2), 18),
             plates)
        .add(lathe({{0.114f, -0.075f}, {0.102f, -0.01f}}, 18), plates, at(0.008f, 0, 0))
        .add(lathe({{0.112f, -0.125f}, {0.1f, -0.065f}}, 18), plates, at(0.018f, 0, 0))
        .add(ring(0.112f, 0.009f, -0.02f), edging)
        .placed(at(0.012f, 0, 0));
}

Model capSleeve(const Material& material, const Material& border) {
    return Model()
        .add(lathe(curved({{0.102f, -0.16f}, {0.092f, -0.03f}, {0.066f, 0.052f}, {0, 0.082f}}, 3),
                   18),
             material)
        .add(ring(0.1f, 0.015f, -0.16f), border)
        .placed(turnY(-4));
}

Model kneeCop(const Material& plate) {
    return Model().add(ellipsoid({0, 0.03f, 0}, {0.082f, 0.075f, 0.085f}), plate);
}

Material crossOnChest(const Material& field, const Material& cross) {
    const auto isCross = [](const Spot& spot) {
        // Depth is not tested, so the cross shows on front and back alike. It is centred 0.28
        // above the waist, and its upright runs from 0.09 to 0.47.
        const float x = std::abs(spot.point.x), z = std::abs(spot.point.z - 0.28f);
        return (x < 0.036f && z < 0.19f) || (z < 0.036f && x < 0.14f);
    };
    return either(isCross, cross, field);
}

}  // namespace sancak::art
