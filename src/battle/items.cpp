#include "battle/items.h"

#include "core/the_game.h"
#include "units/ottoman_swordsman.h"

namespace sancak {

void applyYatagan(OttomanSwordsman& unit, float factor) {
    unit.damage *= factor;
}

void applyBow(OttomanSwordsman& unit, float factor) {
    unit.damage *= factor;
    unit.autoRange *= factor;
    unit.range *= factor;
    unit.chaseRange *= factor;
}

void applyItemBonus(OttomanSwordsman& unit) {
    if (unit.unitType == UnitType::Archy) {
        if (!TheGame::isOttomanBowDisabled) applyBow(unit, kItemFactor);
    } else if (isSoldier(unit.unitType)) {
        if (!TheGame::isBursaYataganDisabled) applyYatagan(unit, kItemFactor);
    }
}

}  // namespace sancak
