/*
 * Decides at each look whether an ability is worth casting, and where. needOf lists the units an
 * ability would serve, castIfNeeded sets how many of them one circle must take in, and castOn
 * looks for the fullest circle and casts there. Nothing is kept between calls: the answers come
 * from the battle and a Mission, which should be built from the same moment, since its lists point
 * at that battle's units.
 */
#include "autoplay/player/casting.h"

#include <array>

namespace sancak::autoplay {
namespace {

constexpr std::size_t kMostCirclesTried = 24;
constexpr float kMeleeDistance = 400;

// Casts on the circle that takes in most of `needy`, if that is at least `enough`.
bool castOn(BattleScene& battle, Ability ability, const Troops& needy, std::size_t enough) {
    const float radius = castRadius(ability);
    Vec2 best;
    std::size_t most = 0;
    // Circles are centred on the needy themselves, and the stride keeps the trials to 24 at most:
    // 23 units are all tried, while 100 give a stride of 100 / 24 + 1 = 5 and so 20 trials.
    for (std::size_t i = 0; i < needy.size(); i += needy.size() / kMostCirclesTried + 1) {
        const Vec2 centre = needy[i]->position();
        const auto inside = static_cast<std::size_t>(std::ranges::count_if(
            needy, [&](const Unit* unit) { return gap(unit->position(), centre) < radius; }));
        if (inside <= most) continue;
        best = centre;
        most = inside;
    }
    // `enough` must be at least 1, as castIfNeeded sees to: an empty list leaves `most` at 0 and
    // then casts nothing.
    if (most >= enough) battle.castAbility(ability, best);
    return most >= enough;
}

bool isPrecious(const Unit& unit) {
    return unit.looseIfDies || unit.looseIfAllDie;
}

// Whom the ability would do good, and whether even one of them is reason enough.
struct Need {
    Troops units;
    bool isUrgent = false;
};

// Once a precious unit is among them the others are dropped, so the circle is laid for the
// precious alone.
Need preciousFirst(const Troops& units) {
    const Troops precious = those(units, isPrecious);
    return precious.empty() ? Need{units} : Need{precious, true};
}

Need needOfCharge(const BattleScene& battle, const Mission& mission, const Troops& friends) {
    const Troops waitingAllies = those(friends, [&](const Unit& unit) {
        return battle.chargeAllies && unit.team == Team::Ally && unit.attacker &&
               unit.behaviour == Behaviour::Normal && !isPrecious(unit);
    });
    if (!waitingAllies.empty()) return {waitingAllies, true};
    return {those(mission.soldiers, [&](const Unit& unit) {
        return unit.animState == AnimState::Moving &&
               (unit.targetUnit != nullptr || !mission.threats.empty());
    })};
}

// The one who must be killed would be no use as a convert.
Need needOfConversion(const Mission& mission) {
    // castOn centres its circle on one of the listed foes, so leaving out those with a marked one
    // within the cast radius keeps him out of the circle.
    const Troops marked = those(mission.quarry, &Unit::winIfDies);
    return {those(mission.foes, [&](const Unit& foe) {
        return foe.mobile && anyWithin(mission.soldiers, foe.position(), kMeleeDistance) &&
               !anyWithin(marked, foe.position(), castRadius(Ability::Convert));
    })};
}

Need needOf(Ability ability, const BattleScene& battle, const Mission& mission) {
    const auto isMobileFriend = [](const Unit& unit) { return unit.mobile && isFriend(unit); };
    const Troops friends = those(battle.units, isMobileFriend);
    switch (ability) {
    case Ability::Charge: return needOfCharge(battle, mission, friends);
    case Ability::Heal:
        return preciousFirst(
            those(friends, [](const Unit& unit) { return unit.health < 0.65f * unit.maxHealth; }));
    case Ability::DefenceBoost: {
        Troops assailed;
        // A friend set upon by three foes is listed three times, and castOn counts him as three.
        for (const Unit* foe : those(mission.foes, [](const Unit& unit) {
                 return unit.animState == AnimState::Attacking && unit.targetUnit != nullptr;
             })) {
            if (isMobileFriend(*foe->targetUnit)) assailed.push_back(foe->targetUnit);
        }
        return preciousFirst(assailed);
    }
    case Ability::AttackBoost:
        return {those(friends, [](Unit& unit) { return unit.animState == AnimState::Attacking; })};
    case Ability::Resurrect:
        return preciousFirst(those(battle.deadUnits, [&](const Unit& unit) {
            return isMobileFriend(unit) && unit.sprite->opacity() > 30;
        }));
    case Ability::Convert: return needOfConversion(mission);
    }
    return {};
}

bool castIfNeeded(BattleScene& battle, const Mission& mission, Ability ability) {
    if (!battle.canCast(ability)) return false;
    // A small army asks for less: 5 soldiers make 5 / 4 + 1 = 2 enough, and from 12 soldiers on
    // the usual number holds.
    const std::size_t usual = ability == Ability::Resurrect || ability == Ability::Convert ? 2 : 4;
    const Need need = needOf(ability, battle, mission);
    return castOn(battle, ability, need.units,
                  need.isUrgent ? 1 : std::min(usual, mission.soldiers.size() / 4 + 1));
}

}  // namespace

void castAbilities(BattleScene& battle, const Mission& mission) {
    for (const Ability ability : kAllAbilities) castIfNeeded(battle, mission, ability);
}

bool castOneAbility(BattleScene& battle, const Mission& mission) {
    // any_of stops at the first cast, so this order is the order of preference.
    constexpr std::array kPlainest{Ability::Heal, Ability::AttackBoost, Ability::DefenceBoost,
                                   Ability::Charge};
    return std::ranges::any_of(
        kPlainest, [&](Ability ability) { return castIfNeeded(battle, mission, ability); });
}

}  // namespace sancak::autoplay
