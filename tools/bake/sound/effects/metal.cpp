// Blades and coins: sums of the many unrelated pitches at which a strip or a disc of metal rings.
#include <cmath>

#include "bake/sound/effects/effects.h"

namespace sancak::sound {
namespace {

constexpr double kHighestRing = 14000;

// A bar's overtones go as the squares of the odd numbers. A blade has two such rows: it bends
// easily across its flat and stiffly along its edge.
Wave blade(double decay, Dice& dice) {
    const Curve strength{{400, 0.1}, {1500, 0.55}, {3200, 1}, {6500, 0.8}, {kHighestRing, 0.2}};
    Wave wave;
    for (const double stiffness : {dice.between(11, 17), dice.between(48, 75)}) {
        // The limit is checked before the detuning, so a ring may land slightly above it. A
        // stiffness of 12 gives 300, 588, 972 Hz and so on up to odd 33 at 13068; one of 60 starts
        // at 1500 and ends with odd 15 at 13500.
        for (int odd = 5; stiffness * odd * odd < kHighestRing; odd += 2) {
            const double hertz = stiffness * odd * odd * dice.around(1, 0.03);
            // High rings die sooner: the last factor is 1 at 3000 Hz, about 1.9 at 375 and 0.66 at
            // 12000.
            const double lasts = decay * dice.between(0.4, 1.3) * std::pow(3000 / hertz, 0.3);
            const double gain = strength(hertz) * dice.around(0, 1);
            add(wave, ring(hertz, lasts), gain);
            // The weaker twin, 4 to 22 Hz higher, beats against the first ring that many times a
            // second, which makes the steel shimmer.
            add(wave, ring(hertz + dice.between(4, 22), lasts), gain * 0.4);
        }
    }
    return normalised(wave);
}

Wave steelOnSteel(double decay, Dice& dice) {
    Wave wave = blade(decay, dice);
    add(wave, blade(decay * 0.45, dice), 0.9, 0.0007);
    add(wave, burst(4500, 0.6, 0.012, dice), 1.1);
    add(wave, burst(dice.between(450, 750), 2, 0.016, dice), 0.6);
    return overdriven(wave, 1.8);
}

// Edge along edge: a hiss whose resonances climb as the free length of the blade shortens.
Wave scrape(double length, double rise, Dice& dice) {
    // The hiss and the resonances share this curve, so they swell as one stroke and reach zero
    // together at the end.
    const Curve pressure{{0, 0.35}, {length * 0.75, 1}, {length, 0}};
    Wave wave = rush(6000, 0.8, pressure, dice);
    for (const double resonance : {2300, 3500, 5100, 7300}) {
        const double hertz = resonance * dice.around(1, 0.08);
        add(wave, rush({{0, hertz}, {length, hertz * rise}}, 28, pressure, dice), 0.8);
    }
    const Curve grain = drift(length, 260, dice);
    return normalised(shaped(wave, [&](double time) { return 1 + 0.6 * grain(time); }));
}

Wave coin(double decay, Dice& dice) {
    const double lowest = dice.between(2900, 4300);
    Wave wave = burst(7000, 1, 0.002, dice);
    for (const double overtone : {1.0, 1.012, 1.73, 2.33, 2.35, 3.41}) {
        add(wave, ring(lowest * overtone, decay * dice.between(0.6, 1.2) / std::sqrt(overtone)),
            dice.between(0.25, 0.6));
    }
    return normalised(wave);
}

}  // namespace

Wave swordClash(Dice& dice) {
    return outdoors(steelOnSteel(dice.between(0.09, 0.15), dice), 0.1);
}

Wave swordParry(Dice& dice) {
    Wave wave = steelOnSteel(0.05, dice);
    add(wave, steelOnSteel(0.11, dice), 1.1, dice.between(0.11, 0.17));
    return outdoors(wave, 0.1);
}

Wave swordGlance(Dice& dice) {
    Wave wave = steelOnSteel(0.06, dice);
    add(wave, scrape(0.2, 1.25, dice), 0.45, 0.02);
    add(wave, blade(0.11, dice), 0.4, 0.18);
    return outdoors(wave, 0.1);
}

Wave swordOnShield(Dice& dice) {
    Wave wave = steelOnSteel(0.05, dice);
    // Dividing by the pitch gives the boards the same number of cycles to ring: 0.032 s at 190 Hz,
    // 0.008 s at 730.
    for (const double board : {190, 310, 470, 730}) add(wave, ring(board, 6 / board), 0.45);
    add(wave, burst(1100, 1, 0.025, dice), 0.7);
    return outdoors(wave, 0.1);
}

Wave swordDrawn(Dice& dice) {
    Wave wave = scrape(0.34, 1.45, dice);
    add(wave, burst(1400, 3, 0.008, dice), 0.5);
    // The fade-in softens the onset of the ring, which grows out of the last 0.06 s of the scrape.
    add(wave, faded(highPass(blade(0.2, dice), 2200), 0.015, 0), 1.1, 0.28);
    return wave;
}

Wave coinDropped(Dice& dice) {
    // Made once and laid down three times, so the bounces keep their pitches while the gaps shrink
    // from 0.075 to 0.05 s.
    const Wave clink = coin(0.09, dice);
    Wave wave = coin(0.025, dice);
    add(wave, clink);
    add(wave, clink, 0.5, 0.075);
    add(wave, clink, 0.22, 0.125);
    return wave;
}

Wave coinsPoured(Dice& dice) {
    const Curve gap{{0, 0.012}, {0.35, 0.025}, {0.75, 0.11}};
    Wave wave = burst(350, 1.5, 0.03, dice);
    // The curve gives the seconds to the next coin, at first 0.0036 to 0.02 once scaled. It must
    // stay above zero, or the loop would not end. Stopping at 0.75 also keeps 1 - at positive.
    for (double at = 0; at < gap.end(); at += gap(at) * dice.between(0.3, 1.7)) {
        add(wave, coin(dice.between(0.02, 0.11), dice), dice.between(0.3, 1) * (1 - at), at);
    }
    return wave;
}

}  // namespace sancak::sound
