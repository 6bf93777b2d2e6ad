// The map's buildings. "ottoman" kinds are the player's and "byzantine" ones the enemy's, so for
// a European player the two architectures change places. In the last age most kinds are built a
// rank higher, and some with a garrison of further buildings round them.

#include <span>

#include "battle/makeover.h"
#include "battle/map/loader.h"
#include "core/the_game.h"
#include "units/all_units.h"

namespace sancak {
namespace {

// One building, as the Ottoman player and as the European player sees it.
struct Design {
    // The maker used while TheGame::isEuropean is false. Null here is also how a row says that it
    // has no last-age design, so a Design with only the European half set would count as none.
    UnitMaker ottoman = nullptr;
    UnitMaker european = nullptr;

    // kOurTower2.mirrored() is {ByzantineOutpost2, OttomanOutpost2}: an enemy tower is Byzantine
    // for the Ottoman player and Ottoman for the European one.
    constexpr Design mirrored() const { return {european, ottoman}; }
};

template <class Ottoman, class European = Ottoman>
constexpr Design kDesign{makeUnit<Ottoman>, makeUnit<European>};

constexpr Design kOurTower0 = kDesign<OttomanOutpost0, ByzantineOutpost0>;
constexpr Design kOurTower1 = kDesign<OttomanOutpost1, ByzantineOutpost1>;
constexpr Design kOurTower2 = kDesign<OttomanOutpost2, ByzantineOutpost2>;
constexpr Design kOurTower3 = kDesign<OttomanOutpost3, ByzantineOutpost3>;
constexpr Design kOurCentre1 = kDesign<OttomanTC1, ByzantineTC1>;
constexpr Design kOurCentre2 = kDesign<OttomanTC2, ByzantineTC2>;
constexpr Design kOurCentre3 = kDesign<OttomanTC3, ByzantineTC3>;
constexpr Design kOurHall2 = kDesign<OttomanBuilding2, ByzantineBuilding2>;
constexpr Design kOurHall3 = kDesign<OttomanBuilding3, ByzantineBuilding3>;

constexpr Design kTheirTower2 = kOurTower2.mirrored();
constexpr Design kTheirTower3 = kOurTower3.mirrored();
constexpr Design kTheirCentre1 = kOurCentre1.mirrored();
constexpr Design kTheirCentre2 = kOurCentre2.mirrored();
constexpr Design kTheirCentre3 = kOurCentre3.mirrored();
constexpr Design kTheirHall2 = kOurHall2.mirrored();
constexpr Design kTheirHall3 = kOurHall3.mirrored();

// Further units set round a last-age building. The default has no places, so its null design is
// never called.
struct Garrison {
    Design design;
    Makeover makeover;
    std::span<const Vec2> places;
    // Unset means that the European player gets the same places; an empty span means that he gets
    // none, as for byzantineBuilding2.
    std::optional<std::span<const Vec2>> europeanPlaces;
    // Flipping this on a row renumbers its units, and both devices of a network battle must agree
    // on the numbers.
    bool numberedFirst = false;  // before the building that it surrounds
};

constexpr Vec2 kCornerTower[]{{100, 60}};
constexpr Vec2 kCornerTowers[]{{100, 60}, {-100, 60}, {-100, -60}, {100, -60}};
constexpr Vec2 kTurrets[]{{-50, 20}, {25, -22}};
constexpr Vec2 kEuropeanTurrets[]{{-50, 20}, {35, -15}};
constexpr Vec2 kOuthouses[]{{50, 40}, {-50, 40}};
constexpr Vec2 kChapels[]{{50, 30}, {50, -30}, {-50, 30}};
constexpr Vec2 kBastions[]{{60, -40}, {-60, -40}, {-60, 40}, {60, 40}};
constexpr Vec2 kGreatBastions[]{{60, -41}, {-60, -40}, {-60, 40}, {60, 40}};
constexpr Vec2 kKeeps[]{{120, 80}, {-120, 80}, {120, -80}, {-120, -80}};
constexpr Vec2 kGateTowers[]{{190, 15}, {-190, -15}, {20, 120}, {-20, -120}};
constexpr Vec2 kRingOfTowers[]{{70, -110}, {205, -35}, {-70, -110}, {-205, -35},
                               {205, 35},  {-205, 35}, {70, 110},   {-70, 110}};

// What a kind becomes in the last age. Without a design it stays as it is.
struct Stronghold {
    Design design;
    Makeover makeover;
    // Needs a tint in the makeover, because buildStronghold dereferences it without a check.
    bool keepsTintAtNight = false;
    Garrison garrison;
};

// times(3, 0.7f) puts 3 in both health and damage and 0.7 in scale; the other fields keep
// Makeover's defaults.
constexpr Makeover times(float strength, float scale = 1) {
    return {.health = strength, .damage = strength, .scale = scale};
}

constexpr Makeover greatTower(float strength) {
    return {.health = strength, .damage = strength, .reach = 1.5f, .scale = 1.5f, .radius = 1.5f};
}

// Shared by byzantineOutpost1 and byzantineOutpost2. It makes five units of one design: four plain
// ones at the bastions, then the great tower in the middle.
constexpr Stronghold kFortress{
    .design = kTheirTower3,
    .makeover = greatTower(3),
    .garrison = {.design = kTheirTower3, .places = kBastions, .numberedFirst = true},
};

// kindOf takes the first row whose name equals the object's, so a second row with the same name
// would never be reached.
struct BuildingKind {
    std::string_view name;
    Team team;
    Design design;
    Stronghold lastAge;
    bool crazyProof = false;  // an enemy building that crazy mode leaves alone
};

using enum Team;

// clang-format off
constexpr BuildingKind kBuildingKinds[]{
    {.name = "outpost", .team = Enemy, .design = kDesign<Outpost>, .crazyProof = true},
    {.name = "outpost2", .team = Enemy, .design = kDesign<Outpost2>, .crazyProof = true},
    {"haystack", Neutral, kDesign<Haystack>},

    {"tent1", Player, kDesign<Tent1>},
    {"tent3", Player, kDesign<Tent3>},
    {"tent5", Player, kDesign<Tent5, Tent2>, {kOurCentre1, {.health = 3}}},
    {"tent7", Player, kDesign<Tent7, Tent4>, {kOurCentre1, {.health = 3}}},
    {"home1", Player, kDesign<Home1, ByzantineBuilding2>},
    {"kumbet", Player, kDesign<Kumbet, ByzantineBuilding3>},
    {"hut1", Player, kDesign<Hut1, Hut2>,
     {.design = kOurHall2, .makeover = {.health = 2},
      .garrison = {.design = kOurHall2, .makeover = {.scale = 0.8f}, .places = kOuthouses,
                   .numberedFirst = true}}},
    {"ottomanBuilding2", Player, kOurHall2,
     {.design = kOurHall3,
      .garrison = {.design = kOurHall3, .makeover = times(3, 0.7f), .places = kChapels,
                   .numberedFirst = true}}},
    {"ottomanBuilding3", Player, kOurHall3},
    {"ottomanOutpost0", Player, kOurTower0, {kOurTower1, times(3)}},
    {"ottomanOutpost1", Player, kOurTower1, {kOurTower2, times(3)}},
    {"ottomanOutpost2", Player, kOurTower2,
     {.design = kOurTower3, .makeover = times(2),
      .garrison = {.design = kOurTower3, .makeover = {.scale = 0.5f}, .places = kTurrets,
                   .europeanPlaces = kEuropeanTurrets, .numberedFirst = true}}},
    {"ottomanOutpost3", Player, kOurTower3},
    {"ottomanTC1", Player, kOurCentre1,
     {.design = kOurCentre2, .makeover = times(3),
      .garrison = {kOurTower2, times(3), kCornerTower}}},
    {"ottomanTC2", Player, kOurCentre2,
     {.design = kOurCentre3, .makeover = times(3),
      .garrison = {kOurTower3, times(3, 0.7f), kCornerTowers}}},
    {"ottomanTC3", Player, kOurCentre3},

    {"tent2", Enemy, kDesign<Tent2, Tent5>, {kTheirCentre1}},
    {"tent4", Enemy, kDesign<Tent4, Tent7>},
    {"hut2", Enemy, kDesign<Hut2, Hut1>,
     {kTheirHall2, {.health = 8, .tint = Colour{254, 254, 204}}}},
    {"byzantineBuilding2", Enemy, kTheirHall2,
     {.design = kTheirHall3,
      .garrison = {.design = kTheirHall3, .makeover = {.scale = 0.7f}, .places = kChapels,
                   .europeanPlaces = std::span<const Vec2>{}, .numberedFirst = true}}},
    {"byzantineBuilding3", Enemy, kTheirHall3, {kTheirCentre3, {.scale = 0.7f, .radius = 0.7f}}},
    {"byzantineOutpost0", Enemy, kOurTower0.mirrored(),
     {.design = kTheirTower2, .makeover = {.health = 2, .damage = 2, .tint = Colour{224, 224, 254}},
      .keepsTintAtNight = true}},
    {"byzantineOutpost1", Enemy, kOurTower1.mirrored(), kFortress},
    {"byzantineOutpost2", Enemy, kTheirTower2, kFortress},
    {"byzantineOutpost3", Enemy, kTheirTower3,
     {.design = kTheirTower2, .makeover = greatTower(8),
      .garrison = {.design = kTheirTower2, .makeover = times(4), .places = kGreatBastions,
                   .numberedFirst = true}}},
    {"byzantineTC1", Enemy, kTheirCentre1,
     {.design = kTheirCentre3, .makeover = {.health = 3, .damage = 3, .reach = 1.5f},
      .garrison = {kTheirCentre3, {.scale = 0.7f, .radius = 0.7f, .height = 0.7f}, kKeeps}}},
    {"byzantineTC2", Enemy, kTheirCentre2,
     {.design = kTheirCentre2, .makeover = times(6),
      .garrison = {kTheirTower3, {}, kGateTowers}}},
    {"byzantineTC3", Enemy, kTheirCentre3,
     {.design = kTheirCentre3, .makeover = times(2),
      .garrison = {kTheirTower2, {.health = 4, .damage = 4, .reach = 1.2f, .scale = 0.7f},
                   kRingOfTowers}}},
};
// clang-format on

OttomanSwordsman* build(BattleScene& battle, Design design, Vec2 place, Team team,
                        const Makeover& makeover = {}) {
    // The player's side picks the maker here, at placing time, so the table itself can stay
    // constexpr. The picked half must not be null.
    auto building = (TheGame::isEuropean ? design.european : design.ottoman)(place);
    building->team = team;
    // The makeover goes on before addUnit, so the unit joins the battle with its altered figures.
    makeover.applyTo(*building);
    return battle.addUnit(std::move(building));
}

// Builds nothing for a kind without places. The units are not returned, so the crazy-mode
// strengthening in placeBuilding reaches the central building alone.
void buildGarrison(BattleScene& battle, const BuildingKind& kind, const MapObject& object) {
    // A garrison takes no keys, so it could neither leave with its building nor change sides.
    if (object.has("justForMulti")) return;
    const Garrison& garrison = kind.lastAge.garrison;
    // For ottomanOutpost2 a European player gets the second turret at (35, -15) instead of (25,
    // -22); for byzantineBuilding2 the empty span wins over kChapels and the loop does nothing.
    const auto places =
        TheGame::isEuropean ? garrison.europeanPlaces.value_or(garrison.places) : garrison.places;
    for (Vec2 offset : places) {
        // An offset of (100, 60) from a building at (500, 300) puts the unit at (600, 360).
        build(battle, garrison.design, *object.position + offset, kind.team, garrison.makeover);
    }
}

// Call it only for a kind with a last-age design, or build would call a null maker. Whichever part
// is built first, the central building is returned, since it is the unit that takes the object's
// keys.
OttomanSwordsman* buildStronghold(BattleScene& battle, const BuildingKind& kind,
                                  const MapObject& object) {
    const auto& [design, makeover, keepsTintAtNight, garrison] = kind.lastAge;
    if (garrison.numberedFirst) buildGarrison(battle, kind, object);
    OttomanSwordsman* building = build(battle, design, *object.position, kind.team, makeover);
    // Sets the colour on the sprite itself once the unit has been added; byzantineOutpost0, with
    // (224, 224, 254), is the one row that asks for it.
    if (keepsTintAtNight) building->sprite->setColour(*makeover.tint);
    if (!garrison.numberedFirst) buildGarrison(battle, kind, object);
    return building;
}

}  // namespace

// A name outside the table gives null, and the object is left to the other placers. The object
// must have a position, which placeObjects has checked, because it is dereferenced here.
OttomanSwordsman* placeBuilding(BattleScene& battle, const MapObject& object) {
    const BuildingKind* kind = kindOf(object, kBuildingKinds);
    if (!kind) return nullptr;
    // Both conditions matter: ottomanOutpost0 becomes kOurTower1 in the last age, while
    // ottomanTC3, which has no last-age design, is built from its own design in every age.
    OttomanSwordsman* building = TheGame::currentAge == kLastAge && kind->lastAge.design.ottoman
                                     ? buildStronghold(battle, *kind, object)
                                     : build(battle, kind->design, *object.position, kind->team);
    // Comes on top of any makeover, because the building is already finished. crazyHD is set when
    // the playerBase object is read, so an enemy building earlier in the map file gets the value
    // that the battle held before.
    if (TheGame::crazyMode && kind->team == Enemy && !kind->crazyProof) {
        building->strengthen(static_cast<float>(battle.crazyHD));
    }
    return building;
}

}  // namespace sancak
