// The tick: everything that happens once in a battle second.
#include <algorithm>
#include <functional>

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/audio.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// With tickCount % 10 == 1, raids start at seconds 1, 11, 21 and so on.
constexpr int kSecondsBetweenRaids = 10;
// Producers get this long to fill an empty field before anybody counts as wiped out.
constexpr int kSecondsOfGrace = 5;
// A special battle counts as completed once the player has stayed this long.
constexpr int kVisitSeconds = 3;

constexpr int kAmbienceSecond = 2;
constexpr int kWarCrySecond = 25;
constexpr int kDarkestDay = 254;
// Music starts when enough soldiers are at it; a long battle gets another piece for a larger fight.
constexpr int kSecondsOfALongBattle = 100;
constexpr int kSmallestSkirmish = 7;
constexpr int kSmallestMelee = 11;

constexpr int kCorpseFade = 2;
// A body that starts at 255 loses 2 a tick. fadeTheDead reads 243 on the seventh tick, the first
// value at or below 244, and after the 116th tick 23 is left, so the body goes.
constexpr int kOpacityOfMourning = 244;
constexpr int kOpacityOfOblivion = 24;

// Those who come this near an escape point turn and fight.
constexpr float kRallyingDistance = 1200;
constexpr int kRefugeWidth = 400;
constexpr int kRefugeDepth = 240;

template <typename Test>
int countLiving(const BattleScene& battle, Team side, Test test) {
    return static_cast<int>(std::ranges::count_if(battle.units, [&](const Unit* unit) {
        return !unit->dead && unit->team == side && std::invoke(test, *unit);
    }));
}

bool isAtEase(const Unit& unit) {
    return unit.animState == AnimState::Idle || unit.animState == AnimState::Stopped;
}

void playOpeningSounds(const BattleScene& battle) {
    if (battle.tickCount == kAmbienceSecond) {
        // Without music to follow it, the ambience goes on for good.
        const bool loops = TheGame::isMusicOff == 1;
        // Rain is asked first and wins over snow; snow, or a brightness between night and day,
        // leaves the opening without ambience.
        if (battle.rainOn) {
            audio().playMusic("sounds/rain.mp3", loops);
        } else if (!battle.snowOn && battle.buildingBrightness >= kDarkestDay) {
            audio().playMusic("sounds/birds.mp3", loops);
        } else if (!battle.snowOn && battle.buildingBrightness <= kBrightestNight) {
            audio().playMusic("sounds/night.mp3", loops);
        }
    }
    if (battle.tickCount == kWarCrySecond && battle.chargeAllies && !TheGame::isEuropean) {
        audio().playMusic("music/cihadezani.mp3");
    }
}

void playBattleMusic(const BattleScene& battle) {
    // Ambience goes through playMusic too, so a battle piece has to wait until the rain or the
    // birds have played out.
    if (audio().isMusicPlaying() || TheGame::isMusicOff == 1) return;
    const int fighters = battle.engagedAttackerCount;
    if (battle.tickCount < kSecondsOfALongBattle && fighters >= kSmallestSkirmish) {
        audio().playMusic("music/dorvikaction1.mp3");
    } else if (battle.tickCount > kSecondsOfALongBattle && fighters >= kSmallestMelee) {
        audio().playMusic("music/dorvikaction2.mp3");
    }
}

void judgeTheMapsGoals(BattleScene& battle) {
    // The flag is needed beside the count, because a count of zero alone could also mean that the
    // map never had such units.
    if (battle.winIfAllDie && battle.winIfAllDieCount == 0 && !battle.leavingScene) {
        battle.completeTheBattle();
    }
    if (battle.looseIfAllDie && battle.looseIfAllDieCount == 0) {
        battle.looseBecause(TheGame::getString_LooseReason_WeCouldntProtect());
    }
    if (battle.winTime == battle.tickCount && !battle.leavingScene) battle.completeTheBattle();
}

// In a network battle towers alone do not keep a side in the fight.
void judgeElimination(BattleScene& battle) {
    if (battle.leavingScene || battle.tickCount <= kSecondsOfGrace) return;
    const bool isDuel = TheGame::isMultiplayer;
    // Outside network battles a producer whose time is not up counts like a living foe, so a field
    // emptied between two batches does not end the battle.
    const int enemies =
        isDuel ? battle.getAliveEnemyMobileAttackerCount()
               : battle.getAliveEnemyAttackerCount() + battle.getActiveEnemyProducerCount();
    if (enemies == 0 && TheGame::currentlySelectedBattle.battleType == 1) {
        battle.completeTheBattle();
    }
    const int ours =
        isDuel ? battle.getAlivePlayerMobileAttackerCount() : battle.getAlivePlayerAttackerCount();
    if (ours == 0) battle.looseBecause(TheGame::getString_LooseReason_WeAllDied());
}

void runTimetable(BattleScene& battle, Unit& unit) {
    const int now = battle.tickCount;
    // This holds from raidTime on, not just at that second, so a unit given another behaviour
    // later is back to raiding on the next tick.
    if (unit.attacker && unit.mobile && now >= unit.raidTime) unit.behaviour = Behaviour::Raid;
    if (now >= unit.allyTime) battle.changeSide(unit, Team::Ally);
    // A period of 5 sounds at seconds 1, 6 and 11. The period must not be zero where hasLoopSound
    // is set, since it is the divisor.
    if (unit.hasLoopSound && now % unit.loopSoundPeriod == 1 && battle.isAtScreen(&unit)) {
        unit.playLoopSoundOnce();
    }
    if (unit.producer && unit.productionBegins <= now && now <= unit.productionEnds) {
        battle.produce(unit);
    }
}

void healAndProduce(BattleScene& battle) {
    // By index, because production lengthens the list.
    for (std::size_t i = 0; i < battle.units.size(); ++i) {
        // The list holds pointers, so this reference stays good even if production makes the
        // vector move its storage. Newcomers at the end are visited in the same pass.
        Unit& unit = *battle.units[i];
        if (unit.dead) continue;
        if (unit.unitType == UnitType::Healer) {
            const bool enemiesToo = unit.team == Team::Enemy || TheGame::isMultiplayer;
            battle.healArea(unit.position(), unit.range, unit.damage, enemiesToo, false);
        }
        if (!TheGame::isMultiplayer) runTimetable(battle, unit);
    }
}

bool isEnemyRetreating(const BattleScene& battle) {
    if (!battle.retreatOn) return false;
    const auto enemies = static_cast<float>(battle.getAliveEnemyAttackerCount());
    // At least 1, so that nothing is divided by zero. With 3 enemies against 10 and a retreatRate
    // of 0.4, the ratio of 0.3 is below it and they retreat.
    const auto ours = static_cast<float>(std::max(battle.getAlivePlayerAttackerCount(), 1));
    return enemies / ours < battle.retreatRate;
}

bool wantsARaid(const Unit* unit) {
    if (unit->behaviour != Behaviour::Raid || unit->dead || !isMobileAttacker(*unit)) return false;
    if (unit->targetUnit == nullptr) return isAtEase(*unit);
    // Allies busy with a wall are sent out again, and as Prey leaves out walls that do not attack,
    // they are not given such a wall a second time.
    return unit->team == Team::Ally && unit->targetUnit->unitType == UnitType::Wall;
}

void launchRaids(BattleScene& battle) {
    std::vector<Unit*> raiders;
    std::ranges::copy_if(battle.units, std::back_inserter(raiders), wantsARaid);
    battle.unitsAttackClosestEnemiesAtMap(raiders);
}

void fadeTheDead(BattleScene& battle) {
    for (Unit* unit : battle.deadUnits) {
        const int opacity = unit->sprite->opacity();
        unit->sprite->setOpacity(opacity - kCorpseFade);
        if (unit->looseIfDies && opacity <= kOpacityOfMourning) {
            battle.looseBecause(TheGame::getString_LooseReason_WeCouldntProtect());
        }
        if (unit->sprite->opacity() <= kOpacityOfOblivion) unit->removeSprite();
    }
    // Erased after the loop, so that the walk over the list is not disturbed. A body left in with
    // a null sprite would be dereferenced on the next tick.
    std::erase_if(battle.deadUnits, [](const Unit* unit) { return unit->sprite == nullptr; });
}

// The player's soldiers keep to what they are doing; the others always turn on the nearest foe.
void lookForFoes(BattleScene& battle, Unit& unit, bool retreating) {
    const bool isGuard = unit.behaviour == Behaviour::Guard;
    if (isAtEase(unit) || unit.team == Team::Ally ||
        (unit.team == Team::Enemy && (!retreating || isGuard))) {
        battle.unitAttackClosestEnemyAtAutoRange(&unit);
    }
    if ((unit.team == Team::Player || TheGame::isNesterActive) && isAtEase(unit) && !isGuard) {
        battle.unitAttackClosestTargetOfSeenFriends(&unit);
    }
}

// Pushes throw a walk off its course, and a planned path is only ever known one stretch ahead.
void refreshWalk(const BattleScene& battle, Unit& unit) {
    if (unit.targetUnit != nullptr || unit.animState != AnimState::Moving) return;
    const float wayLeft = distance(unit.position(), unit.targetLocation);
    if (wayLeft >= 1) unit.setTargetLocation(unit.targetLocation);
    Unit* occupant = nullptr;
    // For a radius of 20 this means within 40 of the goal. With somebody already on the spot the
    // unit stops here, since keepDistance would go on pushing it back.
    if (wayLeft <= 2 * unit.radius &&
        battle.isLocationOccupiedByAUnit(unit.targetLocation, occupant, &unit)) {
        unit.goIdle();
    }
}

bool runsOut(int& ticks) {
    // True on one tick only, the one that brings the count to zero. A count already at zero stays
    // there, so the boost's values are not reset on every tick.
    return ticks > 0 && --ticks == 0;
}

void wearBoostsOff(Unit& unit) {
    if (runsOut(unit.tempSpeedTicks)) {
        unit.tempSpeedFactor = 1;
        unit.restartWalk = true;
    }
    if (runsOut(unit.tempDefenceTicks)) unit.tempDefence = 0;
    if (runsOut(unit.tempAttackTicks)) unit.tempAttackFactor = 1;
}

void returnToPost(Unit& guard) {
    const float strayed = BattleScene::distanceOfVectorsAtSlope(guard.position(), guard.guardPost);
    // A guard with autoRange 300 may stray 150. The target has to be dropped before he turns back,
    // or pursueTarget could set his goal to the quarry again.
    if (strayed <= guard.autoRange / 2) return;
    guard.forgetTargetUnit();
    guard.setTargetLocation(guard.guardPost);
}

void retreat(const BattleScene& battle, Unit& unit) {
    const Vec2* refuge = battle.closestEscapePoint(unit.position());
    // Within 1200 of the refuge nothing is changed, so a target found earlier in this tick stays.
    if (refuge == nullptr ||
        BattleScene::distanceOfVectorsAtSlope(unit.position(), *refuge) <= kRallyingDistance) {
        return;
    }
    unit.forgetTargetUnit();
    unit.setTargetLocation(*refuge + randomOffset(kRefugeWidth, kRefugeDepth));
}

void letUnitThink(BattleScene& battle, Unit& unit, bool retreating) {
    // A ship shows its turn one heading at a time.
    if (unit.unitType == UnitType::Ship) unit.restartWalk = true;
    battle.runGuideAreas(unit);
    if (unit.attacker && BattleScene::choosesItsTargetsHere(unit)) {
        lookForFoes(battle, unit, retreating);
    }
    if (unit.mobile) refreshWalk(battle, unit);
    // Stands before the test for mobile, so that boosts on units that cannot move run out too.
    wearBoostsOff(unit);

    if (!unit.mobile) return;
    if (unit.behaviour == Behaviour::Guard) return returnToPost(unit);
    if (unit.targetUnit == nullptr || !unit.attacker) battle.followAreaPoints(unit);
    // Last, so that it overrides a target that lookForFoes has just picked.
    if (retreating && unit.attacker && unit.team == Team::Enemy) retreat(battle, unit);
}

}  // namespace

void BattleScene::tick() {
    // Counted first, so the first tick is second 1 and the comparisons below go by the new number.
    ++tickCount;
    updateArmyStatistics();
    updateHudButtons();
    if (tickCount == kVisitSeconds && TheGame::currentlySelectedBattle.isSpecialBattle) {
        recordAsCompleted();
    }
    playOpeningSounds(*this);
    showNextNotification();
    judgeTheMapsGoals(*this);

    healAndProduce(*this);
    // Worked out once, after production, so that newcomers count and the raids and all units go by
    // the same answer.
    const bool retreating = isEnemyRetreating(*this);
    if (tickCount % kSecondsBetweenRaids == 1 && !retreating) launchRaids(*this);
    fadeTheDead(*this);
    // Unlike healAndProduce this walks by iterator, so nothing called from letUnitThink may add to
    // or remove from units.
    for (Unit* unit : units) {
        if (!unit->dead) letUnitThink(*this, *unit, retreating);
    }
    coolAbilitiesDown();
    moveOneIdleForSpace();

    judgeElimination(*this);
    if (isDecided()) return;
    playBattleMusic(*this);
    runTimedScript();
}

int BattleScene::getAliveEnemyAttackerCount() const {
    return countLiving(*this, Team::Enemy, &Unit::attacker);
}

int BattleScene::getAliveEnemyMobileAttackerCount() const {
    return countLiving(*this, Team::Enemy, isMobileAttacker);
}

int BattleScene::getAlivePlayerAttackerCount() const {
    return countLiving(*this, Team::Player, &Unit::attacker);
}

int BattleScene::getAlivePlayerMobileAttackerCount() const {
    return countLiving(*this, Team::Player, isMobileAttacker);
}

int BattleScene::getActiveEnemyProducerCount() const {
    return countLiving(*this, Team::Enemy, [this](const Unit& unit) {
        // Producers that have yet to begin count as well; with productionEnds at 60, the last
        // second that counts is 60.
        return unit.producer && unit.productionEnds >= tickCount;
    });
}

}  // namespace sancak
