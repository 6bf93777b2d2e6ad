/*
 * Layers gradient noise into clouds and ridges: `noise` gives one layer, and the two layered
 * functions add it up at halving weights, moving the point on with `nextOctave` between layers.
 */
#include "bake/art/interface/paint/noise.h"

#include <cmath>
#include <cstdint>

#include "bake/art/interface/paint/colour.h"

namespace sancak::paint {
namespace {

// Each octave is turned against the last, which hides the lattice.
void nextOctave(double& x, double& y) {
    // Turns by about 34 degrees and scales by about 2.02; y still needs the old x, hence the
    // temporary.
    const double turned = 1.68 * x - 1.12 * y + 17.3;
    y = 1.12 * x + 1.68 * y + 5.1;
    x = turned;
}

}  // namespace

double noise(double x, double y) {
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    const double u = x - column, v = y - row;
    const auto corner = [&](int i, int j) {
        // The corner's own bits give it a slope, 16 for each axis, so the noise is 0 at every
        // lattice point.
        const std::uint32_t bits = art::scrambled(column + i, row + j);
        return ((bits & 0xffff) / 32768.0 - 1) * (u - i) + ((bits >> 16) / 32768.0 - 1) * (v - j);
    };
    const double across = smoothStep(0, 1, u);
    return 2 * mix(mix(corner(0, 0), corner(1, 0), across), mix(corner(0, 1), corner(1, 1), across),
                   smoothStep(0, 1, v));
}

double fractal(double x, double y, int octaves) {
    double sum = 0, weight = 0.7;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.5) {
        sum += weight * noise(x, y);
        nextOctave(x, y);
    }
    return sum;
}

double crests(double x, double y, int octaves) {
    double sum = 0, weight = 0.55, above = 1;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.5) {
        const double crest = std::pow(1 - std::abs(noise(x, y)), 2);
        sum += weight * crest * above;
        // Finer crests are damped where the coarser one is low, so gullies stay smooth.
        above = saturate(crest * above * 1.7);
        nextOctave(x, y);
    }
    return sum;
}

}  // namespace sancak::paint
