// Wagons. The barrel cart blows up at its target, the outpost cart unpacks into a tower,
// and the caravan is there to be escorted.
#pragma once

#include "units/siege.h"

namespace sancak {

class BarrelCart : public Catapult {
public:
    static const UnitClass kClass;
    explicit BarrelCart(Vec2 position);

    void startAttacking() override { die(); }
    void die() override;
    void deploy() override;
    void preloadArt() const override;
};

class OutpostCart : public Catapult {
public:
    static const UnitClass kClass;
    explicit OutpostCart(Vec2 position);

    const Frames& getAttackFrames() override;
    void performHit(float blow) override { shoot(blow, ArrowKind::Plain); }
    void die() override;
    void deploy() override;
    void preloadArt() const override;
};

class Caravan : public Outpost {
public:
    static const UnitClass kClass;
    explicit Caravan(Vec2 position) : Outpost(position, kClass) {}
};

}  // namespace sancak
