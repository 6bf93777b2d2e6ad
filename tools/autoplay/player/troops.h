// Lists of units, and the questions that a player asks of them at a glance.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/battle_scene.h"

namespace sancak::autoplay {

using Unit = OttomanSwordsman;
using Troops = std::vector<Unit*>;

inline float gap(Vec2 a, Vec2 b) {
    return BattleScene::distanceOfVectorsAtSlope(a, b);
}

inline float gap(const Unit& a, const Unit& b) {
    return gap(a.position(), b.position());
}

inline bool isFriend(const Unit& unit) {
    return unit.team == Team::Player || unit.team == Team::Ally;
}

inline bool shoots(const Unit& unit) {
    return unit.damageType == DamageType::Arrow || unit.damageType == DamageType::Siege;
}

template <typename Test>
Troops those(const Troops& troops, Test test) {
    Troops found;
    for (Unit* unit : troops) {
        if (std::invoke(test, *unit)) found.push_back(unit);
    }
    return found;
}

// Null when there is nobody.
inline Unit* nearest(const Troops& troops, Vec2 point) {
    if (troops.empty()) return nullptr;
    return std::ranges::min(troops, {}, [&](Unit* unit) { return gap(unit->position(), point); });
}

inline bool anyWithin(const Troops& troops, Vec2 point, float radius) {
    return std::ranges::any_of(troops,
                               [&](Unit* unit) { return gap(unit->position(), point) < radius; });
}

// The one who stands nearest the middle of them. There must be somebody.
inline Unit& middleOf(const Troops& troops) {
    Vec2 sum;
    for (const Unit* unit : troops) sum += unit->position();
    return *nearest(troops, sum / static_cast<float>(troops.size()));
}

}  // namespace sancak::autoplay
