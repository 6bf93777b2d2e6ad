/*
 * Rebuilds spoken words as a chain of pulses, one for each beat of the vocal folds. `voice` gets
 * the course of time, pitch and strength from `deliveryOf`, then steps through the call: `mouthAt`
 * measures the speech at the mapped moment, `resonatorOf` turns that into a filter, `pulse` sounds
 * it once and `add` lays it over the tails of those before. The speech has 22050 samples a second
 * and the result 44100, so bins are converted through hertz. Chance comes from one `Dice`, so a
 * draw added or moved changes those after it.
 */
#include "bake/sound/voices/throat.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/voices/spectrum.h"

namespace sancak::sound {
namespace {

// 22050 / 105 is exactly 210 samples, so nothing is lost in rounding.
constexpr int kPeriod = Speech::kRate / Speech::kPitch;

// What the mouth does at one moment, with the pitch taken out.
struct Mouth {
    std::array<float, kBins / 2> power{};
    double voicing = 0;

    // Reads between bins of about 21.5 Hz. The cap at 510 keeps `below + 1` inside the 512 values,
    // so all above some 10980 Hz gets the power found there.
    double powerAt(double hertz) const {
        const double bin = std::min(hertz * kBins / Speech::kRate, power.size() - 2.0);
        const auto below = static_cast<std::size_t>(bin);
        return std::lerp(power[below], power[below + 1], bin - below);
    }
};

float sampleAt(const Speech& speech, int index) {
    return index >= 0 && index < std::ssize(speech.samples) ? speech.samples[index] : 0;
}

// A voiced sound is like itself one period later; a hiss is not.
double voicingAt(const Speech& speech, int centre) {
    double alike = 0;
    double before = 1e-9;
    double after = 1e-9;
    for (int i = centre - kPeriod; i < centre; ++i) {
        const double early = sampleAt(speech, i);
        const double late = sampleAt(speech, i + kPeriod);
        alike += early * late;
        before += early * early;
        after += late * late;
    }
    // A likeness of 0.25 or less counts as unvoiced, 0.55 or more as fully voiced, and 0.4 as
    // half.
    return std::clamp((alike / std::sqrt(before * after) - 0.25) / 0.3, 0.0, 1.0);
}

// Three periods in time and one harmonic in frequency average the pitch away.
Mouth mouthAt(const Speech& speech, double time) {
    constexpr int kWindow = 3 * kPeriod;
    // Whole-number division gives 107520 / 22050 = 4, then 2. So five bins, about 108 Hz, are
    // summed, close to the 105 Hz between harmonics.
    constexpr int kReach = Speech::kPitch * kBins / Speech::kRate / 2;
    const int centre = static_cast<int>(time * Speech::kRate);
    Spectrum spectrum{};
    for (int i = 0; i < kWindow; ++i) {
        spectrum[i] =
            sampleAt(speech, centre - kWindow / 2 + i) * (1 - std::cos(kTurn * i / kWindow));
    }
    toFrequencies(spectrum);
    Mouth mouth{.voicing = voicingAt(speech, centre)};
    for (int bin = 0; bin < std::ssize(mouth.power); ++bin) {
        for (int near = bin - kReach; near <= bin + kReach; ++near) {
            // A real signal's spectrum is mirrored about 0, so bin -1 has the power of bin 1.
            mouth.power[bin] += std::norm(spectrum[std::abs(near)]);
        }
    }
    return mouth;
}

// A man who shouts drops his jaw, which lifts the lowest resonance, and snaps his folds shut,
// which moves the energy up the spectrum.
Spectrum resonatorOf(const Mouth& mouth, double size, double effort) {
    static const Curve kStrain{{0, -8}, {350, -2}, {800, 2}, {2600, 4}, {4200, 1}, {9000, -2}};
    static const Curve kAir{{0, -38}, {4000, -43}, {8000, -56}, {16000, -75}};
    static const Curve kTop{{9000, 0}, {16000, -35}};
    constexpr double kNepersPerDecibel = 0.1151;
    const double strongest = std::ranges::max(mouth.power) + 1e-9;
    Spectrum gains{};
    for (int bin = 0; bin <= kBins / 2; ++bin) {
        const double hertz = static_cast<double>(bin) * kRate / kBins;
        const double jaw = 1 + 0.22 * effort * std::max(0.0, 1 - hertz / 2000);
        // A floor of power, hence the doubled exponent: -40 dB is a factor of 0.0001. It also
        // fills the gaps between resonances.
        const double air = strongest * std::exp(2 * kNepersPerDecibel * kAir(hertz));
        // Halving the logarithm of a power gives that of the amplitude. Reading higher up moves a
        // resonance down: at size 1.1, one at 550 Hz lands on 500. The jaw does the reverse: at
        // full effort, 600 Hz reads the speech at 520.
        gains[bin] = std::log(mouth.powerAt(hertz * size / jaw) + air) / 2 +
                     kNepersPerDecibel * (kStrain(hertz) * effort * mouth.voicing + kTop(hertz));
    }
    toResonator(gains);
    return gains;
}

// One period: the folds' click, `late` samples in, and the breath that passes with it.
Wave pulse(Spectrum mouth, double period, double late, double voicing, double breath, Dice& dice) {
    static const Curve kBreathiness{{0, 0.01}, {2000, 0.06}, {4500, 0.5}, {8000, 1}};
    Spectrum hiss{};
    // Values spread evenly within √3 have a variance of 1, so the hiss has a mean power of
    // `period` in a bin, as the full click has. `clear` then trades one for the other at an even
    // mean power.
    for (int i = 0; i < std::min<double>(period, kBins); ++i)
        hiss[i] = dice.around(0, std::sqrt(3));
    toFrequencies(hiss);
    mouth[0] = 0;
    for (int bin = 1; bin <= kBins / 2; ++bin) {
        const double airy = std::min(1.0, breath * kBreathiness(1.0 * bin * kRate / kBins));
        const float clear = voicing * (1 - airy);
        mouth[bin] *= std::polar<float>(std::sqrt(clear * period), -kTurn * bin * late / kBins) +
                      hiss[bin] * std::sqrt(1 - clear);
        // Mirrored conjugates make the samples come out real.
        mouth[kBins - bin] = std::conj(mouth[bin]);
    }
    toSamples(mouth);
    Wave wave(kBins);
    std::ranges::transform(mouth, wave.begin(), [](auto sample) { return sample.real(); });
    return faded(std::move(wave), 0, 0.008);
}

// How one call runs its course, by the time since it began.
struct Delivery {
    Curve speechTime;
    Curve semitones;
    Curve strength;
};

Delivery deliveryOf(const Speech& speech, int accent, const Manner& manner, Dice& dice) {
    // `accent` must be the index of an existing vowel.
    const auto [start, end] = speech.vowels[accent];
    const double spoken = static_cast<double>(speech.samples.size()) / Speech::kRate;
    const double hold = manner.hold * dice.around(1, 0.2);
    const double vowel = end - start;
    const double held = vowel + hold;
    const double length = spoken + hold;
    const double peak = manner.peak * dice.around(1, 0.3);
    const double letGo = start + held * 0.65;
    // With a vowel from 0.2 to 0.4 s and a hold of 0.5 s, the call keeps pace up to 0.26 s,
    // spreads the speech's 0.26 to 0.33 s over 0.26 to 0.83 s, then keeps pace again.
    return {
        // Only the vowel's steady middle is drawn out; the way in and out keeps its pace.
        .speechTime = {{0, 0},
                       {start + vowel * 0.3, start + vowel * 0.3},
                       {start + vowel * 0.65 + hold, start + vowel * 0.65},
                       {length, spoken}},
        .semitones = {{0, -3},
                      {start * 0.4, dice.around(0, 1)},
                      {start, -1.2},
                      {start + held * 0.3, peak},
                      {letGo, peak - 0.8},
                      {length, -manner.fall * dice.around(1, 0.25)}},
        .strength = {{0, 0.75},
                     {start, 0.8},
                     {start + held * 0.25, 1.15},
                     {length, 0.7 * manner.lastBreath}},
    };
}

}  // namespace

Wave voice(const Speech& speech, int accent, const Throat& throat, const Manner& manner,
           Dice& dice) {
    const Delivery delivery = deliveryOf(speech, accent, manner, dice);
    const double length = delivery.speechTime.end();
    const double pitch = throat.pitch * ratioOf(manner.raised + dice.around(0, 0.8));
    const Curve tremor = drift(length, 16, dice);
    const Curve catching = drift(length, 9, dice);
    Wave wave;
    bool offBeat = false;
    for (double time = 0; time < length; offBeat = !offBeat) {
        const Mouth mouth = mouthAt(speech, delivery.speechTime(time));
        const double strength = delivery.strength(time);
        const double effort = manner.effort * std::min(1.0, strength);
        // Strained folds beat unevenly, every other pulse weaker, and that is heard as a growl.
        const double growl = throat.rasp * (0.3 + manner.effort) * (1 + catching(time)) / 2;
        // In samples: at 110 Hz about 401, and an octave higher half of that.
        const double period = dice.around(1, 0.004 + 0.018 * growl) * kRate / pitch /
                              ratioOf(delivery.semitones(time) + 0.4 * tremor(time));
        // A pulse can only be laid on a whole sample. The fraction goes to `pulse` as a delay, as
        // rounding would make the pitch waver.
        const double whole = std::floor(time * kRate);
        const double size = throat.size * (1 + 0.012 * catching(time));
        // Below a strength of 0.6 more breath comes in: 0.4 adds 0.8. The half sample in the
        // position keeps `samplesIn`, which cuts off fractions, from landing one sample early.
        add(wave,
            pulse(resonatorOf(mouth, size, effort), period, time * kRate - whole, mouth.voicing,
                  0.6 + growl + 4 * std::max(0.0, 0.6 - strength), dice),
            strength * dice.around(1, 0.05) * (offBeat ? 1 - 0.35 * growl : 1),
            (whole + 0.5) / kRate);
        time += period / kRate;
    }
    return overdriven(highPass(wave, 90), 1 + 1.5 * manner.effort);
}

}  // namespace sancak::sound
