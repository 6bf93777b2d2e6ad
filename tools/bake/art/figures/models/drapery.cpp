/*
 * Builds hanging cloth by describing a surface in u, across the cloth, and v, down it, and turning
 * that surface into a bordered panel. The skirt and the cloak each supply such a surface, worked
 * out from the joints or the chest of the current pose, so the body must be posed before its cloth
 * is made. Border and pattern follow the place on the grid rather than the bent shape.
 */
#include "bake/art/figures/models/drapery.h"

namespace sancak::art {
namespace {

constexpr float kBorder = 0.055f;

// Uneven folds from -1 to 1, about `count` of them as `u` goes from 0 to 1.
float folds(float u, float count, float drift) {
    // The inner sine shifts the wave by up to 70 degrees, which spaces the folds unevenly. The two
    // weights add up to 1, so the result stays within -1 to 1.
    return 0.7f * sine(360 * count * u + 70 * sine(610 * u + drift)) +
           0.3f * sine(590 * count * u + drift);
}

}  // namespace

Model panel(const std::function<Vec3(float, float)>& surface, const Drape& drape, Vec2 size,
            Detail detail) {
    const int columns = detail == Detail::Portrait ? 140 : 36;
    const int rows = detail == Detail::Portrait ? 40 : 8;
    Mesh mesh = sheet(surface, columns, rows);
    for (int i = 0; Vertex & vertex : mesh.vertices) {
        // Vertices are taken row by row, with columns + 1 in a row: at 36 columns, vertex 40 is
        // row 1, column 3.
        const auto [row, column] = std::div(i++, columns + 1);
        vertex.uv = {size.x * static_cast<float>(column) / static_cast<float>(columns),
                     size.y * static_cast<float>(row) / static_cast<float>(rows)};
    }
    const auto isBorder = [size](const Spot& spot) {
        // The factor narrows the side borders to about 0.042, while the hem keeps the full 0.055.
        // The edge at v = 0 gets no border.
        return std::min({spot.uv.x * 1.3f, (size.x - spot.uv.x) * 1.3f, size.y - spot.uv.y}) <
               kBorder;
    };
    return Model().add(mesh, either(isBorder, drape.border, drape.field));
}

Model skirt(const Drape& drape, int layer, const Transform& pelvis, const Joints& leftLeg,
            const Joints& rightLeg, Detail detail) {
    constexpr float kWaistAboveHips = 0.12f;
    const float ease = 0.022f * static_cast<float>(layer);
    const auto surface = [&](float u, float v) {
        // The gap is half the front opening, in degrees. An opening of 18 starts at 2.7 on the
        // waist and reaches 18 at the hem.
        const float gap = drape.opening * (0.15f + 0.85f * v);
        const float angle = mix(gap, 360 - gap, u);
        const Vec3 out = pelvis.direction({sine(angle), cosine(angle), 0});
        const float drop = v * drape.length - kWaistAboveHips;
        // The cloth wraps both legs, and follows whichever is nearer to its own side.
        const Vec3 left = leftLeg.along(drop), right = rightLeg.along(drop);
        const float side = smoothStep(-0.65f, 0.65f, dot(out, unit(right - left)));
        const Vec3 thigh =
            unit(mix(leftLeg.middle - leftLeg.root, rightLeg.middle - rightLeg.root, side));
        const Vec3 away = unit(out - thigh * (0.7f * dot(out, thigh)));
        const float pleat = folds(angle / 360, detail == Detail::Portrait ? 15 : 9, 50 * drop) *
                            0.04f * std::max(drop + 0.1f, 0.0f);
        const Vec3 hanging = mix(left, right, side) + away * (0.14f + 0.07f * drop + ease + pleat);
        const Vec3 belted = pelvis(onTrunk(angle, 0, ease / 2) - kUp * drop);
        // The top edge hugs the trunk; from 0.1 below the hips the cloth hangs from the legs
        // alone.
        return mix(belted, hanging, smoothStep(-kWaistAboveHips - 0.02f, 0.1f, drop));
    };
    return panel(surface, drape, {1.55f, drape.length}, detail);
}

Model cloak(const Drape& drape, const Transform& chest, const Pose& pose, Detail detail) {
    constexpr float kYoke = 0.16f;  // the share of the cloth that lies on the shoulders
    const Vec3 back = -unit({chest.y.x, chest.y.y, 0});
    const auto surface = [&](float u, float v) {
        const float yoke = 90 * saturate(v / kYoke);
        const float drop = std::max(v - kYoke, 0.0f) / (1 - kYoke);
        const float angle = 180 + (2 * u - 1) * mix(135.0f, 84.0f, sine(yoke));
        const Vec3 out{sine(angle), cosine(angle), 0};
        // The small term keeps the base of the power positive if the cosine of 90 degrees rounds
        // below zero, which would give NaN.
        const Vec3 pinned =
            chest(out * mix(Vec3{0.1f, 0.1f, 0}, Vec3{0.305f, 0.21f, 0}, sine(yoke)) +
                  kUp * (0.355f + 0.16f * std::pow(cosine(yoke) + 1e-4f, 1.4f)));
        const float ripple = folds(u, 5.5f, 60 * drop) * (0.008f * sine(yoke) + 0.05f * drop) +
                             0.09f * pose.wind * drop * sine(420 * drop + 200 * u - pose.flutter);
        const Vec3 hang = unit(back * (0.08f + pose.wind * (0.5f + 0.7f * drop)) - kUp);
        return pinned + hang * (drop * drape.length) +
               chest.direction(out) * (0.11f * drop + ripple);
    };
    return panel(surface, drape, {1.15f, drape.length + 0.2f}, detail);
}

}  // namespace sancak::art
