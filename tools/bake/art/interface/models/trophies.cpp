/*
 * Models a captain, an overflowing treasure chest and the litter of a lost battle, mostly by
 * placing ready-made gear among a few parts built here. The chest's body and lid take their sizes
 * from kChest, and the hoards are heaped on and beside it. Scattered pieces come from Dice with
 * fixed seeds, so the order of the rolls is part of the look: an extra roll shifts whatever is
 * rolled after it.
 */
#include "bake/art/interface/models/trophies.h"

#include "bake/art/buildings/models/debris.h"
#include "bake/art/buildings/models/models.h"
#include "bake/art/figures/models/cartwright.h"
#include "bake/art/figures/models/gear.h"
#include "bake/art/figures/models/headgear.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/weapons.h"

namespace sancak::art {
namespace {

// Width, depth and height of the chest. The lid's hinge, straps and vault are derived from them as
// well, so that body and lid keep fitting.
constexpr Vec3 kChest{1.3f, 0.74f, 0.58f};

Material coinGold(float shade = 1) {
    return plain({.colour = rgb(0xf4b830) * shade, .gloss = 0.7f, .metal = 0.6f, .glow = 0.12f});
}

// Coins lying on a cone of gold.
Model hoard(Vec2 radii, float height, int coins) {
    // The profile has a raised rim: it climbs to 0.016 at the edge, drops to 0.01 inside it and
    // swells to 0.012 in the middle.
    const Mesh coin = lathe(
        {{0, 0}, {0.052f, 0}, {0.052f, 0.016f}, {0.04f, 0.016f}, {0.038f, 0.01f}, {0, 0.012f}}, 12);
    Model model;
    // A darker cone, a little smaller than the heap, fills the gaps between the coins.
    model.add(lathe({{0.85f, 0}, {0.4f, height * 0.7f}, {0, height * 0.95f}}), coinGold(0.4f),
              scaled(radii.x, radii.y, 1));
    // The number of coins is also the seed, so two hoards with equal counts would lie alike apart
    // from their size.
    Dice dice(coins);
    for (int i = 0; i < coins; ++i) {
        // The square root spreads the coins evenly over the area. A plain roll would put half of
        // them within half the radius, which is a quarter of the ground.
        const float out = std::sqrt(dice.roll());
        const Vec3 outwards = around(dice.roll(0, 360), 1);
        // The heap falls from full height in the middle to nothing at the rim. Halfway out, a
        // hoard 0.3 high puts a coin at 0.15 + 0.015 = 0.165.
        const Vec3 place = outwards * Vec3{radii.x, radii.y, 0} * out +
                           kUp * (height * smoothStep(1, 0, out) + 0.015f);
        const Vec3 tilt = kUp + outwards * 0.3f + dice.direction() * 0.5f;
        model.add(coin, coinGold(dice.roll(0.75f, 1.1f)), aimed(place, tilt));
    }
    return model;
}

// A barrel vault, hinged along y = 0.
Model chestLid() {
    // An arc from y = 0 back to y = -2 * radius when radius is half the chest's depth, flattened
    // to 0.7 of its height. Having the hinge edge on the axis lets a plain turnX open the lid.
    const auto vault = [](float width, float radius) {
        return sheet([=](float u, float v) {
            return Vec3{width * (v - 0.5f), radius * cosine(180 * u) - kChest.y / 2,
                        0.7f * radius * sine(180 * u)};
        });
    };
    const Material lining = felt(rgb(0x70101a));
    Model half;
    // The straps have the smallest radius, then the lining, then the wood, so the straps show on
    // the inside of the open lid.
    half.add(vault(0.09f, kChest.y / 2 - 0.025f), brass(), at(0.3f, 0, 0))
        .add(ellipsoid({0, -kChest.y / 2, 0.02f}, {0.02f, kChest.y / 2, 0.25f}), darkOak(),
             at(kChest.x / 2, 0, 0))
        .add(beam({kChest.x / 2, 0, 0}, {kChest.x / 2, -kChest.y, 0}, 0.07f, 0.07f), brass());
    return half.paired()
        .add(vault(kChest.x, kChest.y / 2 - 0.015f), lining)
        .add(vault(kChest.x, kChest.y / 2), darkOak())
        .add(block(kChest.x + 0.07f, 0.07f, 0.07f, 0.01f), brass(), at(0, -kChest.y, -0.035f));
}

// The inner strap is at x = 0.3, as on the lid, so the two line up. The straps stand 0.015 proud
// of the wood, and the studs are centred on that raised face.
Model chestBody() {
    Model half;
    for (const float x : {0.3f, kChest.x / 2 - 0.055f}) {
        half.add(block(0.09f, kChest.y + 0.03f, kChest.z, 0.01f), brass(), at(x, 0, 0));
        for (const float z : {0.15f, 0.29f, 0.43f})
            half.add(sphere({x, -kChest.y / 2 - 0.015f, z}, 0.02f), gold());
    }
    Model body = half.paired().add(block(kChest.x, kChest.y, kChest.z),
                                   crosswise(planks(rgb(0x6e3c1c), 0.15f)));
    for (const float z : {0.0f, kChest.z - 0.06f}) {
        body.add(block(kChest.x + 0.05f, kChest.y + 0.05f, 0.07f, 0.012f), brass(), at(0, 0, z));
    }
    // The body is a solid block. This dark slab on its top passes for the shadowed inside beneath
    // the hoard.
    return body
        .add(block(kChest.x - 0.06f, kChest.y - 0.06f, 0.02f), coinGold(0.15f), at(0, 0, kChest.z))
        .add(block(0.2f, 0.05f, 0.24f, 0.02f), gold(), at(0, -kChest.y / 2 - 0.01f, 0.27f))
        .add(limb({0, -kChest.y / 2 - 0.03f, 0.42f}, {0, -kChest.y / 2 - 0.03f, 0.35f}, 0.025f,
                  0.013f),
             matt(dye::kSoot));
}

Model tornFlag() {
    const Mesh rags = sheet(
        [](float u, float v) {
            // The length depends on noise along v, so each thread ends at its own distance from
            // the pole and the edge looks torn. The lower threads tend to be shorter.
            const float reach = u * (0.5f + 1.2f * noise({v * 7, 0, 0}) * (1 - 0.4f * v));
            return Vec3{reach, 0.13f * sine(reach * 520 + v * 160),
                        2.7f - 0.95f * v - 0.3f * reach * reach};
        },
        30, 40);
    // The further from the pole, the less noise it takes to pass the limit, which gives the
    // charring an uneven border near the loose end.
    const auto burnt = [](const Spot& spot) {
        return spot.point.x + fractalNoise(spot.point * 6) > 1.45f;
    };
    return Model()
        .add(rod({}, kUp * 2.8f, 0.04f), oak())
        .add(limb(kUp * 2.8f, kUp * 2.98f, 0.06f, 0.01f), brass())
        .add(rags, either(burnt, cloth(dye::kSoot), cloth(rgb(0xd8c8a4))));
}

}  // namespace

Model captain() {
    const Outfit outfit{
        .detail = Detail::Portrait,
        .face = {.hair = rgb(0x3a2416), .beard = 0.04f, .moustache = 0.07f, .frown = 0.8f},
        .headgear = spikedHelm(steel(), gold()),
        .torso = mail(0.016f),
        .sleeves = mail(0.016f),
        .forearms = steel(),
        .trousers = cloth(dye::kBrown),
        .boots = leather(),
        .onChest = furCollar(fur(dye::kBrown, 0.01f), 0.2f).add(mirrorPlates(steel(), gold())),
        .onShoulder = pauldron(steel(), gold())};
    return Figure(outfit).posed({});
}

// The lid is turned about its hinge first and then moved to the chest's rear upper edge; the other
// way round it would swing about the chest's origin. At 104 degrees it leans 14 past upright.
Model treasureChest() {
    Model chest = chestBody()
                      .add(chestLid(), at(0, kChest.y / 2, kChest.z) * turnX(-104))
                      .add(hoard({0.62f, 0.36f}, 0.3f, 420), at(0, 0, kChest.z))
                      .add(crown(), at(-0.3f, -0.05f, 0.66f) * turnY(-18) * scaled(1.5f))
                      .add(sabre(0.8f), aimed({0.5f, 0.05f, 1.15f}, {-0.45f, 0, -1}, kRight));
    // The first entry spells out its pair so that the type of the list can be deduced; the others
    // are converted to it.
    for (const auto& [gem, place] : {std::pair{0xc01020U, Vec3{-0.05f, -0.27f, 0.7f}},
                                     {0x0c8848U, {0.14f, -0.13f, 0.84f}},
                                     {0x1848c0U, {0.36f, -0.22f, 0.68f}}}) {
        chest.add(lathe({{0, -0.06f}, {0.07f, 0}, {0.04f, 0.04f}, {0, 0.04f}}, 6), glaze(rgb(gem)),
                  at(place) * turnX(40));
    }
    // The spilt hoards are added after the turn, so their places are measured on the ground and
    // not along the chest.
    return chest.placed(turnZ(-18))
        .add(hoard({0.5f, 0.26f}, 0.17f, 150), at(0.35f, -0.6f, 0))
        .add(hoard({0.26f, 0.22f}, 0.1f, 50), at(-0.72f, -0.3f, 0));
}

Model wreckage() {
    Model model;
    model.add(buildings::mound(2, 0.45f, 3), foliage(rgb(0x544630), 0.12f), scaled(1, 0.7f, 1))
        .add(tornFlag(), at(-0.25f, 0.3f, 0) * turnY(13))
        .add(spokedWheel(0.68f, 0.1f, 0.3f), at(-0.95f, 0.2f, 0.6f) * turnZ(68) * turnY(16))
        .add(roundShield(planks(rgb(0x8a2c1c), 0.14f), iron(), 0.42f),
             aimed({0.2f, -0.45f, 0.62f}, {-0.2f, -1, 0.7f}))
        .add(longsword(1.2f), aimed({1.15f, 0.1f, 1.35f}, {-0.2f, 0, -1}, kRight) * scaled(1.4f))
        .add(nasalHelm(brass()), at(-0.6f, -0.8f, 0.26f) * turnZ(200) * turnY(28) * scaled(2))
        .add(splinters(1.5f, 9), at(0, 0, 0.14f) * scaled(1, 0.7f, 1));
    Dice dice(8);
    for (int i = 0; i < 7; ++i) {
        // Multiplying by 0 in z puts the foot on the ground, and 0.6 flattens the spread in y,
        // much as the mound is flattened. The chained add calls run left to right, so the arrow's
        // roll comes before the rock's.
        const Vec3 foot = buildings::strewn(1.6f, dice).origin * Vec3{1, 0.6f, 0};
        model
            .add(buildings::arrow(),
                 at(foot + kUp * 0.3f) * turnY(dice.roll(105, 125)) * scaled(0.6f))
            .add(rock({0.2f, 0.16f, 0.13f}, i), stone(rgb(0x6e675e)),
                 at(around(200 + 23.0f * static_cast<float>(i), 1.6f, 0.08f) * Vec3{1, 0.7f, 1}) *
                     scaled(dice.roll(0.5f, 1.2f)));
    }
    return model;
}

}  // namespace sancak::art
