// Trees, leaf by leaf: a trunk sends a bough to each clump of the crown.
#include <utility>

#include "bake/art/buildings/models/models.h"
#include "bake/art/buildings/models/storey.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

// Leaves are scattered by seeded dice and gathered into clumps, and the clumps are hung round a
// trunk to make five trees. The three broadleaves only fill in a Broadleaf and leave the work to
// grow, while the pine and the cypress place their clumps themselves. A tree has one Dice, handed
// by reference from clump to clump, so one more roll anywhere changes what is drawn after it.
constexpr Vec3 kSunnySide{-0.75f, 0, 0.65f};

struct Leaves {
    Colour shaded, sunned;
    Vec2 size{0.15f, 0.095f};  // half the length and half the width of one
    int perClump = 300;
};

// Leaves all over an ellipsoid, round a dark heart. They take the light as the clump does, which
// keeps the crown from dissolving into speckle. `outwards` is the clump's way from the middle
// of the crown, whose sunny side grows the paler leaves.
Model clump(Vec3 radii, const Leaves& leaves, Vec3 outwards, Dice& dice) {
    Model model;
    // A clump turned to the sun has a dot product near 1, so its share is about 0.85 to 1.2 and is
    // capped at 1; one turned away gets about 0 and keeps the shaded colour.
    const Colour tone = mix(leaves.shaded, leaves.sunned,
                            saturate(dice.roll(0.25f, 0.6f) + 0.6f * dot(outwards, kSunnySide)));
    // The heart ends at 0.62 of the radii, just where the innermost leaves begin, so no gap shows
    // between them.
    model.add(ellipsoid({}, radii * 0.62f), matt(leaves.shaded * 0.6f));
    for (int i = 0; i < leaves.perClump; ++i) {
        const Vec3 out = dice.direction();
        const Vec3 normal = unit(out + outwards * 0.4f + kUp * 0.3f + dice.direction() * 0.45f);
        const Vec3 place = out * radii * dice.roll(0.62f, 1.12f);
        // Leaves go from shaded on the underside to the full tone on top: an out.z of -0.77 or
        // less gives 0, and 0.77 or more gives 1.
        const Colour colour =
            mix(leaves.shaded, tone, saturate(0.5f + 0.65f * out.z)) * dice.roll(0.8f, 1.25f);
        const auto [length, width] = leaves.size;
        model.add(polygon({{0, -length, 0}, {width, 0, 0}, {0, length, 0}, {-width, 0, 0}}),
                  plain({.colour = colour, .glow = 0.1f}), aimed(place, normal, dice.direction()));
    }
    return model;
}

Model trunk(float radius, Vec3 top, const Material& bark) {
    Model model;
    model.add(tube({{{}, radius * 1.3f},
                    {top * 0.25f + kRight * 0.06f, radius},
                    {top * 0.6f - kRight * 0.05f, radius * 0.8f},
                    {top, radius * 0.25f}}),
              bark);
    for (float bearing = 20; bearing < 360; bearing += 72) {
        model.add(limb(kUp * (radius * 1.5f), around(bearing, radius * 2), radius * 0.6f, 0.04f),
                  bark);
    }
    return model;
}

struct Broadleaf {
    Vec3 centre, crown;  // the ellipsoid on which the clumps sit
    int clumps = 0;
    float clumpRadius = 0;
    // Used as the trunk's radius, not the distance round it.
    float girth = 0;
    Colour bark;
    Leaves leaves;
    int seed = 0;
};

Model grow(const Broadleaf& kind) {
    const Material bark = fur(kind.bark, 0.14f);
    Dice dice(kind.seed);
    Model tree = trunk(kind.girth, kind.centre, bark);
    for (int i = 0; i < kind.clumps; ++i) {
        // Equal steps in height cover equal areas of a sphere, and the golden angle keeps
        // neighbours from lining up. Starting at -0.7 leaves the underside bare, and staying
        // within 1 keeps the square root real.
        const float up = mix(-0.7f, 1.0f, middleOf(i, kind.clumps));
        const Vec3 way = around(kGoldenAngle * static_cast<float>(i), std::sqrt(1 - up * up), up);
        const Vec3 tip = kind.centre + way * kind.crown * dice.roll(0.7f, 1.1f);
        const Vec3 fork = kind.centre * (0.55f + 0.25f * up);
        tree.add(tube({{fork, kind.girth * 0.45f},
                       {mix(fork, tip, 0.55f) - kUp * 0.2f, kind.girth * 0.28f},
                       {tip, 0.03f}}),
                 bark);
        const float size = kind.clumpRadius * dice.roll(0.65f, 1.15f);
        tree.add(clump({size, size, size * 0.62f}, kind.leaves, way, dice), at(tip));
    }
    return tree;
}

}  // namespace

Model oak() {
    return grow({.centre = {0.05f, 0, 3.9f},
                 .crown = {1.28f, 1.2f, 2.25f},
                 .clumps = 22,
                 .clumpRadius = 0.78f,
                 .girth = 0.24f,
                 .bark = rgb(0x5f4830),
                 .leaves = {rgb(0x1f3c1a), rgb(0x769636)},
                 .seed = 3});
}

Model planeTree() {
    return grow({.centre = {0.15f, 0, 3.6f},
                 .crown = {2, 1.5f, 1.6f},
                 .clumps = 26,
                 .clumpRadius = 0.85f,
                 .girth = 0.32f,
                 .bark = rgb(0x7a6a52),
                 .leaves = {rgb(0x2a4a1e), rgb(0x8aa23e)},
                 .seed = 8});
}

Model autumnBeech() {
    return grow({.centre = {0, 0, 3.75f},
                 .crown = {1.7f, 1.3f, 2.1f},
                 .clumps = 25,
                 .clumpRadius = 0.78f,
                 .girth = 0.22f,
                 .bark = rgb(0x5c4e40),
                 .leaves = {rgb(0x62381a), rgb(0xc8983a)},
                 .seed = 5});
}

Model pine() {
    constexpr int kBoughs = 50;
    const Leaves needles{rgb(0x173626), rgb(0x6a9648), {0.2f, 0.05f}, 170};
    Dice dice(2);
    Model tree = trunk(0.18f, kUp * 4.4f, fur(rgb(0x54422e), 0.14f));
    for (int i = 0; i < kBoughs; ++i) {
        // Five tiers, 0 to 1 in quarters. The power crowds the lower ones: about 14 of the 50
        // boughs fall in the lowest and 8 in the highest.
        const float tier = std::floor(std::pow(middleOf(i, kBoughs), 1.3f) * 5) / 4;
        const float bearing = kGoldenAngle * static_cast<float>(i);
        const float reach = mix(0.86f, 0.26f, tier) * dice.roll(0.85f, 1.05f);
        // Read from the right: the clump is pushed out by its own half length so that its inner
        // end meets the trunk, then tilted, turned to its bearing and lifted to its tier.
        tree.add(clump({reach, reach * 0.38f, 0.09f}, needles, around(bearing, 0.8f, tier), dice),
                 at(0, 0, mix(2.3f, 6.15f, tier)) * turnZ(bearing) * turnY(16) * at(reach, 0, 0));
    }
    return tree.add(clump({0.1f, 0.1f, 0.5f}, needles, kUp, dice), at(0, 0, 6.5f));
}

Model cypress() {
    constexpr int kSprays = 70;
    const Leaves scales{rgb(0x1c3c20), rgb(0x5c8638), {0.17f, 0.08f}, 80};
    Dice dice(4);
    Model tree = trunk(0.17f, kUp * 6, fur(rgb(0x5c4630), 0.14f));
    for (int i = 0; i < kSprays; ++i) {
        const float share = middleOf(i, kSprays);
        // Nothing at both ends and widest where share is about 0.28, near a height of 3. The size
        // below never drops under 0.16, so the tip stays leafy.
        const float girth = sine(180 * std::pow(share, 0.55f));
        const float bearing = kGoldenAngle * static_cast<float>(i);
        const float size = 0.16f + 0.24f * girth;
        tree.add(clump({size, size, 0.65f}, scales, around(bearing, 0.8f, share), dice),
                 at(around(bearing, 0.62f * girth, mix(1.4f, 7.0f, share))));
    }
    return tree;
}

}  // namespace sancak::art::buildings
