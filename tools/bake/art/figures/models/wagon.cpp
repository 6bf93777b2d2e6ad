// The caravan: a covered wagon, its driver and its horse.
#include "bake/art/figures/models/cartwright.h"
#include "bake/art/figures/models/gear.h"
#include "bake/art/figures/models/headgear.h"
#include "bake/art/figures/models/horse.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/vehicles.h"

namespace sancak::art {
namespace {

constexpr float kBack = -2.4f, kFront = 0.05f;
constexpr float kFloor = 0.72f, kRail = 1.25f, kHalfWidth = 0.7f;
constexpr float kWheel = 0.56f;
constexpr Vec3 kHorsePlace{0, 1.2f, 0};

Model wagonBox() {
    const Material boards = crosswise(planks(rgb(0xa06c38), 0.17f));
    Model half;
    half.add(box({kHalfWidth - 0.06f, kBack, kFloor}, {kHalfWidth, kFront, kRail}), boards)
        .add(beam({kHalfWidth, kBack - 0.05f, kRail}, {kHalfWidth, kFront + 0.05f, kRail}, 0.1f,
                  0.08f),
             darkOak());
    for (const float y : {kBack, -1.6f, -0.78f, kFront}) {
        half.add(beam({kHalfWidth, y, kFloor - 0.05f}, {kHalfWidth, y, kRail}, 0.09f, 0.09f),
                 darkOak());
    }
    // Floor, tail board and bench span the full width, so they come after the mirroring. The floor
    // runs 0.3 past the front and carries the driver's feet.
    return half.paired()
        .add(box({-kHalfWidth, kBack, kFloor - 0.08f}, {kHalfWidth, kFront + 0.3f, kFloor}),
             planks())
        .add(box({-kHalfWidth, kBack, kFloor}, {kHalfWidth, kBack + 0.06f, kRail - 0.1f}), boards)
        .add(box({-kHalfWidth, -0.45f, kFloor}, {kHalfWidth, -0.05f, kRail - 0.05f}, 0.02f),
             boards);
}

// Canvas over hoops, sagging between them.
Model tilt(float height) {
    const auto canvas = [height](float u, float v) {
        // 540 degrees make three half waves along the wagon, so the canvas is tight at v = 0, 1/3,
        // 2/3 and 1 and 6 percent slack midway between.
        const float taut = 1 - 0.06f * std::abs(sine(540 * v));
        // u runs over the roof from the right rail to the left. The power below 1 makes the sides
        // steeper and the top fuller. It would give NaN for a sine that rounding leaves just under
        // 0, hence the max.
        return Vec3{(kHalfWidth + 0.04f) * cosine(180 * u) * taut, mix(kBack - 0.08f, -0.5f, v),
                    kRail + height * std::pow(std::max(sine(180 * u), 0.0f), 0.75f) * taut};
    };
    const auto isBand = [](const Spot& spot) {
        // The distance to the nearest multiple of 0.66, counted in spacings. Below 0.24 to either
        // side, a band fills 48 percent of each spacing.
        return std::abs(fraction(spot.uv.y / 0.66f + 0.5f) - 0.5f) < 0.24f;
    };
    return Model().add(
        sheet(canvas, 20, 24),
        either(isBand, brocade(rgb(0x8a3c1c), dye::kSaffron, 0.22f), cloth(rgb(0xd8c498))));
}

Model sack() {
    return Model()
        .add(ellipsoid({0, 0, 0.24f}, {0.26f, 0.22f, 0.27f}), cloth(rgb(0xc8b080)))
        .add(rod({0, 0, 0.46f}, {0, 0, 0.6f}, 0.04f, 0.09f), cloth(rgb(0xc8b080)));
}

Model driver() {
    const Material coat = cloth(dye::kSaffron * 0.7f);
    const Figure man({.face = {.beard = 0.03f, .moustache = 0.05f},
                      .headgear = furCap(dye::kBrown, dye::kTan),
                      .torso = coat,
                      .sleeves = coat,
                      .forearms = coat,
                      .trousers = cloth(dye::kBrown),
                      .boots = leather(),
                      .onChest = sash(cloth(dye::kWhite))});
    // Seated: scaled by 0.95, the hips come 0.53 above the floor, at 1.25, just over the bench top
    // at 1.2. A foot given by its ankle alone has a splay of 0, not that of the default stance.
    return man.posed({.hips = {0, 0, 0.56f},
                      .lean = 10,
                      .leftFoot = {{-0.17f, 0.45f, kAnkleHeight}},
                      .rightFoot = {{0.17f, 0.45f, kAnkleHeight}},
                      .right = {{0.14f, 0.42f, 0.25f}, kUp},
                      .left = {{-0.14f, 0.42f, 0.25f}, kUp}});
}

Model harness() {
    // Given for the right side and in the wagon's space, not the horse's. The two straps over the
    // horse end at x = 0, where their mirrored halves meet. The reins start at y = 0.17, where the
    // driver's hands are (-0.22 + 0.42 * 0.95 = 0.18), so whoever moves him must move them too.
    return Model()
        .add(rod({0.5f, kFront, kFloor}, {0.32f, 1.8f, 1.15f}, 0.04f), oak())
        .add(cord({{0.3f, 1.8f, 1.05f}, {0.24f, 1.72f, 1.4f}, {0, 1.64f, 1.58f}}, 0.06f),
             leather(dye::kSoot))
        .add(cord({{0.33f, 1.15f, 1.02f}, {0.24f, 1.15f, 1.3f}, {0, 1.15f, 1.42f}}, 0.035f),
             leather(dye::kSoot))
        .add(cord({{0.13f, 0.17f, 1.5f}, {0.13f, 0.9f, 1.46f}, {0.08f, 1.6f, 1.6f}}, 0.012f),
             leather(dye::kSoot))
        .paired();
}

}  // namespace

Model wagon(float turn) {
    // Made on the first call and kept, since `turn` changes only its pace.
    static const Horse horse({.coat = rgb(0xb88850),
                              .mane = dye::kBrown,
                              .stockings = dye::kBrown,
                              .straps = leather(dye::kSoot)});
    // The wagon waits in the first frame, in which all four hooves are down.
    Model model = horse.posed(trotting(turn)).placed(at(kHorsePlace) * scaled(0.92f));
    const Model wheel = spokedWheel(kWheel, 0.11f, turn);
    Model wheels;
    // The front wheel is smaller, and its hub has to drop by the same factor: at 0.56 * 0.85 =
    // 0.476 the rim still touches the ground.
    wheels.add(wheel, at(0.83f, -1.85f, kWheel))
        .add(wheel, at(0.83f, -0.4f, kWheel * 0.85f) * scaled(0.85f));
    return model.add(wheels.paired())
        .add(wagonBox())
        .add(tilt(1.05f))
        .add(harness())
        .add(driver(), at(0, -0.22f, kFloor) * scaled(0.95f))
        .add(keg(0.8f), at(-0.28f, kBack + 0.42f, kFloor))
        .add(sack(), at(0.32f, kBack + 0.35f, kFloor + 0.25f))
        .add(sack(), at(0.1f, -0.8f, kFloor + 0.4f) * scaled(1.3f));
}

Model wreckedWagon() {
    const Model wheel = spokedWheel(kWheel, 0.11f, 0);
    // The same box under a slumped canvas. Sinking it by 0.45 brings its floor from 0.72 down to
    // 0.27, before the tilt is counted.
    return splinters(2.1f, 18)
        .add(wagonBox().add(tilt(0.4f)), at(-0.2f, 0.9f, -0.45f) * turnY(16) * turnX(-5))
        .add(wheel, at(-0.9f, -0.9f, 0.54f) * turnY(18))
        .add(wheel, at(1.3f, -0.5f, 0.08f) * turnY(86))
        .add(keg(0.8f), at(0.7f, 1.3f, 0.32f) * turnZ(30) * turnY(90))
        .add(sack(), at(-0.3f, 1.7f, 0.15f) * turnX(-70))
        .add(rod({0.3f, 1, 0.3f}, {0.1f, 2.3f, 0.04f}, 0.04f), oak());
}

}  // namespace sancak::art
