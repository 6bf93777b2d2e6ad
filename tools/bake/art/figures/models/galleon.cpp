// The warship: a three-master with a high stern and a row of guns along each side.
#include "bake/art/figures/models/cartwright.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/vehicles.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

// Both ends are measured at the waterline, z = 0; side() pushes them outwards with height, so at z
// = 3.5 the hull runs from -7.3 to 8.
constexpr float kStern = -6.6f, kBow = 6.6f;
// Heights above the waterline. A deck has to stay below railHeight() along its whole stretch or it
// would show over the side: the quarterdeck at 2.6 has little to spare at its fore end, where the
// rail is down to about 2.7.
constexpr float kMainDeck = 1.5f, kForeDeck = 2.4f, kQuarterDeck = 2.6f, kPoopDeck = 3.5f;

// The hull's lines. `along` goes from the stern (0) to the bow (1).
float halfBeam(float along) {
    // From 0.4 to 0.55 both terms are 0 and the half-width is the full 2.3; it shrinks to about
    // 1.43 at the stern and 0.05 at the bow. Clamping also keeps a negative base out of std::pow,
    // which would give NaN.
    const float fore = saturate((along - 0.55f) / 0.45f), aft = saturate((0.4f - along) / 0.4f);
    return 2.3f * (1 - 0.98f * std::pow(fore, 2.6f)) * (1 - 0.38f * aft * aft);
}

float railHeight(float along) {
    // The steps are centred near 0.165, 0.345 and 0.735, where galleon() passes from one deck to
    // the next, so rail and decks must be moved together. The rail stands at 4.3 at the stern,
    // 2.05 amidships and 3.2 at the bow.
    return 2.05f + 1.05f * smoothStep(0.38f, 0.31f, along) + 0.9f * smoothStep(0.2f, 0.13f, along) +
           0.85f * smoothStep(0.7f, 0.77f, along) + 1.2f * (along - 0.5f) * (along - 0.5f);
}

// The starboard side: it swells above the water and leans in again, and both ends overhang.
Vec3 side(float along, float z) {
    // The hull is widest at z = 1.1 and has 0.87 of that width at the waterline. The factor 0.42
    // makes the upper part lean in more slowly, to 0.85 at z = 3.5.
    const float swell =
        1 - 0.16f * std::pow(std::abs(z - 1.1f) / 1.3f, 1.3f) * (z < 1.1f ? 1 : 0.42f);
    return {halfBeam(along) * swell, mix(kStern - 0.2f * z, kBow + 0.4f * z, along), z};
}

Mesh strake(const std::function<float(float)>& height, float radius) {
    std::vector<Vec3> points;
    for (int step = 0; step <= 30; ++step) {
        const float along = static_cast<float>(step) / 30;
        points.push_back(side(along, height(along)));
    }
    return cord(points, radius);
}

Material planking() {
    const auto between = [](float low, float high) {
        return [=](const Spot& spot) { return spot.point.z > low && spot.point.z < high; };
    };
    const Material painted = striped(matt(rgb(0x3a2418)), matt(rgb(0xd0a040)), 0.3f);
    // The bands go by height in the hull's own space, so the bulkheads in deck(), which use this
    // material untransformed, carry them on at the same level.
    return either(between(2.3f, 2.75f), painted,
                  either(between(0.85f, 1.7f), crosswise(planks(rgb(0xc08c48), 0.3f)),
                         crosswise(planks(rgb(0x70462a), 0.3f))));
}

Model starboard() {
    Model half;
    half.add(sheet([](float u, float v) { return side(u, v * railHeight(u)); }, 60, 8), planking())
        .add(strake(railHeight, 0.1f), wood(rgb(0xd0a860)))
        .add(strake([](float) { return 0.8f; }, 0.08f), darkOak())
        .add(strake([](float) { return 1.75f; }, 0.07f), darkOak());
    // A port spans z from 1.0 to 1.56, which keeps it inside the pale band and clear of the
    // strakes at 0.8 and 1.75. Its transform does not turn, so the guns point straight abeam even
    // where the hull curves.
    for (const float along : {0.24f, 0.35f, 0.46f, 0.57f, 0.68f}) {
        const Transform port = at(side(along, 1.28f));
        half.add(box({-0.1f, -0.3f, -0.28f}, {0.05f, 0.3f, 0.28f}), matt(dye::kSoot * 0.4f), port)
            .add(rod({}, {0.65f, 0, 0.06f}, 0.16f, 0.12f), brass(), port);
    }
    for (const float along : {0.04f, 0.1f}) {
        half.add(box({-0.1f, -0.22f, 0}, {0.05f, 0.22f, 0.5f}), glowing(rgb(0xf0c060), 0.4f),
                 at(side(along, 3.05f)));
    }
    return half;
}

// A deck across the hull, with a bulkhead down to the waterline at each end.
Model deck(float from, float to, float z) {
    Model model;
    model.add(sheet(
                  [=](float u, float v) {
                      // Scaling x from -1 to 1 carries the starboard point across to port, so the
                      // deck's edges lie on the hull at that height.
                      return side(mix(from, to, v), z) * Vec3{2 * u - 1, 1, 1};
                  },
                  2, 12),
              planks(rgb(0xccac74), 0.34f));
    for (const float along : {from, to}) {
        const Vec3 top = side(along, z), foot = side(along, 0);
        model.add(polygon({top, foot, foot * Vec3{-1, 1, 1}, top * Vec3{-1, 1, 1}}), planking())
            .add(rod(top + kUp * 0.45f, top * Vec3{-1, 1, 1} + kUp * 0.45f, 0.07f),
                 wood(rgb(0xd0a860)));
        for (const float x : {-0.66f, -0.33f, 0.0f, 0.33f, 0.66f}) {
            model.add(rod({}, kUp * 0.45f, 0.06f), darkOak(), at(top * Vec3{x, 1, 1}));
        }
    }
    return model;
}

Model sternGallery() {
    Model model;
    for (const float x : {-0.85f, -0.28f, 0.28f, 0.85f}) {
        for (const float z : {1.6f, 2.85f}) {
            // The stern wall is the bulkhead of the poop deck, which slopes aft by 0.2 for each
            // metre of height. Over a window's 0.55 that is 0.11, so a box 0.16 deep still stands
            // out at its top.
            model.add(box({-0.19f, -0.16f, 0}, {0.19f, 0, 0.55f}), glowing(rgb(0xf0c060), 0.4f),
                      at(x, side(0, z).y, z));
        }
    }
    const Vec3 lantern{0, side(0, 4).y, 4.5f};
    return model.add(rod(lantern - kUp, lantern, 0.06f), iron())
        .add(lathe({{0.12f, 0}, {0.26f, 0.45f}}, 6), glowing(rgb(0xffd070), 0.7f), at(lantern))
        .add(lathe({{0.32f, 0.45f}, {0, 0.8f}}, 6), gold(), at(lantern));
}

Material canvas() {
    return striped(plain({.colour = rgb(0xece0c4), .glow = 0.16f}),
                   plain({.colour = rgb(0xdccca8), .glow = 0.16f}), 0.45f);
}

// It hangs from a yard across the origin and bellies forward.
Model squareSail(float headWidth, float footWidth, float depth) {
    const auto surface = [=](float u, float v) {
        const float across = 2 * u - 1;
        // Angles are in degrees: the belly is 0 at the yard, fullest at v = 0.72 and still 0.82 of
        // that at the foot. The sides keep 0.45 of it.
        const float belly = sine(125 * v) * (1 - 0.55f * across * across);
        return Vec3{across * mix(headWidth, footWidth, v) / 2,
                    0.2f + belly * depth * 0.36f + 0.05f * v * sine(1500 * u),
                    -depth * v * (0.86f + 0.14f * across * across)};
    };
    // Both sheets sample one surface with 24 columns, so the coloured hem meets the canvas without
    // a gap at v = 0.9.
    return Model()
        .add(sheet([&](float u, float v) { return surface(u, v * 0.9f); }, 24, 8), canvas())
        .add(sheet([&](float u, float v) { return surface(u, 0.9f + v * 0.1f); }, 24, 1),
             cloth(rgb(0xc8842c)))
        .add(tube({{{-headWidth * 0.56f, 0.2f, 0}, 0.06f},
                   {{0, 0.2f, 0}, 0.12f},
                   {{headWidth * 0.56f, 0.2f, 0}, 0.06f}},
                  kUp),
             darkOak());
}

// With its shrouds, its top and a streamer.
Model mast(float along, float height) {
    const Vec3 foot{0, side(along, 2).y, 1}, top{0, foot.y, height * 0.66f},
        head{0, foot.y, height};
    Model shrouds;
    for (const float spread : {-0.09f, -0.06f, -0.03f}) {
        shrouds.add(rod(side(along + spread, railHeight(along + spread)), top, 0.03f),
                    matt(dye::kSoot));
    }
    const auto streamer = [head](float u, float v) {
        return head + Vec3{0.9f * u + 0.2f * u * sine(560 * u), 2 * u,
                           -0.35f + (v - 0.5f) * 0.65f * (1 - 0.9f * u)};
    };
    // The shrouds are built to starboard and mirrored first; what lies on the centre line is added
    // afterwards, so that it is not doubled.
    return shrouds.paired()
        .add(rod(foot, head, 0.2f, 0.08f), oak())
        .add(sphere(head, 0.15f), gold())
        .add(
            lathe(
                {{0.2f, -0.2f}, {0.55f, 0}, {0.62f, 0.4f}, {0.52f, 0.4f}, {0.45f, 0.1f}, {0, 0.1f}},
                14),
            darkOak(), at(top))
        .add(sheet(streamer, 14, 2), cloth(dye::kSaffron));
}

Model rigging() {
    // The yards are braced round, so that the sails show from abeam too.
    const auto braced = [](float along, float z) {
        // The turn is applied before the move, so a sail swings about its own mast and not about
        // the middle of the ship.
        return at(0, side(along, 2).y, z) * turnZ(-24);
    };
    const Vec3 mizzenTack{0.3f, -2.6f, 4.3f}, mizzenPeak{0.3f, -7.4f, 9.6f},
        mizzenClew{0.9f, -7.6f, 4.9f};
    const auto lateen = [&](float u, float v) {
        // At v = 1 the whole row falls on the clew, which makes the sheet a triangle. The bulge is
        // 0 along all three sides, so the sail stays on its yard.
        return mix(mix(mizzenTack, mizzenPeak, u), mizzenClew, v) +
               kRight * (0.7f * sine(180 * v) * sine(180 * u));
    };
    const Vec3 bowsprit{0, 9.6f, 4.2f};
    // These repeat the places and heights given to mast() below: a mast of 11 has its top at 7.26.
    // Change both together or the stays end in the air.
    const Vec3 foreTop{0, side(0.8f, 2).y, 7.3f}, mainHead{0, side(0.5f, 2).y, 12.4f};
    return mast(0.8f, 11)
        .add(mast(0.5f, 13))
        .add(mast(0.18f, 9))
        .add(squareSail(5, 5.4f, 3.3f), braced(0.8f, 6.9f))
        .add(squareSail(3, 4.4f, 2.3f), braced(0.8f, 10))
        .add(squareSail(6.4f, 6.8f, 4.4f), braced(0.5f, 8.1f))
        .add(squareSail(3.8f, 5.6f, 2.9f), braced(0.5f, 12))
        .add(sheet(lateen), canvas())
        .add(rod(mizzenTack, mizzenPeak, 0.09f, 0.06f), darkOak())
        .add(rod({0, 6, 2.4f}, bowsprit, 0.17f, 0.07f), oak())
        .add(rod(bowsprit, foreTop, 0.03f), matt(dye::kSoot))
        .add(rod(foreTop + kUp * 3, mainHead, 0.03f), matt(dye::kSoot));
}

// Flecks of white water along the waterline.
Model foam() {
    Model model;
    Dice dice(5);
    for (int fleck = 0; fleck < 260; ++fleck) {
        const Vec3 hull = side(dice.roll(), 0);
        // Cubing crowds the flecks against the hull: a roll of 0.5 gives 0.125. Those farther out
        // are smaller and lie farther aft.
        const float off = std::pow(dice.roll(), 3.0f), size = 0.2f * (1.15f - off);
        model.add(
            rod({}, kUp * 0.02f, size), plain({.colour = rgb(0xd8ecf0), .glow = 0.3f}),
            at((hull.x + 0.05f + 0.7f * off) * (fleck % 2 == 0 ? 1.0f : -1.0f), hull.y - off, 0) *
                scaled(0.7f, 1.8f, 1));
    }
    return model;
}

}  // namespace

Model galleon() {
    return starboard()
        .paired()
        .add(deck(0, 0.16f, kPoopDeck))
        .add(deck(0.16f, 0.34f, kQuarterDeck))
        .add(deck(0.3f, 0.78f, kMainDeck))
        .add(deck(0.74f, 1, kForeDeck))
        .add(sternGallery())
        .add(block(1.4f, 1.3f, 0.2f), scales(dye::kBrown, 0.3f), at(0, 2, kMainDeck))
        .add(keg(0.9f), at(1.2f, -1.2f, kMainDeck))
        .add(keg(0.9f), at(-1.3f, -0.9f, kMainDeck))
        .add(tube({{{0, 7, 1.2f}, 0.35f}, {{0, 8.1f, 1.8f}, 0.25f}, {{0, 8.7f, 2.5f}, 0.12f}}, kUp),
             darkOak())
        .add(sphere({0, 8.7f, 2.6f}, 0.24f), gold())
        .add(rigging())
        .add(foam());
}

}  // namespace sancak::art
