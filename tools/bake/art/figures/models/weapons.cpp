/*
 * Builds the arms that the figures carry and the patterns on their shields. Hand weapons have
 * their grip at the origin and point to +z, with any guard along y, while shields face +z. The
 * helpers supply shared parts, and boardShield makes a whole board from a function for its
 * outline. The patterns ask of a spot whether it lies inside a shape about x = y = 0 and choose
 * between two materials by the answer.
 */
#include "bake/art/figures/models/weapons.h"

#include "bake/art/figures/models/palette.h"

namespace sancak::art {
namespace {

// A stout blade is also brighter than armour, so that it shows against whatever it passes.
Material blade(float stoutness = 1) {
    // A stoutness up to 0.5 gives no glow, 0.75 gives 0.15 and 1 the full 0.3.
    return plain({.colour = rgb(0xd4dbe4),
                  .gloss = 0.8f,
                  .metal = 0.95f,
                  .glow = 0.3f * smoothStep(0.5f, 1, stoutness)});
}

Model hilt(float guardReach, const Material& fittings) {
    return Model()
        .add(rod({0, 0, -0.09f}, {0, 0, 0.08f}, 0.019f), leather(dye::kSoot))
        .add(sphere({0, 0, -0.1f}, 0.03f), fittings)
        .add(tube({{{0, -guardReach, 0.1f}, 0.021f},
                   {{0, 0, 0.078f}, 0.017f},
                   {{0, guardReach, 0.1f}, 0.021f}}),
             fittings);
}

Model spearhead(float z, float size) {
    return Model()
        .add(tube({{{0, 0, z}, 0.018f},
                   {{0, 0, z + size * 0.3f}, size * 0.16f, 0.5f},
                   {{0, 0, z + size}, 0.003f}},
                  kAway),
             blade())
        .add(sphere({0, 0, z}, 0.036f), brass());
}

// A curved board with a rim; `halfWidth` gives its outline from the top (0) to the point (1).
Model boardShield(const std::function<float(float)>& halfWidth, float top, float bottom,
                  const Material& face, const Material& fittings) {
    // The square of x bends the board back towards its sides: 0.245 from the middle it lies 0.054
    // behind the ridge.
    const auto surface = [&](float u, float v) {
        const float x = (2 * u - 1) * halfWidth(v);
        return Vec3{x, mix(top, bottom, v), 0.03f - 0.9f * x * x};
    };
    // Half the rim, from the top middle out to the corner and down to the point; paired() adds the
    // rest. The steps are closer near both ends, where the outlines turn fastest.
    std::vector<Vec3> edge{surface(0.5f, 0), surface(0.9f, 0)};
    for (const float v : {0.0f, 0.04f, 0.12f, 0.25f, 0.45f, 0.65f, 0.82f, 0.93f, 1.0f})
        edge.push_back(surface(1, v));
    return Model()
        .add(cord(edge, 0.016f), fittings)
        .paired()
        .add(sheet(surface, 8, 16), face)
        .add(sheet(surface, 8, 16), planks(dye::kBrown, 0.1f), at(0, 0, -0.012f));
}

}  // namespace

Model sabre(float stoutness) {
    const float width = 0.04f * stoutness;
    return hilt(0.085f, gold())
        .add(tube({{{0, 0, 0.08f}, width * 0.85f, 0.45f},
                   {{0, 0.005f, 0.38f}, width * 0.9f, 0.45f},
                   {{0, -0.05f, 0.66f}, width * 1.25f, 0.35f},
                   {{0, -0.18f, 0.9f}, 0.003f, 0.4f}},
                  kAway),
             blade(stoutness));
}

Model longsword(float stoutness) {
    // The lathe with four sides makes a square spike. It is turned first and then flattened across
    // x, which leaves its breadth along y, in line with the guard. In the other order the flat
    // would stand 45 degrees off.
    const float width = 0.05f * stoutness;
    return hilt(0.125f, brass())
        .add(lathe({{width, 0.08f}, {width * 0.8f, 0.8f}, {0, 0.95f}}, 4), blade(stoutness),
             scaled(0.45f, 1, 1) * turnZ(45));
}

Model halberd() {
    // Outward reach first, then height. The quarter turn about z carries the reach to +y, opposite
    // the spike at the back.
    const Outline crescent = curved({{0.01f, 0.05f},
                                     {0.11f, 0.08f},
                                     {0.15f, 0.21f},
                                     {0.25f, 0.1f},
                                     {0.27f, 0},
                                     {0.25f, -0.1f},
                                     {0.15f, -0.21f},
                                     {0.11f, -0.08f},
                                     {0.01f, -0.05f}},
                                    3);
    return spearhead(1.16f, 0.3f)
        .add(rod({0, 0, -0.85f}, {0, 0, 1.16f}, 0.024f), wood(dye::kBrown))
        .add(plate(crescent, 0.035f), blade(), at(0, 0, 1) * turnZ(90) * scaled(1.15f))
        .add(rod({0, 0, 1}, {0, -0.17f, 0.97f}, 0.035f, 0.003f), blade())
        .add(rod({0, 0, 0.72f}, {0, 0, 0.86f}, 0.055f, 0.028f), fur(dye::kRed, 0.01f));
}

Model mace() {
    Model model;
    model
        .add(rod({0, 0, -0.14f}, {0, 0, 0.5f}, 0.015f),
             striped(gold(), leather(dye::kSoot), 0.012f))
        .add(sphere({0, 0, -0.14f}, 0.024f), gold())
        .add(rod({0, 0, 0.5f}, {0, 0, 0.56f}, 0.016f, 0.002f), gold());
    // Each flat ellipsoid sticks out on both sides of the shaft, so four of them make eight
    // flanges.
    for (const float turn : {0.0f, 45.0f, 90.0f, 135.0f}) {
        model.add(ellipsoid({0, 0, 0.44f}, {0.062f, 0.009f, 0.075f}), gold(), turnZ(turn));
    }
    return model;
}

Model lance(const Material& pennon, float length) {
    const float tip = length * 0.68f;
    const auto flag = [tip](float u, float v) {
        // u runs from the shaft to the free end. The cloth is 0.34 long in the middle and 0.52 at
        // its corners, which cuts the notch. The wave grows with u and vanishes at the shaft,
        // where the flag is tied.
        const float swallowTail = 0.34f + 0.18f * std::abs(2 * v - 1);
        return Vec3{0.05f * sine(400 * u) * u + 0.15f * u, -u * swallowTail,
                    tip - 0.18f + (v - 0.5f) * (0.26f - 0.08f * u)};
    };
    return spearhead(tip, 0.32f)
        .add(rod({0, 0, tip - length}, {0, 0, tip}, 0.027f, 0.022f), wood(dye::kTan))
        .add(sheet(flag, 8, 4), pennon);
}

Model strungBow(const Bow& bow, const Transform& grip, std::optional<Vec3> nock) {
    // How far the bow is drawn: 0 while the string hand is within 0.25 of the grip, 1 from 0.75
    // on. At 0.5 the bend is 0.5, so the tips come in to 0.95 of their reach and `back` grows from
    // 0.19 to 0.26.
    const float bend = nock ? saturate((length(*nock - grip.origin) - 0.25f) / 0.5f) : 0;
    const float reach = bow.reach * (1 - 0.1f * bend), back = 0.19f + 0.14f * bend;
    const Material string = matt(dye::kWhite * 0.7f);
    Model model;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 tip{0, side * reach, bow.recurve - back};
        model.add(tube({{{}, 0.03f},
                        {{0, side * reach * 0.36f, bow.recurve * 0.5f - back * 0.16f}, 0.033f},
                        {{0, side * reach * 0.76f, -back * 0.62f - bow.recurve * 0.4f}, 0.026f},
                        {tip, 0.018f}}),
                  bow.material, grip);
        // `nock` is already in the space that `grip` leads to, while `tip` is in the bow's own, so
        // only the tip is transformed. With no hand on the string, its halves meet midway between
        // the tips.
        model.add(rod(grip(tip), nock.value_or(grip({0, 0, tip.z})), 0.005f), string);
    }
    if (nock) {
        const Transform arrow = aimed(*nock, grip.origin - *nock);
        model.add(rod({}, {0, 0, 0.9f}, 0.011f), wood(rgb(0xd8b878)), arrow)
            .add(rod({0, 0, 0.88f}, {0, 0, 1}, 0.028f, 0.002f), blade(), arrow)
            .add(rod({0, 0, 0.04f}, {0, 0, 0.18f}, 0.03f, 0.012f), felt(dye::kWhite), arrow);
    }
    return model;
}

Model roundShield(const Material& face, const Material& fittings, float radius) {
    Model model;
    model.add(lathe(curved({{radius, -0.02f}, {radius * 0.6f, 0.04f}, {0, 0.065f}})), face)
        .add(lathe({{0, 0.04f}, {radius * 0.6f, 0.02f}, {radius, -0.03f}}), leather())
        .add(ring(radius, 0.017f, -0.02f), fittings)
        .add(
            lathe(curved(
                      {{radius * 0.32f, 0.05f}, {radius * 0.2f, 0.09f}, {0.02f, 0.11f}, {0, 0.14f}},
                      2),
                  16),
            fittings);
    return model;
}

Model kiteShield(const Material& face, const Material& fittings) {
    const auto halfWidth = [](float v) {
        // The shoulder widens the board from 0.065 at the top to the full 0.245 at v = 0.26; from
        // there the second factor narrows it to 0.007 at the point.
        const float shoulder = 1 - saturate(v / 0.26f);
        return 0.245f * std::sqrt(1 - 0.93f * shoulder * shoulder) *
               (1 - 0.97f * std::pow(saturate((v - 0.26f) / 0.74f), 1.6f));
    };
    return boardShield(halfWidth, 0.3f, -0.58f, face, fittings)
        .add(sphere({0, 0, 0.02f}, 0.055f), fittings);
}

Model heaterShield(const Material& face, const Material& fittings) {
    return boardShield([](float v) { return 0.26f * (1 - 0.98f * v * v * v); }, 0.25f, -0.42f, face,
                       fittings);
}

Material withCross(const Material& field, const Material& cross, float width) {
    return either(
        [width](const Spot& spot) {
            // Being near either axis is enough: with a width of 0.1, (0.3, 0.04) is on the cross
            // and (0.1, 0.1) on the field.
            return std::min(std::abs(spot.point.x), std::abs(spot.point.y)) < width / 2;
        },
        cross, field);
}

Material withCrescent(const Material& field, const Material& crescent, float radius) {
    const auto isCrescent = [radius](const Spot& spot) {
        const Vec2 point{spot.point.x / radius, spot.point.y / radius};
        // A disc less a smaller one set 0.3 higher. The cut ends at -0.5 below, leaving half a
        // radius there, and reaches 1.1 above, so the horns open upwards.
        return length(point) < 1 && length(point - Vec2{0, 0.3f}) > 0.8f;
    };
    return either(isCrescent, crescent, field);
}

Material withRays(const Material& first, const Material& second, int count) {
    const auto isFirst = [count](const Spot& spot) {
        // The angle grows with the distance, so the rays curl. A whole `count` lets them close
        // where atan2 jumps by a full circle, and the limit of -0.45 gives the first material
        // about 65 percent.
        const float swirl = 2.2f * length(Vec2{spot.point.x, spot.point.y});
        return std::sin((std::atan2(spot.point.y, spot.point.x) + swirl) *
                        static_cast<float>(count)) > -0.45f;
    };
    return either(isFirst, first, second);
}

}  // namespace sancak::art
