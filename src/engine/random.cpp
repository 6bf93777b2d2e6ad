/*
 * Steps a 64-bit state to make random numbers, and keeps one shared Dice behind the free
 * functions.
 */
#include "engine/random.h"

namespace sancak {
namespace {

// Until seedRandom is called, each run gets the sequence of seed 0.
Dice gameDice(0);

}  // namespace

// SplitMix64.
int Dice::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<int>(bits >> 33);
}

float Dice::fraction() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    constexpr int kFloatSteps = 1 << 24;
    return static_cast<float>(next() % kFloatSteps) / kFloatSteps;
}

void seedRandom(std::uint64_t seed) {
    gameDice = Dice(seed);
}

int randomInt() {
    return gameDice.next();
}

float randomFraction() {
    return gameDice.fraction();
}

}  // namespace sancak
