// The game's random numbers. The same seed gives the same sequence on every machine, and nothing
// that the engine draws takes numbers from it.
#pragma once

#include <cstdint>

namespace sancak {

// A small, fast generator, for whoever needs a sequence of their own.
class Dice {
public:
    explicit constexpr Dice(std::uint64_t seed) : state_(seed) {}

    // From 0 to 2^31 - 1.
    int next();
    // From 0 up to, but not including, 1.
    float fraction();

private:
    std::uint64_t state_;
};

void seedRandom(std::uint64_t seed);
// From 0 to 2^31 - 1.
int randomInt();
// From 0 up to, but not including, 1.
float randomFraction();

}  // namespace sancak
