// The drum that answers every tap, and the horn that calls to battle.
#include <cmath>

#include "bake/sound/effects/effects.h"

namespace sancak::sound {
namespace {

// The overtones are those of a round skin.
Wave drum(double hertz, double decay, Dice& dice) {
    Wave wave = thump(hertz, decay);
    for (const double overtone : {1.59, 2.14, 2.3, 2.65, 3.16, 3.6}) {
        add(wave, ring(hertz * overtone, decay / overtone), 0.7 / overtone);
    }
    add(wave, burst(1300, 0.8, 0.005, dice), 0.4);
    return normalised(wave);
}

// The lips find the note from below, and the harder they blow the more overtones join in.
Wave hornNote(double hertz, double length, Dice& dice) {
    const Curve lips{{0, 0.9}, {0.07, 1}, {length - 0.2, 1.003}, {length, 0.96}};
    const Curve wind{{0, 0}, {0.05, 0.85}, {0.13, 0.75}, {length - 0.16, 1}, {length, 0}};
    const Curve unrest = drift(length, 25, dice);
    double phase = 0;
    Wave wave = trace(length, [&](double time) {
        phase += kTurn * hertz * lips(time) * (1 + 0.004 * unrest(time)) / kRate;
        const double brightness = 0.35 + 0.45 * wind(time) + 0.02 * unrest(time);
        double sum = dice.around(0, 0.06);
        double gain = 1;
        for (int overtone = 1; overtone <= 24; ++overtone, gain *= brightness) {
            sum += gain * std::sin(overtone * phase);
        }
        return sum * wind(time);
    });
    add(wave, bandPass(wave, 620, 2), 1.5);
    return normalised(wave);
}

}  // namespace

Wave drumTap(Dice& dice) {
    return drum(185, 0.04, dice);
}

Wave warHorn(Dice& dice) {
    constexpr double kCall = 146.8;
    constexpr double kLeap = 0.42;
    Wave wave;
    for (const double player : {1.0, 1.005}) {
        const double late = (player - 1) * 5;
        add(wave, hornNote(kCall * player, kLeap + 0.08, dice), 0.7, late);
        add(wave, hornNote(kCall * player * 1.5, 1.35, dice), player > 1 ? 0.45 : 1, kLeap + late);
    }
    add(wave, drum(72, 0.18, dice), 0.8);
    add(wave, drum(72, 0.22, dice), 1, kLeap);
    return inHall({wave, wave}, 1.5, 0.3)[0];
}

}  // namespace sancak::sound
