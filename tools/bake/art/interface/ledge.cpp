/*
 * Paints a strip of turf with boulders and tufts whose two ends match, so that copies can overlap
 * without a seam. ledge() scatters the props, shapes and colours the ground through ledgeNoise,
 * hands both to paintCountryside and darkens the foot of the result. Ground and props must repeat
 * with the same period, or the overlap would show.
 */
#include <cmath>

#include "bake/art/interface/countryside.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/paint/noise.h"
#include "bake/art/interface/planes.h"

namespace sancak::paint {
namespace {

constexpr int kHeight = 720;
// The menu lays three ledges side by side with a twentieth of overlap, so the ledge repeats.
constexpr int kLedgeWidth = 1800, kLedgePeriod = kLedgeWidth * 19 / 20;

// Over the last 250 units of a period the noise fades into the noise from before x = 0, so at 1710
// it meets its own start. At x = 1750, along is 40 and the result is that of x = 40.
double ledgeNoise(double x, double z, double size, int octaves) {
    const double along = std::fmod(x, kLedgePeriod);
    return mix(fractal(along / size, z / size, octaves),
               fractal((along - kLedgePeriod) / size, z / size, octaves),
               smoothStep(kLedgePeriod - 250, kLedgePeriod, along));
}

Prop boulders(int seed, float size) {
    art::Dice dice(seed);
    art::Model model;
    for (int i = 0; i < 4; ++i) {
        const float radius = i == 0 ? 1 : dice.roll(0.3f, 0.65f);
        const art::Vec3 place{i == 0 ? 0 : dice.roll(-1.5f, 1.5f), i == 0 ? 0 : -0.6f,
                              radius * 0.35f};
        model.add(art::rock(art::Vec3{1.25f, 0.9f, 1} * (1.15f * radius), seed + i, 0.45f),
                  art::stone(art::rgb(0x8e8c9c), 0.3f), art::at(place));
    }
    return propOf(model, size);
}

// The root lies 28 below the middle of a 50 by 60 picture, which is the point (25, 58) given to
// the Prop, so both must change together.
Prop tuft(int seed) {
    Relief r(50, 60);
    r.put({0, 28}, [&](Relief& plant) {
        for (int blade = 0; blade < 9; ++blade) {
            const Place place{14 * chance(seed, blade) - 7, 0, 0.3 + 0.4 * chance(blade, seed),
                              9.0 * blade - 34, blade < 4};
            plant.wash(outline("M-2.5 0 Q-3 -30 8 -52 Q1 -28 2.5 0 Z").at(place),
                       mix(rgb(0x2f4c26), rgb(0x93a04c), chance(seed + 9, blade)));
        }
        if (seed % 7 != 0) return;
        plant.wash(stroke("M0 0 Q-2 -20 1 -36", 1.4), rgb(0x4d7434));
        plant.raise(tulip().at({1, -40, 0.15, 6}), kCoral.in(rgb(0xd8281e)), 3);
    });
    return {r.finish(), 25, 58};
}

}  // namespace

// Each prop is also tried one period to either side: a tuft at x = 50 stands again at 1760, inside
// the overlap, and its copy at -1660 is dropped. The margin of 300 keeps props that reach in over
// an edge.
Picture ledge() {
    std::vector<Prop> props;
    const auto plant = [&](Prop prop, double x, double z) {
        prop.z = z;
        for (const double shift : {-kLedgePeriod, 0, kLedgePeriod}) {
            prop.x = x + shift;
            if (prop.x > -300 && prop.x < kLedgeWidth + 300) props.push_back(prop);
        }
    };
    for (int i = 0; i < 6; ++i) {
        plant(boulders(20 * i + 3, static_cast<float>(34 + 34 * chance(i, 5))),
              150 + 285 * i + 90 * chance(i), 100 + 40 * chance(i, 6));
    }
    // The square root crowds the tufts towards z = 160: about a quarter of them fall below 80.
    for (int i = 0; i < 520; ++i)
        plant(tuft(i), kLedgePeriod * chance(i, 7), 160 * std::sqrt(chance(i, 8)));

    const auto height = [](double x, double z) {
        return 30 + 34 * ledgeNoise(x, z, 260, 5) * smoothStep(-40, 120, z);
    };
    const auto turf = [](const Ground& ground) {
        return mix(rgb(0x33492a), rgb(0x6e6a40),
                   smoothStep(-0.2, 0.5, ledgeNoise(ground.x, 2 * ground.z, 60, 5)));
    };
    const Picture picture = paintCountryside(kLedgeWidth, kHeight,
                                             {.nearRow = kHeight + 34,
                                              .farRow = kHeight - 46,
                                              .depth = 170,
                                              .height = height,
                                              .colour = turf},
                                             props);
    return recoloured(picture, [](Colour colour, int, int y) {
        return lit(colour, mix(0.95, 0.55, smoothStep(600, kHeight, y)));
    });
}

}  // namespace sancak::paint
