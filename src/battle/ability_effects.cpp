#include "battle/ability_effects.h"

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "units/effects.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

// What an ability is worth at level 1, and what each further level adds.
struct Strength {
    Ability ability;
    float first;
    float perLevel;

    float now() const { return static_cast<float>(abilityLevel(ability) - 1) * perLevel + first; }
};

constexpr Strength kSpeed{Ability::Charge, 1.6f, 0.25f};
constexpr Strength kHealing{Ability::Heal, 0.4f, 0.3f};
constexpr Strength kDefence{Ability::DefenceBoost, 0.4f, 0.1f};
constexpr Strength kFury{Ability::AttackBoost, 1.7f, 0.4f};
constexpr int kBoostSecondsPerLevel = 5;

// So few flames must be large to be seen in a crowd; any larger and they hide the soldier.
constexpr float kAuraSize = 1.45f;

// Shares of full health.
constexpr float kRaisedSoldier = 0.74f;
constexpr float kRaisedAlly = 0.65f;
constexpr float kFirstBreath = 0.05f;  // given as a heal, for its glow
constexpr float kRisingSlowness = 1.8f;

void showAura(Unit& unit, Colour colour, int ticks) {
    if (TheGame::isDetailsOff) return;
    ParticleStyle aura = burstParticles(static_cast<float>(ticks) / TheGame::pace, 1.3f,
                                        toFloats(colour), toFloats(colour));
    aura.position = ParticlePosition::Grouped;
    aura.count = 5;
    aura.spread = {};
    showBurst(unit, enlarged(aura, kAuraSize));
}

}  // namespace

void boost(Unit& unit, Ability ability) {
    const int ticks = kBoostSecondsPerLevel * (abilityLevel(ability) + 1);
    if (ability == Ability::Charge) {
        unit.tempSpeedFactor = kSpeed.now();
        unit.tempSpeedTicks = ticks;
        unit.restartWalk = true;
        showAura(unit, kYellow, ticks);
    } else if (ability == Ability::DefenceBoost) {
        unit.tempDefence = kDefence.now();
        unit.tempDefenceTicks = ticks;
        showAura(unit, kBlue, ticks);
    } else {
        unit.tempAttackFactor = kFury.now();
        unit.tempAttackTicks = ticks;
        showAura(unit, kRed, ticks);
    }
}

float healedFraction() {
    return kHealing.now();
}

void raiseFromTheDead(BattleScene& battle, Unit& unit, std::optional<Vec2> muster) {
    std::erase(battle.deadUnits, &unit);
    battle.units.push_back(&unit);
    unit.dead = false;
    unit.health = unit.maxHealth * (unit.team == Team::Ally ? kRaisedAlly : kRaisedSoldier);
    unit.sprite->setOpacity(255);
    // In a network battle the bar turned black while he waited for word of his death.
    unit.healthBarBg->setColour(kWhite);
    unit.receiveHealing(kFirstBreath, false);

    const Frames& fall = unit.getDieFrames();
    const float delay = unit.dieFrameDelay * kRisingSlowness / TheGame::pace;
    const auto standUp = [&unit, muster] {
        unit.animState = AnimState::Stopped;
        unit.setTargetLocation(muster.value_or(unit.position()));
    };
    unit.sprite->stopActions(ActionTag::Animation);
    unit.sprite->run(sequence(animate(Frames(fall.rbegin(), fall.rend()), delay), call(standUp)),
                     ActionTag::Animation);
}

void convert(BattleScene& battle, Unit& unit, Team side) {
    battle.changeSide(unit, side);
    unit.winIfAllDie = false;
    unit.usePathPlanning = false;
    BattleScene::standDown(unit);
    unit.forgetTargetUnit();
    if (!TheGame::isDetailsOff) {
        showBurst(unit, burstParticles(0.2f, 1.8f, {255, 0, 255, 255}, {55, 0, 55, 0}));
    }
}

}  // namespace sancak
