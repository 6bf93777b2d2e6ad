// Repeatable randomness for patterns and for scattering parts: the same arguments give the same
// number on every machine, so a bake never changes by itself.
#pragma once

#include <cstdint>

#include "bake/art/studio/geometry.h"

namespace sancak::art {

// Random bits that belong to one cell of a lattice.
constexpr std::uint32_t scrambled(int x, int y = 0, int z = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343U +
                         static_cast<std::uint32_t>(y) * 0xd8163841U +
                         static_cast<std::uint32_t>(z) * 0xcb1ab31fU + 0x9e3779b9U;
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    return bits ^ (bits >> 16);
}

// The same as a number from 0 to 1.
constexpr float chance(int x, int y = 0, int z = 0) {
    return static_cast<float>(scrambled(x, y, z) >> 8) / (1 << 24);
}

// Smooth blotches about one unit across, from 0 to 1.
float noise(Vec3 point);

// Blotches with ever finer ones on top, from 0 to 1.
float fractalNoise(Vec3 point, int octaves = 3);

// A run of random numbers. Roll one a statement, or inside braces: compilers differ in the order
// in which they work out a call's arguments.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    float roll(float low = 0, float high = 1) { return mix(low, high, chance(seed_, ++rolls_)); }
    Vec3 direction();

private:
    int seed_;
    int rolls_ = 0;
};

}  // namespace sancak::art
