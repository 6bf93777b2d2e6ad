/*
 * Plays a battle by giving orders to squads at intervals. command() reads the battle into a fresh
 * Mission, casts, builds the Terrain, then sends soldiers against the threats, the rest towards
 * the goals, and last the followers and powder carts. Squads are cut anew at each look, and the
 * unit that middleOf picks decides for its whole squad. Only the two timers and the trail carry
 * over from one look to the next; mission_ and terrain_ must be filled before the helpers that
 * read them run.
 */
#include "autoplay/player/commander.h"

#include <map>
#include <tuple>

#include "autoplay/player/casting.h"
#include "engine/random.h"

namespace sancak::autoplay {
namespace {

constexpr float kSquadSpan = 400;
constexpr float kLegLength = 800;
constexpr float kChargeDistance = 700;
constexpr float kArrived = 120;
constexpr float kAtThePost = 400;
// Nobody marches further than this ahead of the middle of his force.
constexpr int kLongestLead = 500;
constexpr float kRearDistance = 500;

// The gap between two centres at which the unit can strike: radii of 20 and 30 and a range of 100
// make 150.
float reachOf(const Unit& unit, const Unit& target) {
    return unit.radius + unit.range + target.radius;
}

bool isFighting(const Unit& unit) {
    const Unit* target = unit.targetUnit;
    return target != nullptr && !target->dead && gap(unit, *target) < reachOf(unit, *target) + 60;
}

// A tower cart is set up when the enemy is near, or at a post that is to be held.
bool shouldUnpack(const Unit& unit, const Mission& mission) {
    if (unit.unitType != UnitType::Cart || unit.looseIfDies || unit.looseIfAllDie) return false;
    const auto isInRange = [&](Vec2 post) { return gap(post, unit.position()) < unit.range; };
    return anyWithin(mission.foes, unit.position(), unit.range + kSquadSpan) ||
           (mission.isHolding && std::ranges::any_of(mission.goals, isInRange));
}

// Those of a kind who stand together.
std::vector<Troops> squadsOf(const Troops& force) {
    // Squads follow a fixed grid of blocks 400 wide, so units at x 390 and 410 are in different
    // squads. The ordered key gives the squads the same order for the same positions, and no squad
    // is empty.
    std::map<std::tuple<int, int, UnitType>, Troops> squads;
    for (Unit* unit : force) {
        const Vec2 block = unit->position() / kSquadSpan;
        squads[{wholePart(block.x), wholePart(block.y), unit->unitType}].push_back(unit);
    }
    std::vector<Troops> list;
    list.reserve(squads.size());
    for (auto& entry : squads) list.push_back(std::move(entry.second));
    return list;
}

// Takes the soldiers nearest the threats out of the army, enough to outnumber them well.
Troops detachAgainst(const Troops& threats, Troops& army) {
    // `threats` must not be empty, as each soldier is measured to the nearest of them. Three
    // threats draw the 2 * 3 + 4 = 10 nearest soldiers; a smaller army goes whole and leaves
    // `army` empty.
    std::vector<std::pair<float, Unit*>> byGap;
    for (Unit* soldier : army) {
        byGap.emplace_back(gap(*soldier, *nearest(threats, soldier->position())), soldier);
    }
    std::ranges::stable_sort(byGap, {}, [](const auto& entry) { return entry.first; });

    Troops detachment;
    army.clear();
    for (const auto& entry : byGap) {
        (detachment.size() < 2 * threats.size() + 4 ? detachment : army).push_back(entry.second);
    }
    return detachment;
}

}  // namespace

// A force on its way. The route is only worked out when some squad has nobody to fight.
class Commander::March {
public:
    // Keeps references only, so the terrain, goals and force must outlive it.
    March(const Terrain& terrain, const std::vector<Vec2>& goals, const Troops& force,
          bool isInAHurry)
        : terrain_(terrain), goals_(goals), force_(force), isInAHurry_(isInAHurry) {}

    // Asked only on behalf of a squad of the force, so `lengths` has at least one entry. Its
    // middle one is the median distance to go, which a few stragglers hardly shift.
    const Route& route() {
        if (!route_) {
            route_.emplace(terrain_, goals_, force_);
            std::vector<int> lengths;
            for (const Unit* unit : force_) lengths.push_back(route_->lengthFrom(unit->position()));
            std::ranges::sort(lengths);
            middle_ = lengths[lengths.size() / 2];
        }
        return *route_;
    }

    // Stragglers who are far behind, or cut off, are not waited for.
    bool shouldWait(const Unit& leader) {
        // route() comes first because it also sets middle_. If the median soldier has 3000 to go,
        // a leader with 2300 left is 700 ahead and waits; one with 2600 left walks on.
        const int length = route().lengthFrom(leader.position());
        const int lead = middle_ - length;
        return !isInAHurry_ && lead > kLongestLead && lead < 10 * kLongestLead;
    }

    bool isNearAGoal(const Unit& leader) const {
        return std::ranges::any_of(
            goals_, [&](Vec2 goal) { return gap(goal, leader.position()) < kAtThePost; });
    }

    bool isInAHurry() const { return isInAHurry_; }

private:
    const Terrain& terrain_;
    const std::vector<Vec2>& goals_;
    const Troops& force_;
    bool isInAHurry_;
    std::optional<Route> route_;
    int middle_ = 0;
};

void Commander::command() {
    if (battle_.tickCount < nextOrderSecond_) return;
    nextOrderSecond_ = battle_.tickCount + habits_.secondsBetweenOrders + randomInt() % 3 - 1;
    // Casting needs the mission but no soldiers, so it comes before the return; the terrain is
    // built only when there is somebody to lead.
    const Mission& mission = mission_.emplace(battle_);
    cast();
    if (mission.soldiers.empty()) return;
    terrain_.emplace(battle_);

    const Vec2 middle = middleOf(mission.soldiers).position();
    battle_.lookAtTheMapPoint(middle, false);
    trail_.push_back(middle);

    Troops army = mission.soldiers;
    if (!mission.threats.empty()) {
        // The threats' positions serve as goals, and detachAgainst takes its men out of `army`, so
        // nobody gets orders from both calls.
        std::vector<Vec2> places;
        for (const Unit* threat : mission.threats) places.push_back(threat->position());
        lead(detachAgainst(mission.threats, army), places, true);
    }
    lead(army, mission.goals, false);
    bringUpTheRear();
    sendPowder();
    battle_.deselectAllUnits();
}

void Commander::cast() {
    if (habits_.secondsBetweenCasts == 0) return castAbilities(battle_, *mission_);
    // The pause starts only after a cast; when nothing was needed he tries again at the next look.
    if (battle_.tickCount >= nextCastSecond_ && castOneAbility(battle_, *mission_)) {
        nextCastSecond_ = battle_.tickCount + habits_.secondsBetweenCasts;
    }
}

void Commander::lead(const Troops& force, const std::vector<Vec2>& goals, bool isInAHurry) {
    March march(*terrain_, goals, force, isInAHurry);
    // Whoever is at blows with a soldier is left to it; a wall or a tower can wait.
    const Troops free = those(
        force, [](const Unit& unit) { return !isFighting(unit) || !unit.targetUnit->mobile; });
    for (const Troops& squad : squadsOf(free)) leadSquad(squad, march);
}

void Commander::leadSquad(const Troops& squad, March& march) {
    const Unit& leader = middleOf(squad);
    if (Unit* foe = foeFor(leader)) return attack(squad, *foe);

    // A siege engine looks ahead at least as far as it can shoot, so that it is ordered to attack
    // a wall on its route from a distance.
    const float range = leader.unitType == UnitType::Siegy ? leader.range : 0;
    const Route::Leg leg =
        march.route().legFrom(leader.position(), std::max(habits_.legLength, range));
    if (leg.wall != nullptr) return attack(squad, *leg.wall);

    const bool isAtPost = mission_->isHolding && !march.isInAHurry() && march.isNearAGoal(leader);
    if (!isAtPost && !march.shouldWait(leader)) return move(squad, leg.end);

    const Troops walking =
        those(squad, [](Unit& unit) { return unit.animState == AnimState::Moving; });
    if (walking.empty()) return;
    select(walking);
    battle_.stopAllSelectedMobiles(false);
}

// Soldiers before towers, and towers before huts; the other way round for a siege engine.
Unit* Commander::foeFor(const Unit& leader) const {
    const bool isEngine = leader.unitType == UnitType::Siegy;
    std::vector<std::pair<float, Unit*>> choices;
    for (Unit* foe : mission_->foes) {
        const float apart = gap(leader, *foe);
        const float reach = reachOf(leader, *foe);
        if (apart <= leader.minRange || apart > reach + (shoots(leader) ? 0 : kChargeDistance))
            continue;
        // The lowest rank is tried first. Radii aside, a soldier ranks a mobile foe 500 away at
        // 500, an armed tower 100 away at 800 and an unarmed hut there at 1500; a foe whose death
        // counts towards victory gains 175.
        float rank = apart - foe->radius;
        if (foe->mobile == isEngine) rank += kChargeDistance;
        if (!foe->attacker && !foe->mobile) rank += kChargeDistance;
        if (foe->winIfDies || foe->winIfAllDie) rank -= kChargeDistance / 4;
        choices.emplace_back(rank, foe);
    }
    std::ranges::stable_sort(choices, {}, [](const auto& choice) { return choice.first; });
    for (const auto& [rank, foe] : choices) {
        const Vec2 way = leader.position() - foe->position();
        // Only the way to the point of first reach must be open: with a reach of 150 and a gap of
        // 600 the share is 0.25, and the line is tested over the first 450.
        const float share = reachOf(leader, *foe) / gap(leader, *foe);
        if (share >= 1 ||
            terrain_->isOpenBetween(leader.position(), foe->position() + way * share)) {
            return foe;
        }
    }
    return nullptr;
}

// The commander and the baggage follow in the army's tracks.
void Commander::bringUpTheRear() {
    const Vec2 front = trail_.back();
    const auto behind = std::find_if(trail_.rbegin(), trail_.rend(),
                                     [&](Vec2 past) { return gap(past, front) > kRearDistance; });
    // goals.front() exists because Mission leaves at least one goal. On arrival the followers
    // close up to the goal itself, which an area won by a woman's entry needs, as she is one of
    // them.
    const bool hasArrived = !mission_->isHolding && mission_->threats.empty() &&
                            gap(front, mission_->goals.front()) < kRearDistance &&
                            !anyWithin(mission_->foes, front, kLegLength);
    const std::vector<Vec2> place{hasArrived                ? mission_->goals.front()
                                  : behind != trail_.rend() ? *behind
                                                            : trail_.front()};

    for (const Troops& squad : squadsOf(mission_->followers)) {
        const Unit& leader = middleOf(squad);
        if (shouldUnpack(leader, *mission_)) {
            select(squad);
            battle_.singleTap({.location = battle_.deployButton->position()});
        } else if (!isFighting(leader) &&
                   (hasArrived || gap(leader.position(), place[0]) > kArrived)) {
            move(squad, Route(*terrain_, place, squad).legFrom(leader.position(), kLegLength).end);
        }
    }
}

// Powder is for masonry: the carts follow the army until it attacks a wall or a tower.
void Commander::sendPowder() {
    if (mission_->powder.empty()) return;
    Troops masonry;
    for (const Unit* soldier : mission_->soldiers) {
        Unit* target = soldier->targetUnit;
        if (target != nullptr && !target->mobile && !target->dead) masonry.push_back(target);
    }
    // One route to the front serves all the powder squads, since it is worked out until it has
    // reached each of them.
    const Route route(*terrain_, {trail_.back()}, mission_->powder);
    for (const Troops& squad : squadsOf(mission_->powder)) {
        const Vec2 position = middleOf(squad).position();
        Unit* target = nearest(masonry, position);
        if (target != nullptr && gap(target->position(), position) < 2 * kLegLength) {
            attack(squad, *target);
        } else if (route.lengthFrom(position) > kRearDistance) {
            move(squad, route.legFrom(position, kLegLength / 2).end);
        }
    }
}

void Commander::select(const Troops& troops) {
    // Without clearing first, the next order would also go to the squad selected before.
    battle_.deselectAllUnits();
    for (Unit* unit : troops) battle_.selectUnit(unit);
    battle_.selectionChanged();
}

void Commander::attack(const Troops& troops, Unit& target) {
    // Those who are on their way to as good a foe would only lose their path by a new order.
    const Troops idle = those(troops, [&](const Unit& unit) {
        // With his own target 500 away and the new one 300 away, a soldier not yet at blows
        // changes over, as 500 > 300 + 120; with the new one at 400 he keeps his own. A target of
        // the other kind, mobile or not, is exchanged at any distance.
        const Unit* own = unit.targetUnit;
        if (own == nullptr || own->dead) return true;
        if (own == &target) return false;
        return own->mobile != target.mobile ||
               (!isFighting(unit) && gap(unit, *own) > gap(unit, target) + kArrived);
    });
    if (idle.empty()) return;
    select(idle);
    battle_.setAllSelectedAttackersTarget(&target, true);
}

void Commander::move(const Troops& troops, Vec2 point) {
    // Likewise those who are finding their own way round something.
    const Troops free = those(troops, [&](const Unit& unit) {
        // The order goes only to those who stand, have a target, walk without path planning, or
        // head for a point more than 800 from the new one.
        return unit.targetUnit != nullptr || unit.animState != AnimState::Moving ||
               !unit.usePathPlanning || gap(unit.targetLocation, point) > kLegLength;
    });
    if (free.empty()) return;
    select(free);
    battle_.moveAllSelectedMobilesToMapLocation(point, true);
}

}  // namespace sancak::autoplay
