/*
 * Gives buildings their fire and smoke. Both emitters are made with the body and start out
 * stopped; damage and repair then switch them by the share of health left.
 */
#include "units/outpost.h"

#include "core/the_game.h"
#include "units/effects.h"

namespace sancak {
namespace {

constexpr float kBurnsBelow = 0.3f;  // of full health
constexpr float kDestroyedBelow = 0.00001f;
constexpr int kBlazeZ = 2;
constexpr float kBlazeSize = 1.9f;

ParticleStyle ruinSmoke() {
    ParticleStyle style = enlarged(smokeParticles(), kBlazeSize);
    style.endColour.mean = {1, 1, 1, 0};
    style.rate = 4.3f;
    return style;
}

}  // namespace

Outpost::Outpost(Vec2 position, const UnitClass& row) : Archer(position, row) {
    const Blaze& blaze = row.blaze;
    effectNode = addEmitter(*sprite, enlarged(fireParticles(), kBlazeSize), blaze.fire,
                            blaze.fireScale, kBlazeZ);
    smoke = addEmitter(*sprite, ruinSmoke(), blaze.smoke, blaze.smokeScale, kBlazeZ);
    fire()->stop();
    smoke->stop();
    standAnew();
}

Emitter* Outpost::fire() const {
    // The cast is unchecked, so effectNode must hold an Emitter in every class built on this one.
    return static_cast<Emitter*>(effectNode);
}

void Outpost::receiveDamage(float amount, DamageType type) {
    Archer::receiveDamage(amount, type);
    // The base call may have taken the body away, and the emitters with it.
    if (!sprite) return;
    if (health < kDestroyedBelow) {
        fire()->stop();
        if (!TheGame::isDetailsOff && !smoke->isEmitting()) smoke->start();
    } else if (health < kBurnsBelow * maxHealth && !TheGame::isDetailsOff &&
               !fire()->isEmitting()) {
        fire()->start();
    }
}

void Outpost::receiveHealing(float fraction) {
    receiveHealing(fraction, false);
    if (sprite && health >= kBurnsBelow * maxHealth) fire()->stop();
}

}  // namespace sancak
