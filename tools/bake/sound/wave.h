// One channel of sound, and the raw stuff that every sound is made of: noise, rings, filters and
// envelopes. Times are in seconds; a decay is the time in which a sound falls to about a third.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace sancak::sound {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;

using Wave = std::vector<float>;

constexpr std::size_t samplesIn(double seconds) {
    return seconds > 0 ? static_cast<std::size_t>(seconds * kRate) : 0;
}

constexpr double secondsIn(std::size_t samples) {
    return static_cast<double>(samples) / kRate;
}

double gainOf(double decibels);
double ratioOf(double semitones);

// Chance that depends on a name alone, so that every bake comes out the same.
class Dice {
public:
    explicit Dice(std::string_view name);

    double between(double low, double high);
    double around(double middle, double reach) { return between(middle - reach, middle + reach); }
    bool chance(double share) { return between(0, 1) < share; }

private:
    std::mt19937 numbers_;
};

// Straight lines through points in rising order, level before the first and after the last.
class Curve {
public:
    struct Point {
        double at;
        double value;
    };

    Curve(double constant) : points_{{0, constant}} {}
    Curve(std::initializer_list<Point> points) : points_(points) {}

    void extend(Point point) { points_.push_back(point); }
    double operator()(double at) const;
    double end() const { return points_.back().at; }

private:
    std::vector<Point> points_;
};

// Wanders smoothly between -1 and 1, turning about `pace` times a second.
Curve drift(double length, double pace, Dice& dice);

template <typename ValueAtTime>
Wave trace(double length, ValueAtTime valueAt) {
    Wave wave(samplesIn(length));
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = valueAt(secondsIn(i));
    return wave;
}

template <typename GainAtTime>
Wave shaped(Wave wave, const GainAtTime& gainAt) {
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= gainAt(secondsIn(i));
    return wave;
}

Wave noise(double length, Dice& dice);
Wave tone(double length, const Curve& hertz);
// One way in which a struck thing vibrates.
Wave ring(double hertz, double decay);
// A ring that starts sharp and sags, as a drum skin or the ground does.
Wave thump(double hertz, double decay);
// A band of noise that dies away.
Wave burst(double hertz, double sharpness, double decay, Dice& dice);
// A band of noise that follows a pitch and a loudness.
Wave rush(const Curve& hertz, double sharpness, const Curve& loudness, Dice& dice);

Wave lowPass(Wave wave, const Curve& hertz);
Wave highPass(Wave wave, const Curve& hertz);
Wave bandPass(Wave wave, const Curve& hertz, double sharpness);

Wave dying(Wave wave, double decay);
// Keeps the power even where one such fade lies over another.
Wave faded(Wave wave, double in, double out);
Wave overdriven(Wave wave, double drive);
// With its peak at 1.
Wave normalised(Wave wave);

// Lengthens `mix` where the part runs past its end.
void add(Wave& mix, const Wave& part, double gain = 1, double at = 0);

}  // namespace sancak::sound
