// A short stretch of sound as the strength and phase of each of its frequencies, and back.
#pragma once

#include <array>
#include <complex>

namespace sancak::sound {

constexpr int kBins = 1024;
using Spectrum = std::array<std::complex<float>, kBins>;

void toFrequencies(Spectrum& values);
void toSamples(Spectrum& values);

// Turns the logarithms of a filter's gains, given for the lower half, into the filter that has
// those gains and answers soonest, as a real cavity does.
void toResonator(Spectrum& values);

}  // namespace sancak::sound
