// The other player's orders. Each is noted on the unit that it names, and the step carries out one
// for each unit, so a later order of the same kind takes the place of an earlier one. The peer
// commands only its own army, which this device sees as the enemy; of our units it may only kill
// those whose deaths it decides, and convert them.
#include <algorithm>
#include <optional>
#include <utility>

#include "battle/ability_effects.h"
#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "lan/inbox.h"
#include "lan/peer_link.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

Unit* findUnit(const std::vector<Unit*>& list, int id) {
    const auto found = std::ranges::find(list, id, &Unit::id);
    return found != list.end() ? *found : nullptr;
}

// What each device decides is told in `succumb`, the targeting and the ability casts. A tester
// has both devices decide everything.
bool mayBeNamedByPeer(OrderType type, const Unit& unit) {
    if (TheGame::isNesterActive) return true;
    switch (type) {
    // Every unit that is not the peer's waits for the peer's word to die, allies too.
    case OrderType::UnitDieOrderMessage:
        return unit.team != Team::Enemy || unit.unitType == UnitType::Barrel;
    case OrderType::UnitConvertOrderMessage: return unit.team == Team::Player;
    default: return unit.team == Team::Enemy;
    }
}

// Null also for a unit that the peer has no say over; the order is then dropped.
Unit* findUnitFor(OrderType type, const std::vector<Unit*>& list, int id) {
    Unit* unit = findUnit(list, id);
    if (unit == nullptr || mayBeNamedByPeer(type, *unit)) return unit;
    logLine("Peer order %d for unit %d refused: not the peer's to give", static_cast<int>(type),
            id);
    return nullptr;
}

void note(OrderType type, const std::vector<Unit*>& list, int id, bool Unit::*order) {
    if (Unit* unit = findUnitFor(type, list, id)) unit->*order = true;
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
    // The peer's going ends the battle whatever its state; once it is won or lost, that is no news.
    if (TheGame::isMultiplayer && PeerLink::hasJustEnded()) {
        skipRequestedByPeer = true;
        if (!isDecided()) TheGame::isPeerGoneUntold = true;
    }
}

void BattleScene::unitMoveOrderCame(int id, int x, int y) {
    Unit* unit = findUnitFor(OrderType::UnitMoveOrderMessage, units, id);
    if (unit == nullptr) return;
    unit->pendingMoveX = onTheMap(x, mapNode->size().width);
    unit->pendingMoveY = onTheMap(y, mapNode->size().height);
}

void BattleScene::unitGuardOrderCame(int id, int x, int y) {
    Unit* unit = findUnitFor(OrderType::UnitGuardOrderMessage, units, id);
    if (unit == nullptr) return;
    unit->pendingGuardX = onTheMap(x, mapNode->size().width);
    unit->pendingGuardY = onTheMap(y, mapNode->size().height);
}

void BattleScene::unitAttackOrderCame(int attackerId, int targetId, int flag) {
    Unit* target = findUnit(units, targetId);
    if (target == nullptr) return;
    Unit* attacker = findUnitFor(OrderType::UnitAttackOrderMessage, units, attackerId);
    if (attacker == nullptr || attacker == target) return;
    attacker->pendingAttackTarget = target;
    if (flag == 1) attacker->pendingAttackOrdered = true;
}

void BattleScene::unitDieOrderCame(int id) {
    note(OrderType::UnitDieOrderMessage, units, id, &Unit::pendingDie);
}

void BattleScene::unitChargeOrderCame(int id) {
    note(OrderType::UnitChargeOrderMessage, units, id, &Unit::pendingCharge);
}

void BattleScene::unitHealOrderCame(int id) {
    note(OrderType::UnitHealOrderMessage, units, id, &Unit::pendingHeal);
}

void BattleScene::unitDefenceBoostOrderCame(int id) {
    note(OrderType::UnitDefenceBoostOrderMessage, units, id, &Unit::pendingDefenceBoost);
}

void BattleScene::unitAttackBoostOrderCame(int id) {
    note(OrderType::UnitAttackBoostOrderMessage, units, id, &Unit::pendingAttackBoost);
}

void BattleScene::unitResurrectOrderCame(int id) {
    note(OrderType::UnitResurrectOrderMessage, deadUnits, id, &Unit::pendingResurrect);
}

void BattleScene::unitConvertOrderCame(int id) {
    note(OrderType::UnitConvertOrderMessage, units, id, &Unit::pendingConvert);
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
