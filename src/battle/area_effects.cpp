// What befalls everybody around a point. A unit is listed in each cell that it touches; damage
// strikes it once, but a blast or a healer reaches it once for every listing.
#include <algorithm>

#include "battle/battle_scene.h"
#include "core/the_game.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// A blast throws a unit of this weight just out of its circle.
constexpr float kManWeight = 85;
constexpr float kHopSeconds = 0.4f;
constexpr float kSkidSeconds = 0.6f;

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

void knockBack(Unit& unit, Vec2 direction, float push) {
    const Vec2 position = unit.position();
    unit.sprite->run(jumpTo(kHopSeconds / TheGame::pace, position, push / 3), ActionTag::KnockBack);
    unit.sprite->run(moveTo(kSkidSeconds / TheGame::pace, position + direction * push, easeOut(3)),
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
        knockBack(unit, (unit.position() - point) / gap, (radius - gap) * kManWeight / unit.weight);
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
