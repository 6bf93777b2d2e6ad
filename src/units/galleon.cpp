/*
 * Defines the galleon, a ship whose picture comes round one heading at a time while its direction
 * jumps at once to the wanted one. The move and attack getters show shownHeading and then step it
 * towards direction, so each request for frames turns the ship a little; the idle and death
 * getters show it without turning. The attack getter also notes in cannonArmed whether the two
 * agreed, and performHit reads that when the blow falls.
 */
#include "units/galleon.h"

#include <algorithm>

#include "units/art_lists.h"
#include "units/vehicle_class.h"

namespace sancak {
namespace {

constexpr Size kShipFrame{500, 500};
constexpr Vec2 kGunDeck{0, 50};

int placeInRing(Direction heading) {
    const auto place = std::ranges::find(kHeadingRing, heading) - kHeadingRing.begin();
    return static_cast<int>(place) % kHeadingCount;
}

// The pictures are numbered counter-clockwise from south, a quarter turn before the ring starts.
Clip galleonClip(Motion, Direction heading) {
    const int pose = (placeInRing(heading) + kHeadingCount / 4) % kHeadingCount + 1;
    return numbered("galleon/", {held(pose, 2)}, kShipFrame);
}

// One heading further, the shorter way round. A half turn goes clockwise.
Direction turnedTowards(Direction heading, Direction wanted) {
    const int place = placeInRing(heading);
    // Adding kHeadingCount keeps the difference from going negative. From place 1 to place 0 it
    // gives kHeadingCount - 1, which is not below half, so the turn of kHeadingCount - 1 wraps
    // round to place 0, one step back.
    const int toGo = (placeInRing(wanted) - place + kHeadingCount) % kHeadingCount;
    if (toGo == 0) return heading;
    const int turn = toGo < kHeadingCount / 2 ? 1 : kHeadingCount - 1;
    return kHeadingRing[(place + turn) % kHeadingCount];
}

}  // namespace

const UnitClass Galleon::kClass{
    .description = "Galleon",
    .role = {.unitType = UnitType::Ship, .attacker = false},
    .combat = {.maxHealth = 500,
               .damage = 60,
               .damageType = DamageType::Siege,
               .speed = 45,
               .range = 1500,
               .minRange = 200,
               .chaseRange = 1550,
               .autoRange = 1575,
               .arrowArmor = 0.9f},
    .body = {.radius = 140, .weight = 800, .height = 140, .touchDepth = 22},
    .timing = {.hitFrame = 1,
               .moveFrameDelay = 0.18f,
               .idleFrameDelay = 1,
               .dieFrameDelay = 1,
               .attackFrameDelay = 0.5f},
    .look = {.scale = 1.3f, .tint = kDusty, .barScale = 0.55f},
    .anchors = feetAt(0.5f, 0.25f),
    .bar = kBarStays,
    .firstBarFrame = kShipFrame,
    .blaze = {.fire = {250, 125}, .fireScale = 0.4f, .smoke = {250, 125}},
    .facing = FacingRule::Ship,
    .art = UnitArt(galleonClip),
};

// Virtual calls made while the base constructors run do not reach the overrides here, so the idle
// frames Outpost asks for cannot read shownHeading before it is set.
Galleon::Galleon(Vec2 position) : Outpost(position, kClass), shownHeading(direction) {}

const Frames& Galleon::getMoveFrames() {
    return comeAbout();
}

const Frames& Galleon::getIdleFrames() {
    return kClass.art.frames(Motion::Idle, shownHeading);
}

const Frames& Galleon::getAttackFrames() {
    // This must come before comeAbout. A ship one heading off swings unarmed, although
    // shownHeading equals direction by the time the blow falls; the next swing at the same bearing
    // is armed.
    cannonArmed = shownHeading == direction;
    return comeAbout();
}

const Frames& Galleon::getDieFrames() {
    return kClass.art.frames(Motion::Die, shownHeading);
}

// Shows the present heading, and takes the next one for the time after.
const Frames& Galleon::comeAbout() {
    const Frames& frames = kClass.art.frames(Motion::Move, shownHeading);
    shownHeading = turnedTowards(shownHeading, direction);
    return frames;
}

void Galleon::performHit(float blow) {
    if (team == Team::Enemy) {
        shoot(blow, ArrowKind::Fire);
    } else if (Battlefield* battle = battleWithTarget(); battle && cannonArmed) {
        battle->registerCannonBall(position() + kGunDeck, targetUnit->pointAtHeight(kLowAim),
                                   targetUnit, blow);
    }
}

}  // namespace sancak
