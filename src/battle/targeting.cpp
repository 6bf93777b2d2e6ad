// How a unit picks its own foe.
#include <algorithm>
#include <array>
#include <optional>

#include "battle/battle_scene.h"
#include "core/the_game.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// Starting gap of an empty search, so a candidate this far off or further is never chosen.
constexpr float kFarthest = 100000;
constexpr float kFarthestRaid = 10000;
constexpr float kPanicSpeed = 1.5f;
// wearBoostsOff counts this down once a tick: 2 becomes 1, then 0, and on that second tick the
// speed factor returns to 1.
constexpr int kPanicSeconds = 2;

// Rules most candidates out without a division or a root. It errs on the side of looking closer.
bool isSurelyBeyond(Vec2 offset, float gap) {
    // Squares both sides to spare the root, with depth stretched by the ground's slope. The 0.1
    // per cent of slack absorbs rounding: for a gap of 100 the limit is 10010, so an offset of
    // (100, 0) is let through to the exact test and (101, 0), at 10201, is not.
    constexpr float kDepthSquared = 1 / (kGroundSlope * kGroundSlope);
    return offset.x * offset.x + offset.y * offset.y * kDepthSquared > gap * gap * 1.001f;
}

// The first of equals stays.
struct Nearest {
    Unit* unit = nullptr;
    float gap = kFarthest;

    bool improve(Unit* candidate, float candidateGap) {
        if (!(candidateGap < gap)) return false;
        *this = {candidate, candidateGap};
        return true;
    }
};

// The nearest candidate of each kind. One that loses in its own kind still competes in the next.
class Shortlist {
public:
    explicit Shortlist(bool prefersTowers = false) : prefersTowers_(prefersTowers) {}

    // Nobody further off than this can still be the choice.
    float horizon() const {
        // A soldier found at 80 makes everybody beyond 80 pointless, as soldiers win the choice.
        // When towers are preferred, someone beyond the nearest soldier can still become the
        // nearest attacker, so the larger gap counts. A kind not yet found holds kFarthest and so
        // rules nobody out.
        return prefersTowers_ ? std::max(soldier_.gap, attacker_.gap) : soldier_.gap;
    }

    void consider(Unit* candidate, float gap) {
        if (isMobileAttacker(*candidate) && soldier_.improve(candidate, gap)) return;
        if (candidate->attacker && attacker_.improve(candidate, gap)) return;
        other_.improve(candidate, gap);
    }

    Unit* choice() const {
        if (prefersTowers_ && attacker_.unit != nullptr) return attacker_.unit;
        if (soldier_.unit != nullptr) return soldier_.unit;
        return attacker_.unit != nullptr ? attacker_.unit : other_.unit;
    }

private:
    bool prefersTowers_;
    Nearest soldier_;
    Nearest attacker_;
    Nearest other_;
};

// The player's soldiers leave harmless things alone unless they are told otherwise.
bool isWorthAttacking(Team side, const Unit& candidate) {
    if (!(foesOf(side) & sideBit(candidate.team)) || candidate.dead || !candidate.attackable) {
        return false;
    }
    return side != Team::Player || (candidate.attacker && !candidate.immuneToPlayerDamage);
}

// How far beyond its own body a unit looks. The player's guards look no further than they can hit.
float sightOf(const Unit& unit) {
    if (unit.team != Team::Player || unit.behaviour != Behaviour::Guard) return unit.autoRange;
    switch (unit.unitType) {
    case UnitType::Archy:
    case UnitType::Siegy: return unit.range;
    case UnitType::Swordy:
    // The caller adds both radii again, so a guard with radius 20 and range 10 gets a sight of 40
    // and notices a foe of radius 20 at up to 20 + 40 + 20 = 80 between centres.
    case UnitType::Horsy: return unit.radius + 2 * unit.range;
    default: return unit.autoRange;
    }
}

void takeTarget(BattleScene& battle, Unit& unit, Unit* target) {
    // Finding nobody leaves the unit's present target as it is.
    if (target == nullptr) return;
    unit.setTargetUnit(target);
    if (TheGame::isMultiplayer) battle.sendUnitAttackOrder(&unit, target, false);
}

Unit* targetToJoinIn(const Unit& unit, const Unit& comrade) {
    Unit* target = comrade.targetUnit;
    if (target == nullptr || comrade.attackOrdered || comrade.dead || !isMobileAttacker(comrade) ||
        BattleScene::isEnemyOf(&comrade, &unit)) {
        return nullptr;
    }
    const bool isOutOfBounds = target->dead || !target->attackable ||
                               target->unitType == UnitType::Barrel ||
                               (unit.team == Team::Player && target->immuneToPlayerDamage);
    return isOutOfBounds ? nullptr : target;
}

// Everything on the map that one side may raid, gathered once for all its raiders. Those who came
// together mostly stand together, so a box round each run of them lets a search skip whole bands.
class Prey {
public:
    // The snapshot holds while nobody in it moves or dies, so a Prey must not outlive the search
    // it was built for. Forty units of prey make bands of 16, 16 and 8.
    Prey(const std::vector<Unit*>& units, Team side) {
        for (Unit* unit : units) {
            if (!isWorthAttacking(side, *unit)) continue;
            if (side == Team::Ally && unit->unitType == UnitType::Wall && !unit->attacker) continue;
            if (bands_.empty() || bands_.back().count == kBandSize) bands_.emplace_back();
            bands_.back().add(unit);
        }
    }

    Unit* closestTo(const Unit& raider) {
        const Vec2 from = raider.position();
        Nearest closest{nullptr, kFarthestRaid};
        float horizon = kFarthestRaid;
        // The choice of the raider before is seldom far off.
        if (lastChoice_ != nullptr) {
            // The last choice only bounds the search: if it is 300 away, the winner is at most 300
            // away. It is not entered as the winner, so that among equals the first in the list
            // still wins, whoever asked before. Inside minRange it cannot be chosen and proves
            // nothing.
            const float gap = BattleScene::distanceOfVectorsAtSlope(lastChoice_->position(), from);
            if (gap > raider.minRange) horizon = std::min(horizon, gap);
        }
        for (const Band& band : bands_) {
            if (isSurelyBeyond(band.pointNearest(from) - from, horizon)) continue;
            for (std::size_t i = 0; i < band.count; ++i) {
                const float gap = BattleScene::distanceOfVectorsAtSlope(band.positions[i], from);
                if (gap > raider.minRange && closest.improve(band.units[i], gap)) {
                    horizon = std::min(horizon, gap);
                }
            }
        }
        // Null when nobody is eligible, which also makes the next raider start from the full
        // kFarthestRaid.
        return lastChoice_ = closest.unit;
    }

private:
    static constexpr std::size_t kBandSize = 16;

    struct Band {
        // Parallel arrays: positions[i] belongs to units[i], and only the first count slots mean
        // anything.
        std::array<Unit*, kBandSize> units;
        std::array<Vec2, kBandSize> positions;
        std::size_t count = 0;
        Rect box;

        void add(Unit* unit) {
            const Vec2 at = unit->position();
            // The first unit sets both corners; a box grown from its default corners could cover
            // ground where nobody stands.
            if (count == 0) box = {at, at};
            box.low = {std::min(box.low.x, at.x), std::min(box.low.y, at.y)};
            box.high = {std::max(box.high.x, at.x), std::max(box.high.y, at.y)};
            units[count] = unit;
            positions[count++] = at;
        }

        Vec2 pointNearest(Vec2 point) const {
            // With a box from (100, 100) to (300, 200), a raider at (50, 150) gets (100, 150), an
            // offset of 50. From inside the box it gets its own place back, offset zero, and the
            // band is searched.
            return {std::clamp(point.x, box.low.x, box.high.x),
                    std::clamp(point.y, box.low.y, box.high.y)};
        }
    };

    std::vector<Band> bands_;
    Unit* lastChoice_ = nullptr;
};

}  // namespace

bool BattleScene::choosesItsTargetsHere(const Unit& unit) {
    // In a network battle the units of other sides follow orders read from the peer, so a choice
    // made for them here could differ from the one made there.
    return !TheGame::isMultiplayer || unit.team == Team::Player || TheGame::isNesterActive;
}

void BattleScene::unitAttackClosestEnemyAtAutoRange(Unit* unit, bool skipCurrentTarget,
                                                    int maxAttackers) {
    if (unit == nullptr || unit->dead) return;
    const Vec2 position = unit->position();
    const float sight = sightOf(*unit);
    const Unit* shunned = skipCurrentTarget ? unit->targetUnit : nullptr;

    Shortlist shortlist(unit->unitType == UnitType::Siegy);
    scanCells(position, unit->autoRange, foesOf(unit->team), [&](const auto& listed) {
        for (Unit* other : listed) {
            // Where one is mobbed there is no room to get at his neighbours either.
            if (other == shunned || other->attackerCount >= maxAttackers) return;
            // Bodies count, not centres: with radii 20 and 30 and a sight of 200, centres 250
            // apart are still in reach.
            const float reach = other->radius + sight + unit->radius;
            const float horizon = std::min(shortlist.horizon(), reach);
            if (isSurelyBeyond(other->position() - position, horizon)) continue;
            if (!isWorthAttacking(unit->team, *other)) continue;
            if (unit->team == Team::Ally && other->unitType == UnitType::Wall) continue;
            const float gap = distanceOfVectorsAtSlope(other->position(), position);
            if (gap <= reach && gap > unit->minRange) shortlist.consider(other, gap);
        }
    });
    takeTarget(*this, *unit, shortlist.choice());
}

void BattleScene::unitAttackClosestTargetOfSeenFriends(Unit* unit) {
    if (unit == nullptr || unit->dead || unit->team == Team::Neutral) return;
    const Vec2 position = unit->position();
    const auto friends = static_cast<Sides>(~foesOf(unit->team));

    Shortlist shortlist;
    scanCells(position, unit->autoRange, friends, [&](const auto& listed) {
        for (const Unit* comrade : listed) {
            Unit* target = targetToJoinIn(*unit, *comrade);
            if (target != nullptr && distanceOfVectorsAtSlope(comrade->position(), position) <=
                                         unit->autoRange + comrade->radius) {
                // What must be in sight is the comrade; the target is ranked by its own distance
                // and may lie well beyond autoRange.
                shortlist.consider(target, distanceOfVectorsAtSlope(target->position(), position));
            }
        }
    });
    takeTarget(*this, *unit, shortlist.choice());
}

void BattleScene::unitAttackClosestEnemyAtMap(Unit* unit) {
    if (unit != nullptr) unitsAttackClosestEnemiesAtMap({&unit, 1});
}

void BattleScene::unitsAttackClosestEnemiesAtMap(std::span<Unit* const> raiders) {
    for (const Team side : {Team::Player, Team::Enemy, Team::Ally}) {
        std::optional<Prey> prey;
        for (Unit* raider : raiders) {
            if (raider->team != side || raider->dead) continue;
            // Built only when a side has a living raider, and then shared by the rest of that
            // side.
            if (!prey) prey.emplace(units, side);
            raider->setTargetUnit(prey->closestTo(*raider));
        }
    }
}

// The pointer leads into escapePoints and holds only until that list changes. Null when the list
// is empty.
const Vec2* BattleScene::closestEscapePoint(Vec2 from) const {
    const Vec2* closest = nullptr;
    float least = kFarthest;
    for (const Vec2& point : escapePoints) {
        const float gap = distanceOfVectorsAtSlope(point, from);
        if (gap < least) {
            closest = &point;
            least = gap;
        }
    }
    return closest;
}

void BattleScene::unitRun(Unit* unit) {
    if (unit == nullptr || unit->dead || !unit->mobile) return;
    const Vec2* refuge = closestEscapePoint(unit->position());
    if (refuge == nullptr) return;
    // Without this the next tick would look for foes again. The flag does not come back when the
    // panic speed wears off.
    unit->attacker = false;
    unit->forgetTargetUnit();
    unit->setTargetLocation(*refuge);
    unit->tempSpeedFactor = kPanicSpeed;
    unit->tempSpeedTicks = kPanicSeconds;
}

}  // namespace sancak
