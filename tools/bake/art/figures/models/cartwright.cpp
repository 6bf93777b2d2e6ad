#include "bake/art/figures/models/cartwright.h"

#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

Mesh hoop(float inner, float outer, float width) {
    const float half = width / 2;
    return lathe({{inner, -half}, {outer, -half}, {outer, half}, {inner, half}, {inner, -half}});
}

// The tyre and the hub, round the z axis.
Model ironwork(float radius, float width) {
    return Model()
        .add(hoop(radius * 0.93f, radius, width * 1.1f), metal(rgb(0x74767c), 0.45f))
        .add(rod({0, 0, -width}, {0, 0, width}, radius * 0.2f), darkOak())
        .add(limb({0, 0, -width}, {0, 0, width}, radius * 0.11f, radius * 0.11f), brass());
}

}  // namespace

Material oak() {
    return wood(rgb(0xa87844));
}
Material darkOak() {
    return wood(rgb(0x684424));
}
Material rope() {
    return crosswise(striped(felt(rgb(0xd0b880)), felt(rgb(0x8a7448)), 0.035f));
}

Model spokedWheel(float radius, float width, float turn) {
    constexpr int kSpokes = 10;
    Model wheel = ironwork(radius, width).add(hoop(radius * 0.76f, radius * 0.94f, width), oak());
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const float angle = (static_cast<float>(spoke) - turn) * 360 / kSpokes;
        wheel.add(rod({}, around(angle, radius * 0.8f), radius * 0.07f, radius * 0.05f), oak())
            .add(limb(around(angle, radius * 0.86f, -width / 2),
                      around(angle, radius * 0.86f, width / 2), radius * 0.03f, radius * 0.03f),
                 iron());
    }
    return wheel.placed(turnY(90));
}

Model solidWheel(float radius, float width) {
    Outline disc;
    for (int corner = 0; corner < 20; ++corner) {
        const Vec3 point = around(18 * static_cast<float>(corner), radius * 0.95f);
        disc.push_back({point.x, point.y});
    }
    return ironwork(radius, width)
        .add(extrusion(disc, -width / 2, width / 2), planks(rgb(0x98683a), radius * 0.5f),
             turnZ(35))
        .placed(turnY(90));
}

Model keg(float height) {
    return Model()
        .add(lathe({{0.33f, 0}, {0.41f, 0.3f}, {0.41f, 0.7f}, {0.33f, 1}, {0, 0.98f}}, 16),
             planks(rgb(0x98683a), 0.2f))
        .add(ring(0.39f, 0.028f, 0.22f), iron())
        .add(ring(0.39f, 0.028f, 0.78f), iron())
        .placed(scaled(height));
}

Model splinters(float radius, int count) {
    Model model;
    Dice dice(3);
    for (int i = 0; i < count; ++i) {
        const Vec3 middle =
            around(kGoldenAngle * static_cast<float>(i), radius * dice.roll(0.45f, 1), 0.04f);
        const Vec3 half = around(53 * static_cast<float>(i), dice.roll(0.12f, 0.36f), 0.02f);
        model.add(beam(middle - half, middle + half, dice.roll(0.06f, 0.14f), 0.05f),
                  i % 3 == 0 ? darkOak() : oak());
    }
    return model;
}

}  // namespace sancak::art
