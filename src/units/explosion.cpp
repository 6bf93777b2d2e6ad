#include "units/explosion.h"

#include <array>

#include "units/battlefield.h"
#include "units/effects.h"
#include "units/ottoman_swordsman.h"

namespace sancak {
namespace {

constexpr float kFuseSeconds = 0.2f;  // whatever the pace
constexpr int kMostVictimsOfARing = 100;

struct DamageRing {
    float radius;
    float share;
};

// The rings add up: whoever stands in the smallest is hit by all four.
constexpr std::array<DamageRing, 4> kDamageRings{
    {{0.7f, 0.5f}, {1, 0.5f}, {1.2f, 0.25f}, {1.4f, 0.25f}}};

void detonate(Battlefield& battle, const OttomanSwordsman& unit, const Blast& blast) {
    const Vec2 centre = unit.position();
    for (float radius : blast.pushRings) battle.blastArea(centre, radius * unit.range);
    for (const DamageRing& ring : kDamageRings) {
        battle.damageArea(centre, ring.radius * blast.pushRings.back() * unit.range,
                          unit.damageType, ring.share * unit.damage, kMostVictimsOfARing, false,
                          Team::Neutral);
    }
}

}  // namespace

void explode(OttomanSwordsman& unit, const Blast& blast) {
    Battlefield* battle = Battlefield::theBattleScene;
    const auto goOff = [battle, &unit, blast] {
        // The battle may have been left or restarted while the fuse burnt.
        if (battle == Battlefield::theBattleScene) detonate(*battle, unit, blast);
    };
    unit.sprite->run(sequence(wait(kFuseSeconds), call(goOff)));
    showFlash(*unit.sprite, unit.sprite->size().centre(), 1, 1);
    if (battle->isAtScreen(unit.position())) battle->sayKaboom();
}

}  // namespace sancak
