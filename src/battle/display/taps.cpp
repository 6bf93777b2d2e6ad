// Taps on the map. A tap notes what lies under the finger and then waits two steps, in case it
// becomes a double tap, before it selects, attacks or marches.
#include <algorithm>

#include "battle/display/display.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "engine/tile_map.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// In fractions of the screen's width.
constexpr float kDoubleTapReach = 0.05f;
// A miss is measured on the screen, not on the map: on a screen 1200 wide it may be just under 40
// off.
constexpr float kNearMiss = 1.f / 30;

// Converting a float outside int's range is undefined, so the value is clamped first. The limit of
// 2,000,000,000 lies just below the largest 32-bit int, and an infinite range prints as that
// number.
int whole(float value) {
    constexpr float kLimit = 2e9f;
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Cuts off the fraction instead of rounding: a share of 0.257 gives 25.
int percent(float share) {
    return whole(100 * share);
}

// For map makers, who want to know what their keys have made of a unit.
void logStatistics(const Unit& unit) {
    logLine("-----------------------------");
    logLine("%s", std::string(unit.description).c_str());
    logLine("health: %f", unit.health);
    logLine("attack: %f", unit.damage);
    logLine("armors: %.2f, %.2f, %.2f", unit.arrowArmor, unit.meleeArmor, unit.siegeArmor);
    logLine("TmpAIF: %d percent", percent(unit.tempAttackFactor));
    logLine("TmpDIF: %d percent", percent(unit.tempDefence));
    logLine("speed : %d", whole(unit.speed));
    logLine("TmpSIF: %d percent", percent(unit.tempSpeedFactor));
    logLine("range : %d", whole(unit.range));
    logLine("oaDist: %d", whole(unit.autoRange));
    logLine("uType : %d", static_cast<int>(unit.unitType));
    logLine("dType : %d", static_cast<int>(unit.damageType));
    logLine("AnimSt: %d", static_cast<int>(unit.animState));
    logLine("bhvior: %d", static_cast<int>(unit.behaviour));
    logLine("prdEnd: %d", unit.productionEnds);
    if (unit.targetUnit) logLine("TARGET: %s", std::string(unit.targetUnit->description).c_str());
}

// Armour is given in whole percent here, melee before arrow, whereas logStatistics prints plain
// fractions with arrow first.
std::string readout(const Unit& unit) {
    using std::to_string;
    return std::string(unit.description) + std::string(18, ' ') +
           "\nHlth: " + to_string(whole(unit.health)) + " Dmg: " + to_string(whole(unit.damage)) +
           "\narmors: " + to_string(percent(unit.meleeArmor)) + ", " +
           to_string(percent(unit.arrowArmor)) + ", " + to_string(percent(unit.siegeArmor));
}

// An enemy that the player cannot damage is passed over both as a direct hit and as a near miss,
// so a tap on it is treated like a tap on whatever else is there.
bool isFairGame(const Unit& unit) {
    return unit.team == Team::Enemy && !unit.immuneToPlayerDamage;
}

bool isOurs(const Unit& unit) {
    return unit.team == Team::Player && unit.selectable;
}

// Keeps the closest candidate of each side, measured in map units to the middle of the unit's
// height. The comparison is strict, so of two units equally far away the one earlier in `units`
// stays.
void noteNearness(BattleScene& scene, Unit& unit, Vec2 point) {
    const float gap = distance(point, unit.pointAtHeight(0.5f));
    if (isFairGame(unit) && unit.attackable && gap < scene.closestEnemyDistance) {
        scene.closestEnemy = &unit;
        scene.closestEnemyDistance = gap;
    }
    if (isOurs(unit) && gap < scene.closestOwnDistance) {
        scene.closestOwn = &unit;
        scene.closestOwnDistance = gap;
    }
}

// Sorts a unit under the finger into one slot by side and kind. Each hit overwrites the slot, so
// where units of one kind overlap, the last in `units` wins. A barrel is noted in touchedBarrel as
// well, whichever side it belongs to.
void noteHit(BattleScene& scene, Unit& unit) {
    const bool isBarrel = unit.unitType == UnitType::Barrel;
    if (unit.team == Team::Player) {
        // Own units that cannot be selected are ignored, apart from barrels and producers.
        if (!unit.selectable && !isBarrel && !unit.producer) return;
        (unit.mobile ? scene.touchedOwnMobile : scene.touchedOwnImmobile) = &unit;
    } else if (isFairGame(unit) && unit.mobile) {
        scene.touchedEnemyMobile = &unit;
    } else if (isFairGame(unit)) {
        (unit.attacker ? scene.touchedEnemyAttackerImmobile : scene.touchedEnemyOther) = &unit;
    }
    if (isBarrel) scene.touchedBarrel = &unit;

    if (TheGame::isWindows) logStatistics(unit);
    if (TheGame::debug) scene.showNotification(readout(unit));
}

void noteWhatIsUnder(BattleScene& scene, Vec2 screenPoint) {
    // Every slot is emptied first, because the loop below writes just the ones it finds a unit
    // for; a leftover from the previous tap would be taken for a target of this one.
    scene.touchedEnemyMobile = scene.touchedEnemyOther = scene.touchedEnemyAttackerImmobile =
        nullptr;
    scene.touchedOwnMobile = scene.touchedOwnImmobile = scene.touchedBarrel = nullptr;
    scene.closestEnemy = scene.closestOwn = nullptr;
    // The starting distance that the first candidate has to beat in noteNearness.
    scene.closestEnemyDistance = scene.closestOwnDistance = BattleScene::kNobodyNear;

    const Vec2 point = scene.mapNode->toLocal(screenPoint);
    for (Unit* unit : scene.units) {
        if (!unit->isStanding()) continue;
        noteNearness(scene, *unit, point);
        if (scene.touchesUnit(unit, screenPoint)) noteHit(scene, *unit);
    }
}

// The unit, if the tap missed it only narrowly.
Unit* ifNear(const BattleScene& scene, Unit* unit, float mapDistance) {
    // The distance was measured on the map, so the map's scale turns it into a screen distance.
    // With a screen 1200 wide the limit is 40: a gap of 50 passes at scale 0.5 (25 on the screen)
    // but fails at scale 1.
    return mapDistance * scene.mapNode->scale() < kNearMiss * TheGame::screenSize.width ? unit
                                                                                        : nullptr;
}

// The order of the list is the order of preference; the result is null when every candidate is.
Unit* firstOf(std::initializer_list<Unit*> candidates) {
    for (Unit* unit : candidates) {
        if (unit) return unit;
    }
    return nullptr;
}

void selectAlone(BattleScene& scene, Unit& unit) {
    scene.deselectAllUnits();
    scene.selectUnit(&unit);
    // The unit answers when the finger landed on it and it is mobile. A building, or a soldier
    // picked by a near miss, is selected without an answer.
    if (&unit == scene.touchedOwnMobile) scene.answerSelection(unit);
    scene.selectionChanged();
}

// No step runs while the battle is paused, so such a tap would wait and send the army off as soon
// as the window is closed.
bool isMeantForAWindow(const BattleScene& scene, const Touch& touch) {
    // A pausing window takes every tap, the other window just those on its close button, and not
    // even those in a multiplayer battle.
    return scene.pausingWindowUp || (scene.closeWindowUp && !TheGame::isMultiplayer &&
                                     TheGame::touchesSprite(touch, scene.closeWindow));
}

// The same point serves the selected soldiers and the producers' rally point. The pointer was
// built with opacity 0, so raising the opacity is what makes it appear.
void marchTo(BattleScene& scene, Vec2 point) {
    scene.moveAllSelectedMobilesToMapLocation(point, true);
    scene.movePointer->setPosition(point);
    scene.movePointer->setOpacity(255);
    scene.setAllProducersRallyPoint(point);
}

}  // namespace

// Buttons and windows come first, so a tap on them neither changes the noted units nor counts as
// the first half of a double tap.
void BattleScene::singleTap(const Touch& touch) {
    if (pressButtonAt(*this, touch) || isMeantForAWindow(*this, touch)) return;

    noteWhatIsUnder(*this, touch.location);
    // Set before the double-tap check, because doubleTap clears it again.
    pendingTap = true;
    // Compares with the previous tap: close in steps, and on a screen 1200 wide less than 60
    // apart.
    if (stepCount - tapStep <= kStepsToConfirmTap &&
        distance(tapLocation, touch.location) < kDoubleTapReach * TheGame::screenSize.width) {
        doubleTap(touch);
    }
    // Stored after doubleTap has run, since that still needs the first tap's place. A quick third
    // tap is then compared with the second.
    tapLocation = touch.location;
    tapStep = stepCount;
}

// Acts on the units noted when the finger was lifted, not on what is under the point by now. With
// nothing selected it looks for something to select; otherwise targets come first, then another
// own unit, then a narrowly missed enemy, and a march is what remains.
void BattleScene::singleTapConfirmed(Vec2 screenPoint) {
    // A window may have opened while the tap was waiting.
    if (pausingWindowUp) return;

    Unit* own = firstOf({touchedOwnMobile, touchedOwnImmobile});
    if (getCurrentlySelectedUnitCount() == 0) {
        Unit* picked = firstOf({own, touchedBarrel, ifNear(*this, closestOwn, closestOwnDistance)});
        if (picked) selectAlone(*this, *picked);
    } else if (Unit* target = firstOf({touchedBarrel, touchedEnemyMobile,
                                       touchedEnemyAttackerImmobile, touchedEnemyOther})) {
        setAllSelectedAttackersTarget(target, true);
    } else if (own) {
        selectAlone(*this, *own);
    } else if (ifNear(*this, closestEnemy, closestEnemyDistance)) {
        setAllSelectedAttackersTarget(closestEnemy, true);
    } else {
        marchTo(*this, mapNode->toLocal(screenPoint));
    }
}

// What counts is where the first of the two taps fell.
void BattleScene::doubleTap(const Touch& /*touch*/) {
    if (pausingWindowUp) return;
    // Without this the tap would still be carried out as a single one after the double tap.
    pendingTap = false;

    const auto hit = std::ranges::find_if(
        units, [this](const Unit* unit) { return !unit->dead && touchesUnit(unit, tapLocation); });
    if (hit != units.end()) {
        // A double tap on an enemy, or on an own unit that cannot be selected, leaves the
        // selection as it is.
        if (!isOurs(**hit)) return;
        deselectAllUnits();
        selectAllUnitsAtScreenWithDescription((*hit)->description);
    } else if (getCurrentlySelectedUnitCount() == 0 &&
               ifNear(*this, closestOwn, closestOwnDistance)) {
        // ifNear returned a unit, so closestOwn is not null here. It was noted for the second tap,
        // and nothing is selected that would need clearing.
        selectAllUnitsAtScreenWithDescription(closestOwn->description);
    } else {
        // Neither a hit nor a usable near miss: a double tap on open ground clears the selection.
        deselectAllUnits();
    }
}

// Tests a box in map units around the unit's position, so zooming does not change what counts as a
// hit. With radius 20, height 60 and touchDepth 10, an offset of (15, 50) hits and (25, 50)
// misses.
bool BattleScene::touchesUnit(const Unit* unit, Vec2 screenPoint) const {
    if (unit == nullptr) return false;
    const auto [x, y] = mapNode->toLocal(screenPoint) - unit->position();
    return std::abs(x) < unit->radius && y > -unit->touchDepth && y < unit->height;
}

}  // namespace sancak
