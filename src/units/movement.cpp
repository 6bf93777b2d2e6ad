// A living unit's three occupations: walking, standing and swinging.

#include <algorithm>
#include <cmath>

#include "core/the_game.h"
#include "units/battlefield.h"
#include "units/effects.h"
#include "units/ottoman_swordsman.h"

namespace sancak {
namespace {

constexpr float kArrivalDistance = 1;
constexpr float kShortestFrame = 0.001f;

// The hits at which a veteran grows stronger: 30 times the powers of one and a half.
constexpr std::array kVeteranHits{45, 67, 101, 151, 227, 341, 512, 768, 1153, 1729};
constexpr float kVeteranGain = 0.25f;

constexpr int kSwordSounds = 6;

// A map's factors can make a delay zero, negative or endless. Then the class's own stands in.
float usableDelay(float delay, float classDelay) {
    // The class's own delay is returned unchecked, so a row must hold a usable one.
    return std::isfinite(delay) && delay > 0 ? delay : classDelay;
}

}  // namespace

void OttomanSwordsman::setTargetUnit(OttomanSwordsman* unit) {
    // Null and dead units are ignored and the old target stays. Clearing a target is the work of
    // dropTarget.
    if (unit && !unit->dead) targetUnit = unit;
}

void OttomanSwordsman::dropTarget() {
    targetUnit = nullptr;
    attackOrdered = false;
}

void OttomanSwordsman::forgetTargetUnit() {
    dropTarget();
    // The distance to its own position is zero, so the base setTargetLocation records the place
    // and returns before it starts a walk.
    setTargetLocation(position());
}

void OttomanSwordsman::setTargetLocation(Vec2 location, bool) {
    Battlefield* battle = Battlefield::theBattleScene;
    if (!battle || !isStanding() || !location.isFinite()) return;
    targetLocation = location;
    // Targets closer than one unit are recorded but start no walk. A walk already under way runs
    // on.
    if (distance(position(), location) < kArrivalDistance) return;

    if (usePathPlanning) nextStep = battle->giveNextStepByPathPlanning(position(), location);
    const Vec2 step = usePathPlanning ? nextStep : location;

    // The unit looks where it steps next, not where it will end up.
    const Direction formerDirection = direction;
    // The direction update reads only targetLocation, so the field holds the next step for the
    // length of that call and then gets the real destination back.
    targetLocation = step;
    updateDirectionAccordingToTargetLocation();
    targetLocation = location;

    walkTo(step);
    // A unit that keeps its direction also keeps its running animation. Starting it afresh at
    // every new step would hold the legs at the first picture.
    if (animState != AnimState::Moving || direction != formerDirection || restartWalk) {
        startWalkAnimation();
    }
    mirrorTowards(step);
}

void OttomanSwordsman::walkTo(Vec2 step) {
    sprite->stopActions(ActionTag::Walk);
    const float way = Battlefield::distanceOfVectorsAtSlope(position(), step);
    const float seconds = way / (speed * tempSpeedFactor) / TheGame::pace;
    // Way 90 at speed 45, factor 1 and pace 2 takes 1 second. A speed of zero makes the time
    // infinite or not a number; then the old walk has been stopped and no new one begins.
    if (std::isfinite(seconds) && seconds >= 0) sprite->run(moveTo(seconds, step), ActionTag::Walk);
}

void OttomanSwordsman::startWalkAnimation() {
    sprite->stopActions(ActionTag::Animation);
    // Asked for first, because an override may change moveFrameDelay and moveAnchor, as TestAdam
    // does; both are read below.
    const Frames& frames = getMoveFrames();
    loop(frames, usableDelay(moveFrameDelay, class_.timing.moveFrameDelay) / tempSpeedFactor);
    sprite->setAnchor(moveAnchor);
    animState = AnimState::Moving;
    restartWalk = false;
}

void OttomanSwordsman::goIdle() {
    if (!isStanding()) return;
    stopWalkAndAnimation();
    if (animState == AnimState::Idle) return;
    loop(getIdleFrames(), idleFrameDelay);
    sprite->setAnchor(idleAnchor);
    animState = AnimState::Idle;
}

void OttomanSwordsman::standAnew() {
    // goIdle returns early for a unit that counts as idle, so the state is cleared first.
    animState = AnimState::Stopped;
    goIdle();
}

void OttomanSwordsman::stopWalkAndAnimation() {
    // A swing runs under the Animation tag too, so stopping it also cancels a blow that has not
    // landed yet.
    sprite->stopActions(ActionTag::Animation);
    sprite->stopActions(ActionTag::Walk);
}

void OttomanSwordsman::loop(const Frames& frames, float delay) {
    // Shown at once, so that the body never stands on the new anchor in the old picture.
    sprite->setFrame(frames.front());
    // Idle delays arrive here unchecked, and this floor catches zero and negative ones. With
    // kShortestFrame as the first argument, std::max also returns it when the other is not a
    // number.
    const float seconds = std::max(kShortestFrame, delay / TheGame::pace);
    sprite->run(forever(animate(frames, seconds)), ActionTag::Animation);
}

void OttomanSwordsman::mirrorTowards(Vec2 point) {
    const bool mirrored = point.x < position().x && !noMirror;
    // A point straight above or below counts as not mirrored.
    sprite->setFlipped(mirrored != flipped);
}

void OttomanSwordsman::updateDirectionAccordingToTargetLocation() {
    direction = directionOfTravel(class_.facing, targetLocation - position());
}

void OttomanSwordsman::updateDirectionAccordingToTarget() {
    if (!targetUnit) return;
    direction = directionOfAttack(class_.facing, targetUnit->position() - position());
}

void OttomanSwordsman::startAttacking() {
    if (!Battlefield::theBattleScene || !isStanding()) return;
    updateDirectionAccordingToTarget();
    stopWalkAndAnimation();
    if (animState != AnimState::Attacking) swing();
    if (targetUnit) mirrorTowards(targetUnit->position());
}

// The blow is the length of the unboosted swing times damage, so damage is a rate per second: 10
// frames of 0.07 at damage 15 give 10.5. The frames are asked for first because an override may
// change attackAnchor, which is read at the end.
void OttomanSwordsman::swing() {
    const Frames& frames = getAttackFrames();
    const float frameDelay = usableDelay(attackFrameDelay, class_.timing.attackFrameDelay);
    const float seconds = frameDelay / tempAttackFactor / TheGame::pace;
    // The blow is fixed now. A boost shortens the swing and leaves the blow as it is.
    const float blow = static_cast<float>(frames.size()) * frameDelay * damage;

    const auto endSwing = [this] { animState = AnimState::Stopped; };
    const auto hit = [this, blow] { strike(blow); };
    sprite->setFrame(frames.front());
    // Two timelines run side by side: one plays the pictures and ends the swing, the other waits
    // for the blow. With hitFrame 6 and 0.07 seconds a frame it falls after 0.42 seconds. Both
    // callbacks hold `this`, so the unit must outlive these actions.
    sprite->run(together(sequence(animate(frames, seconds), call(endSwing)),
                         sequence(wait(static_cast<float>(hitFrame) * seconds), call(hit))),
                ActionTag::Animation);
    sprite->setAnchor(attackAnchor);
    animState = AnimState::Attacking;
}

void OttomanSwordsman::strike(float blow) {
    // A swing counts even if its target has fallen meanwhile. The blow was worked out earlier, so
    // a gain in damage made here first shows in the next swing.
    ++hitCount;
    levelUpIfVeteran();
    if (targetUnit && targetUnit->isStanding()) {
        performHit(blow);
        return;
    }
    dropTarget();
    goIdle();
}

void OttomanSwordsman::levelUpIfVeteran() {
    const Battlefield* battle = Battlefield::theBattleScene;
    if (!battle || !battle->playerSoldiersLevelUp || !mobile || team != Team::Player) return;
    if (std::ranges::count(kVeteranHits, hitCount) == 0) return;
    damage *= 1 + kVeteranGain;
    // Health must grow before maxHealth does, so that both gain the same amount: 80 of 100 becomes
    // 105 of 125.
    health += maxHealth * kVeteranGain;
    maxHealth *= 1 + kVeteranGain;
    showBurst(*this, burstParticles(0.7f, 1.7f, {255, 255, 255, 255}, {55, 55, 55, 0}));
}

Battlefield* OttomanSwordsman::battleWithTarget() const {
    return targetUnit && targetUnit->isStanding() ? Battlefield::theBattleScene : nullptr;
}

void OttomanSwordsman::performHit(float blow) {
    Battlefield* battle = battleWithTarget();
    if (!battle) return;
    targetUnit->receiveDamage(blow, damageType);
    // The sound is claimed last, so that blows off the screen do not use up the claim.
    if (damageType == DamageType::Melee && battle->isAtScreen(position()) &&
        battle->claimSound(BattleSound::SwordHit)) {
        playOneOf("sounds/sword", kSwordSounds);
    }
}

}  // namespace sancak
