/*
 * Turns a material and a place on it into a colour. grainAt gives a small change of lightness from
 * the grain's pattern, with wood and mail behind three of its cases, and shaded lights the stuff's
 * colour by the slopes of its surface. The two do not call each other: grain reaches the final
 * colour only through the slopes or the brightness that a caller passes to shaded.
 */
#include "bake/art/interface/paint/stuff.h"

#include <cmath>

#include "bake/art/interface/paint/noise.h"

namespace sancak::paint {
namespace {

double wood(double along, double across) {
    // The fractal bends the rings, which would otherwise lie straight, about 1 / 0.22 or 4.5 units
    // apart.
    const double rings = across * 0.22 + 2.2 * fractal(along * 0.007, across * 0.035, 3);
    // The last fifth of each ring darkens smoothly and the next starts light at once, which draws
    // a hard edge.
    return 0.16 * noise(rings * 1.4, along * 0.004) + 0.11 * noise(along * 0.03, across * 0.9) -
           0.2 * smoothStep(0.8, 1, rings - std::floor(rings)) + 0.03;
}

double mail(double x, double y) {
    constexpr double kLink = 3.6;
    // Each odd row shifts by half a link. A point 0.42 from a link's middle is brightest, at 0.3,
    // and the middle itself falls to about -0.79.
    const double row = y / kLink * 1.3, column = x / kLink + 0.5 * std::floor(row);
    const double u = column - std::floor(column) - 0.5, v = row - std::floor(row) - 0.35;
    return 0.3 - 2.6 * std::abs(std::hypot(u, v) - 0.42);
}

}  // namespace

double grainAt(Grain grain, double x, double y) {
    switch (grain) {
    case Grain::Smooth: return 0;
    case Grain::Hammered:
        return 0.2 * fractal(x * 0.07, y * 0.07, 4) - 0.03 + 0.04 * noise(x * 0.7, y * 0.7);
    case Grain::Planks: return wood(x, y);
    case Grain::Staves: return wood(y, x * 2);
    case Grain::Leather:
        return 0.12 * fractal(x * 0.02, y * 0.02, 4) + 0.08 * noise(x * 0.6, y * 0.6);
    case Grain::Weave: return 0.04 * (noise(x * 1.2, y * 0.15) + noise(x * 0.15, y * 1.2));
    case Grain::Folds:
        return 0.24 * std::sin(x * 0.24 - y * 0.09 + 1.6 * noise(x * 0.04, y * 0.04));
    case Grain::Mail: return mail(x, y);
    case Grain::Stone:
        return 0.13 * fractal(x * 0.04, y * 0.04, 5) + 0.07 * fractal(x * 0.3, y * 0.3, 2);
    case Grain::Glaze: return 0.11 * fractal(x * 0.06, y * 0.06, 3);
    }
    return 0;
}

Colour shaded(const Stuff& stuff, double slopeX, double slopeY, double brightness) {
    // The upward part of the surface's unit normal: 1 where it is flat, and less the steeper it
    // is.
    const double up = 1 / std::sqrt(1 + slopeX * slopeX + slopeY * slopeY);
    const double sunward = (0.56 * slopeX + 0.83 * slopeY) * up;
    // Metal mirrors a bright sky, a dark floor, and a little light thrown back from the floor.
    const double light =
        stuff.metal
            ? ramp<double>(
                  {{-1, 0.6}, {-0.6, 0.33}, {-0.2, 0.62}, {0.1, 0.97}, {0.5, 1.25}, {1, 0.95}},
                  sunward) *
                  (0.75 + 0.25 * up)
            : std::max(0.3, 0.36 + 0.62 * up + 0.5 * sunward);
    // Flat ground gives 0.854 to the 60th power, below 0.0001, so the glint shows only near a
    // slope of 0.6 towards the sun.
    const double glint = std::pow(std::max(0.0, 0.52 * sunward + 0.854 * up), 60);
    const Colour colour = lit(stuff.colour, std::max(0.0, light * brightness)) +
                          rgb(0xfff8e6) * (0.7 * glint * stuff.gloss);
    return {saturate(colour.r), saturate(colour.g), saturate(colour.b)};
}

}  // namespace sancak::paint
