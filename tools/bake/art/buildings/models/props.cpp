// What lies about a camp or a village, and what flies through the air.
#include "bake/art/buildings/models/debris.h"
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

// A ring of stones round burning logs.
Model hearth(float radius, float stack) {
    Model model;
    model.add(mound(radius, 0.1f, 1), stone(rgb(0x45403c), 0.1f))
        .add(mound(radius * 0.65f, 0.2f, 2), embers());
    const int stones = countAlong(2 * kPi * radius, 0.33f);
    for (int i = 0; i < stones; ++i) {
        const float bearing = 360 * middleOf(i, stones);
        model.add(rock({0.18f, 0.22f, 0.18f}, i),
                  stone(rgb(0x9a948a) * (0.6f + 0.6f * chance(i)), 0.2f),
                  turnZ(bearing) * at(radius, 0, 0.06f));
        // Every second stone gets a log that starts inside the ring and ends 40 degrees further
        // round, 0.06 from the centre, so the tips wind past each other instead of meeting in one
        // point. The part above 0.55 of the stack burns.
        if (i % 2 == 0) {
            const auto isBurning = [stack](const Spot& spot) {
                return spot.point.z > stack * 0.55f;
            };
            model.add(rod(around(bearing, radius * 0.72f, 0.06f),
                          around(bearing + 40, 0.06f, stack), 0.065f),
                      either(isBurning, embers(), timber()));
        }
    }
    return model;
}

Model rick(float radius, float height, int seed) {
    const Colour hay = rgb(0xcfae62);
    const auto surface = [=](float u, float v) {
        // The girth is full at v = 0 and closes at v = 1. The clamp matters because straws are
        // rooted at up to 0.88 + 0.12, which rounding may carry past 1, and the root of a negative
        // number would spoil the point.
        const float girth = std::sqrt(std::max(1 - v * v, 0.0f)) * (1 - 0.25f * v);
        const Vec3 point = around(360 * u + 90, radius * girth, height * v);
        return point * (0.93f + 0.14f * noise(point * 1.6f));
    };
    Model model;
    model.add(sheet(surface, 32, 16), thatch(hay * 0.8f));
    Dice dice(seed);
    for (int i = 0; i < countAlong(radius * height, 0.003f); ++i) {
        const Vec2 spot{dice.roll(), dice.roll(0, 0.88f)};
        // Each straw is rooted higher up than its tip, and the tip is pushed out by up to 9
        // percent, so it hangs down and away from the rick. Every roll changes the ones after it,
        // so a new roll here reshapes the whole rick.
        const Vec3 root = surface(spot.x + dice.roll(-0.02f, 0.02f), spot.y + 0.12f);
        const Vec3 tip = surface(spot.x, spot.y) * dice.roll(1, 1.09f);
        model.add(rod(root, tip, 0.028f), matt(hay * dice.roll(0.6f, 1.3f)));
    }
    return model.add(rod({}, {0.04f, 0, height + 0.45f}, 0.06f), timber());
}

}  // namespace

Model well() {
    const Model upright =
        Model().add(beam({0.72f, 0, 0}, {0.72f, 0, 2.35f}, 0.12f, 0.12f), timber());
    // Up the outside, over the rim and down the inside to 0.4. The water is 0.5 in radius against
    // an inner wall of 0.48, so it meets the stone without a gap and hides the open bottom.
    const Outline curb{{0.7f, 0},      {0.68f, 0.72f}, {0.74f, 0.72f},
                       {0.74f, 0.86f}, {0.48f, 0.86f}, {0.48f, 0.4f}};
    // Only the upright is mirrored; what is added after `paired` stays single.
    return upright.paired()
        .add(lathe(curb), weathered(masonry(rgb(0xb3aa98), {0.34f, 0.22f})))
        .add(rod({}, kUp * 0.55f, 0.5f), glaze(rgb(0x1d4658)))
        .add(rod({-0.85f, 0, 1.5f}, {0.9f, 0, 1.5f}, 0.06f), wood())
        .add(rod({-0.2f, 0, 1.5f}, {0.2f, 0, 1.5f}, 0.1f), rope())
        .add(rod({0, -0.09f, 1.5f}, {0, -0.09f, 0.5f}, 0.018f), rope())
        .add(cord({{0.9f, 0, 1.5f}, {0.93f, -0.15f, 1.3f}, {1.1f, -0.17f, 1.28f}}, 0.025f), iron())
        .add(gableRoof({1.25f, 0.6f}, 2.35f, 0.3f, redTiles(), boards()))
        .add(barrel(), at(0.95f, -0.4f, 0) * scaled(0.5f, 0.5f, 0.4f))
        .placed(at(0.05f, 0.15f, 0) * turnZ(-20));
}

Model fence(float rise) {
    const Vec3 end{kWallTile.x / 2, rise * kWallTile.y / 2, 0};
    const Material grey = wood(rgb(0x9a7b55));
    Model model;
    // Posts stand 0.67 of a half length apart, and across a joint 2 * (1 - 0.67) = 0.66, so a run
    // of pieces looks evenly spaced and no post is doubled at the ends.
    for (const float share : {-0.67f, 0.0f, 0.67f}) {
        model.add(rod(end * share, end * share + Vec3{0.04f * share, 0, 1.5f - 0.1f * share},
                      0.095f, 0.08f),
                  weathered(timber()));
    }
    for (const float z : {0.4f, 0.8f, 1.2f}) {
        const Vec3 rail{0, -0.1f, z};
        // Only the middle of a rail is bent, by up to 0.07 up or down, so its ends meet those of
        // the next piece. At z = 0.4 the sine of 200 degrees lowers it by 0.024.
        model.add(cord({rail - end, rail + kUp * (0.07f * sine(500 * z)), rail + end}, 0.06f),
                  grey);
    }
    return model;
}

Model haystack() {
    const Model fork =
        Model()
            .add(rod({}, kUp * 1.7f, 0.035f), timber())
            .add(cord({{-0.15f, 0, 2.1f}, {-0.1f, 0, 1.75f}, {0.1f, 0, 1.75f}, {0.15f, 0, 2.1f}},
                      0.025f),
                 iron());
    // `placed` shifts the big rick alone, as the rest is added after it with positions of its own.
    return rick(1.5f, 2.7f, 1)
        .placed(at(-0.3f, -0.05f, 0))
        .add(rick(0.8f, 1.3f, 2), at(1.3f, -0.8f, 0))
        .add(fork, at(-1, -1.9f, 0) * turnX(-22))
        .add(litter(2.3f, rgb(0xcfae62), 420), at(0, -0.3f, 0));
}

Model hideRack() {
    // The right half of the hide, from neck to tail along x = 0. `paired` mirrors it with the
    // frame, so bars that cross the middle start at x = 0 as well.
    const Outline half{{0, 1.85f},     {0.18f, 1.8f}, {0.25f, 1.62f}, {0.55f, 1.72f}, {0.42f, 1.3f},
                       {0.42f, 0.95f}, {0.56f, 0.5f}, {0.22f, 0.58f}, {0, 0.42f}};
    Model side;
    side.add(plate(curved(half), 0.02f), stone(rgb(0xb08048), 0.25f));
    side.add(rod({0.76f, 0, 0}, {0.72f, 0, 2.25f}, 0.05f), timber());
    side.add(rod({0.72f, 0.85f, 0.22f}, {0.72f, 0, 1.9f}, 0.04f), timber());
    for (const float z : {0.28f, 2.05f}) {
        side.add(rod({0, -0.05f, z}, {0.88f, -0.05f, z}, 0.045f), wood());
        side.add(rod({0.1f, 0, z}, {0.1f, 0.02f, 1}, 0.014f), rope());
    }
    for (const float z : {0.52f, 0.92f, 1.3f, 1.7f}) {
        // A factor of 1.2 overshoots, so the cords fan out from height 1.1: one tied at 1.7
        // reaches the post at 1.82, one at 0.52 at about 0.40.
        side.add(rod({0.3f, 0.02f, z}, {0.75f, 0, mix(1.1f, z, 1.2f)}, 0.014f), rope());
    }
    return side.paired().placed(at(0.05f, -0.1f, 0) * turnZ(-20) * turnX(-14));
}

Model powderKeg() {
    return barrel()
        .add(lathe({{0.378f, 0.33f}, {0.385f, 0.45f}, {0.378f, 0.57f}}), wood(kRed))
        .add(rod(kUp * 0.8f, kUp * 0.9f, 0.06f), darkness())
        .add(cord({{0, 0, 0.88f}, {0.04f, 0, 1.02f}, {0.17f, 0, 1.06f}}, 0.016f), matt(kLinen))
        .placed(at(-0.05f, 0.08f, 0) * scaled(1.25f));
}

Model boiler() {
    const Outline pot = curved({{0, 0.42f}, {0.4f, 0.5f}, {0.56f, 0.8f}, {0.47f, 1.1f}});
    const Material copper = metal(rgb(0xb56a3a), 0.5f);
    // The logs stack to 0.3, under the pot, whose base is at 0.42.
    Model model = hearth(0.72f, 0.3f);
    model.add(lathe(pot), copper).add(ring(0.49f, 0.045f, 1.1f), copper);
    model.add(rod(kUp * 0.9f, kUp * 1.03f, 0.47f), glaze(rgb(0xb9a548)));
    model.add(
        cord(
            {{-0.49f, 0, 1.1f}, {-0.3f, 0, 1.5f}, {0, 0, 1.62f}, {0.3f, 0, 1.5f}, {0.49f, 0, 1.1f}},
            0.02f),
        iron());
    model.add(rod(kUp * 1.6f, kUp * 2.1f, 0.018f), iron());
    for (const float bearing : {-25.0f, 95.0f, 205.0f}) {
        // A radius of -0.1 carries each leg past the axis, which it crosses at 1.1 / 1.2 of its
        // height, about 2.06. The rope lashing sits there, so it must move if the legs do.
        model.add(rod(around(bearing, 1.1f), around(bearing, -0.1f, 2.25f), 0.045f), timber());
    }
    return model.add(sphere(kUp * 2.06f, 0.085f), rope());
}

Model campFire() {
    return hearth(0.68f, 0.6f)
        .add(rod({-1.35f, 0.2f, 0.16f}, {-0.6f, 1.15f, 0.16f}, 0.17f), fur(rgb(0x6b4c30), 0.1f))
        .add(woodpile(), at(0.9f, 0.95f, 0) * turnZ(-30) * scaled(0.6f));
}

Model arrow() {
    // Drawn in x and z, as plates stand upright, so the single vane shows its full height of 0.22
    // from the front.
    const Outline vane{{-0.74f, 0.11f}, {-0.52f, 0.1f},   {-0.36f, 0},
                       {-0.52f, -0.1f}, {-0.74f, -0.11f}, {-0.68f, 0}};
    // Shaft and head overlap from 0.5 to 0.55, so no gap opens between them.
    return Model()
        .add(rod({-0.72f, 0, 0}, {0.55f, 0, 0}, 0.046f), wood(rgb(0x80562c)))
        .add(plate(vane, 0.01f), plain({.colour = kLinen, .glow = 0.4f}))
        .add(rod({0.5f, 0, 0}, {0.76f, 0, 0}, 0.075f, 0), steel());
}

Model catapultStone() {
    return Model().add(rock({1.05f, 1, 1}, 7), stone(rgb(0xaaa294), 0.4f));
}

Model cannonBall() {
    return Model().add(sphere({}, 0.85f), metal(rgb(0x46484e), 0.6f));
}

}  // namespace sancak::art::buildings
