// What befalls everybody around a point. A unit is listed in each cell that it touches; damage
// strikes it once, but a blast or a healer reaches it once for every listing.
#include <algorithm>
#include <cmath>

#include "battle/battle_scene.h"
#include "core/the_game.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// A blast throws a unit of this weight just out of its circle.
constexpr float kManWeight = 85;
constexpr float kHopSeconds = 0.4f;
constexpr float kSkidSeconds = 0.6f;
constexpr float kThrowStride = 10;  // how finely a throw is tested for blocked ground
constexpr float kLongestThrow = kMaxTilesY * kTileHeight + kMaxTilesX * kTileWidth;

bool reaches(Vec2 point, float radius, const Unit& unit) {
    return BattleScene::distanceOfVectorsAtSlope(unit.position(), point) <= radius + unit.radius;
}

// The units that can be hurt or healed near the point, in the order in which they are listed.
template <typename Visit>
void forEachExposed(const BattleScene& battle, Vec2 point, float radius, Sides sides, Visit visit) {
    battle.scanCells(point, radius, sides, [&](const auto& listed) {
        for (Unit* unit : listed) {
            if (!(sides & sideBit(unit->team))) continue;
            if (unit->attackable && unit->isStanding()) visit(*unit);
        }
    });
}

// As far along the way as the unit can go without entering blocked ground.
Vec2 farthestOpen(const BattleScene& battle, Vec2 from, Vec2 to) {
    const float way = distance(from, to);
    if (!std::isfinite(way)) return from;
    // Any longer throw leaves the map, which counts as blocked.
    const int strides = static_cast<int>(std::ceil(std::min(way, kLongestThrow) / kThrowStride));
    Vec2 reached = from;
    for (int stride = 1; stride <= strides; ++stride) {
        const Vec2 point = from + (to - from) * (static_cast<float>(stride) / strides);
        if (battle.isBlocked(tileOf(point))) break;
        reached = point;
    }
    return reached;
}

// Throws that land together add up, so each frame of the flight is watched too: where the unit
// would come down on blocked ground, it stops short on the last open ground it crossed.
Action keptOnOpenGround(const BattleScene& battle, Unit& unit, float seconds) {
    return eachFrame([&battle, &unit, open = unit.position(), seconds](float frame) mutable {
        if (battle.isBlocked(tileOf(unit.position()))) {
            unit.sprite->setPosition(open);
            unit.sprite->stopActions(ActionTag::KnockBack);
            return false;
        }
        open = unit.position();
        return (seconds -= frame) > 0;
    });
}

// No blast throws a man into water or woods, over a wall, or across the shallows onto the open
// sea. The hop lifts him over the ground, so it too stays over open ground.
void knockBack(const BattleScene& battle, Unit& unit, Vec2 direction, float push) {
    const Vec2 position = unit.position();
    if (battle.isBlocked(tileOf(position))) return;
    const Vec2 landing = farthestOpen(battle, position, position + direction * push);
    const float hop = farthestOpen(battle, position, position + Vec2{0, push / 3}).y - position.y;
    const float hopSeconds = kHopSeconds / TheGame::pace;
    const float skidSeconds = kSkidSeconds / TheGame::pace;
    unit.sprite->run(jumpTo(hopSeconds, position, hop), ActionTag::KnockBack);
    unit.sprite->run(moveTo(skidSeconds, landing, easeOut(3)), ActionTag::KnockBack);
    unit.sprite->run(keptOnOpenGround(battle, unit, std::max(hopSeconds, skidSeconds)),
                     ActionTag::KnockBack);
}

}  // namespace

void BattleScene::damageArea(Vec2 point, float radius, DamageType type, float amount, int maxCount,
                             bool sideFilter, Team side) {
    std::vector<const Unit*> struck;
    forEachExposed(*this, point, radius, sideFilter ? sideBit(side) : kAllSides, [&](Unit& unit) {
        if (std::ssize(struck) >= maxCount || !reaches(point, radius, unit)) return;
        if (std::ranges::find(struck, &unit) != struck.end()) return;
        struck.push_back(&unit);
        unit.receiveDamage(amount, type);
    });
}

void BattleScene::blastArea(Vec2 point, float radius) {
    forEachExposed(*this, point, radius, kAllSides, [&](Unit& unit) {
        const float gap = distanceOfVectorsAtSlope(unit.position(), point);
        if (!unit.mobile || gap <= 1 || gap > radius) return;
        knockBack(*this, unit, (unit.position() - point) / gap,
                  (radius - gap) * kManWeight / unit.weight);
    });
}

void BattleScene::healArea(Vec2 point, float radius, float fraction, bool enemiesToo,
                           bool immobileToo) {
    const auto sides = static_cast<Sides>(enemiesToo ? kAllSides : ~sideBit(Team::Enemy));
    forEachExposed(*this, point, radius, sides, [&](Unit& unit) {
        if ((unit.mobile || immobileToo) && reaches(point, radius, unit)) {
            unit.receiveHealing(fraction, false);
        }
    });
}

void BattleScene::alertArea(Vec2 point, float radius) {
    std::vector<Unit*> roused;
    scanCells(point, radius, sideBit(Team::Enemy) | sideBit(Team::Ally), [&](const auto& listed) {
        for (Unit* unit : listed) {
            if (unit->animState == AnimState::Idle && unit->team != Team::Player &&
                isMobileAttacker(*unit) && unit->isStanding() && reaches(point, radius, *unit)) {
                roused.push_back(unit);
            }
        }
    });
    std::ranges::sort(roused, {}, &Unit::id);
    roused.erase(std::unique(roused.begin(), roused.end()), roused.end());
    unitsAttackClosestEnemiesAtMap(roused);
}

}  // namespace sancak
