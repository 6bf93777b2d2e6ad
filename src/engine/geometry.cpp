/*
 * Inverts a transform through its determinant, and boxes a transformed rectangle from its centre
 * and half extents.
 */
#include "engine/geometry.h"

namespace sancak {

Transform Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {{}, {}, {}};
    Transform back{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    back.origin = -back.turn(origin);
    return back;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 half = (rect.high - rect.low) / 2;
    const Vec2 centre = apply(rect.low + half);
    // Absolute values find the farthest corner: half extents {2, 1} turned by 90 degrees reach {1,
    // 2}.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {centre - reach, centre + reach};
}

}  // namespace sancak
