// Hooves on dry turf, and a horse's whinny.
#include <cmath>

#include "bake/sound/effects/effects.h"

namespace sancak::sound {
namespace {

// Three strides of half a second fill it exactly, so the beat carries on when the sound is started
// again. Changing it means keeping a whole number of strides, in the troop's leader too.
constexpr double kSteadyGallop = 1.5;

// The hollow pitch colours the first layer only; the thump and the two other bursts are the same
// for all four feet.
Wave hoof(double hollow, Dice& dice) {
    Wave wave = burst(hollow * dice.around(1, 0.06), 5, 0.013, dice);
    add(wave, thump(dice.between(95, 130), 0.018), 0.7);
    add(wave, burst(300, 1.2, 0.018, dice), 0.8);
    add(wave, burst(2600, 0.8, 0.012, dice), 0.18);
    return wave;
}

// Four hooves come down close together, and then the horse is in the air.
Wave gallop(double length, double stride, double start, Dice& dice) {
    // The phase is a share of the stride, so a faster gallop keeps its rhythm. At half a second
    // the hooves land at 0, 0.095, 0.12 and 0.215, and the rest is flight.
    struct Footfall {
        double phase;
        double weight;
        double hollow;
    };
    constexpr std::array kFootfalls{Footfall{0, 0.65, 720}, Footfall{0.19, 0.6, 900},
                                    Footfall{0.24, 0.35, 640}, Footfall{0.43, 1, 560}};
    // Drawn once for the whole run, so all its steps belong to one horse; a larger size lowers the
    // pitch.
    const double size = dice.around(1, 0.15);
    Wave wave;
    // No stride begins in the last quarter stride before the end, though the later hooves of one
    // already begun may still land beyond it.
    for (double at = start; at < length - stride / 4; at += stride) {
        for (const auto& [phase, weight, hollow] : kFootfalls) {
            add(wave, hoof(hollow / size, dice), weight * dice.around(1, 0.2),
                at + phase * stride + dice.between(0, 0.008));
        }
    }
    return wave;
}

// One clear leader keeps the beat, while the followers, each with its own pace and start, are
// muffled and quieter.
Wave troop(double length, Dice& dice) {
    constexpr int kFollowers = 6;
    Wave wave = gallop(length, 0.5, 0, dice);
    for (int horse = 0; horse < kFollowers; ++horse) {
        const Wave hooves = gallop(length, dice.between(0.4, 0.5), dice.between(0, 0.4), dice);
        add(wave, lowPass(hooves, dice.between(900, 3500)), dice.between(0.35, 0.7));
    }
    // The rumble fades out over 0.15 seconds past the end, as long as it takes to rise, so a
    // restart after length seconds blends the two.
    add(wave, rush(110, 1, {{0, 0}, {0.15, 1}, {length, 1}, {length + 0.15, 0}}, dice), 0.4);
    return wave;
}

Wave ridingAway(const Wave& hooves) {
    // Measured on the finished wave, tails included. The first third keeps its full level; after
    // that the sound dulls and sinks to a tenth.
    const double length = secondsIn(hooves.size());
    return outdoors(shaped(lowPass(hooves, {{length / 3, 6000}, {length, 1100}}),
                           Curve{{length / 3, 1}, {length, 0.1}}),
                    0.08);
}

Wave snort(Dice& dice) {
    // The flutter moves the level between 0.2 and 1.8, so it never turns negative.
    return shaped(rush(750, 1, {{0, 0}, {0.04, 1}, {0.3, 0}}, dice),
                  [](double time) { return 1 + 0.8 * std::sin(kTurn * 34 * time); });
}

// A squeal that breaks into pulses as it falls. A horse sounds two pitches at once, and the lower
// takes over towards the end.
Wave neigh(double length, double top, Dice& dice) {
    // These four run over the share of the cry from 0 to 1, while the two drifts below run in
    // seconds. Pitch is a share of top: the long neigh peaks at 1250 and ends at 475.
    const Curve pitch{{0, 0.6}, {0.07, 0.95}, {0.2, 1}, {0.45, 0.8}, {0.75, 0.55}, {1, 0.38}};
    const Curve pulsing{{0.1, 0.1}, {0.3, 0.7}, {1, 1}};
    const Curve breath{{0, 0.1}, {0.05, 0.9}, {0.3, 1}, {0.7, 0.6}, {1, 0}};
    const Curve growl{{0.1, 0.15}, {0.5, 0.5}, {1, 1.2}};
    const Curve rasp = drift(length, 320, dice);
    const Curve unrest = drift(length, 14, dice);
    // Phases are summed sample by sample, because the pitch keeps changing and a sine of pitch
    // times time would jump. The trace therefore has to run through the samples in order.
    double squeal = 0;
    double chest = 0;
    const Wave folds = trace(length, [&](double time) {
        const double part = time / length;
        // One pulse bends the pitch here and the loudness in the return below, so both shake
        // together.
        const double pulse = pulsing(part) * std::sin(kTurn * time * (13 - 2.5 * part));
        const double hertz =
            top * pitch(part) * (1 + 0.14 * pulse + 0.035 * rasp(time) + 0.03 * unrest(time));
        squeal += kTurn * hertz / kRate;
        chest += kTurn * hertz * 0.37 / kRate;
        double sum = dice.around(0, 0.9);
        for (int overtone = 1; overtone <= 8; ++overtone) {
            sum += (std::sin(overtone * squeal) * (1 + 0.4 * std::sin(chest)) +
                    std::sin(overtone * chest) * growl(part)) /
                   overtone;
        }
        return sum * breath(part) * (1 + 0.8 * pulse);
    });
    Wave wave;
    // The four bands stay where they are while the pitch falls, and each filters the raw voice,
    // not the band before it.
    for (const double formant : {700, 1500, 2400, 3400}) add(wave, bandPass(folds, formant, 4));
    // Levelled before the snort is added, so that its 0.16 is measured against a known loudness.
    wave = normalised(wave);
    add(wave, snort(dice), 0.16, length - 0.05);
    return outdoors(wave, 0.14);
}

}  // namespace

Wave riderSetsOff(Dice& dice) {
    return ridingAway(gallop(1.6, 0.44, 0, dice));
}

Wave riderDashesOff(Dice& dice) {
    Wave wave = gallop(1.7, 0.36, 0, dice);
    // Added before ridingAway, so the snort fades with the hooves.
    add(wave, snort(dice), 0.35, 0.1);
    return ridingAway(wave);
}

Wave troopSetsOff(Dice& dice) {
    return ridingAway(troop(1.9, dice));
}

Wave riderGallops(Dice& dice) {
    return outdoors(gallop(kSteadyGallop, kSteadyGallop / 3, 0, dice), 0.08);
}

Wave troopGallops(Dice& dice) {
    return outdoors(troop(kSteadyGallop, dice), 0.08);
}

Wave longNeigh(Dice& dice) {
    return neigh(1.35, 1250, dice);
}

Wave shortNeigh(Dice& dice) {
    return neigh(0.8, 920, dice);
}

}  // namespace sancak::sound
