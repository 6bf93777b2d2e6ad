/*
 * Carries out what a map has scripted, on two paths. For each unit handed in, the guide areas
 * listed in its nearest cell are checked, and those that really hold it may decide the battle,
 * show a message, turn neutrals or send the unit on to a point. Apart from that, the timed script
 * compares its entries with the battle clock. Windows are brought up at once, while notifications
 * wait in a queue that is shown one by one. Once the battle is decided, areas no longer act and
 * windows stay away.
 */
#include "battle/script.h"

#include <utility>

#include "battle/battle_scene.h"
#include "core/the_game.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// A unit this near an area's point has arrived.
constexpr float kAtThePoint = 100;

// The messages tell the story of the plain single-player battle and would be wrong in any other.
bool tellsTheStory() {
    return !TheGame::crazyMode && !TheGame::isMultiplayer;
}

void showWindow(BattleScene& battle, const std::string& text, bool hasImage,
                const std::string& image) {
    // A window that may not be shown is dropped, not kept for later. The decided battle matters
    // because an area can end it and carry a message too, and its outcome is handled first.
    if (!tellsTheStory() || battle.isDecided()) return;
    if (hasImage) {
        battle.bringOnPauserMessageWithImage(text, image);
    } else {
        battle.bringOnPauserMessage(text, false);
    }
}

void enemyEnters(BattleScene& battle, const GuideArea& area) {
    if (area.winIfEnemyEnters) battle.completeTheBattle();
    if (area.looseIfEnemyEnters) battle.looseBecause(TheGame::getString_LooseReason_TheyEscaped());
}

void playerEnters(BattleScene& battle, GuideArea& area) {
    if (area.winIfPlayerEnters) battle.completeTheBattle();
    if (area.looseIfPlayerEnters) battle.looseBecause(TheGame::getString_LooseReason_DontGoThere());
    // The flag is cleared before anything is shown, so the message counts as used even when
    // `showWindow` drops it. Otherwise each further visit would bring it up again.
    if (std::exchange(area.hasMessage, false)) {
        showWindow(battle, area.message, area.hasImage, area.image);
    }
    if (std::exchange(area.hasNotification, false)) {
        battle.appendNotification(area.notification, area.notImage);
    }
}

void allyEnters(BattleScene& battle, const GuideArea& area) {
    if (area.winIfAllyEnters) battle.completeTheBattle();
    if (area.looseIfAllyEnters) battle.looseBecause(TheGame::getString_LooseReason_DontGoThere());
}

// The flags are not cleared, so neutrals who wander in later are turned by the next visitor.
// Allies can win neutrals for themselves or the player, but just the player's own units can set
// them against him.
void stirNeutrals(BattleScene& battle, const GuideArea& area, Team visitor) {
    if (visitor != Team::Player && visitor != Team::Ally) return;
    if (area.alliesRescued) battle.turnNeutralsInsideGuideArea(area, Team::Ally);
    if (area.playersRescued) battle.turnNeutralsInsideGuideArea(area, Team::Player);
    if (area.enemiesRescued && visitor == Team::Player) {
        battle.turnNeutralsInsideGuideArea(area, Team::Enemy);
    }
}

// The ship is tested first, so ships of every team share one point. The player's other units and
// neutrals get the zero point, which `followAreaPoints` takes for none.
Vec2 pointFor(const GuideArea& area, const Unit& unit) {
    if (unit.unitType == UnitType::Ship) return {area.shipX, area.shipY};
    if (unit.team == Team::Enemy) return {area.enemyX, area.enemyY};
    if (unit.team == Team::Ally) return {area.allyX, area.allyY};
    return {};
}

}  // namespace

void BattleScene::runGuideAreas(const Unit& unit) {
    for (GuideArea* area : cellNearest(unit.position()).guideAreas) {
        // Asked anew for each area, since the one before may have ended the battle. The cell is
        // only a rough choice of areas; `holds` settles whether the unit is inside.
        if (isDecided() || !area->holds(unit.position())) continue;
        if (unit.team == Team::Enemy) enemyEnters(*this, *area);
        if (unit.team == Team::Player) playerEnters(*this, *area);
        if (unit.team == Team::Ally) allyEnters(*this, *area);
        if (area->winIfWomanEnters && isWoman(unit)) completeTheBattle();
        stirNeutrals(*this, *area, unit.team);
    }
}

// The first area with a usable point wins. A unit within 100 of that point is not sent there
// again, which lets a later area in the list move it on.
void BattleScene::followAreaPoints(Unit& unit) {
    for (const GuideArea* area : cellNearest(unit.position()).guideAreas) {
        const Vec2 point = pointFor(*area, unit);
        if (area->holds(unit.position()) && point.x > 0 && point.y > 0 &&
            distanceOfVectorsAtSlope(unit.position(), point) > kAtThePoint) {
            return unit.setTargetLocation(point);
        }
    }
}

// Walks the live list of units, so `changeSide` must not add to or remove from it.
void BattleScene::turnNeutralsInsideGuideArea(const GuideArea& area, Team side) {
    for (Unit* unit : units) {
        if (unit->team == Team::Neutral && !unit->dead && area.holds(unit->position())) {
            changeSide(*unit, side);
        }
    }
}

// Entries stay in their lists and fire on an exact match, so this must run once for each second: a
// skipped second loses its messages, and a repeated one shows them twice.
void BattleScene::runTimedScript() {
    for (const WindowMessage& message : windowMessages) {
        if (message.time != tickCount) continue;
        showWindow(*this, message.text, message.hasImage, message.image);
    }
    for (const TimedNotification& notification : timedNotifications) {
        if (notification.time != tickCount) continue;
        appendNotification(notification.text, notification.image);
    }
}

void BattleScene::showNextNotification() {
    if (notificationQueue.empty() || notificationShowing) return;
    // Moved out before the pop, as a reference to the front would dangle after it. The entry is
    // removed even in battles without a story, so the queue drains there instead of growing.
    const InGameNotification next = std::move(notificationQueue.front());
    notificationQueue.pop_front();
    if (!tellsTheStory()) return;
    if (next.hasImage) {
        showNotificationWithImage(next.text, next.image);
    } else {
        showNotification(next.text);
    }
}

}  // namespace sancak
