// What camps, buildings and carts send out, and when.
#include <algorithm>
#include <array>

#include "battle/battle_scene.h"
#include "battle/items.h"
#include "battle/makeover.h"
#include "core/the_game.h"
#include "units/all_units.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;
using NewUnit = BattleScene::NewUnit;

// Used for both extents of the random offset, so that the copies of a crowd do not all appear on
// one point.
constexpr int kDoorway = 50;
// Far beyond any real battle, so that a producer gone wild cannot exhaust memory.
constexpr std::size_t kMostUnits = 10000;

// As built here, the peaceful and the aggressive line of a cart or caravan share one class and
// differ in this flag alone.
template <class Class>
NewUnit armed(Vec2 position) {
    NewUnit unit = makeUnit<Class>(position);
    unit->attacker = true;
    return unit;
}

// The team set here lasts for a unit made through `newProduct`. For one that a producer sends out,
// `unitProducedUnit` later puts the producer's team in its place.
NewUnit enemySipahi(Vec2 position) {
    NewUnit unit = makeUnit<Sipahi>(position);
    unit->team = Team::Enemy;
    unit->strengthen(3);
    return unit;
}

// A row that names a single maker uses it for both sides, because `forEuropeans` copies
// `forOttomans`. That member must stay declared first, as members are initialised in the order of
// declaration.
struct Recipe {
    Product product;
    UnitMaker forOttomans;
    UnitMaker forEuropeans = forOttomans;
    bool carriesItems = false;  // the player's own lines do
};

using B = BattleScene;

// In the order of production, which is also that of the new units' numbers.
constexpr std::array<Recipe, 26> kRecipes{{
    {Product::Archer, makeUnit<Archer>, B::newRuskoArcherSerdengectiArcher},
    {Product::TuscanKnight, makeUnit<TuscanKnight>, B::newTuscanSerdengecti},
    {Product::Knight, makeUnit<TuscanKnight>, B::newKnightSerdengecti},
    {Product::Tatar, makeUnit<Tatar>, makeUnit<Hero>},
    {Product::Swordy, B::newSwordy, B::newSwordy, true},
    {Product::Archy, B::newArchy, B::newArchy, true},
    {Product::Horsy, B::newHorsy, B::newHorsy, true},
    {Product::Siegy, B::newSiegy, B::newSiegy, true},
    {Product::BarrelCart, makeUnit<BarrelCart>},
    {Product::Barrel, makeUnit<Barrel>},
    {Product::OutpostCart, makeUnit<OutpostCart>},
    {Product::AggressiveOutpostCart, armed<OutpostCart>},
    {Product::Caravan, makeUnit<Caravan>},
    {Product::AggressiveCaravan, armed<Caravan>},
    {Product::TatarHorseman, makeUnit<Horse>},
    {Product::BanditHorseman, makeUnit<HeroHorse>, B::newBanditHorsemanTatarHorseman},
    {Product::Cataphract, makeUnit<HeroHorse2>, enemySipahi},
    {Product::Woman, makeUnit<Woman>},
    {Product::Serdengecti, makeUnit<Serdengecti>, makeUnit<TuscanKnight>},
    {Product::TatarArcher, makeUnit<TatarArcher>, makeUnit<HeroArcher>},
    {Product::SerdengectiArcher, makeUnit<SerdengectiArcher>, makeUnit<Archer>},
    {Product::BanditArcher, makeUnit<HeroArcher>, B::newBanditArcherTatarArcher},
    {Product::BanditArmored, makeUnit<Hero>, B::newBanditArmoredTatar},
    {Product::BanditFast, makeUnit<Hero>, B::newBanditFastTatar},
    {Product::Catapult, makeUnit<Catapult>},
    {Product::Cannon, makeUnit<Cannon>},
}};

// The column depends on the game's setting and not on the producer's team, so producers of all
// teams draw from the same one.
NewUnit build(const Recipe& recipe, Vec2 position) {
    return (TheGame::isEuropean ? recipe.forEuropeans : recipe.forOttomans)(position);
}

void sendOut(BattleScene& battle, const Unit& producer, const Recipe& recipe, bool isCopy) {
    // Asked again for each copy, so a crowd can be cut short partway when the limit is reached.
    if (battle.units.size() >= kMostUnits) return;
    NewUnit made = build(recipe, producer.position() + randomOffset(kDoorway, kDoorway));
    // A maker may return nothing; such a product is dropped before the battle hears of it.
    if (!made) return;
    Unit* unit = battle.addUnit(std::move(made));

    const Makeover makeover =
        TheGame::currentAge == kLastAge ? lastAgeMakeover(recipe.product, isCopy) : Makeover{};
    // Of all the troops only archers keep the allies' colour in the last age.
    const bool isMadeOverFirst = recipe.product == Product::Archer;
    // `unitProducedUnit` may paint the allies' tint, and the colour set last is the one that
    // stays. Archers are therefore made over before that call and all others after it.
    if (isMadeOverFirst) makeover.applyTo(*unit);
    battle.unitProducedUnit(&producer, unit);
    if (!isMadeOverFirst) makeover.applyTo(*unit);
    if (recipe.carriesItems) applyItemBonus(*unit);
}

}  // namespace

// Builds the unit at the exact position and leaves the rest to the caller, who owns it: it is not
// added to the battle and gets no makeover, rally point or item bonus. The result is null for a
// product without a recipe.
NewUnit BattleScene::newProduct(Product product, Vec2 position) {
    const auto* recipe = std::ranges::find(kRecipes, product, &Recipe::product);
    return recipe != kRecipes.end() ? build(*recipe, position) : nullptr;
}

// Nothing remembers the last delivery; the clock alone decides. With `productionBegins` 30 and a
// period of 20, second 45 leaves a remainder of 15 and sends nothing, while 50 leaves 0 and sends
// one. It must therefore run once for each value of `tickCount`: a second run would deliver twice,
// and a skipped one would lose the unit.
void BattleScene::produce(Unit& producer) {
    const std::int64_t secondsOpen = std::int64_t{tickCount} - producer.productionBegins;
    for (const Recipe& recipe : kRecipes) {
        const int period = producer.periodOf(recipe.product);
        // A period of 0 or less means that this producer does not make the product. Testing it
        // first also keeps the remainder from dividing by zero.
        if (period <= 0 || secondsOpen % period != 0) continue;
        sendOut(*this, producer, recipe, false);
        if (!TheGame::crazyMode || !comesInCrowds(recipe.product)) continue;
        // Counts from 1 because the first unit has already gone out: a `crazyX` of 4 adds three
        // copies, and 1 adds none.
        for (int copy = 1; copy < crazyX; ++copy) sendOut(*this, producer, recipe, true);
    }
}

// Team and behaviour are handed over first, since the tint and the raid below are chosen by the
// values that the new unit has by then.
void BattleScene::unitProducedUnit(const Unit* producer, Unit* produced) {
    // A barrel keeps the team that its maker gave it.
    if (produced->unitType != UnitType::Barrel) produced->team = producer->team;
    produced->behaviour = producer->behaviour;
    if (produced->team == Team::Ally && produced->description != "Caravan" && !isWoman(*produced)) {
        produced->sprite->setColour(kAllyTint);
    }

    // The rally point comes before raiding: a raider with one walks there and is given no foe
    // here. In both branches the guard post is set, to the rally point or to the spot where the
    // unit appeared.
    if (producer->hasRallyPoint) {
        produced->setTargetLocation(producer->rallyPoint);
        produced->guardPost = producer->rallyPoint;
    } else {
        if (produced->behaviour == Behaviour::Raid) unitAttackClosestEnemyAtMap(produced);
        produced->guardPost = produced->position();
    }

    // A ghost is how a map makes somebody important arrive later.
    if (producer->description == "Ghost") {
        // Joined with "or", so a flag that the unit already carries is not cleared by a ghost
        // without it.
        produced->looseIfDies = produced->looseIfDies || producer->looseIfDies;
        produced->winIfDies = produced->winIfDies || producer->winIfDies;
    }
}

}  // namespace sancak
