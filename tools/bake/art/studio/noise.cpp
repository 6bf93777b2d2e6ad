/*
 * Blends random numbers from the corners of a unit lattice into smooth noise, sums finer layers of
 * it, and rolls even directions.
 */
#include "bake/art/studio/noise.h"

namespace sancak::art {

float noise(Vec3 point) {
    const Vec3 corner{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const int z = static_cast<int>(corner.z);
    const Vec3 inside = point - corner;
    // This is 3t² - 2t³, flat at both ends, so neighbouring cells meet without a crease; 0.25
    // becomes 0.15625.
    const Vec3 share = inside * inside * (Vec3{3, 3, 3} - inside * 2);
    const auto row = [&](int j, int k) {
        return mix(chance(x, j, k), chance(x + 1, j, k), share.x);
    };
    const auto layer = [&](int k) { return mix(row(y, k), row(y + 1, k), share.y); };
    return mix(layer(z), layer(z + 1), share.z);
}

float fractalNoise(Vec3 point, int octaves) {
    float sum = 0, weight = 1, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(point);
        weights += weight;
        weight *= 0.55f;
        point = point * 2.13f + Vec3{17.3f, 5.7f, 11.1f};
    }
    // Dividing by the summed weights keeps the range at 0 to 1; `octaves` must be at least 1.
    return sum / weights;
}

Vec3 Dice::direction() {
    // Equal bands of z cover equal areas of a sphere, so an even roll favours no direction.
    const float z = roll(-1, 1);
    return around(roll(0, 360), std::sqrt(1 - z * z), z);
}

}  // namespace sancak::art
