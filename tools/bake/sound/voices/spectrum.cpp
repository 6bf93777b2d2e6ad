/*
 * Fourier transforms in place, for a kBins that is a power of two. toResonator builds on both
 * directions to turn the logarithms of magnitudes, given in bins 0 to kBins / 2, into a full
 * spectrum with phases.
 */
#include "bake/sound/voices/spectrum.h"

#include <utility>

#include "bake/sound/wave.h"

namespace sancak::sound {

void toFrequencies(Spectrum& values) {
    static const Spectrum turns = [] {
        Spectrum table;
        for (int i = 0; i < kBins; ++i) table[i] = std::polar(1.0, -kTurn * i / kBins);
        return table;
    }();
    for (int i = 1, mirrored = 0; i < kBins; ++i) {
        // Counts upwards with the bits in reverse. Each pair is swapped once, at its smaller
        // index: with 8 bins, 3 and 6 change places at 3.
        int bit = kBins / 2;
        for (; (mirrored & bit) != 0; bit /= 2) mirrored ^= bit;
        mirrored ^= bit;
        if (i < mirrored) std::swap(values[i], values[mirrored]);
    }
    for (int half = 1; half < kBins; half *= 2) {
        const int stride = kBins / 2 / half;
        for (int start = 0; start < kBins; start += 2 * half) {
            for (int i = 0; i < half; ++i) {
                const std::complex<float> odd = values[start + half + i] * turns[i * stride];
                values[start + half + i] = values[start + i] - odd;
                values[start + i] += odd;
            }
        }
    }
}

void toSamples(Spectrum& values) {
    for (auto& value : values) value = std::conj(value);
    toFrequencies(values);
    for (auto& value : values) value = std::conj(value) / float{kBins};
}

void toResonator(Spectrum& values) {
    for (int i = 1; i < kBins / 2; ++i) values[kBins - i] = values[i];
    toSamples(values);
    // Folding the later half onto the earlier keeps the magnitudes and yields the phases of the
    // promptest response. Bins 0 and kBins / 2 mirror themselves and stay as they are.
    for (int i = 1; i < kBins / 2; ++i) {
        values[i] *= 2;
        values[kBins - i] = 0;
    }
    toFrequencies(values);
    for (auto& value : values) value = std::exp(value);
}

}  // namespace sancak::sound
