// The little arithmetic that every picture needs, whether it is modelled in floats or painted in
// doubles.
#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>

namespace sancak::art {

template <std::floating_point Real>
constexpr Real saturate(Real value) {
    return std::clamp<Real>(value, 0, 1);
}

template <typename T, std::floating_point Real>
constexpr T mix(const T& from, const T& to, Real share) {
    return from + (to - from) * share;
}

// 0 at `from`, 1 at `to` and an S-curve between them; `from` may be the greater.
template <typename From, typename To, typename Value>
constexpr auto smoothStep(From from, To to, Value value) {
    using Real = std::common_type_t<float, From, To, Value>;
    const Real share = saturate((static_cast<Real>(value) - from) / (to - from));
    return share * share * (3 - 2 * share);
}

}  // namespace sancak::art
