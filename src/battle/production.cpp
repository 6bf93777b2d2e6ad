// What camps, buildings and carts send out, and when.
#include <algorithm>
#include <array>
#include <optional>

#include "battle/battle_scene.h"
#include "battle/items.h"
#include "core/the_game.h"
#include "units/all_units.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;
using NewUnit = BattleScene::NewUnit;

constexpr int kDoorway = 50;

// How the last age hardens and dyes the enemy's troops.
struct Hardening {
    float health;
    float damage;
    float scale;
    Colour againstOttomans;
    Colour againstEuropeans = againstOttomans;
    std::optional<Colour> ofCopies{};
    std::optional<float> siegeArmor{};
};

constexpr Colour kSallow{255, 255, 205};
constexpr Hardening kBowman{3, 3, 1.15f, kSallow, {205, 255, 205}};
constexpr Hardening kKnight{3, 3, 1.15f, kSallow, {255, 205, 205}, Colour{205, 235, 255}};
constexpr Hardening kRider{7, 7, 1.1f, kSallow};
constexpr Hardening kCataphract{3, 3, 1.1f, {185, 255, 255}, kSallow, kSallow};
constexpr Hardening kBandit{9, 9, 1.1f, {255, 195, 215}};
constexpr Hardening kEngine{5, 9, 1.2f, {255, 155, 155}, {255, 155, 155}, std::nullopt, 0.9f};

template <class Class>
NewUnit armed(Vec2 position) {
    NewUnit unit = makeUnit<Class>(position);
    unit->attacker = true;
    return unit;
}

NewUnit enemySipahi(Vec2 position) {
    NewUnit unit = makeUnit<Sipahi>(position);
    unit->team = Team::Enemy;
    unit->strengthen(3);
    return unit;
}

enum class Troop {
    Plain,
    Levy,   // of the player's own lines, and so carries his items
    Horde,  // comes several times over in crazy mode
};

struct Recipe {
    Product product;
    UnitMaker forOttomans;
    UnitMaker forEuropeans = forOttomans;
    Troop troop = Troop::Plain;
    const Hardening* lastAge = nullptr;
};

using B = BattleScene;
using enum Troop;

// In the order of production, which is also that of the new units' numbers.
constexpr std::array<Recipe, 26> kRecipes{{
    {Product::Archer, makeUnit<Archer>, B::newRuskoArcherSerdengectiArcher, Horde, &kBowman},
    {Product::TuscanKnight, makeUnit<TuscanKnight>, B::newTuscanSerdengecti, Horde, &kKnight},
    {Product::Knight, makeUnit<TuscanKnight>, B::newKnightSerdengecti, Horde, &kKnight},
    {Product::Tatar, makeUnit<Tatar>, makeUnit<Hero>},
    {Product::Swordy, B::newSwordy, B::newSwordy, Levy},
    {Product::Archy, B::newArchy, B::newArchy, Levy},
    {Product::Horsy, B::newHorsy, B::newHorsy, Levy},
    {Product::Siegy, B::newSiegy, B::newSiegy, Levy},
    {Product::BarrelCart, makeUnit<BarrelCart>},
    {Product::Barrel, makeUnit<Barrel>},
    {Product::OutpostCart, makeUnit<OutpostCart>},
    {Product::AggressiveOutpostCart, armed<OutpostCart>},
    {Product::Caravan, makeUnit<Caravan>},
    {Product::AggressiveCaravan, armed<Caravan>},
    {Product::TatarHorseman, makeUnit<Horse>},
    {Product::BanditHorseman, makeUnit<HeroHorse>, B::newBanditHorsemanTatarHorseman, Horde,
     &kRider},
    {Product::Cataphract, makeUnit<HeroHorse2>, enemySipahi, Horde, &kCataphract},
    {Product::Woman, makeUnit<Woman>},
    {Product::Serdengecti, makeUnit<Serdengecti>, makeUnit<TuscanKnight>},
    {Product::TatarArcher, makeUnit<TatarArcher>, makeUnit<HeroArcher>},
    {Product::SerdengectiArcher, makeUnit<SerdengectiArcher>, makeUnit<Archer>},
    {Product::BanditArcher, makeUnit<HeroArcher>, B::newBanditArcherTatarArcher, Horde, &kBandit},
    {Product::BanditArmored, makeUnit<Hero>, B::newBanditArmoredTatar, Horde, &kBandit},
    {Product::BanditFast, makeUnit<Hero>, B::newBanditFastTatar, Horde, &kBandit},
    {Product::Catapult, makeUnit<Catapult>, makeUnit<Catapult>, Horde, &kEngine},
    {Product::Cannon, makeUnit<Cannon>, makeUnit<Cannon>, Horde},
}};

NewUnit build(const Recipe& recipe, Vec2 position) {
    return (TheGame::isEuropean ? recipe.forEuropeans : recipe.forOttomans)(position);
}

void harden(Unit& unit, const Hardening& hardening, bool isCopy) {
    unit.scaleHealth(hardening.health);
    unit.damage *= hardening.damage;
    unit.scaleBody(hardening.scale);
    unit.siegeArmor = hardening.siegeArmor.value_or(unit.siegeArmor);
    const Colour dye = TheGame::isEuropean ? hardening.againstEuropeans : hardening.againstOttomans;
    unit.sprite->setColour(isCopy ? hardening.ofCopies.value_or(dye) : dye);
}

void sendOut(BattleScene& battle, const Unit& producer, const Recipe& recipe, bool isCopy) {
    NewUnit made = build(recipe, producer.position() + randomOffset(kDoorway, kDoorway));
    if (!made) return;
    Unit* unit = battle.addUnit(std::move(made));

    const bool hardens = recipe.lastAge != nullptr && TheGame::currentAge == kLastAge;
    // Of all the troops only allied archers keep the allies' colour in the last age.
    const bool hardensFirst = recipe.product == Product::Archer;
    if (hardens && hardensFirst) harden(*unit, *recipe.lastAge, isCopy);
    battle.unitProducedUnit(&producer, unit);
    if (hardens && !hardensFirst) harden(*unit, *recipe.lastAge, isCopy);
    if (recipe.troop == Levy) applyItemBonus(*unit);
}

}  // namespace

NewUnit BattleScene::newProduct(Product product, Vec2 position) {
    const auto* recipe = std::ranges::find(kRecipes, product, &Recipe::product);
    return recipe != kRecipes.end() ? build(*recipe, position) : nullptr;
}

void BattleScene::produce(Unit& producer) {
    const std::int64_t secondsOpen = std::int64_t{tickCount} - producer.productionBegins;
    for (const Recipe& recipe : kRecipes) {
        const int period = producer.periodOf(recipe.product);
        if (period <= 0 || secondsOpen % period != 0) continue;
        sendOut(*this, producer, recipe, false);
        if (recipe.troop != Horde || !TheGame::crazyMode) continue;
        for (int copy = 1; copy < crazyX; ++copy) sendOut(*this, producer, recipe, true);
    }
}

void BattleScene::unitProducedUnit(const Unit* producer, Unit* produced) {
    if (produced->unitType != UnitType::Barrel) produced->team = producer->team;
    produced->behaviour = producer->behaviour;
    if (produced->team == Team::Ally && produced->description != "Caravan" && !isWoman(*produced)) {
        produced->sprite->setColour(kAllyTint);
    }

    if (producer->hasRallyPoint) {
        produced->setTargetLocation(producer->rallyPoint);
        produced->guardPost = producer->rallyPoint;
    } else {
        if (produced->behaviour == Behaviour::Raid) unitAttackClosestEnemyAtMap(produced);
        produced->guardPost = produced->position();
    }

    // A ghost is how a map makes somebody important arrive later.
    if (producer->description == "Ghost") {
        produced->looseIfDies = produced->looseIfDies || producer->looseIfDies;
        produced->winIfDies = produced->winIfDies || producer->winIfDies;
    }
}

}  // namespace sancak
