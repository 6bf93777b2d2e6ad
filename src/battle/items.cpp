/*
 * Multiplies a unit's figures in place, so a second call on the same unit compounds: with a factor
 * of 2, damage 10 becomes 20 and then 40.
 */
#include "battle/items.h"

#include "battle/unit_kinds.h"
#include "core/the_game.h"

namespace sancak {

void applyYatagan(OttomanSwordsman& unit, float factor) {
    if (fightsHandToHand(unit)) unit.damage *= factor;
}

void applyBow(OttomanSwordsman& unit, float factor) {
    if (unit.unitType != UnitType::Archy) return;
    unit.damage *= factor;
    unit.autoRange *= factor;
    unit.range *= factor;
    unit.chaseRange *= factor;
}

void applyItemBonus(OttomanSwordsman& unit) {
    if (!TheGame::isOttomanBowDisabled) applyBow(unit, kItemFactor);
    if (!TheGame::isBursaYataganDisabled) applyYatagan(unit, kItemFactor);
}

}  // namespace sancak
