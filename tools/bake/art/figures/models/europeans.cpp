// The European army's dress: mail, plate and close hose, under blue.
#include "bake/art/figures/models/gear.h"
#include "bake/art/figures/models/headgear.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/soldier.h"
#include "bake/art/figures/models/weapons.h"

namespace sancak::art {
namespace {

using namespace dye;

// A tunic of one cloth over hose; the classes add the rest.
Outfit tunic(Detail detail, const Material& coat, const Material& border, float length,
             const Material& hose) {
    // The classes overwrite these fields or build on them. The chest starts with a belt, so they
    // add to it, since assigning would lose the belt. The skirt opens 5 degrees either side of the
    // front at its hem.
    return {.detail = detail,
            .face = {.complexion = rgb(0xe6b28c), .hair = rgb(0x6a4420), .eyes = rgb(0x3c5a78)},
            .torso = coat,
            .sleeves = coat,
            .forearms = leather(kTan),
            .trousers = hose,
            .boots = leather(kBrown),
            .skirts = {{coat, border, length, 5}},
            .onChest = belt(leather(kBrown), brass())};
}

}  // namespace

Soldier footman(Detail detail) {
    Outfit outfit = tunic(detail, cloth(kBlue), cloth(kWhite), 0.52f, cloth(rgb(0xb0a894)));
    outfit.face.beard = 0.02f;
    outfit.face.moustache = 0.045f;
    outfit.headgear = nasalHelm(brass());
    outfit.onChest.add(cuirass(scales(rgb(0xc4cad2), 0.075f), brass()));
    outfit.onHips = scabbard(leather(kSoot), 0);
    outfit.onShoulder = capSleeve(cloth(kBlue), cloth(kWhite));
    // The figure puts the weapon's origin in the right hand, so scaling about that origin leaves
    // the grip where it is.
    outfit.weapon = longsword().placed(scaled(0.9f));
    outfit.shield = kiteShield(withCross(matt(kBlue), matt(kSaffron), 0.075f), steel());
    return {outfit, swordDrill()};
}

Soldier knight(Detail detail) {
    Outfit outfit = tunic(detail, cloth(kBlue), cloth(kWhite), 0.6f, mail());
    outfit.headgear = greatHelm().add(plume({0, 0, 0.135f}, 0.17f, kSky));
    outfit.torso = crossOnChest(cloth(kBlue), cloth(kWhite));
    outfit.sleeves = mail();
    outfit.forearms = outfit.boots = steel();
    // Without gloves the hands would take the colour of his skin.
    outfit.gloves = steel();
    // Widens the skirt that the tunic put in, from 5 degrees to 18 either side at the hem. This
    // needs the tunic to have given at least one skirt.
    outfit.skirts.front().opening = 18;
    // Field, border and length are all that a cloak reads from its drape, so the opening is left
    // out.
    outfit.cloak = {cloth(kBlue), cloth(kWhite), 0.9f};
    outfit.onShoulder = pauldron(steel(), brass()).placed(scaled(1.1f));
    outfit.onKnee = kneeCop(steel());
    // The weapon's z axis runs along its aim, so this sword is broader and thicker than the plain
    // one but has 0.82 of its length.
    outfit.weapon = longsword().placed(scaled(1.08f, 1.08f, 0.82f));
    outfit.shield = heaterShield(withCross(matt(kWhite), matt(kBlue), 0.13f), brass());
    return {outfit, swordDrill()};
}

Soldier hoodedArcher(Detail detail) {
    Outfit outfit = tunic(detail, cloth(kBlue), cloth(kNavy), 0.44f, cloth(rgb(0x9a8a70)));
    outfit.face.moustache = 0.045f;
    outfit.headgear = hood(kBlue);
    outfit.torso = leather(kTan);
    outfit.sleeves = cloth(kWhite * 0.8f);
    outfit.onChest.add(mantle(felt(kBlue), felt(kSky))).add(quiver(leather(kBrown)));
    // An archer gets a bow and no weapon or shield. The figure strings the bow afresh for each
    // pose, from the left hand and, while it is drawn, the right.
    outfit.bow = {wood(rgb(0xe8b870)), 0.62f};
    return {outfit, bowDrill()};
}

Soldier longbowman(Detail detail) {
    // Positive x is the side of the right arm, so the coat is blue on his right and white on his
    // left.
    const auto isRight = [](const Spot& spot) { return spot.point.x > 0; };
    Outfit outfit = tunic(detail, cloth(kBlue), cloth(kWhite), 0.52f, cloth(kNavy));
    outfit.headgear = kettleHat();
    outfit.torso = either(isRight, cloth(kBlue), cloth(kWhite));
    outfit.sleeves = mail();
    outfit.onChest.add(baldric(leather(kBrown))).add(quiver(leather(kNavy)));
    outfit.onShoulder = capSleeve(cloth(kBlue), steel());
    outfit.onKnee = kneeCop(steel());
    outfit.bow = {wood(rgb(0xf0c880)), 0.86f};
    return {outfit, bowDrill()};
}

Soldier cataphract(Detail detail) {
    // The skirt starts 0.12 above the hips, so a length of 0.42 ends about 0.3 below them, the
    // shortest in this army.
    Outfit outfit = tunic(detail, cloth(kBlue), cloth(kWhite), 0.42f, mail());
    outfit.face.moustache = 0.045f;
    outfit.headgear = nasalHelm(steel()).add(plume({0, -0.03f, 0.19f}, 0.15f, kSky));
    outfit.forearms = steel();
    outfit.cloak = {cloth(kBlue), cloth(kWhite), 0.62f};
    outfit.onChest.add(cuirass(scales(rgb(0xc4cad2), 0.075f), brass()));
    outfit.onShoulder = pauldron(steel(), brass());
    outfit.weapon = lance(crosswise(striped(cloth(kBlue), cloth(kWhite), 0.12f)), 2.1f);
    outfit.shield = kiteShield(withCross(matt(kBlue), matt(kWhite), 0.085f), steel());
    // Unlike the men on foot he gives a third part, the horse's dress. His drill strikes 45
    // degrees to the right of the horse's heading, and the whole upper body turns that far for the
    // thrust.
    return {outfit,
            mountedLanceDrill(45),
            {.coat = rgb(0x4c382c),
             .mane = kSoot,
             .stockings = kSoot,
             .straps = leather(kTan),
             .saddlecloth = Drape{cloth(kWhite), cloth(kNavy), 0.12f},
             .trapper = Drape{cloth(kBlue), cloth(kWhite), 0.4f},
             .onHead = Model().add(tube({{{0, 0.1f, 0}, 0.08f, 0.4f},
                                         {{0, 0.24f, -0.12f}, 0.085f, 0.4f},
                                         {{0, 0.39f, -0.31f}, 0.045f, 0.4f}}),
                                   steel())}};
}

}  // namespace sancak::art
