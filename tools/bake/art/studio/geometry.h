// Points, directions and placements. In the studio x runs right, y away from the viewer and z up;
// the ground is z = 0, lengths are metres and angles are degrees.
#pragma once

#include <cmath>
#include <numbers>

#include "bake/art/studio/blending.h"

namespace sancak::art {

constexpr float kPi = std::numbers::pi_v<float>;
// Things that follow each other round by this angle spread evenly and never line up.
constexpr float kGoldenAngle = 137.5078f;

constexpr float radians(float degrees) {
    return degrees * kPi / 180;
}
inline float sine(float degrees) {
    return std::sin(radians(degrees));
}
inline float cosine(float degrees) {
    return std::cos(radians(degrees));
}
inline float fraction(float value) {
    return value - std::floor(value);
}

struct Vec2 {
    float x = 0, y = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float right, float away, float up) : x(right), y(away), z(up) {}
};

constexpr Vec3 kRight{1, 0, 0}, kAway{0, 1, 0}, kUp{0, 0, 1};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator*(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
constexpr Vec3 operator/(Vec3 a, float k) {
    return a * (1 / k);
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a) {
    return std::sqrt(dot(a, a));
}

// The direction of `a`; straight up where it has none.
inline Vec3 unit(Vec3 a) {
    const float size = length(a);
    return size > 1e-15f ? a / size : kUp;
}

// Some unit direction at a right angle to the unit direction `a`.
inline Vec3 perpendicular(Vec3 a) {
    const Vec3 hint = std::abs(a.x) < 0.9f ? kRight : kAway;
    return unit(hint - a * dot(hint, a));
}

// The point `radius` from the z axis, `degrees` anticlockwise from the right.
inline Vec3 around(float degrees, float radius, float z = 0) {
    return {radius * cosine(degrees), radius * sine(degrees), z};
}

// Where a part's own axes and origin end up. `a * b` does b first: at(...) * turnZ(...) turns a
// part about its own origin and then moves it.
struct Transform {
    Vec3 x = kRight, y = kAway, z = kUp, origin{};

    constexpr Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 operator()(Vec3 point) const { return origin + direction(point); }
    Vec3 normal(Vec3 n) const {
        return unit(cross(y, z) * n.x + cross(z, x) * n.y + cross(x, y) * n.z);
    }
};

constexpr Transform operator*(const Transform& a, const Transform& b) {
    return {a.direction(b.x), a.direction(b.y), a.direction(b.z), a(b.origin)};
}

constexpr Transform at(Vec3 place) {
    return {.origin = place};
}
constexpr Transform at(float x, float y, float z) {
    return at({x, y, z});
}
constexpr Transform scaled(float x, float y, float z) {
    return {kRight * x, kAway * y, kUp * z};
}
constexpr Transform scaled(float factor) {
    return scaled(factor, factor, factor);
}

// Turns are anticlockwise as seen from the positive end of the axis.
inline Transform turnX(float degrees) {
    const float c = cosine(degrees), s = sine(degrees);
    return {kRight, {0, c, s}, {0, -s, c}};
}
inline Transform turnY(float degrees) {
    const float c = cosine(degrees), s = sine(degrees);
    return {{c, 0, -s}, kAway, {s, 0, c}};
}
inline Transform turnZ(float degrees) {
    const float c = cosine(degrees), s = sine(degrees);
    return {{c, s, 0}, {-s, c, 0}, kUp};
}

// Stands a part at `origin` with its z axis along `axis` and its y axis as near `front` as can be.
inline Transform aimed(Vec3 origin, Vec3 axis, Vec3 front = kAway) {
    const Vec3 z = unit(axis);
    const Vec3 side = cross(front, z);
    const Vec3 x = length(side) > 1e-4f ? unit(side) : perpendicular(z);
    return {x, cross(z, x), z, origin};
}

// The point at `share` between b and c on the smooth curve through a, b, c and d.
template <typename T>
constexpr T spline(T a, T b, T c, T d, float share) {
    const T cubic = (b - c) * 3 + d - a;
    const T square = a * 2 - b * 5 + c * 4 - d;
    return b + ((cubic * share + square) * share + (c - a)) * (share / 2);
}

}  // namespace sancak::art
