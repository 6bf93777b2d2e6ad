// The catapult and the cannon.
#include "bake/art/figures/models/cartwright.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/vehicles.h"

namespace sancak::art {
namespace {

constexpr float kBed = 0.42f;  // the height of the catapult's frame
constexpr Vec3 kSkein{0, 0.3f, kBed + 0.04f};
constexpr Vec3 kWinch{0, -1.05f, kBed + 0.16f};

Model catapultBed() {
    Model half;
    // Modelled for the right side and mirrored by paired(). Parts that cross the middle join only
    // afterwards, or they would be there twice.
    half.add(beam({0.52f, -1.3f, kBed}, {0.52f, 1.25f, kBed}, 0.19f, 0.22f), oak())
        .add(rod(kSkein + kRight * 0.6f, kSkein + kRight * 0.69f, 0.14f), iron())
        .add(rod(kSkein + kRight * 0.07f, kSkein + kRight * 0.44f, 0.17f, 0.12f),
             striped(felt(rgb(0xd0b880)), felt(rgb(0x8a7448)), 0.05f));
    for (const float y : {-1.2f, -0.35f, 1.15f}) {
        // The strap is a little larger than the timber it wraps: the beam, 0.19 wide about x =
        // 0.52, reaches from 0.425 to 0.615 and the strap from 0.41 to 0.63.
        half.add(box({0.41f, y - 0.045f, kBed - 0.12f}, {0.63f, y + 0.045f, kBed + 0.122f}),
                 iron());
    }
    for (const float angle : {20.0f, 110.0f}) {
        const Vec3 spoke{0, 0.3f * cosine(angle), 0.3f * sine(angle)};
        half.add(rod(kWinch + kRight * 0.34f - spoke, kWinch + kRight * 0.34f + spoke, 0.03f),
                 darkOak());
    }
    Model bed = half.paired();
    for (const float y : {-0.8f, 0.8f})
        bed.add(beam({-0.8f, y, kBed - 0.06f}, {0.8f, y, kBed - 0.06f}, 0.16f, 0.14f), darkOak());
    return bed
        .add(box({-0.45f, 0.62f, kBed}, {0.45f, 1.2f, kBed + 0.07f}), planks(rgb(0x98683a), 0.18f))
        .add(rod(kWinch - kRight * 0.6f, kWinch + kRight * 0.6f, 0.07f), darkOak())
        .add(rod(kWinch - kRight * 0.2f, kWinch + kRight * 0.2f, 0.11f), rope())
        .add(sphere({-0.18f, 0.98f, kBed + 0.21f}, 0.16f), stone(rgb(0xa8a49a), 0.15f))
        .add(sphere({0.16f, 0.92f, kBed + 0.21f}, 0.16f), stone(rgb(0xa8a49a), 0.15f));
}

// The padded crossbar that stops the arm, on its braced posts.
Model catapultGallows() {
    // Posts and bars all hang on this one point. Multiplying it by a vector changes x alone here,
    // so the crossbar spans 1.25 * 0.52 = 0.65 to either side and its padding 0.156.
    constexpr Vec3 kTop{0.52f, 0.42f, 1.3f};
    return Model()
        .add(beam({0.52f, 0.42f, kBed}, kTop + kUp * 0.14f, 0.16f, 0.16f), oak())
        .add(beam({0.52f, 1.15f, kBed}, kTop - kUp * 0.1f, 0.12f, 0.12f), darkOak())
        .add(block(0.19f, 0.19f, 0.08f), iron(), at(kTop + kUp * 0.1f))
        .paired()
        .add(beam(kTop * Vec3{-1.25f, 1, 1}, kTop * Vec3{1.25f, 1, 1}, 0.15f, 0.15f), oak())
        .add(limb(kTop * Vec3{-0.3f, 1, 1}, kTop * Vec3{0.3f, 1, 1}, 0.14f, 0.14f), rope());
}

// It lies backwards from the origin.
Model catapultArm(bool loaded) {
    constexpr Vec3 kBowl{0, -1.58f, 0.02f};
    Model arm;
    arm.add(beam({0, 0.15f, 0}, {0, -1.4f, 0}, 0.14f, 0.14f), wood(rgb(0xc49658)))
        .add(lathe({{0, -0.1f},
                    {0.16f, -0.07f},
                    {0.26f, 0.1f},
                    {0.21f, 0.1f},
                    {0.13f, -0.02f},
                    {0, -0.04f}},
                   16),
             darkOak(), at(kBowl))
        .add(ring(0.245f, 0.025f, 0.1f), iron(), at(kBowl));
    for (const float y : {-0.5f, -0.9f, -1.28f})
        arm.add(rod({0, y - 0.05f, 0}, {0, y + 0.05f, 0}, 0.105f), rope());
    if (loaded) arm.add(sphere(kBowl + kUp * 0.13f, 0.185f), stone(rgb(0xb8b4aa), 0.15f));
    return arm;
}

Model catapultWheels(float ruin) {
    constexpr float kWheel = 0.38f;
    Model model;
    for (const Vec3 hub : {Vec3{0.76f, 0.8f, kWheel},
                           {-0.76f, 0.8f, kWheel},
                           {0.76f, -0.8f, kWheel},
                           {-0.76f, -0.8f, kWheel}}) {
        // The square lets the wheels hold at first and go late. Front right and back left fall the
        // whole way, the other two only 0.45 of it: at ruin 1 the first pair has tipped 84 degrees
        // and lies almost flat, the second 37.8.
        const float tumble = ruin * ruin * (hub.x * hub.y > 0 ? 1 : 0.45f);
        const Vec3 fallen{hub.x * 1.6f, hub.y * 1.1f, 0.1f};
        model.add(solidWheel(kWheel, 0.15f),
                  at(mix(hub, fallen, tumble)) * turnY(std::copysign(84 * tumble, -hub.x)));
    }
    return model;
}

constexpr float kGunWheel = 0.62f;
constexpr Vec3 kTrunnion{0, 0.35f, kCannonMuzzle.z};

// Its origin is between the trunnions.
Model gunBarrel() {
    // From the trunnions to the mouth, 1.86 - 0.35 = 1.51, so that a barrel placed at kTrunnion
    // ends exactly at kCannonMuzzle.
    const float muzzle = kCannonMuzzle.y - kTrunnion.y;
    const Material bronze = metal(rgb(0x94682e), 0.7f);
    Model barrel;
    barrel
        .add(lathe({{0, -1.12f},
                    {0.2f, -1.06f},
                    {0.29f, -0.92f},
                    {0.28f, -0.1f},
                    {0.25f, -0.06f},
                    {0.215f, muzzle - 0.3f},
                    {0.28f, muzzle - 0.08f},
                    {0.28f, muzzle},
                    {0.16f, muzzle}}),
             bronze)
        .add(lathe({{0.16f, muzzle}, {0.16f, muzzle - 0.2f}, {0, muzzle - 0.2f}}),
             matt(dye::kSoot * 0.3f))
        .add(sphere({0, 0, -1.2f}, 0.1f), bronze)
        .add(lathe({{0.248f, 0.42f}, {0.24f, 0.72f}}), scales(rgb(0xe0b050), 0.1f))
        .add(rod({-0.46f, 0, 0}, {0.46f, 0, 0}, 0.08f), bronze);
    for (const Vec2 band : {Vec2{0.29f, -0.88f},
                            {0.285f, -0.5f},
                            {0.28f, -0.1f},
                            {0.245f, 0.4f},
                            {0.235f, 0.74f},
                            {0.22f, muzzle - 0.3f}}) {
        barrel.add(ring(band.x, 0.028f, band.y), brass());
    }
    // The barrel still stands upright here. The turn below lays +z along +y and brings -y to the
    // top, which is why the handles are given at negative y.
    for (const float x : {-0.09f, 0.09f})
        barrel.add(cord({{x, -0.24f, 0}, {x, -0.36f, 0.13f}, {x, -0.22f, 0.28f}}, 0.026f), gold());
    return barrel.placed(turnX(-90));
}

Model gunCarriage() {
    // The first number becomes the place along the gun and the second the height, once the quarter
    // turn has laid the plate along y.
    const Outline cheek{{0.85f, 0.5f},   {0.85f, 0.84f},  {-0.3f, 0.84f},
                        {-0.5f, 0.68f},  {-1.45f, 0.26f}, {-1.75f, 0.26f},
                        {-1.75f, 0.02f}, {-1.35f, 0.02f}, {-0.2f, 0.44f}};
    Model half;
    half.add(plate(cheek, 0.15f), crosswise(wood(rgb(0x80502a))), at(0.37f, 0, 0) * turnZ(90));
    for (const Vec3 strap :
         {Vec3{0, 0.74f, 0.85f}, {0, -0.15f, 0.85f}, {0, -0.9f, 0.53f}, {0, -1.6f, 0.27f}}) {
        // The cheek is 0.15 thick about x = 0.37, so the strap stands 0.01 proud of it on both
        // sides. Each strap hangs 0.3 down from its place at the cheek's upper edge.
        half.add(box({0.285f, -0.045f, -0.3f}, {0.455f, 0.045f, 0}), iron(), at(strap));
    }
    Model carriage = half.paired();
    for (const Vec3 ball : {Vec3{-0.14f, -1.42f, 0.33f}, {0.14f, -1.42f, 0.33f}, {0, -1.2f, 0.36f}})
        carriage.add(sphere(ball, 0.13f), iron());
    return carriage
        .add(beam({-0.8f, 0.3f, kGunWheel - 0.06f}, {0.8f, 0.3f, kGunWheel - 0.06f}, 0.18f, 0.18f),
             darkOak())
        .add(box({-0.3f, -1.7f, 0.08f}, {0.3f, -1.0f, 0.22f}), planks(rgb(0x98683a), 0.15f))
        .add(box({-0.3f, -0.6f, 0.42f}, {0.3f, -0.3f, 0.62f}, 0.02f), oak());
}

}  // namespace

Model catapult(const CatapultState& state) {
    const float ruin = state.ruin;
    // Turns about the ground under the front axle at y = 0.8, so the recoil lifts the tail: a kick
    // of 5 degrees raises the back end of the long beams, 2.1 behind the axle, by about 0.18. The
    // wheels are added without this transform and stay down.
    const Transform bed =
        at(0, 0.8f, -0.27f * ruin) * turnX(-state.kick) * turnY(5 * ruin) * at(0, -0.8f, 0);
    const Transform arm = bed * at(kSkein) * turnZ(-28 * ruin) * turnX(-state.arm);
    Model model;
    // The gallows topple forwards about their foot, slowly at first because ruin is squared: 18
    // degrees at half ruin, 72 at the end.
    model.add(catapultBed(), bed)
        .add(catapultGallows(), bed * at(0, 0.42f, kBed) * turnZ(18 * ruin) *
                                    turnX(-72 * ruin * ruin) * at(0, -0.42f, -kBed))
        .add(catapultArm(state.loaded), arm);
    if (ruin > 0) {
        // The splinters fly up and come down again, 0.5 high at half ruin and back on the ground
        // at 1.
        model.add(splinters(0.6f + 1.2f * ruin, 14), at(0, 0, 0.5f * sine(180 * ruin)));
    } else if (state.loaded || state.arm < 75) {
        // One end of the rope follows the bed and the other the arm, so it stretches and shortens
        // as the arm moves. It is gone once an empty arm has risen to 75 degrees.
        model.add(rod(bed(kWinch), arm({0, -1.25f, 0}), 0.022f), rope());
    }
    return model.add(catapultWheels(ruin));
}

Model catapultCarriage() {
    return catapultBed().add(catapultWheels(0));
}

// The wheel alone comes before paired() and is doubled; carriage and barrel already have both
// their sides.
Model cannon(float turn) {
    return Model()
        .add(spokedWheel(kGunWheel, 0.14f, turn), at(0.68f, 0.3f, kGunWheel))
        .paired()
        .add(gunCarriage())
        .add(gunBarrel(), at(kTrunnion));
}

Model wreckedCannon() {
    const Model wheel = spokedWheel(kGunWheel, 0.14f, 0);
    // The transforms work from right to left: the barrel rolls about its own length, dips its
    // muzzle by 7 degrees, swings to the right and is then put in its place.
    return splinters(1.6f, 14)
        .add(gunCarriage(), at(0, 0, -0.12f) * turnY(22) * turnX(-6))
        .add(wheel, at(-0.55f, 0.3f, 0.58f) * turnY(24))
        .add(wheel, at(1.05f, -0.7f, 0.1f) * turnY(86))
        .add(gunBarrel(), at(0.55f, 0.55f, 0.36f) * turnZ(-16) * turnX(-7) * turnY(35));
}

}  // namespace sancak::art
