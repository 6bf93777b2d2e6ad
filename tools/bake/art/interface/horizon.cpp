/*
 * Makes the evening sky and the mountain range, and a dark board to be laid on the range. The sky
 * is worked out for each pixel from the colour of the air, a glow round the sun and clouds lit
 * from its side. The range is a height function and a ground colour handed to paintCountryside(),
 * with its ends faded afterwards. The board is placed by the full width of the range, so
 * withFlagBoard() expects a picture of that size.
 */
#include <cmath>

#include "bake/art/interface/countryside.h"
#include "bake/art/interface/paint/noise.h"
#include "bake/art/interface/paint/relief.h"
#include "bake/art/interface/planes.h"

namespace sancak::paint {
namespace {

// This width brings the language flags, which hang on the range, just into the opening view.
constexpr int kRangeWidth = 2760, kRangeHeight = 900;
constexpr double kHorizonRow = 470, kSunX = 150, kSunY = 300;

// Clouds lie in a sheet overhead, so they crowd together towards the horizon.
double cloudAt(double x, double y) {
    // Grows from about 1.03 at row 0 to 4.8 at the horizon. Row 600 would divide by zero; skyAt()
    // stays clear of it by returning early below the horizon, and its second sample lies just 6
    // rows lower.
    const double away = 620 / (kHorizonRow + 130 - y);
    const double u = (x - 640) / 400 * away + 3.1, v = away * 2.7 + 8;
    return fractal(u + 0.3 * noise(u * 2, v * 2), v, 6) + 0.3 * noise(u * 0.4, v * 0.5);
}

Colour skyAt(double x, double y) {
    const double fromSun = std::hypot((x - kSunX) * 0.55, y - kSunY);
    const Colour air = ramp<Colour>({{0, seenAs(0x24506e)},
                                     {130, seenAs(0x467886)},
                                     {250, seenAs(0x9aa487)},
                                     {340, seenAs(0xdfb574)},
                                     {kHorizonRow, seenAs(0xe39a58)}},
                                    y);
    const Colour clear = mix(air, kWhite, std::exp(-fromSun / 150));
    if (y > kHorizonRow) return clear;

    const double cloud = cloudAt(x, y);
    // A second look at the clouds, a little nearer to the sun. Where they are thinner there, the
    // difference below is positive and this side is lit; where they are thicker, it is shaded.
    const double towardsSun = cloudAt(x + (kSunX - x) * 0.012, y + 6);
    const double light =
        saturate(0.55 + 2.6 * (cloud - towardsSun) - 0.7 * cloud + 0.5 * std::exp(-fromSun / 260));
    const Colour vapour = ramp<Colour>(
        {{0, seenAs(0x6c6472)}, {0.5, seenAs(0xc48f6c)}, {1, seenAs(0xebcf87)}}, light);
    // Clouds are gone from row 430 downwards and reach full strength at 250, so the crowded ones
    // near the horizon don't show.
    return mix(clear, vapour,
               0.92 * smoothStep(0.04, 0.42, cloud) * smoothStep(kHorizonRow - 40, 250, y));
}

double peaks(double x, double z) {
    const double u = x / 560 + 5.2, v = z / 500 + 1.7;
    const double massif = 0.72 + 0.4 * std::sin(x / 290 + 1.2) * std::sin(x / 700 + 5.3);
    // Rises from nothing at z = 0 towards 290 at z = 640 and sinks again to nothing at 900, so the
    // range has no cliff at its front or back.
    const double rise =
        mix(70.0, 290.0, smoothStep(60, 640, z)) * smoothStep(0, 70, z) * smoothStep(900, 740, z);
    // On a very wide screen the ends of the range can be dragged into view.
    const double ends = smoothStep(0, 260, std::min(x, kRangeWidth - x));
    return ends * massif * rise * crests(u + 0.15 * noise(u * 2, v * 2), v, 8);
}

Colour mountainside(const Ground& ground) {
    const double patch = fractal(ground.x / 40, ground.z / 40, 4);
    const Colour green = mix(rgb(0x3f5a38), rgb(0x7d8148), smoothStep(-0.3, 0.4, patch));
    // Steepness counts as extra height for rock and as missing height for snow. With no patch, a
    // slope of 1 is bare rock from height 80, but fully white only from 174.
    const Colour rock =
        mix(green, rgb(0x7f7890),
            smoothStep(50, 130, ground.height + 50 * ground.steepness + 30 * patch));
    return mix(rock, Colour{1, 1.02, 1.2},
               smoothStep(115, 140, ground.height - 34 * ground.steepness + 40 * patch));
}

}  // namespace

Picture withFlagBoard(Picture range) {
    constexpr int kWidth = 266, kHeight = 276;
    Relief board(kWidth, kHeight);
    const Shape face = box(-129, -134, 258, 268, 12);
    board.wash(face, rgb(0x1c1420), 0.66);
    board.raise(face - box(-126, -131, 252, 262, 9), kBrass, 1.5);
    // The left edge comes to 414 + 2 - 133 = 283, which puts the middle of the board at column
    // 416.
    range.lay(board.finish(), kRangeWidth * 15 / 100 + 2 - kWidth / 2, 192);
    return range;
}

Picture eveningSky() {
    return painted(1280, 720, [](int x, int y) { return Pixel{skyAt(x, y), 1}; });
}

Picture mountainRange() {
    Picture range = paintCountryside(kRangeWidth, kRangeHeight,
                                     {.nearRow = 610,
                                      .farRow = 500,
                                      .depth = 900,
                                      .height = peaks,
                                      .colour = mountainside,
                                      .haze = seenAs(0xa29784),
                                      .nearHaze = 0.3,
                                      .farHaze = 0.42,
                                      .mist = 0.55});
    // peaks() brings the ends down to level ground, which would still stop at a straight edge.
    // Here the pixels themselves fade out over the outermost 90 columns.
    eachPixel(range, [&](int x, int y) {
        range.at(x, y) = range.at(x, y) * smoothStep(0, 90, std::min(x, kRangeWidth - x));
    });
    return range;
}

}  // namespace sancak::paint
