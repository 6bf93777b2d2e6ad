/*
 * Builds the catalogue rows of the catapult and the cannon and turns their blows into projectiles.
 * A row's art gives the pictures for a motion and direction, while performHit() registers a stone
 * or ball with the battlefield, which receives the target and the strength of the blow. The
 * cannon's art is drawn for the right-hand side, so sideViewOf() folds eight directions into five
 * views and the frame getters set noMirror to match the current direction. Its muzzle table has
 * separate left-hand points, since those are picked by direction and not by view.
 */
#include "units/siege.h"

#include <array>
#include <string>

#include "core/the_game.h"
#include "units/art_lists.h"
#include "units/effects.h"
#include "units/vehicle_class.h"

namespace sancak {
namespace {

// With the row's height of 70, a share of 1.05 starts the stone at 73.5, just above the top.
constexpr float kSlingHeight = 1.05f;  // of the catapult's own

constexpr Size kCannonFrame{250, 222};
// Ten frames at the row's 0.3 seconds make a shot last 3 seconds before any change of pace. The
// row's hitFrame of 5 has to fall inside this count.
constexpr int kFramesOfACannonShot = 10;
constexpr float kCannonShadowScale = 1.8f;
constexpr int kCannonShadowOpacity = 188;
constexpr float kMuzzleFlashScale = 0.4f;

// The wreck has its own name because five views share three wreck pictures: up falls as "ru" and
// down as "rd".
struct CannonView {
    std::string_view name;
    std::string_view wreck;
};

// In the order of SideView.
constexpr std::array<CannonView, 5> kCannonViews{
    {{"up", "ru"}, {"ru", "ru"}, {"right", "right"}, {"rd", "rd"}, {"down", "rd"}}};

// UnitArt calls this when a table entry is still empty and keeps the resulting frames. Moving
// Right gives cnn_right1.png, cnn_right2.png and cnn_right.png; Left gives the same list, to be
// mirrored.
Clip cannonClip(Motion motion, Direction direction) {
    const SideView side = sideViewOf(direction);
    const CannonView& view = kCannonViews[static_cast<std::size_t>(side)];
    const auto picture = [](std::string_view name, const char* ending) {
        return Drawing{std::string("cannon/cnn_").append(name).append(ending), kCannonFrame};
    };
    const Drawing still = picture(view.name, ".png");
    // Death is tested before the end-on case below, which would otherwise show an undamaged cannon
    // for a wreck facing up or down.
    if (motion == Motion::Die) return {picture(view.wreck, "_dead.png")};
    if (motion == Motion::Attack) return Clip(kFramesOfACannonShot, still);
    // End-on views have no rolling pictures, so they move on a single still one.
    if (motion == Motion::Idle || isEndOn(side)) return {still};
    return {picture(view.name, "1.png"), picture(view.name, "2.png"), still};
}

// In the pixels of the cannon's picture.
Vec2 muzzleOf(Direction direction) {
    // Left-hand points mirror the right across the 250-pixel width: 250 - 218 = 32, 250 - 195 = 55
    // and 250 - 193 = 57. Height counts upwards, so Up has the largest y. Change both sides
    // together.
    switch (direction) {
    case Direction::Right: return {218, 142};
    case Direction::Left: return {32, 142};
    case Direction::Up: return {125, 202};
    case Direction::UpRight: return {195, 182};
    case Direction::DownLeft: return {57, 105};
    case Direction::UpLeft: return {55, 182};
    case Direction::DownRight: return {193, 105};
    default: return {125, 80};
    }
}

}  // namespace

SideView sideViewOf(Direction direction) {
    switch (direction) {
    case Direction::Up: return SideView::Up;
    case Direction::UpRight:
    case Direction::UpLeft: return SideView::UpRight;
    case Direction::Right:
    case Direction::Left: return SideView::Right;
    case Direction::DownRight:
    case Direction::DownLeft: return SideView::DownRight;
    default: return SideView::Down;
    }
}

UnitClass carriageClass(std::string_view description, Team team, Role role, CombatStats combat,
                        BodyStats body) {
    // All four animations hang the bar from the move anchor, so it keeps its place even if a row
    // built from this one changes another anchor.
    constexpr auto kAxle = &Anchors::moveAnchor;
    return {
        .description = description,
        .team = team,
        .role = role,
        .combat = combat,
        .body = body,
        .timing = {.moveFrameDelay = 0.12f,
                   .idleFrameDelay = 2,
                   .dieFrameDelay = 0.08f,
                   .attackFrameDelay = 0.12f},
        .look = {.scale = 1.2f, .tint = kDusty},
        .anchors = feetAt(0.5f, 0.55f),
        .bar = {kAxle, kAxle, kAxle, kAxle},
        .blaze = {.fire = {100, 100}, .fireScale = 0.2f, .smoke = {100, 100}, .smokeScale = 0.3f},
        .art = eightWayArt({.folder = "catapult/",
                            .move = {held(1, 2)},
                            .idle = {held(1, 2)},
                            .attack = {poses(41, 56, 3), held(59, 4), poses(71, 92, 3)},
                            .die = {poses(102, 114, 4)},
                            .fallsDiagonally = false}),
    };
}

const UnitClass Catapult::kClass =
    carriageClass("Catapult", Team::Enemy, {.unitType = UnitType::Siegy},
                  {.maxHealth = 120,
                   .damage = 20,
                   .damageType = DamageType::Siege,
                   .speed = 90,
                   .range = 740,
                   .minRange = 200,
                   .chaseRange = 790,
                   .arrowArmor = 0.9f},
                  {.radius = 60, .weight = 400, .height = 70, .touchDepth = 20});

// The range of 1000 exceeds the default autoRange of 750, so autoRange is raised as well. With
// kBarStays no animation places the bar, which is why firstBarFrame is given.
const UnitClass Cannon::kClass{
    .description = "Cannon",
    .team = Team::Enemy,
    .role = {.unitType = UnitType::Siegy},
    .combat = {.maxHealth = 360,
               .damage = 60,
               .damageType = DamageType::Siege,
               .speed = 90,
               .range = 1000,
               .minRange = 200,
               .chaseRange = 1050,
               .autoRange = 1050,
               .arrowArmor = 0.9f},
    .body = {.radius = 75, .weight = 1000, .height = 60, .touchDepth = 20},
    .timing = {.hitFrame = 5,
               .moveFrameDelay = 0.07f,
               .idleFrameDelay = 1,
               .dieFrameDelay = 1,
               .attackFrameDelay = 0.3f},
    .look = {.tint = kDusty, .noMirror = false},
    .anchors = feetAt(0.5f, 0.5f),
    .bar = kBarStays,
    .firstBarFrame = kCannonFrame,
    .blaze = {.fire = {125, 111}, .fireScale = 0.25f, .smoke = {125, 111}, .smokeScale = 0.55f},
    .art = UnitArt(cannonClip),
};

void Catapult::performHit(float blow) {
    // Without a battle and target no stone is thrown; targetUnit is used below on the strength of
    // this check.
    if (Battlefield* battle = battleWithTarget()) {
        battle->registerStone(pointAtHeight(kSlingHeight), targetUnit->pointAtHeight(kLowAim),
                              targetUnit, blow);
    }
}

Cannon::Cannon(Vec2 position) : Outpost(position, kClass) {
    shadow = addShadow(*sprite, kCannonShadowScale);
    shadow->setOpacity(kCannonShadowOpacity);
    shadow->setPosition(kCannonFrame.at(moveAnchor.x, moveAnchor.y));
    standAnew();
}

const Frames& Cannon::getMoveFrames() {
    // Refreshed on each call because the direction may have changed: Up sets it to true, Left to
    // false so that the right-hand picture can be flipped.
    noMirror = isEndOn(sideViewOf(direction));
    return Outpost::getMoveFrames();
}

const Frames& Cannon::getIdleFrames() {
    noMirror = isEndOn(sideViewOf(direction));
    return Outpost::getIdleFrames();
}

const Frames& Cannon::getAttackFrames() {
    noMirror = isEndOn(sideViewOf(direction));
    return Outpost::getAttackFrames();
}

void Cannon::performHit(float blow) {
    Battlefield* battle = battleWithTarget();
    if (!battle) return;
    const Vec2 muzzle = muzzleOf(direction);
    if (!TheGame::isDetailsOff) {
        showFlash(*sprite, muzzle, kMuzzleFlashScale * sprite->scale(), TheGame::pace);
    }
    // The flash takes a point in the picture, but the ball needs one on the map, hence the offset
    // from the picture's centre. Facing Right it is (218, 142) - (125, 111) = (93, 31).
    battle->registerCannonBall(position() + muzzle - kCannonFrame.centre(),
                               targetUnit->pointAtHeight(kLowAim), targetUnit, blow);
}

}  // namespace sancak
