// The other player's orders. Each is noted on the unit that it names, and the step carries out one
// for each unit, so a later order of the same kind takes the place of an earlier one.
#include <algorithm>
#include <optional>
#include <utility>

#include "battle/ability_effects.h"
#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

Unit* findUnit(const std::vector<Unit*>& list, int id) {
    const auto found = std::ranges::find(list, id, &Unit::id);
    return found != list.end() ? *found : nullptr;
}

void note(const std::vector<Unit*>& list, int id, bool Unit::*order) {
    if (Unit* unit = findUnit(list, id)) unit->*order = true;
}

int onTheMap(int coordinate, float length) {
    return std::clamp(coordinate, 1, wholePart(length) - 2);
}

std::optional<Vec2> takePoint(int& x, int& y) {
    if (x < 0 || y < 0) return std::nullopt;
    return Vec2{static_cast<float>(std::exchange(x, -1)), static_cast<float>(std::exchange(y, -1))};
}

bool take(bool& order) {
    return std::exchange(order, false);
}

void deliver(BattleScene& battle, const Order& order) {
    const auto [id, second, third] = order.fields;
    switch (order.type) {
    case OrderType::UnitMoveOrderMessage: return battle.unitMoveOrderCame(id, second, third);
    case OrderType::UnitAttackOrderMessage: return battle.unitAttackOrderCame(id, second, third);
    case OrderType::UnitDieOrderMessage: return battle.unitDieOrderCame(id);
    case OrderType::UnitGuardOrderMessage: return battle.unitGuardOrderCame(id, second, third);
    case OrderType::UnitChargeOrderMessage: return battle.unitChargeOrderCame(id);
    case OrderType::UnitHealOrderMessage: return battle.unitHealOrderCame(id);
    case OrderType::UnitDefenceBoostOrderMessage: return battle.unitDefenceBoostOrderCame(id);
    case OrderType::UnitAttackBoostOrderMessage: return battle.unitAttackBoostOrderCame(id);
    case OrderType::UnitResurrectOrderMessage: return battle.unitResurrectOrderCame(id);
    case OrderType::UnitConvertOrderMessage: return battle.unitConvertOrderCame(id);
    case OrderType::SkipSceneOrderMessage: battle.skipRequestedByPeer = true; return;
    case OrderType::EnterBattleOrderMessage: return;
    }
}

}  // namespace

void BattleScene::readPeerOrders() {
    for (const Order& order : Inbox::battleOrders.take()) deliver(*this, order);
    if (TheGame::isMultiplayer && PeerLink::hasJustEnded()) skipRequestedByPeer = true;
}

void BattleScene::unitMoveOrderCame(int id, int x, int y) {
    Unit* unit = findUnit(units, id);
    if (unit == nullptr) return;
    unit->pendingMoveX = onTheMap(x, mapNode->size().width);
    unit->pendingMoveY = onTheMap(y, mapNode->size().height);
}

void BattleScene::unitGuardOrderCame(int id, int x, int y) {
    Unit* unit = findUnit(units, id);
    if (unit == nullptr) return;
    unit->pendingGuardX = onTheMap(x, mapNode->size().width);
    unit->pendingGuardY = onTheMap(y, mapNode->size().height);
}

void BattleScene::unitAttackOrderCame(int attackerId, int targetId, int flag) {
    Unit* attacker = findUnit(units, attackerId);
    Unit* target = findUnit(units, targetId);
    if (attacker == nullptr || target == nullptr || attacker == target) return;
    attacker->pendingAttackTarget = target;
    if (flag == 1) attacker->pendingAttackOrdered = true;
}

void BattleScene::unitDieOrderCame(int id) {
    note(units, id, &Unit::pendingDie);
}

void BattleScene::unitChargeOrderCame(int id) {
    note(units, id, &Unit::pendingCharge);
}

void BattleScene::unitHealOrderCame(int id) {
    note(units, id, &Unit::pendingHeal);
}

void BattleScene::unitDefenceBoostOrderCame(int id) {
    note(units, id, &Unit::pendingDefenceBoost);
}

void BattleScene::unitAttackBoostOrderCame(int id) {
    note(units, id, &Unit::pendingAttackBoost);
}

void BattleScene::unitResurrectOrderCame(int id) {
    note(deadUnits, id, &Unit::pendingResurrect);
}

void BattleScene::unitConvertOrderCame(int id) {
    note(units, id, &Unit::pendingConvert);
}

void BattleScene::applyPeerResurrections() {
    std::vector<Unit*> called;
    std::ranges::copy_if(deadUnits, std::back_inserter(called), &Unit::pendingResurrect);
    for (Unit* unit : called) {
        unit->pendingResurrect = false;
        raiseFromTheDead(*this, *unit, std::nullopt);
        if (isSoldier(unit->unitType)) --enemyDeathCount;
    }
}

void BattleScene::applyPeerOrder(Unit& unit) {
    if (const auto place = takePoint(unit.pendingMoveX, unit.pendingMoveY)) {
        walkOff(unit, *place);
        standDown(unit);
    } else if (unit.pendingAttackTarget != nullptr) {
        unit.setTargetUnit(std::exchange(unit.pendingAttackTarget, nullptr));
        if (take(unit.pendingAttackOrdered)) unit.behaviour = Behaviour::Normal;
    } else if (take(unit.pendingDie)) {
        unit.die();
    } else if (const auto post = takePoint(unit.pendingGuardX, unit.pendingGuardY)) {
        unit.sprite->setPosition(*post);
        halt(unit);
        unit.behaviour = Behaviour::Guard;
        unit.guardPost = *post;
    } else if (take(unit.pendingCharge)) {
        boost(unit, Ability::Charge);
    } else if (take(unit.pendingHeal)) {
        unit.receiveHealing(healedFraction(), false);
    } else if (take(unit.pendingDefenceBoost)) {
        boost(unit, Ability::DefenceBoost);
    } else if (take(unit.pendingAttackBoost)) {
        boost(unit, Ability::AttackBoost);
    } else if (take(unit.pendingConvert)) {
        convert(*this, unit, Team::Enemy);
        deselectUnit(&unit);
    }
}

}  // namespace sancak
