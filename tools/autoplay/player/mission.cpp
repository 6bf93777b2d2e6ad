/*
 * Sorts the units of a battle into lists and turns the map's rules for winning and losing into
 * goals. The constructor runs three steps: muster fills the lists, findThreats picks from the foes
 * with an eye on the wards, and chooseGoals reads the lists to find where the army should go, so
 * muster has to come first. One unit may stand in several lists, as a ward who is also a follower
 * does. The result is a picture of one moment, pointing at the battle's own units, and is built
 * anew for each look.
 */
#include "autoplay/player/mission.h"

namespace sancak::autoplay {
namespace {

// An enemy this near a ward, or this near the way out, must be dealt with first.
constexpr float kDangerDistance = 1200;
constexpr float kEscortLead = 350;
constexpr int kLongestWait = 600;

Vec2 middleOf(const GuideArea& area) {
    return area.origin + Vec2{area.width, area.height} / 2;
}

// `test` goes through std::invoke, so a member pointer such as &GuideArea::looseIfEnemyEnters does
// as well as a lambda.
template <typename Test>
std::vector<Vec2> middlesOfAreas(const BattleScene& battle, Test test) {
    std::vector<Vec2> middles;
    for (const GuideArea& area : battle.guideAreas) {
        if (!std::invoke(test, area)) continue;
        // The open ground nearest its middle.
        middles.push_back(battle.findEmptyLocationsAroundPoint(middleOf(area), 60, 1).front());
    }
    return middles;
}

std::vector<Vec2> positionsOf(const Troops& troops) {
    std::vector<Vec2> positions;
    for (const Unit* unit : troops) positions.push_back(unit->position());
    return positions;
}

bool holdsNeutrals(const BattleScene& battle, const GuideArea& area) {
    return std::ranges::any_of(battle.units, [&](const Unit* unit) {
        return unit->team == Team::Neutral && unit->mobile && area.holds(unit->position());
    });
}

bool isProducing(const BattleScene& battle, const Unit& unit) {
    return unit.producer && unit.productionEnds >= battle.tickCount;
}

// More of the enemy will come that nothing can be done about beforehand.
bool areWavesDue(const BattleScene& battle) {
    return std::ranges::any_of(battle.units, [&](const Unit* unit) {
        return unit->team == Team::Enemy && !unit->attackable && isProducing(battle, *unit) &&
               unit->productionEnds < kLongestWait;
    });
}

bool isOnTheMove(const Unit& unit) {
    return unit.animState == AnimState::Moving;
}

// An escort walks ahead of its charge.
Vec2 postBeside(const Unit& ward) {
    // A ward at (0, 0) walking to (1000, 0) gives (350, 0). One with less than 350 to go gives its
    // destination, so the post does not lie beyond it.
    const Vec2 way = ward.targetLocation - ward.position();
    if (!isOnTheMove(ward) || way.length() < kEscortLead) return ward.targetLocation;
    return ward.position() + way * (kEscortLead / way.length());
}

}  // namespace

Mission::Mission(const BattleScene& battle) {
    muster(battle);
    findThreats(battle);
    chooseGoals(battle);
}

void Mission::muster(const BattleScene& battle) {
    // Apart from carts and quarry, unarmed walkers are worth a blow only where the map has an exit
    // they could escape by, so this is settled before the loop.
    const bool hasWayOut = std::ranges::any_of(battle.guideAreas, &GuideArea::looseIfEnemyEnters);
    for (Unit* unit : battle.units) {
        if (unit->dead) continue;
        // Wards are taken before the filter for the player's own units, since those of his friends
        // count too.
        if (isFriend(*unit) && (unit->looseIfDies || unit->looseIfAllDie)) wards.push_back(unit);

        if (unit->team == Team::Enemy && unit->attackable && !unit->immuneToPlayerDamage) {
            const bool isQuarry = unit->winIfDies || unit->winIfAllDie;
            if (isQuarry) quarry.push_back(unit);
            if (isQuarry || unit->attacker || isProducing(battle, *unit) ||
                (unit->mobile && (hasWayOut || unit->unitType == UnitType::Cart))) {
                foes.push_back(unit);
            }
        }

        // Ships keep to the course that the map gives them.
        if (unit->team != Team::Player || !unit->mobile || !unit->selectable) continue;
        if (unit->unitType == UnitType::Ship) continue;
        if (isBarrelCart(*unit)) {
            powder.push_back(unit);
        } else {
            (unit->attacker && !unit->looseIfDies ? soldiers : followers).push_back(unit);
        }
    }
    // When the only fighters are those whose death loses the battle, they must fight after all.
    // They are copied before they are erased from the followers.
    if (soldiers.empty()) {
        soldiers = those(followers, &Unit::attacker);
        std::erase_if(followers, [](const Unit* unit) { return unit->attacker; });
    }
}

void Mission::findThreats(const BattleScene& battle) {
    // The player's own armed men who are lost only as a group are left out: they are part of the
    // army, and otherwise any armed foe near the front would be a threat.
    const Troops guarded = those(wards, [](const Unit& ward) {
        return ward.team != Team::Player || !ward.mobile || !ward.attacker || ward.looseIfDies;
    });
    const std::vector<Vec2> waysOut = middlesOfAreas(battle, &GuideArea::looseIfEnemyEnters);
    // Must not be called without a way out, as the minimum of an empty range is undefined; runners
    // are gathered only when there is one.
    const auto escapeLeft = [&](const Unit* unit) {
        return gap(unit->position(), std::ranges::min(waysOut, {}, [&](Vec2 wayOut) {
                       return gap(unit->position(), wayOut);
                   }));
    };

    Troops runners;
    for (Unit* foe : foes) {
        if (!foe->mobile) continue;
        const bool isAfterAWard = std::ranges::count(guarded, foe->targetUnit) > 0;
        if (isAfterAWard ||
            (foe->attacker && anyWithin(guarded, foe->position(), kDangerDistance))) {
            threats.push_back(foe);
        } else if (!waysOut.empty() && isOnTheMove(*foe) && foe->targetUnit == nullptr) {
            runners.push_back(foe);
        }
    }

    // Of those who are making off, the foremost.
    if (runners.empty()) return;
    // With runners 800, 1300 and 1500 from their exits the limit is 800 + 600 = 1400, so the first
    // two are threats.
    const float least = escapeLeft(std::ranges::min(runners, {}, escapeLeft));
    std::ranges::copy_if(runners, std::back_inserter(threats), [&](const Unit* runner) {
        return escapeLeft(runner) < least + kDangerDistance / 2;
    });
}

std::vector<Vec2> Mission::postsToHold(const BattleScene& battle) const {
    std::vector<Vec2> posts;
    // The player's own mobile wards give no post, since they move with his force. The last
    // fallback is the base, so the result is never empty.
    for (const Unit* ward : wards) {
        if (ward->team != Team::Player || !ward->mobile) posts.push_back(postBeside(*ward));
    }
    if (posts.empty()) posts = middlesOfAreas(battle, &GuideArea::looseIfEnemyEnters);
    if (posts.empty()) posts.push_back(battle.basePoint);
    return posts;
}

void Mission::chooseGoals(const BattleScene& battle) {
    // The first rule that yields a goal wins, in this order: neutrals to rescue, a convoy, an area
    // to enter, the quarry or else the foes, an ambush, posts to hold. The early returns leave
    // isHolding false.
    goals = middlesOfAreas(battle, [&](const GuideArea& area) {
        return (area.alliesRescued || area.playersRescued) && holdsNeutrals(battle, area);
    });
    if (!goals.empty()) return;

    const Troops convoy =
        those(wards, [](const Unit& ward) { return ward.team == Team::Ally && isOnTheMove(ward); });
    for (const Unit* ward : convoy) goals.push_back(postBeside(*ward));
    if (!goals.empty()) return;

    const bool leadsAWoman =
        std::ranges::any_of(followers, [](Unit* unit) { return isWoman(*unit); });
    goals = middlesOfAreas(battle, [&](const GuideArea& area) {
        return area.winIfPlayerEnters || (area.winIfWomanEnters && leadsAWoman);
    });
    if (!goals.empty()) return;

    // No town or lord is left to the waves for the sake of a sortie.
    isHolding = (battle.winTime > battle.tickCount || areWavesDue(battle)) &&
                (quarry.empty() || !wards.empty());
    if (!isHolding) goals = positionsOf(quarry.empty() ? foes : quarry);
    // With nobody in sight there may still be an ambush to spring.
    if (goals.empty() && !isHolding) {
        goals = middlesOfAreas(battle, [&](const GuideArea& area) {
            return area.enemiesRescued && holdsNeutrals(battle, area);
        });
    }
    // Holding by choice arrives here with no goals yet, just as having found nothing to do does.
    // Either way goals is filled, and the commander relies on that.
    if (goals.empty()) {
        isHolding = true;
        goals = postsToHold(battle);
    }
}

}  // namespace sancak::autoplay
