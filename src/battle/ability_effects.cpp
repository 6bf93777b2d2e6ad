#include "battle/ability_effects.h"

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "units/effects.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

float atLevel(Ability ability, float first, float perLevel) {
    return static_cast<float>(abilityLevel(ability) - 1) * perLevel + first;
}

void showAura(Unit& unit, Colour colour, int ticks) {
    if (TheGame::isDetailsOff) return;
    ParticleStyle aura = burstParticles(static_cast<float>(ticks) / TheGame::pace, 1.3f,
                                        toFloats(colour), toFloats(colour));
    aura.position = ParticlePosition::Grouped;
    aura.count = 5;
    showBurst(unit, aura);
}

}  // namespace

void boost(Unit& unit, Ability ability) {
    const int ticks = 5 * abilityLevel(ability) + 5;
    if (ability == Ability::Charge) {
        unit.tempSpeedFactor = atLevel(ability, 1.6f, 0.25f);
        unit.tempSpeedTicks = ticks;
        unit.restartWalk = true;
        showAura(unit, kYellow, ticks);
    } else if (ability == Ability::DefenceBoost) {
        unit.tempDefence = atLevel(ability, 0.4f, 0.1f);
        unit.tempDefenceTicks = ticks;
        showAura(unit, kBlue, ticks);
    } else {
        unit.tempAttackFactor = atLevel(ability, 1.7f, 0.4f);
        unit.tempAttackTicks = ticks;
        showAura(unit, kRed, ticks);
    }
}

float healedFraction() {
    return atLevel(Ability::Heal, 0.4f, 0.3f);
}

void raiseFromTheDead(BattleScene& battle, Unit& unit, std::optional<Vec2> muster) {
    std::erase(battle.deadUnits, &unit);
    battle.units.push_back(&unit);
    unit.dead = false;
    unit.health = unit.maxHealth * (unit.team == Team::Ally ? 0.65f : 0.74f);
    unit.sprite->setOpacity(255);
    unit.receiveHealing(0.05f, false);

    const Frames& fall = unit.getDieFrames();
    const float delay = unit.dieFrameDelay * 1.8f / TheGame::pace;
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
    unit.behaviour = Behaviour::Normal;
    unit.forgetTargetUnit();
    if (!TheGame::isDetailsOff) {
        showBurst(unit, burstParticles(0.2f, 1.8f, {255, 0, 255, 255}, {55, 0, 55, 0}));
    }
}

}  // namespace sancak
