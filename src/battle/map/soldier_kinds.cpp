// The map's soldiers. A kind names a part to play, not a class: one map serves both sides of the
// war, and the player's own lines arrive at the levels that were bought.

#include "battle/items.h"
#include "battle/makeover.h"
#include "battle/map/loader.h"
#include "core/the_game.h"
#include "units/all_units.h"

namespace sancak {
namespace {

using NewUnit = BattleScene::NewUnit;

struct LevelledKind {
    std::string_view name;
    // When asked, newProduct makes this line at the level the player bought; otherwise it is the
    // key that newNetworkSoldier looks up.
    Product line;
    bool alwaysAsBought = false;  // even in a network battle
};

constexpr LevelledKind kLevelledKinds[]{
    {"swordy", Product::Swordy}, {"swordyForBuyer", Product::Swordy, true},
    {"archy", Product::Archy},   {"archyForBuyer", Product::Archy, true},
    {"horsy", Product::Horsy},   {"horsyForBuyer", Product::Horsy, true},
    {"siegy", Product::Siegy},
};

// The ages run from firstAge to lastAge, both included. The rows of one line must not overlap,
// because newNetworkSoldier takes the first that fits.
struct NetworkSoldier {
    Product line;
    int firstAge;
    int lastAge;
    UnitMaker make;
    float strength = 1;
};

// In a network battle the age decides what each line fields, so that both armies are alike.
constexpr NetworkSoldier kNetworkSoldiers[]{
    {Product::Swordy, 0, 1, makeUnit<Tatar>},
    {Product::Swordy, 2, kLastAge, makeUnit<Serdengecti>},
    {Product::Archy, 0, 1, makeUnit<TatarArcher>},
    {Product::Archy, 2, kLastAge, makeUnit<SerdengectiArcher>},
    {Product::Horsy, 0, 1, makeUnit<Horse>},
    {Product::Horsy, 2, kLastAge, makeUnit<Sipahi>, 3},
    {Product::Siegy, 2, 2, makeUnit<Catapult>},
    {Product::Siegy, 3, 3, makeUnit<Cannon>},
};

// The answer depends on the line and the age alone, never on what was bought. Swordy gives a Tatar
// at age 1 and a Serdengecti at age 2, while Siegy has no row before age 2 and so gives null
// there.
NewUnit newNetworkSoldier(Product line, Vec2 position) {
    const int age = TheGame::currentAge;
    for (const NetworkSoldier& row : kNetworkSoldiers) {
        if (row.line != line || age < row.firstAge || age > row.lastAge) continue;
        NewUnit soldier = row.make(position);
        soldier->team = Team::Player;
        // Rows without a strength of their own pass 1, and the Sipahi passes 3.
        soldier->strengthen(row.strength);
        return soldier;
    }
    return nullptr;
}

struct EnemyKind {
    std::string_view name;
    Product product;
    // Called once for each map object of the kind, however many copies crazy mode adds. Null means
    // that there is nothing to call.
    void (*announce)() = nullptr;
};

constexpr EnemyKind kEnemyKinds[]{
    {"banditFast", Product::BanditFast, TheGame::loadTheBanditFastIfNot},
    {"banditArmored", Product::BanditArmored, TheGame::loadTheBanditArmoredIfNot},
    {"banditArcher", Product::BanditArcher, TheGame::loadTheBanditArcherIfNot},
    {"banditHorseman", Product::BanditHorseman},
    {"cataphract", Product::Cataphract},
    {"tuscanKnight", Product::TuscanKnight},
    {"knight", Product::Knight},
    {"archer", Product::Archer},
    {"catapult", Product::Catapult},
    {"cannon", Product::Cannon},
};

// Cataphracts who stand on the map from the start are grander than those that a camp sends out.
Makeover placedMakeover(Product product, bool isCopy) {
    // Only the cataphract departs from the usual makeover. It asks for the look of an original
    // even when it is a copy, then sets its own scale, and a tint where the player is not
    // European.
    if (product != Product::Cataphract) return lastAgeMakeover(product, isCopy);
    Makeover makeover = lastAgeMakeover(product, false);
    makeover.scale = 1.15f;
    if (!TheGame::isEuropean) makeover.tint = Colour{165, 215, 255};
    return makeover;
}

struct FriendlyKind {
    std::string_view name;
    UnitMaker ottoman;
    UnitMaker european;
    Team team = Team::Player;
    // Handed to strengthen on the last age only; before that the soldier keeps the numbers he was
    // made with.
    float lastAgeStrength = 1;
    bool isRecruit = false;  // as weak as a new swordsman, whatever his class
};

constexpr FriendlyKind kFriendlyKinds[]{
    {"tatar", makeUnit<Tatar>, makeUnit<Hero>},
    {"serdengecti", makeUnit<Serdengecti>, makeUnit<TuscanKnight>},
    {"tatarArcher", makeUnit<TatarArcher>, makeUnit<HeroArcher>},
    {"serdengectiArcher", makeUnit<SerdengectiArcher>, makeUnit<Archer>},
    {"tatarHorseman", makeUnit<Horse>, makeUnit<HeroHorse>},
    {"sipahi", makeUnit<Sipahi>, makeUnit<HeroHorse2>},
    {"testAdam", makeUnit<TestAdam>, makeUnit<TuscanKnight>},
    {"reis", makeUnit<Reis>, makeUnit<TuscanKnight>, Team::Player, 6, true},
    {"woman", makeUnit<Woman>, makeUnit<Woman>, Team::Ally, 6},
};

}  // namespace

// Null has two meanings here: the object is not of these kinds, or it is but no soldier came of
// it.
OttomanSwordsman* placeLevelledSoldier(BattleScene& battle, const MapObject& object) {
    const LevelledKind* kind = kindOf(object, kLevelledKinds);
    if (!kind) return nullptr;
    const bool asBought = !TheGame::isMultiplayer || kind->alwaysAsBought;
    NewUnit soldier = asBought ? battle.newProduct(kind->line, *object.position)
                               : newNetworkSoldier(kind->line, *object.position);
    // Only the as-bought path can differ between the devices, so only there is a number skipped. A
    // gap in kNetworkSoldiers leaves both without the soldier and both counters where they were.
    if (!soldier) {
        // The other player may own the line, and the units that follow need the same numbers.
        if (TheGame::isMultiplayer && asBought) ++battle.nextUnitId;
        return nullptr;
    }
    // The pointer is emptied by the move, so from here on the soldier is reached through the one
    // that addUnit returns.
    OttomanSwordsman* placed = battle.addUnit(std::move(soldier));
    applyItemBonus(*placed);
    return placed;
}

OttomanSwordsman* placeEnemySoldier(BattleScene& battle, const MapObject& object) {
    const EnemyKind* kind = kindOf(object, kEnemyKinds);
    if (!kind) return nullptr;
    if (kind->announce) kind->announce();
    // With crazyX at 3 three soldiers are made on the same spot; the floor of 1 keeps the soldier
    // when crazyX is 0.
    const int count = TheGame::crazyMode ? std::max(1, battle.crazyX) : 1;
    OttomanSwordsman* last = nullptr;
    for (int made = 0; made < count; ++made) {
        last = battle.addUnit(battle.newProduct(kind->product, *object.position));
        // The first soldier made counts as the original and those after it as copies, which the
        // makeover may treat differently.
        if (TheGame::currentAge == kLastAge) placedMakeover(kind->product, made > 0).applyTo(*last);
    }
    // The caller gets the last copy only, so whatever it does with the result does not reach the
    // earlier ones.
    return last;
}

OttomanSwordsman* placeFriendlySoldier(BattleScene& battle, const MapObject& object) {
    const FriendlyKind* kind = kindOf(object, kFriendlyKinds);
    if (!kind) return nullptr;
    // The player's people picks the class, so one map name gives a Reis to one side and a
    // TuscanKnight to the other.
    NewUnit soldier = (TheGame::isEuropean ? kind->european : kind->ottoman)(*object.position);
    soldier->team = kind->team;
    // These numbers must be set before strengthen is called, so that on the last age the factor of
    // 6 works on the recruit's health and damage and is not overwritten by them.
    if (kind->isRecruit) {
        const CombatStats& recruit = OttomanSwordsman::kClass.combat;
        soldier->health = soldier->maxHealth = recruit.maxHealth;
        soldier->damage = recruit.damage;
    }
    if (TheGame::currentAge == kLastAge) soldier->strengthen(kind->lastAgeStrength);
    return battle.addUnit(std::move(soldier));
}

}  // namespace sancak
