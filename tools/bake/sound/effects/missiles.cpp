// Bows, catapults and gunpowder, and what their shot does where it lands.
#include <cmath>

#include "bake/sound/effects/effects.h"

namespace sancak::sound {
namespace {

// A pluck runs up and down the cord and loses its edge on every pass.
Wave cord(double hertz, double decay, Dice& dice) {
    Wave wave = lowPass(noise(1 / hertz, dice), 2600);
    const std::size_t period = wave.size();
    wave.resize(samplesIn(decay * 7));
    // Each sample averages three from one pass earlier, which dulls the highs. The farthest lies
    // period + 2 back, so the loop can't start sooner, and the wave must already have its full
    // length. The middle one sets the real pitch: a cycle takes period + 1 samples, just below
    // hertz.
    for (std::size_t i = period + 2; i < wave.size(); ++i) {
        wave[i] = (wave[i - period] + wave[i - period - 1] + wave[i - period - 2]) / 3;
    }
    // Averaging leaves a constant offset in the noise untouched; the high pass at half the pitch
    // takes it out.
    return normalised(highPass(dying(wave, decay), hertz / 2));
}

Wave timber(double hertz, Dice& dice) {
    Wave wave = burst(hertz * 8, 0.8, 0.009, dice);
    for (const double overtone : {1.0, 1.9, 2.8, 4.3, 6.1}) {
        add(wave, ring(hertz * overtone * dice.around(1, 0.06), 5 / hertz / std::sqrt(overtone)),
            0.7 / std::sqrt(overtone));
    }
    return normalised(wave);
}

// Rope under load sticks and slips, ever faster.
Wave creak(double length, Dice& dice) {
    const Curve slipsPerSecond{{0, 45}, {length, 130}};
    const Wave slip = timber(520, dice);
    Wave wave;
    // The step is one over the rate: about 22 ms at 45 slips a second, under 8 ms at 130.
    for (double at = 0; at < length; at += dice.around(1, 0.15) / slipsPerSecond(at)) {
        add(wave, slip, dice.between(0.5, 1), at);
    }
    return normalised(wave);
}

Wave rubble(double length, int stones, Dice& dice) {
    Wave wave;
    for (int stone = 0; stone < stones; ++stone) {
        // The powers crowd the stones towards the start and make most of them small: a throw of
        // 0.5 becomes 0.31 here and 0.25 for the size.
        const double late = std::pow(dice.between(0, 1), 1.7);
        const double size = std::pow(dice.between(0, 1), 2);
        // Size 0 gives 3 ms at 3400 Hz, size 1 gives 17 ms at 425. Since late is at most 1, the
        // base 1.05 - late stays positive, as a fractional power needs.
        add(wave, burst(3400 / (1 + 7 * size), 3, 0.003 + 0.014 * size, dice),
            (0.3 + size) * std::pow(1.05 - late, 1.5), late * length);
    }
    return normalised(wave);
}

// A crack, then a roar that darkens as it rolls away.
Wave blast(double decay, Dice& dice) {
    const double length = decay * 6;
    const Curve brightness{{0, 6000}, {decay * 0.25, 1500}, {decay, 520}, {length, 140}};
    const Curve rolling = drift(length, 16, dice);
    Wave wave = normalised(dying(lowPass(noise(length, dice), brightness), decay));
    add(wave, rush(95, 0.9, {{0, 1}, {decay, 0.55}, {decay * 3, 0.15}, {length, 0}}, dice), 0.8);
    // The roll is applied before the thump and the crack are added, so it can't weaken their
    // attack.
    wave = shaped(wave, [&](double time) { return 1 + 0.4 * rolling(time); });
    add(wave, thump(58, decay * 0.4), 0.7);
    add(wave, burst(1800, 0.4, 0.012, dice), 1.2);
    return overdriven(wave, 3);
}

}  // namespace

Wave bowShot(Dice& dice) {
    const double whistle = dice.between(2800, 4200);
    Wave wave = cord(dice.between(105, 165), 0.04, dice);
    add(wave, timber(dice.between(260, 380), dice), 0.6);
    add(wave,
        rush({{0, whistle}, {0.33, whistle * 0.45}}, 4,
             {{0, 0}, {0.045, 1}, {0.15, 0.4}, {0.33, 0}}, dice),
        0.55, 0.01);
    return outdoors(wave, 0.08);
}

Wave catapultShot(Dice& dice) {
    // The moment of the heaviest knock. The creak is over by 0.18 s and the whoosh is loudest at
    // 0.23, so those times must move along with this one.
    constexpr double kArmStops = 0.22;
    Wave wave = timber(300, dice);
    add(wave, creak(0.16, dice), 0.35, 0.02);
    add(wave, cord(62, 0.11, dice), 0.5, 0.02);
    add(wave, timber(105, dice), 1.7, kArmStops);
    add(wave, timber(135, dice), 0.5, kArmStops + 0.11);
    add(wave, timber(170, dice), 0.2, kArmStops + 0.19);
    add(wave,
        rush({{0, 280}, {0.25, 950}, {0.8, 330}}, 2, {{0, 0}, {0.23, 1}, {0.45, 0.3}, {0.8, 0}},
             dice),
        0.55);
    return outdoors(overdriven(wave, 1.5), 0.15);
}

Wave stoneImpact(Dice& dice) {
    Wave wave = thump(70, 0.06);
    add(wave, burst(260, 0.8, 0.08, dice), 1.2);
    add(wave, burst(1300, 0.6, 0.03, dice), 0.9);
    add(wave, rubble(0.75, 70, dice), 0.55, 0.02);
    return outdoors(overdriven(wave, 2), 0.15);
}

Wave cannonShot(Dice& dice) {
    Wave wave = blast(0.17, dice);
    // The echo is a fresh blast rather than a copy, muffled and much weaker, 0.31 s behind.
    add(wave, lowPass(blast(0.22, dice), 500), 0.22, 0.31);
    return outdoors(wave, 0.25);
}

Wave explosion(Dice& dice) {
    Wave wave = blast(0.3, dice);
    add(wave, blast(0.12, dice), 0.6, 0.07);
    add(wave, timber(210, dice), 0.5, 0.02);
    // The debris starts only after both blasts have struck, at 0 and 0.07 s, and trails on to
    // about 1.45 s.
    add(wave, rubble(1.2, 80, dice), 0.3, 0.25);
    return outdoors(wave, 0.2);
}

}  // namespace sancak::sound
