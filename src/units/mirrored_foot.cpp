/*
 * Defines two captains, Reis and TestAdam, who share their combat numbers and are drawn from
 * numbered pictures that are mirrored for the other side. The clip functions pick the pictures for
 * a motion and direction. The frame getters then fit anchor and shadow to those pictures before
 * they hand over to the base class, which reads the anchors afterwards. Both hide the shadow at
 * death.
 */
#include "units/art_lists.h"
#include "units/effects.h"
#include "units/foot.h"

namespace sancak {
namespace {

constexpr Size kReisWalkFrame{209, 209};
constexpr Size kReisFrame{251, 251};
constexpr Size kAdamFrame{250, 250};
constexpr Vec2 kReisFeet{0.5f, 0.25099602f};
constexpr float kRunsAbove = 1.1f;  // times the walking speed
constexpr CombatStats kCaptainCombat{.maxHealth = 150.001f, .damage = 15.001f, .siegeArmor = 0.75f};

// One view of the Reis, which serves a direction and its mirror image.
struct ReisView {
    int firstStep;
    int firstCut, lastCut;
    int rest, stir, glance;
};

// Picks the picture numbers by steepness alone; which side he faces is left to mirroring.
// Directions without a case of their own get the default view, which walks like DownRight and
// fights like SteepDownRight.
ReisView reisView(Direction direction) {
    switch (direction) {
    case Direction::UpRight:
    case Direction::UpLeft: return {206, 563, 653, 643, 653, 563};
    case Direction::SteepUpRight:
    case Direction::SteepUpLeft: return {123, 662, 752, 752, 662, 672};
    case Direction::DownRight:
    case Direction::DownLeft: return {288, 464, 554, 554, 464, 474};
    case Direction::SteepDownRight:
    case Direction::SteepDownLeft: return {1001, 382, 492, 472, 482, 492};
    default: return {288, 382, 492, 472, 482, 492};
    }
}

Clip reisClip(Motion motion, Direction direction) {
    constexpr std::string_view kStem = "serdengecti/varnelserd ";
    const ReisView view = reisView(direction);
    switch (motion) {
    case Motion::Idle:
        return numbered(kStem, {held(view.rest, 20), view.stir, held(view.glance, 10), view.stir},
                        kReisFrame);
    case Motion::Attack:
        return numbered(kStem, {poses(view.firstCut, view.lastCut, 10)}, kReisFrame);
    // There is one fall for all directions, so the view is not used here.
    case Motion::Die: return numbered(kStem, {poses(1127, 1204, 7)}, kReisFrame);
    default:
        // Run lands here too and shows the walking pictures. From firstStep 288 they go up to 324
        // in steps of 3. They are smaller than the others, which is why the shadow is placed by
        // kReisWalkFrame during a walk.
        return numbered(kStem, {poses(view.firstStep, view.firstStep + 36, 3)}, kReisWalkFrame);
    }
}

Clip adamClip(Motion motion, Direction direction) {
    constexpr std::string_view kStem = "testadam/character_wind_sim_02";
    switch (motion) {
    case Motion::Move: return numbered(kStem, {poses(8, 44, 2)}, kAdamFrame);
    case Motion::Run: return numbered(kStem, {poses(50, 70)}, kAdamFrame);
    case Motion::Idle: return numbered(kStem, {held(16, 3)}, kAdamFrame);
    case Motion::Attack:
        return numbered("testadam/hit_cycle_mesh", {poses(75, 103, 2)}, kAdamFrame);
    case Motion::Die: break;
    }
    // Death, and any motion without a case above, borrows the pictures of the Reis. That is why
    // the row below gives kReisFeet as dieAnchor.
    return reisClip(motion, direction);
}

// His pictures face left and stand off centre, so the feet change sides when they are mirrored.
Vec2 adamFeet(Direction direction, float y) {
    using enum Direction;
    // Straight up and straight down count as facing left. In a picture 250 wide the feet stand at
    // 112.5 or 137.5, which are mirror images of each other.
    const bool facesRight = direction == Right || direction == UpRight || direction == DownRight ||
                            direction == SteepUpRight || direction == SteepDownRight;
    return {facesRight ? 0.45f : 0.55f, y};
}

void placeShadow(Node* shadow, Vec2 anchor, Size frame) {
    // The shadow hangs from the body, so its place is counted within the picture: kReisFeet in
    // kReisFrame gives (125.5, 63). It has to be set again whenever the anchor or the frame size
    // changes.
    if (shadow) shadow->setPosition(frame.at(anchor.x, anchor.y));
}

}  // namespace

const UnitClass Reis::kClass{
    .description = "Reis",
    .combat = kCaptainCombat,
    .body = {.height = 85},
    .timing = {.hitFrame = 6,
               .moveFrameDelay = 0.07f,
               .idleFrameDelay = 0.1f,
               .attackFrameDelay = 0.07f},
    .look = {.scale = 0.63f, .noMirror = false},
    .anchors = {.idleAnchor = kReisFeet, .attackAnchor = kReisFeet, .dieAnchor = kReisFeet},
    .facing = FacingRule::Oblique,
    .art = UnitArt(reisClip),
};

const UnitClass TestAdam::kClass{
    .description = "TestAdam",
    .combat = kCaptainCombat,
    .body = {.height = 85},
    .timing = {.moveFrameDelay = 0.05f, .idleFrameDelay = 0.1f},
    .look = {.scale = 0.73f, .noMirror = false},
    .anchors = {.idleAnchor = {0.55f, 0.3f},
                .attackAnchor = kReisFeet,
                .moveAnchor = {0.55f, 0.2f},
                .dieAnchor = kReisFeet},
    .facing = FacingRule::Oblique,
    .art = UnitArt(adamClip),
};

Reis::Reis(Vec2 position) : OttomanSwordsman(position, kClass) {
    effectNode = addShadow(*sprite, 1);
}

const Frames& Reis::getMoveFrames() {
    placeShadow(effectNode, moveAnchor, kReisWalkFrame);
    return OttomanSwordsman::getMoveFrames();
}

const Frames& Reis::getIdleFrames() {
    placeShadow(effectNode, idleAnchor, kReisFrame);
    return OttomanSwordsman::getIdleFrames();
}

const Frames& Reis::getAttackFrames() {
    placeShadow(effectNode, attackAnchor, kReisFrame);
    return OttomanSwordsman::getAttackFrames();
}

const Frames& Reis::getDieFrames() {
    if (effectNode) effectNode->setVisible(false);
    return OttomanSwordsman::getDieFrames();
}

TestAdam::TestAdam(Vec2 position) : OttomanSwordsman(position, kClass) {
    effectNode = addShadow(*sprite, 1);
}

const Frames& TestAdam::getMoveFrames() {
    const bool runs = tempSpeedFactor > kRunsAbove;
    // His pictures face left, so mirrorTowards must turn its answer round: a point to the left
    // leaves the picture as drawn, and one to the right flips it.
    flipped = true;
    // startWalkAnimation reads the delay and the anchor after this call, so both take effect in
    // the walk that is just starting. It also divides by tempSpeedFactor: at factor 2 a running
    // picture lasts 0.1 / 2 = 0.05 seconds at pace 1.
    moveFrameDelay = runs ? 0.1f : 0.05f;
    // idleAnchor is set along with moveAnchor because getIdleFrames does not work it out; he
    // stands on the side where his last walk left his feet.
    moveAnchor = idleAnchor = adamFeet(direction, 0.3f);
    placeShadow(effectNode, moveAnchor, kAdamFrame);
    return showing(runs ? Motion::Run : Motion::Move, &Anchors::moveAnchor);
}

const Frames& TestAdam::getIdleFrames() {
    flipped = true;
    placeShadow(effectNode, idleAnchor, kAdamFrame);
    return OttomanSwordsman::getIdleFrames();
}

const Frames& TestAdam::getAttackFrames() {
    flipped = true;
    // Set before the base call, which may hang the bar by it, and before swing puts the sprite on
    // it.
    attackAnchor = adamFeet(direction, 0.072f);
    placeShadow(effectNode, attackAnchor, kAdamFrame);
    return OttomanSwordsman::getAttackFrames();
}

const Frames& TestAdam::getDieFrames() {
    if (effectNode) effectNode->setVisible(false);
    return OttomanSwordsman::getDieFrames();
}

}  // namespace sancak
