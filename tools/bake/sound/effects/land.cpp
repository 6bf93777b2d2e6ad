// Water, weather and wild life. The river fades in and out, so that it can follow itself; the
// weather and wild life run on from their end into their beginning, so that they loop unheard.
#include <cmath>

#include "bake/sound/effects/effects.h"

namespace sancak::sound {
namespace {

// Battle music waits until the ambience has played once, so this must not be long.
constexpr double kAmbience = 24;
// What is made past the end is laid over the beginning.
constexpr double kSeam = 2;
constexpr double kMade = kAmbience + kSeam;

// A bubble's pitch rises as it nears the surface, and the small ones die first.
Wave bubble(double hertz) {
    const double decay = 9 / hertz;
    return dying(tone(decay * 5, {{0, hertz}, {decay * 5, hertz * 1.45}}), decay);
}

Stereo wind(double hertz, double gain, Dice& dice) {
    const Curve gusts = drift(kMade, 0.4, dice);
    Stereo mix;
    for (Wave& ear : mix) {
        ear = shaped(rush(hertz, 0.6, {{0, 1}, {kMade, 1}}, dice),
                     [&](double time) { return gain * (1 + 0.35 * gusts(time)); });
    }
    return mix;
}

// The beginning comes in as the stretch made past the end dies away, so the last sample runs on
// into the first.
Stereo looped(Stereo mix) {
    for (Wave& ear : mix) {
        ear.resize(samplesIn(kMade));
        const Wave tail = faded(Wave(ear.begin() + samplesIn(kAmbience), ear.end()), 0, kSeam);
        ear.resize(samplesIn(kAmbience));
        ear = faded(std::move(ear), kSeam, 0);
        add(ear, tail);
    }
    return mix;
}

Wave whistle(const Curve& hertz) {
    const double length = hertz.end();
    Wave wave = tone(length, hertz);
    for (float& sample : wave) sample += 0.06f * sample * (4 * sample * sample - 3);
    return shaped(wave, [&](double time) { return std::pow(std::sin(kPi * time / length), 2); });
}

// A few runs, each of one quick note repeated, and a flourish.
Wave finchSong(Dice& dice) {
    Wave wave;
    double at = 0;
    for (const double hertz : {5200, 4300, 3500}) {
        const double length = dice.between(0.04, 0.08);
        const Wave note = whistle({{0, hertz * dice.between(1.1, 1.35)},
                                   {length * 0.6, hertz * 0.8},
                                   {length, hertz * dice.between(0.7, 1)}});
        for (const double end = at + dice.between(0.3, 0.5); at < end; at += length * 1.35) {
            add(wave, note, 0.4 + 0.4 * at, at);
        }
    }
    add(wave, whistle({{0, 3000}, {0.06, 5400}, {0.19, 2600}}), 1, at);
    return wave;
}

// Slow fluting slides, never twice the same.
Wave blackbirdSong(Dice& dice) {
    Wave wave;
    for (double at = 0; at < 1.3;) {
        const double hertz = dice.between(1700, 2900);
        const double length = dice.between(0.09, 0.26);
        const double warble = dice.chance(0.3) ? 0.09 : 0.01;
        const double slide = dice.around(0, 0.25) / length;
        Curve pitch = hertz;
        for (int turn = 1; pitch.end() < length; ++turn) {
            const double time = turn * 0.012;
            pitch.extend({time, hertz * (1 + slide * time + warble * (turn % 2))});
        }
        add(wave, whistle(pitch), dice.between(0.5, 1), at);
        at += length + dice.between(0.01, 0.07);
    }
    return wave;
}

Wave titSong(Dice& dice) {
    const double hertz = dice.around(4800, 200);
    Wave wave;
    for (double at = 0; at < 1.2; at += 0.34) {
        add(wave, whistle({{0, hertz * 1.1}, {0.09, hertz}}), 0.7, at);
        add(wave, whistle({{0, hertz * 0.74}, {0.14, hertz * 0.7}}), 1, at + 0.13);
    }
    return wave;
}

Wave cricket(Dice& dice) {
    const double hertz = dice.between(3500, 4900);
    const double pace = dice.between(0.36, 0.7);
    const Wave stroke = whistle({{0, hertz * 1.02}, {0.024, hertz * 0.97}});
    const Curve mood = drift(kMade, 0.3, dice);
    Wave wave;
    for (double at = dice.between(0, pace); at < kMade; at += pace * dice.around(1, 0.06)) {
        if (mood(at) < -0.5) continue;
        for (int i = 0; i < 4; ++i)
            add(wave, stroke, (1 + mood(at) / 2) * (3 + i) / 6, at + i * 0.031);
    }
    return wave;
}

Wave owl() {
    Wave wave = whistle({{0, 400}, {0.12, 455}, {0.5, 410}});
    add(wave, whistle({{0, 390}, {0.13, 420}}), 0.5, 1.1);
    add(wave, whistle({{0, 400}, {0.15, 445}, {0.8, 380}}), 0.9, 1.35);
    return wave;
}

}  // namespace

Wave river(Dice& dice) {
    constexpr double kOverlap = 1;
    constexpr double kLength = 5 + kOverlap;
    const Curve eddies = drift(kLength, 7, dice);
    Wave wave;
    add(wave, lowPass(rush(900, 0.5, {{0, 1}, {kLength, 1}}, dice), 4000), 0.7);
    for (double at = 0; at < kLength; at += dice.between(0, 0.008) * (1.2 + eddies(at))) {
        add(wave, bubble(380 * std::exp2(dice.between(0, 3.2))), std::pow(dice.between(0.2, 1), 3),
            at);
    }
    wave.resize(samplesIn(kLength));
    return faded(wave, kOverlap, kOverlap);
}

Stereo rain(Dice& dice) {
    Stereo mix = wind(2200, 0.4, dice);
    const Stereo low = wind(420, 0.25, dice);
    for (const int ear : {0, 1}) add(mix[ear], low[ear]);
    for (double at = 0; at < kMade; at += dice.between(0, 0.008)) {
        const double hertz = 1100 * std::exp2(dice.between(0, 2.7));
        place(mix, dice.chance(0.06) ? bubble(hertz) : burst(hertz, 2, 0.002, dice),
              dice.around(0, 1), 1.3 * std::pow(dice.between(0.2, 1), 4), at);
    }
    for (Wave& ear : mix) ear = lowPass(std::move(ear), 6500);
    const Wave thunder = rush({{0, 170}, {6, 60}}, 1.2,
                              {{0, 0}, {0.5, 1}, {1.1, 0.45}, {1.7, 0.8}, {3, 0.3}, {6, 0}}, dice);
    place(mix, lowPass(thunder, 400), -0.3, 1.3, 9);
    return looped(mix);
}

Stereo birds(Dice& dice) {
    struct Bird {
        Wave (*song)(Dice&);
        double side;
        double gain;
    };
    Stereo mix = wind(600, 0.09, dice);
    double first = 0.3;
    for (const auto& [song, side, gain] :
         {Bird{blackbirdSong, -0.5, 0.8}, Bird{finchSong, 0.6, 0.5}, Bird{titSong, 0.1, 0.22},
          Bird{blackbirdSong, 0.8, 0.2}, Bird{finchSong, -0.9, 0.16}}) {
        for (double at = first; at < kAmbience - 2.5; at += dice.between(4, 8)) {
            place(mix, song(dice), side, gain, at);
        }
        first += 1.2;
    }
    return looped(inHall(mix, 1.1, 0.22));
}

Stereo night(Dice& dice) {
    Stereo mix = wind(300, 0.12, dice);
    for (const double side : {-0.8, 0.6, -0.2, 0.9, 0.2, -0.5}) {
        place(mix, cricket(dice), side, dice.between(0.08, 0.35));
    }
    place(mix, owl(), -0.5, 0.4, 5);
    place(mix, owl(), 0.6, 0.18, 16);
    return looped(inHall(mix, 1.4, 0.3));
}

}  // namespace sancak::sound
