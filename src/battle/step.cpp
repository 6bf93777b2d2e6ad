// The step, the battle's heartbeat. Its order decides who hits whom, and the two devices of a
// network battle must agree on it.
#include <algorithm>
#include <array>

#include "battle/battle_scene.h"
#include "battle/spacing.h"
#include "core/the_game.h"
#include "engine/audio.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr int kMovePointerFade = 30;
constexpr int kHealthBarFade = 40;
// A chase is planned anew when the quarry has come this far from where it was last seen.
constexpr float kChaseSlack = 50;

// The chores that are not for every step fall on different ones.
struct Rhythm {
    int period;
    int phase;

    bool fallsOn(std::int64_t stepCount) const { return stepCount % period == phase; }
};
constexpr Rhythm kAllowSoundsAgain{.period = 4, .phase = 1};
constexpr Rhythm kReplanChases{.period = 10, .phase = 2};
constexpr Rhythm kPlayHoofbeats{.period = 15, .phase = 3};

struct Pace {
    float pace;
    int stepsPerTick;
};
constexpr std::array<Pace, 5> kPaces{{{0.5f, 20}, {1, 10}, {2, 5}, {4, 3}, {10, 1}}};

bool isTick(std::int64_t stepCount) {
    const auto* row = std::ranges::find(kPaces, TheGame::pace, &Pace::pace);
    return row != kPaces.end() && (stepCount - 1) % row->stepsPerTick == 0;
}

float keptWithin(float coordinate, float length) {
    constexpr float kMargin = 50;
    if (!(coordinate >= 1)) return kMargin;
    return coordinate > length - 2 ? length - kMargin : coordinate;
}

void keepUnitsOnTheMap(BattleScene& battle) {
    const Size map = battle.mapNode->size();
    for (Unit* unit : battle.units) {
        const Vec2 at = unit->position();
        unit->sprite->setPosition({keptWithin(at.x, map.width), keptWithin(at.y, map.height)});
    }
}

void confirmTap(BattleScene& battle) {
    if (!battle.pendingTap || battle.stepCount - battle.tapStep < kStepsToConfirmTap) return;
    battle.singleTapConfirmed(battle.tapLocation);
    battle.pendingTap = false;
}

void followOrderedTarget(BattleScene& battle) {
    const Unit* target = battle.orderedTarget;
    if (target == nullptr || !target->isStanding() || battle.leavingScene) return;
    battle.attackPointer->setPosition(target->position() + Vec2{0, target->height});
}

void keepSoundsGoing(BattleScene& battle) {
    if (kAllowSoundsAgain.fallsOn(battle.stepCount)) {
        for (SoundThrottle& throttle : battle.soundThrottles) throttle.count = 0;
    }
    if (kPlayHoofbeats.fallsOn(battle.stepCount) && battle.gallopingHorseCount > 0) {
        audio().playEffect(battle.gallopingHorseCount >= kSmallestHerd
                               ? "sounds/horsegalloploop.mp3"
                               : "sounds/horsesingleloop.mp3");
    }
}

void dropTarget(Unit& unit) {
    unit.forgetTargetUnit();
    unit.usePathPlanning = false;
}

// The player's soldiers look for the next foe at once; the others wait for the tick.
void replaceDeadTarget(BattleScene& battle, Unit& unit) {
    if (!unit.attacker || unit.targetUnit == nullptr || !unit.targetUnit->dead) return;
    const bool wasBarrel = unit.targetUnit->unitType == UnitType::Barrel;
    dropTarget(unit);
    if (wasBarrel || (unit.team != Team::Player && !TheGame::isNesterActive)) return;
    battle.unitAttackClosestEnemyAtAutoRange(&unit);
    if (unit.targetUnit == nullptr && unit.behaviour != Behaviour::Guard) {
        battle.unitAttackClosestTargetOfSeenFriends(&unit);
    }
}

void chase(const BattleScene& battle, Unit& unit) {
    if (!unit.mobile) return unit.goIdle();
    const Vec2 quarry = unit.targetUnit->position();
    if (BattleScene::distanceOfVectorsAtSlope(quarry, unit.targetLocation) > kChaseSlack ||
        kReplanChases.fallsOn(battle.stepCount)) {
        unit.setTargetLocation(quarry);
    }
}

void pursueTarget(BattleScene& battle, Unit& unit) {
    const Unit* target = unit.targetUnit;
    if (target == nullptr || target->dead || !(unit.attacker || isBarrelCart(unit))) return;
    const bool isFairGame =
        BattleScene::isEnemyOf(&unit, target) || target->unitType == UnitType::Barrel;
    if (!isFairGame || target->sprite == nullptr) return unit.forgetTargetUnit();

    const float gap = BattleScene::distanceOfVectorsAtSlope(unit.position(), target->position());
    const bool isSwinging = unit.animState == AnimState::Attacking;
    if (gap < unit.minRange) {
        dropTarget(unit);
        if (unit.team == Team::Player && unit.unitType != UnitType::Barrel) {
            battle.unitAttackClosestEnemyAtAutoRange(&unit);
        }
    } else if (gap > target->radius + unit.chaseRange + unit.radius) {
        chase(battle, unit);
    } else if (gap > target->radius + unit.range + unit.radius) {
        // A soldier finishes his swing at a foe who has only just slipped out of reach.
        if (unit.animState != AnimState::Dead && !(isSwinging && unit.mobile)) chase(battle, unit);
    } else if (!isSwinging) {
        unit.usePathPlanning = false;
        unit.startAttacking();
    }
}

void restOnArrival(Unit& unit) {
    const bool isRising = unit.animState == AnimState::Dead;
    if (unit.targetUnit != nullptr || unit.animState == AnimState::Idle || isRising) return;
    if (distance(unit.position(), unit.targetLocation) >= 1) return;
    unit.usePathPlanning = false;
    unit.goIdle();
}

void fadeHealthBar(Unit& unit) {
    if (!unit.barFades() || unit.selected) return;
    const int opacity = std::max(unit.healthBarBg->opacity() - kHealthBarFade, 0);
    unit.healthBarBg->setOpacity(opacity);
    unit.healthBar->setOpacity(opacity);
}

// The peer's order may kill the unit, and a barrel cart that reaches its target blows up.
void driveUnit(BattleScene& battle, Unit& unit) {
    if (unit.dead) return;
    if (TheGame::isMultiplayer) battle.applyPeerOrder(unit);
    if (unit.dead) return;
    replaceDeadTarget(battle, unit);
    pursueTarget(battle, unit);
    if (unit.dead) return;
    if (unit.mobile) {
        restOnArrival(unit);
        keepDistance(battle, unit);
    }
    fadeHealthBar(unit);
}

void layToRest(BattleScene& battle, Unit& unit) {
    if (unit.selected) battle.deselectUnit(&unit);
    if (unit.unitType != UnitType::Barrel) unit.sprite->setZ(kGroundZ);
    if (battle.isDecided()) return;
    if (unit.looseIfDies) {
        // The defeat waits for the body to begin fading, so the player sees what happened.
        battle.lookAtTheMapPoint(unit.position(), true);
    } else if (unit.winIfDies && !battle.leavingScene) {
        battle.completeTheBattle();
    }
}

void collectTheDead(BattleScene& battle) {
    const std::size_t firstNew = battle.deadUnits.size();
    std::ranges::copy_if(battle.units, std::back_inserter(battle.deadUnits), &Unit::dead);
    if (battle.deadUnits.size() == firstNew) return;
    std::erase_if(battle.units, [](const Unit* unit) { return unit->dead; });
    for (std::size_t i = firstNew; i < battle.deadUnits.size(); ++i) {
        layToRest(battle, *battle.deadUnits[i]);
    }
}

// Blows land between steps, so once the first unit has been driven and the fallen are collected,
// only the unit being driven can have died.
void driveUnits(BattleScene& battle) {
    for (std::size_t i = 0; i < battle.units.size(); ++i) {
        Unit& unit = *battle.units[i];
        driveUnit(battle, unit);
        if (i == 0 || unit.dead) collectTheDead(battle);
    }
}

void leaveIfThePeerHas(BattleScene& battle) {
    if (!battle.skipRequestedByPeer) return;
    battle.skipRequestedByPeer = false;
    battle.dismissTheCloseMessage();
    battle.skipToNextScene();
}

}  // namespace

void BattleScene::updateTimer(float dt) {
    if (!leavingScene) readPeerOrders();
    movePointer->setOpacity(movePointer->opacity() - kMovePointerFade);
    keepUnitsOnTheMap(*this);
    rebuildCells();
    confirmTap(*this);
    arrangeAllZOrders();

    elapsedTime += dt;
    ++stepCount;
    followOrderedTarget(*this);
    keepSoundsGoing(*this);
    if (TheGame::isMultiplayer) applyPeerResurrections();
    driveUnits(*this);

    if (!pausingWindowUp && isTick(stepCount)) tick();
    leaveIfThePeerHas(*this);
}

}  // namespace sancak
