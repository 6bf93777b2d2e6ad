// How a unit is made stronger, larger or differently coloured than its class, and the makeovers
// that the enemy's soldiers get in the last age, whether a map places them or a camp sends them.
#pragma once

#include <optional>

#include "engine/colour.h"
#include "units/unit_enums.h"

namespace sancak {

class OttomanSwordsman;

// The numbers are factors.
struct Makeover {
    float health = 1;
    float damage = 1;
    float reach = 1;  // attack, chase and auto-attack range
    float scale = 1;
    float radius = 1;
    float height = 1;  // and the touch depth with it
    std::optional<float> siegeArmor;
    std::optional<Colour> tint;

    void applyTo(OttomanSwordsman& unit) const;
};

// True for the enemy's soldiers and engines, which come `crazyX` at a time in crazy mode.
bool comesInCrowds(Product product);

// Changes nothing for a product that does not come in crowds. A copy is any but the first of one.
Makeover lastAgeMakeover(Product product, bool isCopy);

}  // namespace sancak
