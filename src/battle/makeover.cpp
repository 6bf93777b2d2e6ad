/*
 * Looks up the strength and colour of the enemy's soldiers in the last age and multiplies them
 * into a unit. Being listed in the table is also what makes a product come in crowds, which is why
 * the cannon has a row whose makeover changes nothing. The factors compound, so a makeover should
 * be applied once to a unit.
 */
#include "battle/makeover.h"

#include <algorithm>
#include <array>

#include "core/the_game.h"
#include "units/ottoman_swordsman.h"

namespace sancak {
namespace {

constexpr Colour kSand{255, 255, 205};

struct Crowd {
    Product product;
    Makeover lastAge;
    // Left empty, these two let the tint of lastAge stand.
    std::optional<Colour> tintAgainstEuropeans;
    std::optional<Colour> tintOfCopies;
};

constexpr Makeover kBandit{.health = 9, .damage = 9, .scale = 1.1f, .tint = Colour{255, 195, 215}};
constexpr Makeover kRegular{.health = 3, .damage = 3, .scale = 1.15f, .tint = kSand};

constexpr std::array<Crowd, 10> kCrowds{{
    {Product::BanditFast, kBandit},
    {Product::BanditArmored, kBandit},
    {Product::BanditArcher, kBandit},
    {Product::BanditHorseman, {.health = 7, .damage = 7, .scale = 1.1f, .tint = kSand}},
    {Product::Archer, kRegular, Colour{205, 255, 205}},
    {Product::TuscanKnight, kRegular, Colour{255, 205, 205}, Colour{205, 235, 255}},
    {Product::Knight, kRegular, Colour{255, 205, 205}, Colour{205, 235, 255}},
    {Product::Cataphract,
     {.health = 3, .damage = 3, .scale = 1.1f, .tint = Colour{185, 255, 255}},
     kSand,
     kSand},
    {Product::Catapult,
     {.health = 5, .damage = 9, .scale = 1.2f, .siegeArmor = 0.9f, .tint = Colour{255, 155, 155}}},
    {Product::Cannon, {}},
}};

}  // namespace

void Makeover::applyTo(OttomanSwordsman& unit) const {
    unit.scaleHealth(health);
    unit.damage *= damage;
    unit.range *= reach;
    unit.chaseRange *= reach;
    unit.autoRange *= reach;
    unit.scaleBody(scale);
    unit.radius *= radius;
    unit.height *= height;
    unit.touchDepth *= height;
    // The siege armour replaces the unit's own value instead of scaling it, and an empty one
    // leaves it alone.
    if (siegeArmor) unit.siegeArmor = *siegeArmor;
    if (tint) unit.sprite->setColour(*tint);
}

bool comesInCrowds(Product product) {
    return std::ranges::count(kCrowds, product, &Crowd::product) > 0;
}

Makeover lastAgeMakeover(Product product, bool isCopy) {
    const auto crowd = std::ranges::find(kCrowds, product, &Crowd::product);
    if (crowd == kCrowds.end()) return {};
    Makeover makeover = crowd->lastAge;
    if (TheGame::isEuropean && crowd->tintAgainstEuropeans) {
        makeover.tint = crowd->tintAgainstEuropeans;
    }
    // This comes last so that a copy's tint wins: a copied Knight gets {205, 235, 255} even when
    // the player is European.
    if (isCopy && crowd->tintOfCopies) makeover.tint = crowd->tintOfCopies;
    return makeover;
}

}  // namespace sancak
