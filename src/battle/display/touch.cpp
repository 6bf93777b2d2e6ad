// What the fingers do while they are down: drag the map, pinch it, aim an ability or sweep the
// selection circle over soldiers. A gesture that hardly moved is a tap (taps.cpp).
#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/battle_scene.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"
#include "engine/tile_map.h"

namespace sancak {
namespace {

// In fractions of the screen's width.
constexpr float kLongestTap = 0.025f;
constexpr float kZoomEdge = 0.97f;  // a mouse cannot pinch, so it zooms by dragging along here

// The vertical movement is divided by this and added to 1: moving up by 10 zooms by 1.1, by 100
// doubles the view.
constexpr float kEdgeDragToDouble = 100;
constexpr float kPanSpeed = 2;

// At most one circle is picked up per touch; should several be active, the first in the order of
// kAllAbilities counts.
std::optional<Ability> aimedAbility(const BattleScene& scene) {
    for (const Ability ability : kAllAbilities) {
        if (scene.castActive[indexOf(ability)]) return ability;
    }
    return std::nullopt;
}

void showAt(Sprite& circle, Vec2 point) {
    circle.setPosition(point);
    circle.setVisible(true);
}

// Starts a drag if the finger came down on an ability's icon or on the area button. An icon whose
// ability cannot be cast now picks up nothing, and after a successful pick the return keeps the
// area circle out of it.
void pickUpCircle(BattleScene& scene, const Touch& touch) {
    const Vec2 point = scene.mapNode->toLocal(touch.location);
    for (const Ability ability : kAllAbilities) {
        if (TheGame::touchesSprite(touch, scene.iconOf(ability)) && scene.canCast(ability)) {
            scene.castActive[indexOf(ability)] = true;
            showAt(*scene.castAreas[indexOf(ability)], point);
            return;
        }
    }
    if (TheGame::touchesSprite(touch, scene.areaSelectionButton)) {
        scene.areaSelectionActive = true;
        showAt(*scene.areaSelectionCircle, point);
    }
}

// How much the gap between a moving finger and a resting one has grown.
float spread(const Touch& touch, Vec2 otherFinger) {
    const float before = distance(otherFinger, touch.previousLocation);
    const float now = distance(otherFinger, touch.location);
    // A gap growing from 100 to 120 gives 1.2. If either gap is zero the factor is 1: this avoids
    // a division by zero, and also a factor of 0, from which a radius that is multiplied each time
    // could never recover.
    return before > 0 && now > 0 ? now / before : 1;
}

// The first finger carries the circle and the second one sizes it. The new radius stays in the
// scene, so the next area selection begins with it.
void moveAreaCircle(BattleScene& scene, const Touch& touch) {
    if (touch.id == 0) {
        scene.areaSelectionCircle->setPosition(scene.mapNode->toLocal(touch.location));
    } else if (touch.id == 1 && scene.finger0Down) {
        scene.areaRadius *= spread(touch, scene.finger0Location);
        // Changing areaRadius does not touch the sprite; it has to be laid out again to show the
        // radius that selectAround will use.
        layOnGround(*scene.areaSelectionCircle, scene.areaRadius);
    }
}

// One finger pans. With two down, whichever moves is measured against the resting place of the
// other, so both contribute to the pinch.
void moveView(BattleScene& scene, const Touch& touch) {
    if (!scene.finger1Down) {
        scene.pan(touch.delta() * kPanSpeed);
    } else if (touch.id == 0) {
        scene.zoom(spread(touch, scene.finger1Location));
    } else if (touch.id == 1 && scene.finger0Down) {
        scene.zoom(spread(touch, scene.finger0Location));
    }
}

// Just the first two fingers are tracked; a touch with a higher id changes nothing here.
void noteFinger(BattleScene& scene, const Touch& touch, bool isDown) {
    if (touch.id == 0) {
        scene.finger0Down = isDown;
        scene.finger0Location = touch.location;
    } else if (touch.id == 1) {
        scene.finger1Down = isDown;
        scene.finger1Location = touch.location;
    }
}

// The old selection goes first, so a circle dropped over nobody leaves nothing selected.
void selectAround(BattleScene& scene, Vec2 point) {
    scene.deselectAllUnits();
    std::vector<UnitType> answered;
    for (OttomanSwordsman* unit : scene.units) {
        if (unit->dead || unit->team != Team::Player || !unit->selectable) continue;
        if (scene.distanceOfVectorsAtSlope(point, unit->position()) >= scene.areaRadius) continue;
        unit->select();
        // One answer per unit type is enough. A type is noted once a unit of it has really
        // answered; until then the next of its kind is asked.
        if (std::ranges::count(answered, unit->unitType) == 0 && scene.answerSelection(*unit)) {
            answered.push_back(unit->unitType);
        }
    }
}

// Runs whenever the last finger lifts and does nothing if no circle is being dragged. The flag and
// the circle are cleared before the ability is cast or the soldiers are selected.
void dropCircle(BattleScene& scene, Vec2 point) {
    if (const std::optional<Ability> ability = aimedAbility(scene)) {
        scene.castActive[indexOf(*ability)] = false;
        scene.castAreas[indexOf(*ability)]->setVisible(false);
        scene.castAbility(*ability, point);
    } else if (scene.areaSelectionActive) {
        scene.areaSelectionActive = false;
        scene.areaSelectionCircle->setVisible(false);
        selectAround(scene, point);
    }
}

}  // namespace

bool BattleScene::touchBegan(const Touch& touch) {
    lastTouch = touch;
    // Each new finger restarts the measurement that separates a tap from a drag.
    dragDistance = 0;
    noteFinger(*this, touch, true);
    // A second finger means a pinch, so a tap still waiting must not send the army off.
    if (touch.id == 1) pendingTap = false;
    // The finger was noted above, so a second finger never picks up a circle itself, not even when
    // it lands on an icon.
    if (!finger1Down) pickUpCircle(*this, touch);
    return true;
}

void BattleScene::touchMoved(const Touch& touch) {
    const Vec2 delta = touch.delta();
    if (TheGame::isWindows && touch.location.x > kZoomEdge * TheGame::screenSize.width) {
        zoom(1 + delta.y / kEdgeDragToDouble);
    }
    // Whole units only, so that a trembling finger still taps.
    dragDistance += std::abs(std::trunc(delta.x)) + std::abs(std::trunc(delta.y));

    // While an ability is aimed or the area circle is out, the map neither pans nor pinches.
    if (const std::optional<Ability> ability = aimedAbility(*this)) {
        if (touch.id == 0) showAt(*castAreas[indexOf(*ability)], mapNode->toLocal(touch.location));
    } else if (areaSelectionActive) {
        moveAreaCircle(*this, touch);
    } else {
        moveView(*this, touch);
    }
    noteFinger(*this, touch, true);
}

void BattleScene::touchEnded(const Touch& touch) {
    noteFinger(*this, touch, false);
    // Lifting one of two fingers ends nothing; tap and circle are settled when both are up. On a
    // screen 1200 wide, a path below 30 is a tap.
    if (!finger0Down && !finger1Down) {
        if (dragDistance < kLongestTap * TheGame::screenSize.width) singleTap(touch);
        dragDistance = 0;
        dropCircle(*this, mapNode->toLocal(touch.location));
    }
    selectionChanged();
}

}  // namespace sancak
