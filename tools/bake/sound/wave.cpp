/*
 * Makes and reshapes sounds as plain vectors of samples. `noise` and `tone` draw the raw signal
 * through `trace`; filters, fades and gains take a `Wave` by value and hand it back, so calls nest
 * and a moved-in wave is not copied. What changes over time comes as a `Curve`, read anew as the
 * samples go by. `add` lays finished parts into one mix.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <cmath>

namespace sancak::sound {
namespace {

// After this many decays a sound is 60 dB down.
constexpr double kDecaysToSilence = 7;
constexpr double kNoResonance = 0.707;

struct Bands {
    double low;
    double middle;
    double high;
};

// A state-variable filter, which stays stable while its pitch sweeps.
Wave filtered(Wave wave, const Curve& hertz, double sharpness, double Bands::*band) {
    // Retuning needs a tangent, so it is done once in 32 samples, about 0.7 ms, and a sweep moves
    // in steps of that length.
    constexpr std::size_t kRetuneEvery = 32;
    const double damping = 1 / sharpness;
    double step = 0;
    double scale = 0;
    double first = 0;
    double second = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            // The tangent puts the filter's pitch exactly where it is asked for. It grows without
            // bound towards 22050 Hz, so `hertz` has to stay below that.
            step = std::tan(kPi * hertz(secondsIn(i)) / kRate);
            scale = 1 / (1 + step * (step + damping));
        }
        const double high = (wave[i] - (damping + step) * first - second) * scale;
        const double middle = first + step * high;
        const double low = second + step * middle;
        first = middle + step * high;
        second = low + step * middle;
        // Scaled by the damping, the middle band passes its own pitch at a gain of 1 whatever the
        // sharpness.
        wave[i] = Bands{low, middle * damping, high}.*band;
    }
    return wave;
}

}  // namespace

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

Dice::Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    numbers_.seed(seed);
}

double Dice::between(double low, double high) {
    return std::lerp(low, high, static_cast<double>(numbers_()) / std::mt19937::max());
}

double Curve::operator()(double at) const {
    // Finds the first point beyond `at`, so two points at one place make a jump and not a division
    // by zero.
    const auto next = std::ranges::upper_bound(points_, at, {}, &Point::at);
    if (next == points_.begin()) return next->value;
    const Point& last = next[-1];
    if (next == points_.end()) return last.value;
    return std::lerp(last.value, next->value, (at - last.at) / (next->at - last.at));
}

Curve drift(double length, double pace, Dice& dice) {
    Curve curve = dice.around(0, 1);
    // At a pace of 16 the points lie 31 to 94 ms apart. The last one is at or past `length`.
    while (curve.end() < length) {
        curve.extend({curve.end() + dice.between(0.5, 1.5) / pace, dice.around(0, 1)});
    }
    return curve;
}

Wave noise(double length, Dice& dice) {
    return trace(length, [&](double) { return dice.around(0, 1); });
}

Wave tone(double length, const Curve& hertz) {
    // The phase is summed up, not computed from the time, so a change of pitch bends the wave
    // without a jump.
    double phase = 0;
    return trace(length,
                 [&](double time) { return std::sin(phase += kTurn * hertz(time) / kRate); });
}

Wave ring(double hertz, double decay) {
    return dying(tone(decay * kDecaysToSilence, hertz), decay);
}

Wave thump(double hertz, double decay) {
    const Curve sag{{0, hertz * 1.7}, {decay * 0.35, hertz * 1.1}, {decay * 3, hertz * 0.9}};
    return dying(tone(decay * kDecaysToSilence, sag), decay);
}

Wave burst(double hertz, double sharpness, double decay, Dice& dice) {
    return normalised(
        dying(bandPass(noise(decay * kDecaysToSilence, dice), hertz, sharpness), decay));
}

Wave rush(const Curve& hertz, double sharpness, const Curve& loudness, Dice& dice) {
    return normalised(shaped(bandPass(noise(loudness.end(), dice), hertz, sharpness), loudness));
}

Wave lowPass(Wave wave, const Curve& hertz) {
    return filtered(std::move(wave), hertz, kNoResonance, &Bands::low);
}

Wave highPass(Wave wave, const Curve& hertz) {
    return filtered(std::move(wave), hertz, kNoResonance, &Bands::high);
}

Wave bandPass(Wave wave, const Curve& hertz, double sharpness) {
    return filtered(std::move(wave), hertz, sharpness, &Bands::middle);
}

Wave dying(Wave wave, double decay) {
    // Multiplied `decay * kRate` times, this comes to 1 / e, about 0.37. `decay` must be above 0.
    const double loss = std::exp(-1 / (decay * kRate));
    double gain = 1;
    for (float& sample : wave) sample *= gain *= loss;
    return wave;
}

Wave faded(Wave wave, double in, double out) {
    const auto fade = [&](auto sample, double length) {
        const std::size_t count = std::min(samplesIn(length), wave.size());
        for (std::size_t i = 0; i < count; ++i) sample[i] *= std::sin(kPi / 2 * i / count);
    };
    fade(wave.begin(), in);
    fade(wave.rbegin(), out);
    return wave;
}

Wave overdriven(Wave wave, double drive) {
    wave = normalised(std::move(wave));
    // Dividing by tanh(drive) keeps the peak at 1 while quieter parts rise: at a drive of 2.5, 0.5
    // becomes 0.86. `drive` must not be 0.
    for (float& sample : wave) sample = std::tanh(sample * drive) / std::tanh(drive);
    return wave;
}

Wave normalised(Wave wave) {
    // Above zero, so that silence comes out as silence and not as 0 / 0.
    float peak = 1e-9f;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    for (float& sample : wave) sample /= peak;
    return wave;
}

void add(Wave& mix, const Wave& part, double gain, double at) {
    const std::size_t start = samplesIn(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

}  // namespace sancak::sound
