/*
 * Builds hats and helms from simple solids, many of them profiles of radius and height turned
 * about the z axis. The turned parts are made round, and a transform then stretches them to the
 * oval of the head: kWorn also tilts them back, while kOval alone keeps them level, as hanging
 * mail and cloth need. A model's `placed` moves only what has been added so far, so parts added
 * after it keep plain head-space coordinates. Small helpers supply the smooth shells, the neck
 * cloth and the jewels.
 */
#include "bake/art/figures/models/headgear.h"

#include "bake/art/figures/models/palette.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

// A head is longer than it is wide.
constexpr Transform kOval = at(0, -0.003f, 0) * scaled(0.88f, 1.04f, 1);
// Hats sit back a little, which lets the light and the camera find the face.
const Transform kWorn = turnX(9) * kOval;

Mesh dome(const Outline& profile) {
    // The profile is rounded off before it is turned, so a few points of radius and height make a
    // smooth shell. Bands that need crisp edges go to lathe directly.
    return lathe(curved(profile, 3), 24);
}

// Cloth or mail that hangs from the temples round the back of the neck, open for the face.
Mesh curtain(float opening, float drop, float flare) {
    return sheet(
        [=](float u, float v) {
            // 90 is straight ahead, so `opening` is half the width of the gap for the face. With
            // 52 the cloth runs from 142 to 398 degrees, which covers 256 round the back and
            // leaves 104 in front.
            const float angle = 90 + mix(opening, 360 - opening, u);
            // Flare and ripple both grow with v: the top edge stays a plain circle of 0.1 that
            // tucks under the hat, and the folds come out towards the hem. The headscarf, with a
            // flare of 0.06 and a drop of 0.27, ends near a radius of 0.16, 0.22 below the eyes.
            return around(angle, 0.1f + flare * v * v + 0.004f * v * sine(angle * 11),
                          0.05f - drop * v);
        },
        28, 5);
}

Model jewel(Vec3 place, float radius, Colour colour) {
    // The setting reaches only 0.6 of the radius along y, so the stone, a whole sphere pushed
    // along kAway, stands out of it.
    return Model()
        .add(ellipsoid(place, {radius * 1.5f, radius * 0.6f, radius * 1.8f}), gold())
        .add(sphere(place + kAway * (radius * 0.3f), radius), glaze(colour));
}

}  // namespace

Model plume(Vec3 root, float height, Colour colour) {
    constexpr int kFeathers = 14;
    Model model = jewel(root, 0.012f, dye::kRed);
    for (int feather = 0; feather < kFeathers; ++feather) {
        // The golden angle keeps neighbouring feathers from lining up, and the square root spreads
        // them evenly over a disc instead of crowding them in the middle.
        const Vec3 spread =
            around(kGoldenAngle * static_cast<float>(feather), std::sqrt(chance(feather)));
        const float reach = height * (0.8f + 0.3f * chance(feather, 1));
        // Offsets are shares of this feather's own reach, so long and short ones bend alike. With
        // a height of 0.22 and chance between 0 and 1, the reach is about 0.18 to 0.24.
        const auto point = [&](float out, float back, float z) {
            return root + (spread * out + Vec3{0, -back, z}) * reach;
        };
        model.add(tube({{root, 0.003f},
                        {point(0.08f, 0.03f, 0.5f), height * 0.045f},
                        {point(0.22f, 0.18f, 0.9f), height * 0.065f},
                        {point(0.38f, 0.42f, 1), 0.001f}}),
                  fur(colour, 0.005f));
    }
    return model;
}

Model turban(Colour wrap, Colour cap, float size) {
    constexpr int kTurns = 8;
    // The height grows with the square of the size but the width only in proportion, so a big
    // turban swells upwards: 0.085 at size 1, but 0.191 at 1.5.
    const float height = 0.085f * size * size;
    const Material linen = crosswise(striped(felt(wrap), felt(wrap * 0.8f), 0.011f));
    Model model;
    // A solid core behind the turns, so that no gap shows between them.
    model.add(
        ellipsoid({0, 0, 0.055f + height / 2}, {0.108f * size, 0.108f * size, height * 0.58f}),
        felt(wrap));
    // The turns slant left and right by turns, and so cross over the brow.
    for (int turn = 0; turn < kTurns; ++turn) {
        const float rise = static_cast<float>(turn) / (kTurns - 1);
        // The sine runs from 15 to 175 degrees, so the wrap bulges near the middle and draws in at
        // both ends, more so at the top. At size 1 the radius goes from about 0.090 through 0.098
        // to 0.075.
        const float radius = mix(0.086f, 0.103f * size, sine(15 + 160 * rise)) - 0.012f * rise;
        model.add(ring(radius, 0.019f * size), linen,
                  at(0, 0, 0.066f + height * 0.8f * rise) * turnY(turn % 2 == 0 ? 14 : -14));
    }
    // The cap starts 4 cm below this height, hidden in the wrap, and ends 7.2 cm above it: at size
    // 1, from 0.105 to 0.217.
    const float top = 0.06f + height;
    model.add(dome({{0.064f, top - 0.04f},
                    {0.058f, top + 0.025f},
                    {0.036f, top + 0.06f},
                    {0, top + 0.072f}}),
              striped(felt(cap), felt(cap * 0.65f), 0.011f));
    return model.placed(kWorn);
}

Model janissaryCap() {
    const Material white = felt(dye::kWhite);
    // Only the band and the tall front are tilted; the flap and the gold piece on the brow are
    // given in head space already. The flap starts inside the top of the cap, which hides the
    // join.
    return Model()
        .add(lathe({{0.1f, 0.032f}, {0.106f, 0.036f}, {0.106f, 0.085f}, {0.1f, 0.09f}}), gold(),
             kWorn)
        .add(dome({{0.1f, 0.08f}, {0.094f, 0.16f}, {0.086f, 0.23f}, {0.06f, 0.262f}, {0, 0.265f}}),
             white, kWorn)
        .add(tube({{{0, -0.03f, 0.225f}, 0.07f, 0.5f},
                   {{0, -0.125f, 0.2f}, 0.08f, 0.35f},
                   {{0, -0.165f, 0.03f}, 0.088f, 0.2f},
                   {{0, -0.175f, -0.22f}, 0.1f, 0.12f}}),
             white)
        .add(limb({0, 0.1f, 0.09f}, {0, 0.068f, 0.23f}, 0.018f, 0.013f), gold());
}

Model tallCap(Colour colour) {
    return Model()
        .add(dome({{0.098f, 0.05f}, {0.084f, 0.15f}, {0.058f, 0.25f}, {0.035f, 0.29f}, {0, 0.3f}}),
             felt(colour), kWorn)
        .add(lathe({{0.1f, 0.034f}, {0.108f, 0.04f}, {0.104f, 0.082f}, {0.09f, 0.086f}}), gold(),
             kWorn)
        .add(plume({0, 0.098f, 0.09f}, 0.22f, dye::kWhite));
}

Model kalpak(Colour crown, Colour brim) {
    return Model()
        .add(dome({{0.1f, 0.04f}, {0.085f, 0.13f}, {0.045f, 0.22f}, {0, 0.28f}}), felt(crown))
        .add(dome({{0.098f, 0.032f}, {0.128f, 0.048f}, {0.146f, 0.095f}}), felt(brim))
        .add(sphere({0, 0, 0.28f}, 0.02f), felt(brim))
        .placed(kWorn);
}

Model furCap(Colour crown, Colour pelt) {
    // The fur's profile goes out and comes back in to 0.09, narrower than the crown's foot of
    // 0.104, so the two overlap. The tail is placed along with the cap and tilts with it, unlike
    // the janissary's flap.
    return Model()
        .add(dome({{0.098f, 0.03f},
                   {0.122f, 0.042f},
                   {0.132f, 0.085f},
                   {0.12f, 0.112f},
                   {0.09f, 0.105f}}),
             fur(pelt, 0.012f))
        .add(dome({{0.104f, 0.09f}, {0.094f, 0.14f}, {0.055f, 0.182f}, {0, 0.198f}}),
             striped(felt(crown), felt(crown * 0.7f), 0.027f))
        .add(rod({0, 0, 0.19f}, {0, 0, 0.24f}, 0.018f, 0.003f), gold())
        .add(tube({{{0, -0.115f, 0.07f}, 0.025f},
                   {{0, -0.16f, -0.02f}, 0.036f},
                   {{0, -0.17f, -0.15f}, 0.01f}}),
             fur(pelt, 0.012f))
        .placed(kWorn);
}

Model headscarf(Colour veil, Colour cap) {
    return Model()
        .add(curtain(52, 0.27f, 0.06f), cloth(veil), kOval)
        .add(dome({{0.104f, 0.04f}, {0.098f, 0.085f}, {0.06f, 0.115f}, {0, 0.12f}}), cloth(veil),
             kWorn)
        .add(lathe({{0.094f, 0.07f}, {0.082f, 0.15f}, {0, 0.155f}}), felt(cap), kWorn)
        .add(ring(0.1f, 0.011f, 0.066f), gold(), kWorn);
}

Model hood(Colour colour) {
    const Material wool = felt(colour);
    return Model()
        .add(curtain(48, 0.2f, 0.03f), wool, kOval * scaled(1.08f, 1.05f, 1))
        .add(dome({{0.112f, 0.036f}, {0.102f, 0.085f}, {0.06f, 0.128f}, {0, 0.14f}}), wool, kWorn)
        .add(tube({{{0, -0.03f, 0.075f}, 0.07f},
                   {{0, -0.12f, 0.1f}, 0.042f},
                   {{0, -0.19f, 0.05f}, 0.02f},
                   {{0, -0.2f, -0.06f}, 0.008f}}),
             wool);
}

Model spikedHelm(const Material& bowl, const Material& band) {
    return Model()
        .add(dome({{0.103f, 0.04f},
                   {0.106f, 0.09f},
                   {0.075f, 0.15f},
                   {0.026f, 0.2f},
                   {0.008f, 0.245f},
                   {0, 0.29f}}),
             bowl, kWorn)
        .add(lathe({{0.104f, 0.028f}, {0.11f, 0.032f}, {0.111f, 0.062f}, {0.104f, 0.066f}}), band,
             kWorn)
        .add(sphere({0, 0, 0.235f}, 0.016f), band, kWorn)
        .add(curtain(62, 0.19f, 0.035f), mail(0.012f), kOval);
}

Model nasalHelm(const Material& band) {
    Model model;
    const Outline profile{{0.103f, 0.035f}, {0.097f, 0.095f}, {0.058f, 0.16f}, {0, 0.205f}};
    model.add(dome(profile), steel()).add(ring(0.103f, 0.011f, 0.04f), band);
    // The ribs reuse the bowl's own profile, so a change to it moves both. Its last point has
    // radius 0, which makes them meet at the top.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        std::vector<Vec3> rib;
        for (const Vec2 point : profile) rib.push_back(around(angle, point.x, point.y));
        model.add(cord(rib, 0.006f), band);
    }
    // The tilt comes before the nose guard and the mail are added, so that the guard ends 1.2 cm
    // below the eyes as written and the mail hangs level.
    return model.placed(kWorn)
        .add(limb({0, 0.104f, 0.055f}, {0, 0.116f, -0.012f}, 0.008f, 0.007f), band)
        .add(curtain(56, 0.2f, 0.04f), mail(0.012f), kOval);
}

Model kettleHat() {
    return Model()
        .add(dome({{0.102f, 0.055f}, {0.095f, 0.105f}, {0.055f, 0.148f}, {0, 0.16f}}), steel(),
             kWorn)
        .add(lathe({{0.172f, 0.032f}, {0.168f, 0.04f}, {0.1f, 0.068f}}), steel(), turnX(5) * kWorn)
        .add(ring(0.102f, 0.009f, 0.074f), brass(), kWorn)
        .add(curtain(56, 0.19f, 0.03f), mail(0.012f), kOval);
}

Model greatHelm() {
    const auto isSlit = [](const Spot& spot) {
        return spot.point.y > 0.035f && std::abs(spot.point.z - 0.004f) < 0.011f;
    };
    const auto isCross = [](const Spot& spot) {
        return spot.point.y > 0.02f &&
               (std::abs(spot.point.x) < 0.014f || std::abs(spot.point.z - 0.026f) < 0.011f);
    };
    // The cross is tested before the slit, so its upright stays gold between the eyes and parts
    // the slit in two. The slit spans z from -0.007 to 0.015 and the crossbar goes on from there
    // to 0.037. Without the usual tilt the slit stays level with the eyes.
    return Model().add(lathe({{0.112f, -0.125f},
                              {0.12f, -0.04f},
                              {0.118f, 0.045f},
                              {0.098f, 0.115f},
                              {0.05f, 0.14f},
                              {0, 0.145f}}),
                       either(isCross, gold(), either(isSlit, matt({}), steel())),
                       at(0, 0.008f, 0) * kOval);
}

Model crown() {
    Model model;
    model
        .add(dome({{0.098f, 0.06f}, {0.104f, 0.12f}, {0.07f, 0.17f}, {0, 0.185f}}),
             silk(dye::kPurple))
        .add(lathe({{0.1f, 0.034f}, {0.106f, 0.036f}, {0.116f, 0.1f}, {0.108f, 0.1f}}), gold());
    // Each panel is made at the front and turned into place. The even steps of 45 degrees rely on
    // the crown still being round here; kWorn makes it oval afterwards.
    for (int panel = 0; panel < 8; ++panel) {
        const Transform turn = turnZ(45 * static_cast<float>(panel));
        model.add(jewel({0, 0.112f, 0.068f}, 0.012f, panel % 2 == 0 ? dye::kBlue : dye::kRed), turn)
            .add(ellipsoid({0, 0.112f, 0.105f}, {0.034f, 0.007f, 0.04f}), gold(), turn)
            .add(sphere({0, 0.114f, 0.152f}, 0.009f), glaze(dye::kWhite), turn)
            .add(cord({{0, 0.105f, 0.12f}, {0, 0.072f, 0.172f}, {0, 0, 0.188f}}, 0.005f), gold(),
                 turn);
    }
    model.add(rod({0, 0, 0.18f}, {0, 0, 0.26f}, 0.007f), gold())
        .add(rod({-0.027f, 0, 0.232f}, {0.027f, 0, 0.232f}, 0.007f), gold());
    // One string for the side at +x, which paired() mirrors. It joins after kWorn has been
    // applied, so both strings hang straight down.
    Model pendant;
    for (const float z : {0.02f, 0.0f, -0.02f, -0.04f, -0.06f}) {
        pendant.add(sphere({0.094f, 0.03f, z}, 0.0075f), glaze(dye::kWhite));
    }
    return model.placed(kWorn).add(
        pendant.add(jewel({0.094f, 0.03f, -0.082f}, 0.007f, dye::kBlue)).paired());
}

}  // namespace sancak::art
