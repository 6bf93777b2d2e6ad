// Whom the player's orders go to. There is no list: each unit knows whether it is selected.
#include <algorithm>

#include "battle/battle_scene.h"
#include "core/the_game.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

bool isOurs(const Unit& unit) {
    return !unit.dead && unit.team == Team::Player;
}

// Fails both ways: on a unit that belongs but is not selected, and on one that is selected but
// does not belong. Units that cannot be selected are passed over, and with none left to check the
// answer is true.
template <typename Test>
bool isSelectionExactly(const BattleScene& battle, Test belongs) {
    return std::ranges::all_of(battle.units, [&](const Unit* unit) {
        return !isOurs(*unit) || !unit->selectable || unit->selected == belongs(*unit);
    });
}

// Adds to the selection and does not clear it first. The deploy button is brought up to date once
// at the end, because `selectUnit` does not do it; whoever calls that directly must call
// `selectionChanged` as well.
template <typename Test>
void selectAll(BattleScene& battle, Test belongs) {
    for (Unit* unit : battle.units) {
        if (isOurs(*unit) && belongs(*unit)) battle.selectUnit(unit);
    }
    battle.selectionChanged();
}

// Tells whether a voice was called for, so that a caller can go on looking for a unit that does
// answer.
bool answerAs(BattleScene& battle, UnitType type) {
    if (!isSoldier(type)) return false;
    if (type == UnitType::Horsy) {
        battle.sayHirr();
    } else {
        battle.saySelect(type);
    }
    return true;
}

}  // namespace

// A producer can be selected even when it is not marked selectable.
void BattleScene::selectUnit(Unit* unit) {
    if (unit != nullptr && (unit->selectable || unit->producer)) unit->select();
}

void BattleScene::deselectUnit(Unit* unit) {
    if (unit != nullptr) unit->deselect();
}

void BattleScene::deselectAllUnits() {
    for (Unit* unit : units) deselectUnit(unit);
    selectionChanged();
}

int BattleScene::getCurrentlySelectedUnitCount() const {
    return static_cast<int>(std::ranges::count_if(
        units, [](const Unit* unit) { return unit->selected && !unit->dead; }));
}

bool BattleScene::isAllMobileAttackersSelected() const {
    return isSelectionExactly(*this, isMobileAttacker);
}

bool BattleScene::isAllSelectedWithType(UnitType type) const {
    return isSelectionExactly(*this, [type](const Unit& unit) { return unit.unitType == type; });
}

// The woman is ruled out before her type is looked at, so she stays silent even if it is a
// soldier's.
bool BattleScene::answerSelection(const Unit& unit) {
    return !isWoman(unit) && answerAs(*this, unit.unitType);
}

void BattleScene::selectAllUnitsAtScreenWithDescription(std::string_view description) {
    bool hasAnswered = false;
    // The test also speaks: the first matching unit with a voice answers for the whole group, and
    // a silent one leaves the turn to the next. As `selectAll` checks `isOurs` first, no foe ever
    // answers.
    selectAll(*this, [&](const Unit& unit) {
        if (unit.description != description || !isAtScreen(&unit)) return false;
        hasAnswered = hasAnswered || answerSelection(unit);
        return true;
    });
}

void BattleScene::selectAllUnitsAtScreenWithType(UnitType type) {
    answerAs(*this, type);
    selectAll(*this, [&](const Unit& unit) { return unit.unitType == type && isAtScreen(&unit); });
}

void BattleScene::selectAllUnitsWithType(UnitType type) {
    answerAs(*this, type);
    selectAll(*this, [type](const Unit& unit) { return unit.unitType == type; });
}

void BattleScene::selectAllMobileAttackers() {
    // Each kind answers only if the player has some of it, so up to three voices may sound
    // together.
    if (playerArcherCount > 0) answerAs(*this, UnitType::Archy);
    if (playerSwordyCount > 0) answerAs(*this, UnitType::Swordy);
    if (playerHorseCount > 0) answerAs(*this, UnitType::Horsy);
    // Selectable is asked for here because `selectUnit` would let a producer through without it,
    // while `isAllMobileAttackersSelected` passes over such units.
    selectAll(*this, [](const Unit& unit) { return unit.selectable && isMobileAttacker(unit); });
}

// Deploying makes a new unit, which the peer would never hear of.
void BattleScene::selectionChanged() {
    // Worked out afresh from all units, so it can be called after any change. When no living cart
    // is selected, the button is parked in the hidden slot.
    const bool canDeploy = !TheGame::isMultiplayer && std::ranges::any_of(units, [](Unit* unit) {
        return unit->selected && !unit->dead && unit->unitType == UnitType::Cart;
    });
    deployButton->setPosition(hudSlots[canDeploy ? kDeploySlot : kHiddenSlot]);
}

}  // namespace sancak
