/*
 * Turns a cast on a point of the map into effects on the units around it, then makes the ability
 * wait. castAbility passes a Cast to perform, which picks the way of casting; that gathers the
 * units in reach, changes them and, in a network battle, tells the peer. Only a cast that did some
 * good starts the cooldown, which coolAbilitiesDown then counts off. Level, radius and waiting
 * time come from one table that points at the levels in TheGame, so a changed level counts at
 * once. castAbility checks neither level nor cooldown itself; canCast answers that.
 */
#include "battle/abilities.h"

#include <algorithm>

#include "battle/ability_effects.h"
#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/label.h"
#include "lan/tcp_server.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr float kFirstRadius = 240;
constexpr int kSoldiersPerLevel = 2;
// A body fainter than this is past raising.
constexpr int kFaintestCorpse = 30;
// The battle that teaches the charge lets the player try it often.
constexpr int kChargeLessonBattle = 2;
constexpr int kChargeLessonCooldown = 12;

// The defaults are the common case, so a row in the table names only what differs.
struct AbilityRow {
    int* level;
    Sprite* BattleScene::*icon;
    OrderType order;
    // A share of kFirstRadius, not a distance.
    float radiusPerLevel = 0.3f;
    int cooldown = 70;  // battle seconds at level 0
    int cooldownPerLevel = -10;
    int fastCooldown = 7;  // on maps that hurry the abilities; 0 for none
};

// rowOf indexes this by the enum's value, so the rows must keep the order of Ability.
constexpr std::array<AbilityRow, kAbilityCount> kRows{{
    {.level = &TheGame::chargeCurrentLevelInt,
     .icon = &BattleScene::chargeIcon,
     .order = OrderType::UnitChargeOrderMessage,
     .cooldown = 30,
     .cooldownPerLevel = 0,
     .fastCooldown = 5},
    {.level = &TheGame::healCurrentLevelInt,
     .icon = &BattleScene::healIcon,
     .order = OrderType::UnitHealOrderMessage,
     .cooldown = 60,
     .fastCooldown = 12},
    {.level = &TheGame::defenceBoostCurrentLevelInt,
     .icon = &BattleScene::defenceBoostIcon,
     .order = OrderType::UnitDefenceBoostOrderMessage},
    {.level = &TheGame::attackBoostCurrentLevelInt,
     .icon = &BattleScene::attackBoostIcon,
     .order = OrderType::UnitAttackBoostOrderMessage},
    {.level = &TheGame::resurrectCurrentLevelInt,
     .icon = &BattleScene::resurrectIcon,
     .order = OrderType::UnitResurrectOrderMessage,
     .radiusPerLevel = 0.2f,
     .fastCooldown = 13},
    {.level = &TheGame::convertCurrentLevelInt,
     .icon = &BattleScene::convertIcon,
     .order = OrderType::UnitConvertOrderMessage,
     .radiusPerLevel = 0.2f,
     .cooldown = 90,
     .fastCooldown = 0},
}};

const AbilityRow& rowOf(Ability ability) {
    return kRows[indexOf(ability)];
}

// Hurried maps come before the charge lesson, so there a charge waits 5 seconds, not 12. Heal
// takes the shorter time, as its usual one can be less: at level 5 it is 60 - 50 = 10, against 12.
// Convert has no fast time and keeps its usual one.
int cooldownAfterCast(const BattleScene& battle, Ability ability) {
    const AbilityRow& row = rowOf(ability);
    const int usual = std::max(row.cooldown + row.cooldownPerLevel * abilityLevel(ability), 0);
    if ((battle.chargeAllies || battle.powersReloadFast) && row.fastCooldown > 0) {
        return ability == Ability::Heal ? std::min(usual, row.fastCooldown) : row.fastCooldown;
    }
    const bool isLesson = ability == Ability::Charge && TheGame::currentAge == 0 &&
                          TheGame::lastSelectedBattleNumber == kChargeLessonBattle;
    return isLesson ? kChargeLessonCooldown : usual;
}

// One cast. Each way of casting returns whether it did any good, for a wasted cast costs nothing.
class Cast {
public:
    Cast(BattleScene& battle, Ability ability, Vec2 point)
        : battle_(battle), ability_(ability), point_(point) {}

    bool boostFriends() const {
        const std::vector<Unit*> friends = reached(battle_.units, kFriends);
        for (Unit* unit : friends) {
            tellPeer(*unit);
            boost(*unit, ability_);
            if (ability_ == Ability::Charge) urgeOn(*unit);
        }
        return !friends.empty();
    }

    bool healFriends() const {
        const float fraction = healedFraction();
        bool wasNeeded = false;
        for (Unit* unit : reached(battle_.units, kFriends)) {
            tellPeer(*unit);
            // Has to be read before the healing changes it. Units at full health are healed too,
            // but do not make the cast count.
            wasNeeded = wasNeeded || unit->health < unit->maxHealth;
            unit->receiveHealing(fraction, fraction > 1);
        }
        return wasNeeded;
    }

    bool raiseFriends() const {
        std::vector<Unit*> fallen = reached(battle_.deadUnits, kFriends);
        // Faint bodies go first, so that they take no places under the limit.
        std::erase_if(fallen,
                      [](Unit* unit) { return unit->sprite->opacity() <= kFaintestCorpse; });
        // The limit cuts from the end, so the player's own men come before allies. At level 1,
        // with one of his and three allies fallen, he gets his own man and the first ally.
        std::stable_partition(fallen.begin(), fallen.end(),
                              [](Unit* unit) { return unit->team == Team::Player; });
        keepToTheLimit(fallen);
        for (Unit* unit : fallen) {
            const bool isOurs = unit->team == Team::Player;
            if (isOurs) tellPeer(*unit);
            if (isOurs && isSoldier(unit->unitType)) --battle_.playerDeathCount;
            // In a network battle the player's own men get no muster point and stay where they
            // stand up.
            const bool walks = !isOurs || !TheGame::isMultiplayer;
            raiseFromTheDead(battle_, *unit, walks ? std::optional(point_) : std::nullopt);
            unit->select();
        }
        return !fallen.empty();
    }

    bool convertEnemies() const {
        std::vector<Unit*> enemies = reached(battle_.units, sideBit(Team::Enemy));
        keepToTheLimit(enemies);
        for (Unit* unit : enemies) {
            tellPeer(*unit);
            convert(battle_, *unit, Team::Player);
            // Follows convert, which makes the unit forget its old target.
            if (!TheGame::isMultiplayer) unit->setTargetLocation(point_);
            unit->select();
        }
        return !enemies.empty();
    }

private:
    static constexpr Sides kFriends = foesOf(Team::Enemy);

    // Returns a new list because raising and converting change the battle's own lists during the
    // loop. A unit's position must lie strictly within the radius; the size of its body does not
    // count.
    std::vector<Unit*> reached(const std::vector<Unit*>& list, Sides sides) const {
        const bool wantsTheDead = ability_ == Ability::Resurrect;
        const float radius = castRadius(ability_);
        std::vector<Unit*> found;
        std::ranges::copy_if(list, std::back_inserter(found), [&](const Unit* unit) {
            return unit->dead == wantsTheDead && unit->mobile && (sides & sideBit(unit->team)) &&
                   BattleScene::distanceOfVectorsAtSlope(point_, unit->position()) < radius;
        });
        return found;
    }

    // Keeps the front of the list: at level 2, four of seven. A shorter list stays whole.
    void keepToTheLimit(std::vector<Unit*>& list) const {
        const int limit = kSoldiersPerLevel * abilityLevel(ability_);
        list.resize(std::min<std::size_t>(list.size(), limit));
    }

    // Sends only the order and the unit's id, one message for each unit; the peer works out the
    // strength from its own levels.
    void tellPeer(const Unit& unit) const {
        if (TheGame::isMultiplayer) TCPServer::sendData({rowOf(ability_).order, {unit.id}});
    }

    // On some maps the allies wait for the player's charge.
    void urgeOn(Unit& unit) const {
        if (!battle_.chargeAllies || TheGame::isMultiplayer) return;
        if (unit.team != Team::Ally || unit.behaviour == Behaviour::Guard) return;
        unit.behaviour = Behaviour::Raid;
        battle_.unitAttackClosestEnemyAtMap(&unit);
    }

    BattleScene& battle_;
    Ability ability_;
    Vec2 point_;
};

// The three boosts share the default, and boost tells them apart.
bool perform(const Cast& cast, Ability ability) {
    switch (ability) {
    case Ability::Heal: return cast.healFriends();
    case Ability::Resurrect: return cast.raiseFriends();
    case Ability::Convert: return cast.convertEnemies();
    default: return cast.boostFriends();
    }
}

}  // namespace

int abilityLevel(Ability ability) {
    return *rowOf(ability).level;
}

void lendAbilityLevel(Ability ability, int level) {
    *rowOf(ability).level = level;
}

// Level 1 gives 240; level 3 of the charge gives (2 * 0.3 + 1) * 240 = 384.
float castRadius(Ability ability) {
    const auto upgrades = static_cast<float>(abilityLevel(ability) - 1);
    return (upgrades * rowOf(ability).radiusPerLevel + 1) * kFirstRadius;
}

Sprite*& BattleScene::iconOf(Ability ability) {
    return this->*rowOf(ability).icon;
}

bool BattleScene::canCast(Ability ability) const {
    return abilityLevel(ability) >= 1 && cooldownOf(ability) <= 0 &&
           !(ability == Ability::Convert && disableConvert);
}

void BattleScene::castAbility(Ability ability, Vec2 point) {
    if (!perform(Cast(*this, ability, point), ability)) return;
    abilityCooldowns[cooldownIndexOf(ability)] = cooldownAfterCast(*this, ability);
    // A high level can bring the cooldown down to 0. The button must then stay bright, since
    // coolAbilitiesDown skips abilities that are not waiting and would not brighten it.
    if (cooldownOf(ability) > 0) TheGame::darkenButton(iconOf(ability));
}

// Each call takes one second off. The label's visibility is set before the subtraction, so at 1
// the label shows "0" while the button brightens, and the next call hides it.
void BattleScene::coolAbilitiesDown() {
    for (const Ability ability : kAllAbilities) {
        int& seconds = abilityCooldowns[cooldownIndexOf(ability)];
        Label& label = *cooldownLabelOf(ability);
        label.setVisible(seconds > 0);
        if (seconds <= 0) continue;
        label.setText(TheGame::integerToString(--seconds));
        if (seconds == 0) TheGame::brightenButton(iconOf(ability));
    }
}

}  // namespace sancak
