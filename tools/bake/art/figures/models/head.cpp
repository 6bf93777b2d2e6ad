/*
 * Models a head from the numbers in a Face, and a closed fist. The skull and the beard are blended
 * from soft lumps in Clay and then meshed, with a cell size that depends on the Detail; brows,
 * eyes and moustache are separate pieces, made for the right side and mirrored. Everything on the
 * head shares one space, so the paint in complexion() lands on the shapes of skull() only while
 * their coordinates agree.
 */
#include "bake/art/figures/models/head.h"

#include "bake/art/studio/clay.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

// The right eye; the left comes from mirroring. The socket scooped out in skull() has coordinates
// of its own and must be moved along with this.
constexpr Vec3 kEye{0.032f, 0.0765f, 0};
constexpr Vec3 kMouth{0, 0.092f, -0.068f};

float cellFor(Detail detail) {
    // A portrait's cells are about six times finer. At 0.017 a battle cell is wider than the
    // nose's radius, so small forms are largely lost there.
    return detail == Detail::Portrait ? 0.0028f : 0.017f;
}

Mesh skull(const Face& face, Detail detail) {
    // `nose` lengthens the nose in proportion but thickens its tip by the square root: 1.44 gives
    // 1.44 times the reach and 1.2 times the radius. It must not be negative.
    const Vec3 noseTip{0, 0.092f + 0.019f * face.nose, -0.033f};
    // Side parts are given for x > 0 alone, as the clay mirrors them by default. Order matters:
    // the sockets are scooped before the brow ridge and the nose are added, so they do not cut
    // into these, and the ear comes before its hollow.
    return Clay()
        .add(egg({0, -0.004f, 0.025f}, {0.077f, 0.095f, 0.086f}), 0.01f)
        .add(egg({0, 0.026f, -0.04f}, {0.061f, 0.064f, 0.068f}), 0.02f)
        .add(roll({0.048f * face.jaw, 0.004f, -0.062f}, {0.012f, 0.068f, -0.1f}, 0.016f, 0.017f),
             0.025f)
        .add(roll({0.056f, 0.036f, -0.016f}, {0.04f, 0.064f, -0.026f}, 0.014f * face.cheeks,
                  0.017f * face.cheeks),
             0.018f)
        .scoop(egg({0.033f, 0.099f, 0.001f}, {0.023f, 0.02f, 0.012f}), 0.014f)
        .add(roll({0.012f, 0.083f, 0.017f}, {0.048f, 0.068f, 0.022f}, 0.01f, 0.009f), 0.012f)
        .add(roll({0, 0.088f, 0.008f}, noseTip, 0.006f, 0.0095f * std::sqrt(face.nose)), 0.01f)
        .add(ball({0.012f, 0.097f, -0.039f}, 0.008f), 0.006f)
        .add(egg(kMouth + Vec3{0, -0.01f, 0.006f}, {0.025f, 0.015f, 0.011f}), 0.01f)
        .add(egg(kMouth + Vec3{0, -0.005f, -0.006f}, {0.018f, 0.011f, 0.0055f}), 0.004f)
        .add(egg({0.078f, -0.002f, -0.012f}, {0.008f, 0.016f, 0.027f}), 0.005f)
        .scoop(egg({0.087f, 0.002f, -0.012f}, {0.006f, 0.009f, 0.016f}), 0.004f)
        .add(roll({0, -0.016f, -0.05f}, {0, -0.02f, -0.15f}, 0.052f, 0.056f), 0.015f)
        .mesh(cellFor(detail));
}

// Skin with the lips, cheeks and eye sockets painted in, and hair on the back of the head.
Material complexion(const Face& face) {
    const Material painted{[base = skin(face.complexion)](const Spot& spot) {
        const Vec3 point{std::abs(spot.point.x), spot.point.y, spot.point.z};
        Finish finish = base.finishAt(spot);
        const auto dab = [&](Vec3 centre, Vec3 radii, Colour tint) {
            const Vec3 offset = (point - centre) * Vec3{1 / radii.x, 1 / radii.y, 1 / radii.z};
            // The tint is full out to 0.4 of the radii and gone at 1. Because it multiplies, dabs
            // add up: the thin second one at the mouth darkens the lips' colour to a line between
            // them.
            finish.colour =
                finish.colour * mix(tint, Colour{1, 1, 1}, smoothStep(0.4f, 1, length(offset)));
        };
        dab({0.045f, 0.075f, -0.03f}, {0.032f, 0.04f, 0.028f}, {0.98f, 0.78f, 0.74f});
        dab(kEye, {0.028f, 0.03f, 0.019f}, {0.66f, 0.56f, 0.56f});
        dab(kMouth, {0.028f, 0.03f, 0.013f}, {0.8f, 0.48f, 0.5f});
        dab(kMouth, {0.03f, 0.03f, 0.003f}, {0.25f, 0.18f, 0.18f});
        return finish;
    }};
    const auto isHair = [](const Spot& spot) {
        const Vec3 point = spot.point;
        const bool nape = point.y < -0.022f && point.z > -0.085f;
        // The hairline lies at z = 0.016 as far forward as y = 0.025 and climbs to 0.071 over the
        // forehead.
        return nape || point.z > 0.016f + 0.055f * smoothStep(0.025f, 0.06f, point.y);
    };
    return either(isHair, fur(face.hair, 0.008f), painted);
}

Model eye(const Face& face) {
    const Material eyeball{[iris = face.eyes](const Spot& spot) {
        // Measured in the x-z plane, so pupil and iris are round from the front. The height is
        // used without kEye.z, which works because that is 0.
        const float offset = length(Vec2{spot.point.x - kEye.x - 0.0008f, spot.point.z - 0.0012f});
        const Colour colour = offset < 0.0028f ? Colour{} : offset < 0.007f ? iris : rgb(0xc4b4a8);
        return Finish{.colour = colour, .gloss = 0.8f, .glow = 0.2f};
    }};
    const auto lid = [](float arch, float forward, float radius) {
        return tube({{kEye + Vec3{-0.015f, 0.003f, -0.001f}, radius / 2},
                     {kEye + Vec3{-0.002f, forward, arch}, radius},
                     {kEye + Vec3{0.016f, -0.003f, 0}, radius / 2}});
    };
    return Model()
        .add(ellipsoid(kEye, {0.015f, 0.008f, 0.008f}), eyeball)
        .add(lid(0.0062f - 0.001f * face.frown, 0.0055f, 0.0034f), skin(face.complexion * 0.7f))
        .add(lid(0.0036f - 0.001f * face.frown, 0.0078f, 0.0015f), matt(rgb(0x1c120c)))
        .add(lid(-0.0068f, 0.005f, 0.0024f), skin(face.complexion * 0.8f));
}

Mesh beardMass(const Face& face, Detail detail) {
    return Clay()
        .add(roll({0.068f, 0.02f, -0.005f}, {0.055f, 0.025f, -0.068f}, 0.008f, 0.02f), 0.01f)
        .add(roll({0.052f, 0.03f, -0.07f}, {0.012f, 0.074f, -0.103f}, 0.022f, 0.022f), 0.015f)
        .add(roll({0, 0.052f, -0.108f}, {0, 0.082f + face.beard * 0.3f, -0.1f - face.beard}, 0.034f,
                  0.016f * face.beardWidth, 1.35f),
             0.025f)
        .mesh(cellFor(detail) * 1.3f);
}

// Locks of hair that grow out of `mass` and hang towards `goal`.
Model locks(const Mesh& mass, Vec3 goal, Colour hair) {
    constexpr int kLocks = 520;
    Model model;
    Dice dice(7);
    for (int i = 0; i < kLocks; ++i) {
        // This needs a mesh that is not empty and a roll below 1, or the index would run past the
        // end.
        const Vertex& root = mass.vertices[static_cast<std::size_t>(
            dice.roll() * static_cast<float>(mass.vertices.size()))];
        const Vec3 down = unit(goal - root.point);
        // Taking away 0.8 of the part along the normal lays the lock almost flat on the beard
        // instead of letting it run through the mass.
        const Vec3 flow = unit(down - root.normal * (0.8f * dot(down, root.normal))) * 0.013f;
        const Vec3 curl = dice.direction() * 0.004f;
        model.add(tube({{root.point - root.normal * 0.001f, 0.002f},
                        {root.point + flow + root.normal * 0.002f, 0.0024f},
                        {root.point + flow * 2 + curl, 0.0004f}}),
                  plain({.colour = hair * dice.roll(0.55f, 1.7f), .gloss = 0.22f, .sheen = 0.3f}));
    }
    return model;
}

}  // namespace

Model head(const Face& face, Detail detail) {
    const Material hair = fur(face.hair, 0.005f);
    const float bold = detail == Detail::Battle ? 1.4f : 1;
    Model half;
    half.add(tube({{{0.01f, 0.094f, 0.014f - 0.006f * face.frown}, 0.004f * bold * face.brows},
                   {{0.034f, 0.088f, 0.021f - 0.004f * face.frown}, 0.005f * bold * face.brows},
                   {{0.058f, 0.069f, 0.017f + 0.004f * face.frown}, 0.002f}}),
             hair);
    if (detail == Detail::Portrait) {
        half.add(eye(face));
    } else {
        half.add(limb(kEye - kRight * 0.005f, kEye + kRight * 0.005f, 0.008f, 0.008f),
                 matt(face.eyes * 0.4f));
    }
    if (face.moustache > 0) {
        half.add(
            tube({{{0.001f, 0.101f, -0.053f}, 0.006f * bold},
                  {{0.02f, 0.098f, -0.058f}, 0.0085f * bold},
                  {{face.moustache * 0.7f, 0.09f, -0.069f - face.droop * 0.25f}, 0.006f * bold},
                  {{face.moustache, 0.083f, face.moustache - 0.125f - face.droop}, 0.0015f}}),
            hair);
    }
    // The skull is already whole, so it joins after the mirroring.
    Model model = half.paired().add(skull(face, detail), complexion(face));
    if (face.beard > 0) {
        const Mesh mass = beardMass(face, detail);
        model.add(mass, hair);
        if (detail == Detail::Portrait)
            model.add(locks(mass, {0, 0.11f, -0.2f - face.beard}, face.hair));
    }
    return model;
}

Mesh fist(Detail detail) {
    // Without symmetry, since the thumb lies on one side. The fingers curl round the z axis,
    // leaving the origin as the grip.
    Clay clay(Clay::Symmetry::None);
    clay.add(egg({0.02f, -0.018f, 0}, {0.024f, 0.05f, 0.047f}), 0.01f);
    clay.add(roll({0.012f, -0.05f, 0}, {0, -0.085f, 0}, 0.032f, 0.032f), 0.02f);
    // Neighbouring fingers are 0.024 apart with radii up to 0.014, so they touch.
    for (const float z : {-0.036f, -0.012f, 0.012f, 0.036f}) {
        clay.add(roll({0.032f, 0.02f, z}, {-0.004f, 0.036f, z}, 0.014f, 0.013f), 0.004f);
        clay.add(roll({-0.004f, 0.036f, z}, {-0.028f, 0.012f, z}, 0.0125f, 0.011f), 0.003f);
    }
    clay.add(roll({-0.004f, -0.045f, 0.026f}, {-0.032f, 0.002f, 0.044f}, 0.02f, 0.012f), 0.01f);
    return clay.mesh(cellFor(detail) * 1.2f);
}

}  // namespace sancak::art
