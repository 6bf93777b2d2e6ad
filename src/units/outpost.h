// The plain watchtower, and the base of everything that is built: forts, dwellings, walls and
// vehicles. They all catch fire when badly damaged and smoke once destroyed.
#pragma once

#include "units/archers.h"

namespace sancak {

class Emitter;

class Outpost : public Archer {
public:
    static const UnitClass kClass;
    explicit Outpost(Vec2 position, const UnitClass& row = kClass);

    void receiveDamage(float amount, DamageType type) override;

    using Archer::receiveHealing;
    // A repair: it also puts the fire out once the building is sound again.
    virtual void receiveHealing(float fraction);

    Emitter* fire() const;
    Emitter* smoke = nullptr;
};

}  // namespace sancak
