// What happens to a unit: damage, healing and death.

#include <algorithm>

#include "core/the_game.h"
#include "lan/tcp_server.h"
#include "units/battlefield.h"
#include "units/effects.h"
#include "units/ottoman_swordsman.h"

namespace sancak {
namespace {

// The share of the damage that gets through.
constexpr float kThroughArmourItem = 0.2f;
// The shares multiply: both items together let through 0.2 * 0.5 = 0.1, and guarding halves that
// to 0.05.
constexpr float kThroughLeatherItem = 0.5f;
constexpr float kThroughGuard = 0.5f;

// With the default autoRange of 750 the alarm reaches 450 map units.
constexpr float kAlertReach = 0.6f;  // of the auto-attack range

// Shares of full health.
constexpr float kFleesAt = 0.5f;
// Well above the fleeing share, so a little healing does not send a unit straight back.
constexpr float kReturnsAt = 0.98f;
constexpr double kLooksHealedAt = 0.99;

constexpr int kEuropeanCries = 4;
constexpr int kOttomanCries = 6;

}  // namespace

// Health of exactly 0 still stands, as the test is for less than 0. The bar is redrawn after
// succumb() because that may set health back to 1, and the check of dead keeps a fallen unit from
// showing its bar or raising the alarm.
void OttomanSwordsman::receiveDamage(float amount, DamageType type) {
    if (!isStanding()) return;
    health -= damageTaken(amount, type);
    if (health < 0) succumb();
    showHealth();
    if (dead) return;
    setHealthBarShown(true);

    Battlefield* battle = Battlefield::theBattleScene;
    if (!battle) return;
    if (!TheGame::isMultiplayer && animState == AnimState::Idle) {
        battle->alertArea(position(), kAlertReach * autoRange);
    }
    if (team == Team::Enemy && battle->woundedEnemiesRun && health <= kFleesAt * maxHealth) {
        battle->unitRun(this);
    }
}

// A guarding, mobile player unit with arrowArmor 0.9 and both items takes 0.5 from an arrow of
// 100: 100 to 10, 2, 1 and then 0.5. An explosion skips the three armours but not the later
// factors.
float OttomanSwordsman::damageTaken(float amount, DamageType type) const {
    if (type == DamageType::Melee) amount *= 1 - meleeArmor;
    if (type == DamageType::Arrow) amount *= 1 - arrowArmor;
    if (type == DamageType::Siege) amount *= 1 - siegeArmor;
    amount *= 1 - tempDefence;
    // Fixtures stop here, so items and guarding do not protect them.
    if (!mobile) return amount;

    if (team == Team::Player && !TheGame::isArmorDisabled) amount *= kThroughArmourItem;
    if (team == Team::Player && !TheGame::isLeatherArmorDisabled) amount *= kThroughLeatherItem;
    if (behaviour == Behaviour::Guard && (team == Team::Player || TheGame::isMultiplayer)) {
        amount *= kThroughGuard;
    }
    return amount;
}

// In a network battle each device decides the deaths of the other's army, and of barrels.
void OttomanSwordsman::succumb() {
    if (!TheGame::isMultiplayer) {
        die();
    } else if (team == Team::Enemy || TheGame::isNesterActive || unitType == UnitType::Barrel) {
        die();
        TCPServer::sendData({OrderType::UnitDieOrderMessage, {id}});
    } else {
        // The unit stays up with 1 health and a black bar background, since its death is for the
        // other device to decide.
        health = 1;
        healthBarBg->setColour(kBlack);
    }
}

void OttomanSwordsman::showHealth() {
    // Health can be below 0 after a fatal blow, and a maxHealth of 0 must not be divided by; both
    // give an empty bar.
    healthBar->setScaleX(health > 0 && maxHealth > 0 ? health / maxHealth : 0);
}

void OttomanSwordsman::receiveHealing(float fraction, bool overheal) {
    if (!isStanding()) return;
    // Measured before the gain, or a unit healed to full would show neither bar nor burst.
    const bool wasHurt = health < kLooksHealedAt * maxHealth;
    const float gain = maxHealth * fraction;
    health += gain;
    if (!overheal) {
        health = std::min(health, maxHealth);
    } else if (gain > maxHealth) {
        // Here the gain itself is the cap: with maxHealth 50 and a fraction of 2, health of 30
        // rises to 130 and is cut to 100.
        health = std::min(health, gain);
    }
    showHealth();

    if (wasHurt) setHealthBarShown(true);
    if (wasHurt && !TheGame::isDetailsOff) {
        showBurst(*this, burstParticles(0.2f, 0.7f, {0, 255, 0, 255}, {0, 55, 0, 0}));
    }

    const Battlefield* battle = Battlefield::theBattleScene;
    if (battle && battle->woundedEnemiesRun && team == Team::Enemy &&
        behaviour == Behaviour::Raid && health >= kReturnsAt * maxHealth) {
        attacker = true;
    }
}

void OttomanSwordsman::die() {
    // Makes a second call do nothing, so a death is counted once.
    if (!isStanding()) return;
    if (isSoldier(unitType) && TheGame::isBloodOff != 1) spillBlood(*this);
    if (Battlefield* battle = Battlefield::theBattleScene) {
        if (isSoldier(unitType)) countDeath(*battle);
        if (unitType == UnitType::Wall) battle->freeTileAt(position());
    }

    deselect();
    setHealthBarShown(false);
    dropTarget();
    guardMark->setVisible(false);
    if (rankBadge) rankBadge->setVisible(false);

    // Must precede the run() below, which starts the fall as an Animation action that this call
    // would otherwise stop.
    stopWalkAndAnimation();
    const Frames& frames = getDieFrames();
    // front() needs at least one frame, which UnitArt::frames() promises.
    sprite->setFrame(frames.front());
    sprite->run(animate(frames, dieFrameDelay / TheGame::pace), ActionTag::Animation);
    sprite->setAnchor(dieAnchor);
    animState = AnimState::Dead;
    dead = true;
    cryOut();
}

void OttomanSwordsman::countDeath(Battlefield& battle) const {
    if (team == Team::Enemy) ++battle.enemyDeathCount;
    // Allies add to the player's losses when the battle says so; neutrals are not counted.
    if (team == Team::Player || (team == Team::Ally && battle.alliesCountDead)) {
        ++battle.playerDeathCount;
    }
}

void OttomanSwordsman::cryOut() const {
    const bool onFoot = unitType == UnitType::Archy || unitType == UnitType::Swordy;
    if (team != Team::Player || !onFoot) return;
    // In a network battle the device that is not master uses the European cries whatever
    // isEuropean says.
    if (TheGame::isEuropean || (TheGame::isMultiplayer && !TheGame::isMaster)) {
        playOneOf("sounds/geber", kEuropeanCries);
    } else {
        playOneOf("sounds/sehadet", kOttomanCries);
    }
}

}  // namespace sancak
