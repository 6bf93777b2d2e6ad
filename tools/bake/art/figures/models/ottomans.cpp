// The Ottoman army's dress: kaftans, sashes and wide trousers, in red, green and white.
#include "bake/art/figures/models/gear.h"
#include "bake/art/figures/models/headgear.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/figures/models/soldier.h"
#include "bake/art/figures/models/weapons.h"

namespace sancak::art {
namespace {

using namespace dye;

// How full the trousers are cut; kaftan() hands it to every class here.
constexpr float kWideTrousers = 1.22f;

// A kaftan of one cloth over wide trousers; the classes add the rest.
Outfit kaftan(Detail detail, const Material& coat, const Material& border, float length,
              Colour trousers, Colour boots) {
    // A starting point that the classes overwrite field by field. The coat covers torso, sleeves
    // and forearms alike, so a class that wants other forearms sets them itself, and whatever is
    // not named here keeps the default of Outfit.
    return {.detail = detail,
            .face = {.moustache = 0.06f},
            .torso = coat,
            .sleeves = coat,
            .forearms = coat,
            .trousers = cloth(trousers),
            .boots = leather(boots),
            .bagginess = kWideTrousers,
            .skirts = {{coat, border, length, 24}}};
}

}  // namespace

Soldier alperen(Detail detail) {
    Outfit outfit = kaftan(detail, cloth(kRed), cloth(kSaffron), 0.5f, kCream, kBrown);
    outfit.face.beard = 0.02f;
    outfit.headgear = turban(kCream, kRed, 1.1f);
    outfit.forearms = cloth(kCream);
    outfit.onChest = sash(cloth(kGreen)).add(frogging(gold()));
    outfit.onHips = scabbard(leather(kSoot), 0.12f);
    outfit.onShoulder = capSleeve(cloth(kRed), cloth(kSaffron));
    outfit.weapon = sabre();
    outfit.shield = roundShield(withCrescent(matt(kCrimson), matt(kCream), 0.2f), brass(), 0.27f);
    // A foot soldier is an outfit and a drill. The mounted classes also fill a third member with
    // the horse's tack, which keeps its default here.
    return {outfit, swordDrill()};
}

Soldier janissary(Detail detail) {
    Outfit outfit = kaftan(detail, cloth(kRed), gold(), 0.7f, kSoot, kSaffron);
    outfit.face.moustache = 0.075f;
    outfit.headgear = janissaryCap();
    // Sleeves and forearms both turn green, while the torso keeps the red of the coat.
    outfit.sleeves = outfit.forearms = cloth(kGreen);
    // Assigning the list drops the single skirt that kaftan() made, so both layers have to be
    // named: a green one of 0.52 and a red one that is longer by 0.2.
    outfit.skirts = {{cloth(kGreen), cloth(kGreen), 0.52f, 2}, {cloth(kRed), gold(), 0.72f, 42}};
    outfit.onChest = sash(cloth(kWhite)).add(frogging(gold()));
    outfit.onHips = scabbard(leather(kSoot), 0.12f);
    outfit.onShoulder = capSleeve(cloth(kRed), gold());
    outfit.weapon = halberd();
    return {outfit, halberdDrill()};
}

Soldier tatarArcher(Detail detail) {
    Outfit outfit = kaftan(detail, cloth(kGreen * 1.2f), felt(kCream), 0.5f, kRed, kTan);
    outfit.headgear = kalpak(kCream, kRed);
    outfit.forearms = leather(kTan);
    // Each piece is added to the model that the one before it returned, so all four become one
    // model on the chest.
    outfit.onChest = baldric(leather(kSoot))
                         .add(mantle(felt(kRed), felt(kRed)))
                         .add(sash(cloth(kRed)))
                         .add(quiver(leather(kTan)));
    outfit.bow = {wood(rgb(0xf0c060)), 0.56f, 0.08f};
    return {outfit, bowDrill()};
}

Soldier tozkoparan(Detail detail) {
    Outfit outfit = kaftan(detail, cloth(kWhite), cloth(kRed), 0.62f, kRed, kSaffron);
    outfit.face.beard = 0.03f;
    outfit.headgear = tallCap(kRed);
    outfit.forearms = leather(kCrimson);
    outfit.onChest =
        waistcoat(cloth(kRed), gold()).add(sash(cloth(kGreen))).add(quiver(leather(kGreen)));
    outfit.onShoulder = capSleeve(cloth(kRed), gold());
    outfit.bow = {brass(), 0.64f, 0.1f};
    return {outfit, bowDrill()};
}

Soldier tarkan(Detail detail) {
    Outfit outfit = kaftan(detail, cloth(kRed), cloth(kSaffron), 0.42f, kWhite, kBrown);
    // The plume joins after furCap has tilted its own parts, so its root is a plain point of the
    // head's space: 12.5 cm in front of the origin and 11 cm above the eyes.
    outfit.headgear = furCap(kRed, kBrown * 0.6f).add(plume({0, 0.125f, 0.11f}, 0.19f, kWhite));
    outfit.forearms = leather(kTan);
    outfit.onChest = sash(cloth(kWhite)).add(cuirass(scales(rgb(0xc89040), 0.08f), leather()));
    outfit.onShoulder = capSleeve(cloth(kRed), cloth(kSaffron));
    outfit.weapon = sabre(1.15f);
    outfit.shield = roundShield(withRays(matt(kGreen), matt(kGreen * 0.5f), 10), brass(), 0.26f);
    // The tack's fields must be named in the order in which Tack declares them. `trapper` and
    // `onHead` are left out, so this horse has only a saddlecloth.
    return {outfit,
            mountedSabreDrill(90),
            {.coat = rgb(0x94542a),
             .mane = kSoot,
             .stockings = kWhite * 0.8f,
             .straps = leather(kRed),
             .saddlecloth = Drape{cloth(kRed), cloth(kSaffron), 0.16f}}};
}

Soldier sipahi(Detail detail) {
    // Mail goes in as the coat, so torso, sleeves and skirt are made of it; the forearms are then
    // changed to steel.
    Outfit outfit = kaftan(detail, mail(), gold(), 0.42f, kRed, kSaffron);
    outfit.face.beard = 0.025f;
    outfit.headgear = spikedHelm(gold(), steel()).add(plume({0, 0.1f, 0.09f}, 0.2f, kRed));
    outfit.forearms = steel();
    outfit.cloak = {cloth(kRed), gold(), 0.62f};
    outfit.onChest = sash(cloth(kRed)).add(mirrorPlates(gold(), gold()));
    outfit.weapon = lance(crosswise(striped(cloth(kRed), cloth(kWhite), 0.12f)), 2.2f);
    outfit.shield = roundShield(withRays(matt(kRed), gold(), 8), gold(), 0.27f);
    // The trapper's length of 0.24 puts its hem at 1.14 - 0.24 = 0.90 above the ground, 10 cm
    // lower than the saddlecloth's, so it shows below. The plume's root is measured from between
    // the horse's ears.
    return {outfit,
            mountedLanceDrill(6),
            {.coat = rgb(0xdcd8d0),
             .mane = rgb(0x8c8884),
             .stockings = rgb(0x8c8884),
             .straps = leather(kRed),
             .saddlecloth = Drape{cloth(kRed), gold(), 0.14f},
             .trapper = Drape{brocade(kGreen, kSaffron, 0.2f), gold(), 0.24f},
             .onHead = plume({0, 0.04f, 0.04f}, 0.26f, kRed)}};
}

Soldier villageWoman(Detail detail) {
    Outfit outfit = kaftan(detail, cloth(kWhite), cloth(kRed), 0.8f, kCrimson, kTan);
    // This replaces the whole face, so the moustache from kaftan() goes back to 0 with every other
    // field that is not named. Setting single fields, as the other classes do, would keep it.
    outfit.face = {.complexion = rgb(0xe8b690), .nose = 0.7f, .jaw = 0.8f};
    outfit.breadth = 0.84f;
    outfit.headgear = headscarf(kWhite, kRed);
    outfit.skirts = {
        {cloth(kRed), cloth(kSaffron), 0.86f, 0},
        {striped(cloth(kGreen), cloth(kSaffron * 0.6f), 0.06f), cloth(kGreen), 0.62f, 50}};
    outfit.onChest = waistcoat(cloth(kRed), gold()).add(sash(cloth(kSaffron)));
    // Scaling the finished model about its own origin makes it thinner as well as shorter.
    outfit.weapon = sabre().placed(scaled(0.85f));
    return {outfit, swordDrill()};
}

Soldier reis(Detail detail) {
    Outfit outfit =
        kaftan(detail, brocade(kGreen, kSaffron, 0.16f), gold(), 0.62f, kWhite, kSaffron);
    outfit.face.beard = 0.05f;
    // Size 1.15 raises the wrap from 0.085 to 0.085 * 1.15 * 1.15, about 0.112. The plume is added
    // outside turban() and so misses the tilt.
    outfit.headgear = turban(kWhite, kRed, 1.15f).add(plume({0, 0.125f, 0.12f}, 0.17f, kRed));
    // Only the torso changes to mail; the sleeves and the skirt stay brocade from the call above.
    outfit.torso = mail();
    outfit.forearms = gold();
    outfit.cloak = {silk(kRed), gold(), 0.9f};
    outfit.onChest = sash(silk(kWhite)).add(mirrorPlates(gold(), gold()));
    outfit.onHips = scabbard(leather(kCrimson), 0.12f);
    outfit.onShoulder = pauldron(gold(), gold());
    outfit.weapon = sabre().placed(scaled(0.76f));
    outfit.shield = roundShield(withRays(glaze(kCrimson), gold(), 10), gold(), 0.28f);
    return {outfit, swordDrill()};
}

}  // namespace sancak::art
