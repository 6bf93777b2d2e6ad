#include "bake/art/figures/models/commanders.h"

#include "bake/art/figures/models/drapery.h"
#include "bake/art/figures/models/gear.h"
#include "bake/art/figures/models/headgear.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/weapons.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

using namespace dye;

// They are longer in the leg than the soldiers, who are drawn sturdy to read when small.
constexpr float kLegLength = 1.14f;
constexpr float kHips = 1.035f;

constexpr Hand kOnHilt{{-0.24f, 0.2f, 0.15f}, kAway};
constexpr Hand kOnStaff{{0.46f, 0.2f, 0.33f}, kUp};
constexpr Hand kShieldAtEase{{-0.33f, 0.17f, 0.1f}, {-0.62f, 0.78f, 0.05f}};
constexpr float kSlim = 0.58f;  // the stoutness of a blade seen from close by

const Colour kThread = rgb(0xd8ac50);
const Colour kSable = rgb(0x4c301c);
const Colour kDeepGreen = rgb(0x0a4c34);
const Colour kDeepBlue = rgb(0x1c3c94);

// A weathered man of the steppe.
const Face kReisFace{.complexion = rgb(0xbc8254),
                     .hair = rgb(0x1c1410),
                     .beard = 0.012f,
                     .beardWidth = 0.7f,
                     .moustache = 0.056f,
                     .droop = 0.022f,
                     .cheeks = 1.25f,
                     .frown = 0.7f};
// A young firebrand.
const Face kGaziFace{.complexion = rgb(0xd09a6c),
                     .moustache = 0.082f,
                     .droop = -0.004f,
                     .nose = 1.15f,
                     .brows = 1.25f,
                     .frown = 1};
const Face kBeyFace{.complexion = rgb(0xd09c74),
                    .hair = rgb(0xc4beb4),
                    .beard = 0.12f,
                    .beardWidth = 1.3f,
                    .moustache = 0.055f,
                    .droop = 0.015f,
                    .nose = 1.3f,
                    .cheeks = 0.8f,
                    .brows = 1.5f,
                    .frown = 0.3f};
const Face kMelikFace{.hair = rgb(0x5c2a12),
                      .beard = 0.05f,
                      .beardWidth = 0.5f,
                      .moustache = 0.066f,
                      .nose = 1.55f,
                      .jaw = 0.88f,
                      .cheeks = 0.85f,
                      .brows = 0.8f,
                      .frown = 0.5f};
// Fair and still beardless.
const Face kCaptainFace{.complexion = rgb(0xe4b08c),
                        .hair = rgb(0x9a7030),
                        .eyes = rgb(0x3c6a98),
                        .nose = 0.9f,
                        .jaw = 0.9f,
                        .frown = 0.6f};
const Face kGeneralFace{.complexion = rgb(0xd49c74),
                        .hair = rgb(0x1c1614),
                        .beard = 0.03f,
                        .beardWidth = 2.1f,
                        .moustache = 0.046f,
                        .nose = 1.2f,
                        .jaw = 1.25f,
                        .cheeks = 1.25f,
                        .brows = 1.5f,
                        .frown = 1};
const Face kEmperorFace{.complexion = rgb(0xe0b090),
                        .hair = rgb(0x6c625a),
                        .eyes = rgb(0x4c6058),
                        .beard = 0.085f,
                        .beardWidth = 0.7f,
                        .moustache = 0.05f,
                        .droop = 0.02f,
                        .nose = 1.35f,
                        .jaw = 0.9f,
                        .cheeks = 0.7f,
                        .frown = 0.4f};

// Upright, with his weight on the right leg.
Pose standing(Hand right, Hand left, float look) {
    return {.hips = {0, 0, kHips},
            .lean = -2,
            .nod = -1,
            .look = look,
            .leftFoot = {{-0.2f, 0.07f, kAnkleHeight}, 26},
            .rightFoot = {{0.14f, -0.02f, kAnkleHeight}, -20},
            .right = right,
            .left = left,
            .wind = 0.08f};
}

// Goldwork for hems and cuffs.
Material braid(Colour ground) {
    return brocade(ground * 0.7f, kThread, 0.026f);
}

Material ermine() {
    const auto isTail = [](const Spot& spot) {
        return noise(spot.point * Vec3{48, 48, 22}) > 0.83f;
    };
    return either(isTail, fur(kSoot, 0.006f), fur(kWhite * 0.85f, 0.008f));
}

Outfit robed(const Face& face, const Material& coat, const Material& border, Colour trousers,
             Colour boots) {
    return {.detail = Detail::Portrait,
            .breadth = 0.96f,
            .legLength = kLegLength,
            .face = face,
            .torso = coat,
            .sleeves = coat,
            .forearms = coat,
            .cuffs = border,
            .trousers = cloth(trousers),
            .boots = leather(boots),
            .bagginess = 1.15f,
            .skirts = {{coat, border, 0.81f, 10}}};
}

// A sword in its scabbard, with the hilt under the left hand.
Model sheathed(const Material& material) {
    const Transform hang = aimed(kOnHilt.place - kUp * 0.1f, {0.1f, 0.3f, 1});
    return Model()
        .add(tube({{{0, 0, -0.08f}, 0.028f, 0.5f},
                   {{-0.03f, 0, -0.45f}, 0.028f, 0.5f},
                   {{-0.14f, -0.03f, -0.88f}, 0.018f, 0.5f}}),
             crosswise(striped(material, gold(), 0.14f)), hang)
        .add(limb({-0.08f, 0, -0.075f}, {0.08f, 0, -0.075f}, 0.012f, 0.012f), gold(), hang)
        .add(limb({0, 0, -0.07f}, {0, 0, 0.09f}, 0.016f, 0.022f), gold(), hang);
}

// The pole of a standard, for the hand kOnStaff.
Model staff() {
    return Model()
        .add(rod({0, 0, -kHips - kOnStaff.place.z}, {0, 0, 0.8f}, 0.017f), wood(kBrown))
        .add(sphere({0, 0, 0.8f}, 0.036f), gold());
}

// A chieftain's standard: a horse's tail under a crescent.
Model horsetail() {
    Model model = staff();
    Dice dice(2);
    for (int lock = 0; lock < 90; ++lock) {
        const Vec3 out = around(kGoldenAngle * static_cast<float>(lock), dice.roll(0.5f, 1));
        const Vec3 end = out * 0.08f + Vec3{0, 0, dice.roll(0.16f, 0.34f)};
        model.add(tube({{{0, 0, 0.76f}, 0.004f},
                        {out * 0.05f + kUp * 0.7f, 0.007f},
                        {out * 0.07f + kUp * 0.5f, 0.007f},
                        {end, 0.001f}}),
                  felt(kWhite * dice.roll(0.45f, 0.9f)));
    }
    const auto horn = [](float angle, float radius) {
        return Knot{{0, 0.06f * cosine(angle), 0.895f + 0.06f * sine(angle)}, radius};
    };
    return model.add(tube({horn(120, 0.001f), horn(180, 0.009f), horn(270, 0.015f),
                           horn(360, 0.009f), horn(420, 0.001f)}),
                     gold(), turnZ(70));
}

// The sultan's banner, which hangs from its pole behind his shoulder.
Model banner() {
    constexpr Vec2 kSize{0.62f, 0.62f};
    const Material device = withCrescent(silk(kRed * 0.8f), gold(), 0.13f);
    // The device is painted on the flat cloth, so it is looked up by uv and follows the folds.
    const Material painted{[=](const Spot& spot) {
        return device.finishAt(
            {{spot.uv.y - kSize.y * 0.38f, spot.uv.x - kSize.x * 0.34f, 0}, spot.uv});
    }};
    const auto surface = [=](float u, float v) {
        const float wave = 0.035f * u * sine(620 * u + 260 * v);
        return Vec3{-0.92f * kSize.x * u + wave, -0.7f * kSize.x * u - wave,
                    0.77f - kSize.y * v - 0.08f * u * u};
    };
    return staff()
        .add(panel(surface, {painted, braid(kCrimson)}, kSize, Detail::Portrait))
        .add(lathe(curved({{0.008f, 0.83f}, {0.045f, 0.875f}, {0.018f, 0.92f}, {0, 0.96f}})),
             gold(), scaled(1, 0.4f, 1));
}

// The orb of empire, held on the left fist.
Model orb() {
    return Model()
        .add(sphere({}, 0.07f), glaze(kDeepBlue))
        .add(ring(0.07f, 0.008f), gold())
        .add(ring(0.07f, 0.008f), gold(), turnY(90))
        .add(rod({0, 0, 0.06f}, {0, 0, 0.18f}, 0.009f), gold())
        .add(rod({-0.04f, 0, 0.14f}, {0.04f, 0, 0.14f}, 0.009f), gold());
}

}  // namespace

Model reisCommander() {
    Outfit outfit = robed(kReisFace, cloth(kCrimson), fur(kSable * 2, 0.008f), kSoot, kBrown);
    outfit.headgear = furCap(kCrimson, kSable);
    outfit.forearms = leather(kBrown);
    outfit.skirts = {{cloth(kCrimson), braid(kCrimson), 0.73f, 16},
                     {scales(rgb(0x8a5c30), 0.05f), leather(kSoot), 0.36f, 34}};
    outfit.cloak = {felt(rgb(0x4a4034)), fur(kSable, 0.008f), 1.05f};
    outfit.onChest = belt(leather(kSoot), brass())
                         .add(cuirass(scales(rgb(0x8a5c30), 0.05f), leather()))
                         .add(baldric(leather(kSoot)))
                         .add(furCollar(fur(rgb(0x94795a), 0.01f), 0.28f));
    outfit.onHips = sheathed(leather(kSoot));
    outfit.weapon = horsetail();
    return Figure(outfit).posed(standing(kOnStaff, kOnHilt, 8));
}

Model gaziCommander() {
    Outfit outfit = robed(kGaziFace, mail(0.014f), gold(), kWhite * 0.6f, kCrimson * 0.6f);
    outfit.headgear = spikedHelm(steel(), gold()).add(plume({0, 0.108f, 0.085f}, 0.17f, kRed));
    outfit.forearms = steel();
    outfit.skirts = {{silk(kRed * 0.8f), braid(kCrimson), 0.75f, 14},
                     {mail(0.014f), scales(kThread, 0.028f), 0.46f, 12}};
    outfit.cloak = {silk(kDeepGreen), braid(kDeepGreen), 1.1f};
    outfit.onChest = sash(silk(kRed * 0.8f))
                         .add(mirrorPlates(steel(), gold()))
                         .add(mantle(scales(rgb(0xb4bac2), 0.035f), braid(kCrimson)));
    outfit.weapon = sabre(kSlim).placed(turnZ(-70));
    outfit.shield = roundShield(withRays(glaze(kCrimson), gold(), 12), gold(), 0.29f);
    return Figure(outfit).posed(
        standing({{0.42f, 0.22f, 0.28f}, {0.2f, 0.1f, 1}}, kShieldAtEase, -6));
}

Model beyCommander() {
    const Material robe = brocade(kDeepGreen, kThread, 0.085f);
    Outfit outfit = robed(kBeyFace, silk(kCrimson), braid(kCrimson), kWhite, rgb(0xb07c28));
    outfit.headgear = turban(kWhite, kCrimson, 1.2f);
    outfit.skirts = {{silk(kCrimson), braid(kCrimson), 0.89f, 3},
                     {robe, fur(kSable, 0.008f), 0.97f, 40}};
    outfit.cloak = {robe, fur(kSable, 0.008f), 1.15f};
    outfit.onChest = sash(silk(kWhite * 0.8f))
                         .add(frogging(gold()))
                         .add(waistcoat(robe, gold()))
                         .add(furCollar(fur(kSable, 0.01f), 0.08f));
    outfit.onShoulder = capSleeve(robe, fur(kSable, 0.008f));
    outfit.onHips = sheathed(leather(kSoot));
    outfit.weapon = mace();
    return Figure(outfit).posed(standing({{0.33f, 0.26f, 0.2f}, {0.3f, 0.05f, 1}}, kOnHilt, 6));
}

Model melikCommander() {
    const Material robe = brocade(kCrimson, kThread, 0.08f);
    Outfit outfit =
        robed(kMelikFace, silk(kWhite * 0.75f), braid(kCrimson), kCrimson, rgb(0xb07c28));
    outfit.headgear = turban(kWhite, kRed, 1.42f).add(plume({0, 0.145f, 0.15f}, 0.18f, kSoot));
    outfit.skirts = {{brocade(kDeepGreen, kThread, 0.05f), braid(kCrimson), 0.91f, 3},
                     {robe, ermine(), 0.99f, 36}};
    outfit.torso = outfit.sleeves = outfit.forearms = brocade(kDeepGreen, kThread, 0.05f);
    outfit.cloak = {robe, ermine(), 1.25f};
    outfit.onChest = belt(braid(kCrimson), glaze(kRed))
                         .add(frogging(gold()))
                         .add(waistcoat(robe, gold()))
                         .add(furCollar(ermine(), 0.06f));
    outfit.onShoulder = capSleeve(robe, ermine());
    outfit.onHips = sheathed(glaze(kCrimson));
    return Figure(outfit)
        .posed(standing(kOnStaff, kOnHilt, 4))
        .add(banner(), at(kOnStaff.place + kUp * kHips));
}

Model captainCommander() {
    Outfit outfit = robed(kCaptainFace, mail(0.014f), leather(kBrown), rgb(0x6c6454), kBrown);
    outfit.headgear = nasalHelm(brass());
    outfit.bagginess = 1;
    outfit.forearms = leather(kBrown);
    outfit.skirts = {{cloth(kDeepBlue), cloth(kWhite * 0.7f), 0.69f, 4},
                     {mail(0.014f), scales(kThread, 0.028f), 0.46f, 6}};
    outfit.cloak = {cloth(kDeepBlue), cloth(kWhite * 0.7f), 1};
    outfit.onChest = belt(leather(kBrown), brass())
                         .add(cuirass(scales(rgb(0xb4bac2), 0.045f), brass()))
                         .add(baldric(leather(kBrown)));
    outfit.onShoulder = capSleeve(cloth(kDeepBlue), brass());
    outfit.weapon = lance(crosswise(striped(cloth(kDeepBlue), cloth(kWhite), 0.12f)), 2)
                        .placed(at(0, 0, -0.72f) * turnZ(-80) * scaled(0.7f, 0.7f, 1));
    outfit.shield = kiteShield(withCross(leather(kDeepBlue), brass(), 0.06f), steel());
    return Figure(outfit).posed(standing(kOnStaff, kShieldAtEase, 8));
}

Model generalCommander() {
    Outfit outfit = robed(kGeneralFace, mail(0.014f), gold(), kNavy, kSoot);
    outfit.headgear = nasalHelm(gold()).add(plume({0, -0.02f, 0.19f}, 0.17f, kWhite));
    outfit.bagginess = 1;
    outfit.forearms = outfit.boots = steel();
    outfit.skirts = {
        {silk(kDeepBlue), braid(kNavy), 0.65f, 3},
        {striped(leather(kWhite * 0.6f), leather(kBrown), 0.022f), braid(kNavy), 0.4f, 0}};
    outfit.cloak = {silk(kDeepBlue), braid(kNavy), 1.2f};
    outfit.onChest = sash(silk(kDeepBlue))
                         .add(cuirass(scales(rgb(0xe0b454), 0.045f), gold()))
                         .add(mirrorPlates(steel(), gold()));
    outfit.onShoulder = pauldron(steel(), gold());
    outfit.onKnee = kneeCop(steel());
    outfit.weapon = longsword(kSlim).placed(turnZ(-70));
    outfit.shield = heaterShield(withCross(leather(kDeepBlue), matt(kWhite * 0.8f), 0.09f), gold());
    return Figure(outfit).posed(
        standing({{0.42f, 0.22f, 0.26f}, {0.16f, 0.1f, 1}}, kShieldAtEase, -6));
}

Model emperorCommander() {
    const Material robe = brocade(kDeepBlue, kThread, 0.09f);
    Outfit outfit = robed(kEmperorFace, robe, braid(kPurple), kNavy, kPurple);
    outfit.headgear = crown();
    outfit.forearms = steel();
    outfit.skirts = {{robe, braid(kPurple), 0.93f, 3},
                     {scales(rgb(0xe0b454), 0.045f), braid(kPurple), 0.4f, 0}};
    outfit.cloak = {silk(kPurple), ermine(), 1.28f};
    outfit.onChest = belt(braid(kPurple), glaze(kBlue))
                         .add(cuirass(scales(rgb(0xe0b454), 0.045f), gold()))
                         .add(mantle(ermine(), braid(kPurple)));

    outfit.weapon = longsword(kSlim).placed(turnZ(-70));
    constexpr Hand kUnderOrb{{-0.34f, 0.26f, 0.18f}, kAway};
    return Figure(outfit)
        .posed(standing({{0.4f, 0.22f, -0.02f}, {0.1f, 0.1f, -1}}, kUnderOrb, -4))
        .add(orb(), at(kUnderOrb.place + kUp * (kHips + 0.11f)));
}

}  // namespace sancak::art
