/*
 * Blends poses and bends limbs. Both poseAt and blend end in curve, which takes a pose as an array
 * of floats and runs a spline through four neighbouring keys for each number. Limbs are worked out
 * apart from that: reach finds the knee or elbow between two ends, and Joints::along measures its
 * way down the bent result.
 */
#include "bake/art/figures/models/pose.h"

#include <array>
#include <bit>

namespace sancak::art {
namespace {

using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;

Pose curve(const Pose& before, const Pose& from, const Pose& to, const Pose& after, float share) {
    const auto a = std::bit_cast<Numbers>(before), b = std::bit_cast<Numbers>(from);
    const auto c = std::bit_cast<Numbers>(to), d = std::bit_cast<Numbers>(after);
    Numbers result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Never beyond the keys, or a planted foot would slide and sink.
        result[i] = std::clamp(spline(a[i], b[i], c[i], d[i], share), std::min(b[i], c[i]),
                               std::max(b[i], c[i]));
    }
    return std::bit_cast<Pose>(result);
}

}  // namespace

Pose blend(const Pose& from, const Pose& to, float share) {
    return curve(from, from, to, to, share);
}

// Expects at least two keys with rising times, as the share is divided by the gap between them.
// Times outside the keys hold the first or last pose.
Pose poseAt(const std::vector<Key>& keys, float time) {
    const int last = static_cast<int>(keys.size()) - 1;
    int span = 0;
    while (span < last - 1 && time >= keys[span + 1].time) ++span;
    const auto key = [&](int offset) -> const Key& {
        return keys[std::clamp(span + offset, 0, last)];
    };
    const float share = saturate((time - key(0).time) / (key(1).time - key(0).time));
    return curve(key(-1).pose, key(0).pose, key(1).pose, key(2).pose, share);
}

Vec3 Joints::along(float distance) const {
    const float upper = length(middle - root);
    return distance < upper ? mix(root, middle, distance / upper)
                            : middle + unit(end - middle) * (distance - upper);
}

Joints reach(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
    const Transform line = aimed(root, goal - root, bend);
    const float span = std::clamp(length(goal - root), std::abs(upperLength - lowerLength) + 0.02f,
                                  (upperLength + lowerLength) * 0.998f);
    // The law of cosines tells how far down the line the joint lies, and Pythagoras how far out.
    // Bones of 0.4 and a span of 0.64 give 0.32 and 0.24.
    const float down =
        (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float out = std::sqrt(std::max(upperLength * upperLength - down * down, 0.0f));
    return {root, line({0, out, down}), line({0, 0, span})};
}

}  // namespace sancak::art
