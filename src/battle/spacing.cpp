/*
 * Keeps walking and fighting units from standing inside obstacles or each other. For one unit at a
 * time, a blocked tile underfoot is dealt with first, by setting the unit outside and letting it
 * plan its way again. On open ground it is compared with the others in its nearest cell and slides
 * away from one that is too close. Only the unit handed in is moved, so its neighbour gives way
 * when its own turn comes.
 */
#include "battle/spacing.h"

#include <array>
#include <cmath>
#include <optional>

#include "battle/battle_scene.h"
#include "core/the_game.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr float kObstacleClearance = 100;
// A mobile neighbour that is attacking claims more ground: with a radius of 30 it keeps 42 clear.
constexpr float kRoomToSwing = 1.4f;
constexpr float kShoveSpeed = 4;  // in walking speeds
// A foe with this many at him needs no more.
constexpr int kEnoughAttackers = 3;

constexpr std::array<GridIndex, 8> kNeighbours{
    {{0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 0}, {-1, 0}}};

// Moves the position straight away from `from` until the gap equals the clearance. With a gap of
// 40 and a clearance of 100 the offset grows by 60 / 40, so (40, 0) becomes (100, 0). The gap must
// not be 0; callers leave out gaps up to 1.
Vec2 pushedOut(Vec2 position, Vec2 from, float gap, float clearance) {
    return position + (position - from) / gap * (clearance - gap);
}

// The target stays the same but is set again last, when planning is on and the unit stands in its
// new place, so that the walk starts from there.
void walkRoundFrom(Unit& unit, Vec2 place) {
    unit.usePathPlanning = true;
    unit.sprite->setPosition(place);
    unit.setTargetLocation(unit.targetLocation);
}

// The mean centre of this tile and its blocked neighbours. If just the tile to the right is
// blocked too, the middle lies on their shared edge, and the unit is pushed away from the pair
// instead of deeper into it.
Vec2 middleOfObstacle(const BattleScene& battle, GridIndex tile) {
    Vec2 sum = centreOfTile(tile);
    float count = 1;
    for (const GridIndex step : kNeighbours) {
        if (!battle.isBlocked(tile + step)) continue;
        sum += centreOfTile(tile + step);
        ++count;
    }
    return sum / count;
}

void stepOffObstacle(const BattleScene& battle, Unit& unit, GridIndex tile) {
    const Vec2 middle = middleOfObstacle(battle, tile);
    const float gap = BattleScene::distanceOfVectorsAtSlope(unit.position(), middle);
    // At the very middle there is no direction to push in, and beyond the clearance no need to.
    if (gap <= 1 || gap >= kObstacleClearance) return;
    // The old walk must end first, or it would go on moving the sprite from the place set below.
    unit.sprite->stopActions(ActionTag::Walk);
    unit.animState = AnimState::Stopped;
    walkRoundFrom(unit, pushedOut(unit.position(), middle, gap, kObstacleClearance));
}

Action slideTo(const Unit& unit, Vec2 place, float gap) {
    return moveTo(gap / unit.speed / kShoveSpeed / TheGame::pace, place);
}

// True for a unit still on its way to a foe who has attackers enough, when the neighbour in its
// path is already fighting that foe hand to hand.
bool isCrowdedOutBy(const Unit& unit, const Unit& other) {
    const Unit* target = unit.targetUnit;
    return target != nullptr && target == other.targetUnit && target->mobile &&
           target->attackerCount >= kEnoughAttackers && other.animState == AnimState::Attacking &&
           fightsHandToHand(other) && unit.animState == AnimState::Moving;
}

void stepOutOfCrowd(BattleScene& battle, Unit& unit) {
    struct Push {
        Vec2 place;
        float gap;
    };
    // Each neighbour's push cancels the one before, so only the last becomes an action.
    std::optional<Push> push;
    bool isJostled = false;

    const Vec2 position = unit.position();
    for (const Unit* other : battle.cellNearest(position).units) {
        const bool isSwinging = other->mobile && other->animState == AnimState::Attacking;
        const float clearance = isSwinging ? other->radius * kRoomToSwing : other->radius;
        const float gap = BattleScene::distanceOfVectorsAtSlope(position, other->position());
        // The cell lists the unit itself as well, which must not push itself away.
        if (!(gap < clearance) || other == &unit) continue;

        isJostled = true;
        push.reset();
        // Two units on nearly the same point give no direction to push in, so this one is nudged
        // aside and the next call has a line to work with.
        if (gap <= 1) {
            unit.sprite->setPosition(position + Vec2{1, 1});
        } else if (const Vec2 place = pushedOut(position, other->position(), gap, clearance);
                   other->unitType == UnitType::Wall) {
            unit.sprite->run(slideTo(unit, place, gap));
            walkRoundFrom(unit, place);
        } else {
            push = Push{place, gap};
        }

        // The unit looks for another foe instead of queueing behind the fighters, but only where
        // this device chooses its targets.
        if (isCrowdedOutBy(unit, *other) && BattleScene::choosesItsTargetsHere(unit)) {
            battle.unitAttackClosestEnemyAtAutoRange(&unit, true, kEnoughAttackers);
        }
    }

    // An earlier slide ends even if no new one follows, since it was aimed by a neighbour's old
    // position. Without a jostle it is left to finish.
    if (isJostled) unit.sprite->stopActions(ActionTag::Push);
    if (push) unit.sprite->run(slideTo(unit, push->place, push->gap), ActionTag::Push);
}

}  // namespace

void keepDistance(BattleScene& battle, Unit& unit) {
    // Units that do neither stay where they are, however close the others come.
    if (unit.animState != AnimState::Attacking && unit.animState != AnimState::Moving) return;
    const GridIndex tile = tileOf(unit.position());
    if (battle.isBlocked(tile)) {
        stepOffObstacle(battle, unit, tile);
    } else {
        stepOutOfCrowd(battle, unit);
    }
}

}  // namespace sancak
