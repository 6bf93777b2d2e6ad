/*
 * Scatters and roughens ground clutter by seeded chance and noise, so equal arguments give equal
 * shapes.
 */
#include "bake/art/buildings/models/debris.h"

namespace sancak::art::buildings {

Transform strewn(float radius, Dice& dice) {
    const float bearing = dice.roll(0, 360);
    // An exponent of 0.5 would spread things evenly over the disc; 0.65 crowds them inwards, so
    // that a roll of 0.5 lands at 0.64 of the radius.
    const float distance = radius * std::pow(dice.roll(), 0.65f);
    return at(around(bearing, distance)) * turnZ(dice.roll(0, 360));
}

Mesh mound(float radius, float height, int seed) {
    const Vec3 elsewhere = kUp * static_cast<float>(seed);
    return sheet(
        [=](float u, float v) {
            const Vec3 point = around(360 * u, radius * v);
            const float lumps = fractalNoise(point * 1.3f + elsewhere);
            // At the rim, where v is 1, only the -0.45 is left, so the edge always lies below the
            // ground and the visible outline is wherever the lumps break through.
            return point + kUp * (height * ((1 - v * v) * (0.9f + 1.1f * lumps) - 0.45f));
        },
        64, 20);
}

Model litter(float radius, Colour colour, int count) {
    Dice dice(count);
    Model model;
    for (int i = 0; i < count; ++i) {
        const Transform place = strewn(radius, dice);
        const Material stalk = matt(colour * dice.roll(0.6f, 1.3f));
        model.add(rod({-0.2f, 0, 0.02f}, {0.2f, 0, 0.06f}, 0.018f), stalk, place);
    }
    return model;
}

}  // namespace sancak::art::buildings
