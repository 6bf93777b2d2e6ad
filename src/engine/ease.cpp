/*
 * Each builder pairs a curve with the one number that shapes it. The curves map time from 0 to 1
 * onto progress, and the in-out kinds join two halves of one curve, chosen at compile time.
 */
#include <cmath>

#include "engine/action.h"

namespace sancak {
namespace {

float power(float time, float rate) {
    return std::pow(time, rate);
}

float root(float time, float rate) {
    return std::pow(time, 1 / rate);
}

float overshoot(float time, float amount) {
    const float left = 1 - time;
    // With 1.7 this peaks near 1.1 at time 0.58, then settles on 1.
    return 1 - left * left * ((amount + 1) * left - amount);
}

// Starts at 1 and swings ever more faintly about 0.
float ringing(float time, float period) {
    return std::exp2(-10 * time) * std::cos(time * 360 * kRadiansPerDegree / period);
}

float ringOut(float time, float period) {
    return 1 - ringing(time, period);
}

float ringIn(float time, float period) {
    return ringing(1 - time, period);
}

// The curve for the first half, and the same turned round for the second.
template <auto curve>
float inAndOut(float time, float shape) {
    // The halves meet at 0.5 because each curve passed in gives 1 at time 1.
    return time < 0.5f ? curve(2 * time, shape) / 2 : 1 - curve(2 - 2 * time, shape) / 2;
}

}  // namespace

Ease easeIn(float rate) {
    return {power, rate};
}

Ease easeOut(float rate) {
    return {root, rate};
}

Ease easeInOut(float rate) {
    return {inAndOut<power>, rate};
}

Ease easeBackOut() {
    constexpr float kAboutATenthTooFar = 1.7f;
    return {overshoot, kAboutATenthTooFar};
}

Ease easeElasticOut(float period) {
    return {ringOut, period};
}

Ease easeElasticInOut(float period) {
    return {inAndOut<ringIn>, period};
}

}  // namespace sancak
