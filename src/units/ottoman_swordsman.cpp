/*
 * Builds a unit's body and health bar from its class's row and looks after them until the body is
 * removed. The constructor makes the sprite, which the unit owns until placeOn gives it to the
 * map; the raw node pointers stay valid until removeSprite clears them. The frame getters go
 * through showing, which fetches the pictures and hangs the bar to suit them. Selection, changes
 * of strength and preloading also live here.
 */
#include "units/ottoman_swordsman.h"

#include <utility>

#include "engine/random.h"

namespace sancak {
namespace {

constexpr double kBarHeights = 1.2;  // how high the bar hangs, in heights of the body
constexpr float kGuardMarkLift = 25;

// A shadow or a cart's load.
void preloadAttachments(const Node& node) {
    for (const auto& child : node.children()) {
        if (const auto* part = dynamic_cast<const Sprite*>(child.get())) {
            preloadImage(part->image());
        }
        preloadAttachments(*child);
    }
}

}  // namespace

OttomanSwordsman::OttomanSwordsman(Vec2 position, const UnitClass& unitClass)
    : Role(unitClass.role),
      CombatStats(unitClass.combat),
      BodyStats(unitClass.body),
      FrameTiming(unitClass.timing),
      Anchors(unitClass.anchors),
      team(unitClass.team),
      description(unitClass.description),
      health(maxHealth),
      direction(Direction{randomInt() % kCompassPoints + 1}),
      targetLocation(position),
      noMirror(unitClass.look.noMirror),
      class_(unitClass) {
    // Within a constructor an override further down cannot run, and the qualified name makes that
    // plain. Scale must be set before buildHealthBar, which divides by it.
    OttomanSwordsman::initializeSprite();
    sprite->setPosition(position);
    sprite->setScale(class_.look.scale);
    sprite->setColour(class_.look.tint);
    buildHealthBar();
    if (class_.firstBarFrame) hangBar(idleAnchor, *class_.firstBarFrame);
}

OttomanSwordsman::~OttomanSwordsman() = default;

void OttomanSwordsman::initializeSprite() {
    unplacedBody_ = std::make_unique<Sprite>(imageFile);
    sprite = unplacedBody_.get();
    sprite->setAnchor(spriteAnchor);
}

void OttomanSwordsman::buildHealthBar() {
    healthBarBg = sprite->add(std::make_unique<Sprite>("healthbarbg.png"), 1);
    healthBarBg->setPosition(sprite->size().at(0.5f, 1));
    // The bar hangs from the body and is scaled with it. Dividing cancels that: barScale 0.55 on a
    // body of scale 1.3 gives about 0.42, which shows as 0.55 on the map.
    healthBarBg->setScale(class_.look.barScale / sprite->scale());
    const Size background = healthBarBg->size();

    healthBar = healthBarBg->make<Sprite>("healthbar.png");
    // Anchored at its left end, so a change of width leaves that end in place.
    healthBar->setAnchor({0, 0.5f});
    healthBar->setPosition({background.width / 12, background.height / 2});
    setHealthBarShown(false);

    guardMark = healthBarBg->make<Sprite>("guardMark.png");
    guardMark->setPosition(background.centre() + Vec2{0, kGuardMarkLift});
    guardMark->setVisible(false);
}

void OttomanSwordsman::placeOn(Node& map) {
    // Moving the pointer does not move the sprite, so `sprite` and the bar's nodes stay valid. A
    // second call finds nothing to hand over and does nothing.
    if (unplacedBody_) map.add(std::move(unplacedBody_));
}

void OttomanSwordsman::removeSprite() {
    if (!sprite) return;
    // The rally flag stands on the map, not on the body, and would be left flying.
    deselect();
    // Saved while the sprite is still there, because position() answers from this field
    // afterwards.
    lastPosition_ = sprite->position();
    // A placed body belongs to the map and is dropped by it; one that was never placed is
    // destroyed by the reset below. Either way its child nodes go too, so their pointers are
    // cleared together.
    if (!unplacedBody_) sprite->removeFromParent();
    unplacedBody_.reset();
    sprite = healthBarBg = healthBar = guardMark = rankBadge = nullptr;
    effectNode = nullptr;
}

void OttomanSwordsman::select() {
    selected = true;
    setHealthBarShown(true);
    if (rallyFlag) rallyFlag->setVisible(true);
}

// The battle deselects every unit whenever the player lets go of his choice, so only the bar that
// the choice showed goes; the bar of a wound stays up, or fades, as it would have.
void OttomanSwordsman::deselect() {
    if (std::exchange(selected, false)) setHealthBarShown(!barFades() && health < maxHealth);
    if (rallyFlag) rallyFlag->setVisible(false);
}

void OttomanSwordsman::setHealthBarShown(bool shown) {
    if (!sprite) return;
    healthBarBg->setOpacity(shown ? 255 : 0);
    healthBar->setOpacity(shown ? 255 : 0);
}

void OttomanSwordsman::scaleHealth(float factor) {
    maxHealth *= factor;
    // This heals as well: a unit at 40 of 100 scaled by 1.5 stands at 150 of 150.
    health = maxHealth;
}

void OttomanSwordsman::strengthen(float factor) {
    scaleHealth(factor);
    damage *= factor;
}

void OttomanSwordsman::scaleBody(float factor) {
    sprite->setScale(sprite->scale() * factor);
}

const Frames& OttomanSwordsman::getMoveFrames() {
    return showing(Motion::Move, class_.bar.move);
}

const Frames& OttomanSwordsman::getIdleFrames() {
    return showing(Motion::Idle, class_.bar.idle);
}

const Frames& OttomanSwordsman::getAttackFrames() {
    return showing(Motion::Attack, class_.bar.attack);
}

const Frames& OttomanSwordsman::getDieFrames() {
    return showing(Motion::Die, class_.bar.die);
}

const Frames& OttomanSwordsman::showing(Motion motion, Vec2 Anchors::*barAnchor) {
    const Frames& frames = class_.art.frames(motion, direction);
    // The anchor is read from the unit, not from its class, so a value that an override has just
    // set counts. A null barAnchor leaves the bar where it hangs.
    if (barAnchor) hangBar(this->*barAnchor, frames.front().size);
    return frames;
}

void OttomanSwordsman::hangBar(Vec2 anchor, Size frame) {
    if (!sprite || sprite->scaleY() == 0) return;
    const Vec2 feet = frame.at(anchor.x, anchor.y);
    // The lift is counted in the body's own scale. For height 85 at scale 0.63 it is 1.2 * 85 /
    // 0.63, about 162, which shows as 102 on the map. A scale of zero would divide by zero, hence
    // the test above.
    const double lift = kBarHeights * height * (1 / sprite->scaleY());
    healthBarBg->setPosition({feet.x, static_cast<float>(feet.y + lift)});
}

void OttomanSwordsman::preloadArt() const {
    // The unit passes itself as the role, so a role changed since it was built decides what is
    // loaded.
    preloadClass(class_, *this);
    if (sprite) preloadAttachments(*sprite);
}

void preloadClass(const UnitClass& unitClass, const Role& role) {
    const auto preload = [&](Motion motion) { unitClass.art.preload(motion, unitClass.facing); };
    preload(Motion::Idle);
    if (role.mobile) {
        preload(Motion::Move);
        preload(Motion::Run);
    }
    if (role.attacker) preload(Motion::Attack);
    if (role.attackable) preload(Motion::Die);
}

}  // namespace sancak
