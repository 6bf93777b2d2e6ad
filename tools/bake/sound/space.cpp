/*
 * Sets sounds in a space by panning them and by adding reverberation. Both the hall and the open
 * field draw on the same network of delays: the sound is padded with silence for its tail, smeared
 * by the diffusers and sent round eight paths. The hall uses both of its sides, the field only
 * one, as two dull echoes.
 */
#include "bake/sound/space.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sancak::sound {
namespace {

// Lengths in samples, all prime so that their echoes never line up.
constexpr std::array kDiffusers{113u, 241u, 379u, 557u};
constexpr std::array kPaths{1123u, 1381u, 1667u, 1949u, 2293u, 2647u, 3001u, 3457u};

// Smears every click into many without colouring the sound.
Wave diffused(Wave wave) {
    constexpr float kFeedback = 0.62f;
    for (const unsigned length : kDiffusers) {
        Wave delay(length);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            // Holds what was stored `length` samples ago, so it must be read for both sums before
            // it is replaced.
            float& held = delay[i % length];
            const float fed = wave[i] + kFeedback * held;
            wave[i] = held - kFeedback * fed;
            held = fed;
        }
    }
    return wave;
}

// A network of delays that feed one another, each losing its treble first.
Stereo reverberation(Wave dry, double length) {
    constexpr float kBrightness = 0.62f;
    dry.resize(dry.size() + samplesIn(length));
    dry = diffused(highPass(std::move(dry), 140));

    std::array<Wave, kPaths.size()> delays;
    std::array<float, kPaths.size()> kept{};
    std::array<float, kPaths.size()> heard{};
    for (std::size_t path = 0; path < kPaths.size(); ++path) {
        delays[path].resize(kPaths[path]);
        // Each pass loses its share of 60 dB: a path of 0.05 s in a reverberation of 0.5 s loses 6
        // dB.
        kept[path] = gainOf(-60 * secondsIn(kPaths[path]) / length);
    }
    Stereo wet{Wave(dry.size()), Wave(dry.size())};
    for (std::size_t i = 0; i < dry.size(); ++i) {
        for (std::size_t path = 0; path < kPaths.size(); ++path) {
            heard[path] +=
                kBrightness * (delays[path][i % kPaths[path]] * kept[path] - heard[path]);
            wet[path % 2][i] += heard[path] * (path % 4 < 2 ? 0.5f : -0.5f);
        }
        // Taking twice the mean from every path mixes them without adding or losing energy, so the
        // tail dies only through `kept` and the loss of treble.
        const float shared = std::accumulate(heard.begin(), heard.end(), 0.f) * 2 / kPaths.size();
        for (std::size_t path = 0; path < kPaths.size(); ++path) {
            delays[path][i % kPaths[path]] = dry[i] + heard[(path + 1) % kPaths.size()] - shared;
        }
    }
    return wet;
}

}  // namespace

void place(Stereo& mix, const Wave& part, double side, double gain, double at) {
    // Keeps the power equal on all sides: 0 gives each ear about 0.71, and -1 gives the left ear
    // everything.
    const double angle = (side + 1) * kPi / 4;
    add(mix[0], part, gain * std::cos(angle), at);
    add(mix[1], part, gain * std::sin(angle), at);
}

Stereo inHall(Stereo dry, double length, double wetness) {
    Wave both = dry[0];
    add(both, dry[1]);
    const Stereo wet = reverberation(std::move(both), length);
    // Halved because both ears were summed into the reverberation.
    for (const int ear : {0, 1}) add(dry[ear], wet[ear], wetness / 2);
    return dry;
}

Wave outdoors(Wave dry, double wetness) {
    const Wave far = lowPass(reverberation(dry, 0.55)[0], 2800);
    add(dry, far, wetness, 0.012);
    add(dry, far, wetness * 0.45, 0.147);
    return dry;
}

}  // namespace sancak::sound
