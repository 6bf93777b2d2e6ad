// Arrows, stones and cannon balls. Each is a sprite that jumps to its aim, and a call on landing.
// An arrow leads a walking target; stones and balls fall where the target stood.
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/audio.h"
#include "engine/emitter.h"
#include "units/effects.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

struct Missile {
    const char* image;
    float scale;
    float speed;
    float riseInASecond;  // the height of its arc for each second of flight
    float sparksInASecond;
};

// Over a distance of 700 an arrow flies 700 / 1400 = 0.5 seconds and rises 0.5 * 160 = 80. At a
// pace of 2 the sprite takes 0.25 seconds for an arc of the same height.
constexpr Missile kArrow{"arrow.png", 1, 1400, 160, 200};
constexpr Missile kStone{"stone.png", 0.3f, 500, 120, 100};
constexpr Missile kBall{"cannonball.png", 0.3f, 1000, 120, 100};

constexpr float kEnemyFireFactor = 1.1f;
constexpr float kStrayArrowRadius = 50;
constexpr float kImpactRadius = 10;
constexpr float kShrapnelRadius = 45;
constexpr int kMostCrushed = 200;
constexpr std::array kShockRings{25.0f, 35.0f, 55.0f};

constexpr float kTrailScale = 0.6f;
constexpr float kSparkSeconds = 0.2f;
constexpr float kAfterglowSeconds = 0.3f;

// One shot, from its start to its aim. The flight time is fixed on construction, in seconds at
// pace 1, and the missile and its fire run the same arc, so they stay together. The object itself
// is needed only while the shot is set up, as the actions carry what they use.
class Flight {
public:
    Flight(Node& map, const Missile& missile, Vec2 from, Vec2 to)
        : map_(map),
          missile_(missile),
          from_(from),
          to_(to),
          seconds_(BattleScene::distanceOfVectorsAtSlope(to, from) / missile.speed) {}

    float seconds() const { return seconds_; }
    // Call this before `launch` and `trailFire`, which read the aim when they build the arc. The
    // flight time stays as it was, because the lead was worked out for exactly that time.
    void aimAhead(Vec2 lead) { to_ += lead; }

    // The landing call comes before the sprite removes itself. The map holds the sprite, so use
    // the returned reference to dress it at once and do not keep it beyond the flight.
    Sprite& launch(std::function<void()> land) const {
        Sprite& sprite = *map_.add(std::make_unique<Sprite>(missile_.image), kFrontZ);
        sprite.setScale(missile_.scale);
        sprite.setPosition(from_);
        sprite.run(sequence(arc(), call(std::move(land)), removeSelf()));
        return sprite;
    }

    void trailFire(ColourF fadingTo = fireParticles().endColour.mean) const {
        if (TheGame::isDetailsOff) return;
        ParticleStyle fire = fireParticles();
        // The trail's own action is the bare arc without a removal at its end, so this flag is
        // what clears the emitter away.
        fire.removeWhenFinished = true;
        fire.position = ParticlePosition::Free;
        // Time is divided by the pace and the rate multiplied by it, so a trail has the same
        // number of sparks at any pace. For an arrow flying 0.5 seconds that is 0.8 * 200 = 160 at
        // pace 1, and 0.4 * 400 = 160 at pace 2.
        fire.duration = (seconds_ + kAfterglowSeconds) / TheGame::pace;
        fire.life.mean = kSparkSeconds / TheGame::pace;
        fire.rate = missile_.sparksInASecond * TheGame::pace;
        fire.spread = {};  // or the trail would be a scatter of blobs
        fire.endColour.mean = fadingTo;
        Emitter& trail = *map_.add(std::make_unique<Emitter>(fire), kFrontZ);
        trail.setScale(kTrailScale);
        trail.setPosition(from_);
        trail.run(arc());
    }

private:
    Action arc() const {
        return jumpTo(seconds_ / TheGame::pace, to_, seconds_ * missile_.riseInASecond);
    }

    Node& map_;
    const Missile& missile_;
    Vec2 from_;
    Vec2 to_;
    float seconds_;
};

// How far the target will walk while the missile flies, as a share of its way to the next point.
// At speed 50 with 200 to go it needs 4 seconds, so a flight of 0.5 seconds leads it by an eighth
// of that way. A target that is not walking gets no lead.
Vec2 leadOf(const Unit& target, float seconds) {
    if (!target.mobile || target.animState != AnimState::Moving) return {};
    const Vec2 heading = target.usePathPlanning ? target.nextStep : target.targetLocation;
    const float way = BattleScene::distanceOfVectorsAtSlope(heading, target.position());
    const Vec2 lead = (heading - target.position()) * (seconds / (way / target.speed));
    // A target already at its heading has a way of 0, and the division then yields no finite
    // number.
    return lead.isFinite() ? lead : Vec2{};
}

// The arrow hits its target if that still stands within its own radius of the expected point.
// Otherwise it comes down there as a stray that may hurt another of the same team, with a limit of
// 1 where `crush` passes `kMostCrushed`.
void landArrow(BattleScene& battle, Unit& target, Vec2 expectedAt, float damage) {
    if (target.isStanding() &&
        BattleScene::distanceOfVectorsAtSlope(expectedAt, target.position()) < target.radius) {
        target.receiveDamage(damage, DamageType::Arrow);
    } else {
        battle.damageArea(expectedAt, kStrayArrowRadius, DamageType::Arrow, damage, 1, true,
                          target.team);
    }
}

void crush(BattleScene& battle, Vec2 point, float radius, float damage, Team side) {
    battle.damageArea(point, radius, DamageType::Siege, damage, kMostCrushed, true, side);
}

}  // namespace

// The landing call reads the target through a plain pointer, here and for stones and balls, so a
// unit must outlive the missiles aimed at it even when it dies in the meantime.
void BattleScene::registerArrow(Vec2 from, Vec2 to, Unit* target, float damage, ArrowKind kind) {
    if (leavingScene || target == nullptr || !target->isStanding()) return;
    // The shooter is not known here, so the target's side decides: a shot at a foe of the enemy
    // burns, and a damage of 100 becomes 110.
    if (enemyArrowsHaveFire && (foesOf(Team::Enemy) & sideBit(target->team))) {
        kind = ArrowKind::Fire;
        damage *= kEnemyFireFactor;
    }

    Flight flight(*mapNode, kArrow, from, to);
    const Vec2 lead = leadOf(*target, flight.seconds());
    flight.aimAhead(lead);
    // Whether it hits is judged from the target's position at this moment plus the lead; `to`
    // steers the sprite alone.
    Sprite& arrow = flight.launch([this, target, expectedAt = target->position() + lead, damage] {
        landArrow(*this, *target, expectedAt, damage);
    });
    // Hidden and not left out, because the landing at the end of its flight is what deals the
    // damage.
    arrow.setVisible(!TheGame::isDetailsOff);
    // `atan2` counts anticlockwise in radians, while the sprite is given clockwise degrees.
    arrow.setRotation(-std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree);
    if (kind == ArrowKind::Fire) flight.trailFire();

    // The screen is tested first, so a shot out of sight does not use up the claim on the sound.
    if (isAtScreen(from) && claimSound(BattleSound::ArrowRelease)) {
        playOneOf("sounds/arrowfire", 3);
    }
}

void BattleScene::registerStone(Vec2 from, Vec2 to, Unit* target, float damage) {
    if (target == nullptr || !target->isStanding()) return;
    const Flight flight(*mapNode, kStone, from, to);
    // The spot is copied now, but the team is read on landing: if the target has changed sides by
    // then, its new side is the one struck.
    Sprite& stone = flight.launch([this, target, ground = target->position(), damage] {
        crush(*this, ground, kImpactRadius, damage, target->team);
        if (claimSound(BattleSound::StoneImpact)) audio().playEffect("sounds/catapulthit.mp3");
    });
    if (TheGame::currentAge == kLastAge) {
        stone.setColour(kRed);
        flight.trailFire({1, 0, 0, 0});
    }
    if (isAtScreen(from) && claimSound(BattleSound::CatapultFire)) {
        audio().playEffect("sounds/catapultfire.mp3");
    }
}

void BattleScene::registerCannonBall(Vec2 from, Vec2 to, Unit* target, float damage) {
    if (target == nullptr || !target->isStanding()) return;
    const Flight flight(*mapNode, kBall, from, to);
    flight.launch([this, target, ground = target->position(), damage] {
        // The damage is split over two circles with one centre. Of a damage of 80, a unit within
        // 10 of the spot is dealt 40 by each, and one 30 away gets just the 40 of the wider
        // circle.
        crush(*this, ground, kImpactRadius, damage / 2, target->team);
        crush(*this, ground, kShrapnelRadius, damage / 2, target->team);
        for (const float radius : kShockRings) blastArea(ground, radius);
        if (claimSound(BattleSound::BallImpact)) audio().playEffect("sounds/catapulthit.mp3");
    });
    flight.trailFire({1, 1, 1, 0});
    if (isAtScreen(from) && claimSound(BattleSound::CannonFire)) {
        audio().playEffect("sounds/cannonfire.mp3");
    }
}

}  // namespace sancak
