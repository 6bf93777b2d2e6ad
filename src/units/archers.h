// The bowmen of both sides. Where a swordsman strikes, an archer looses an arrow that carries
// the blow; towers and carts derive from Archer for the same reason.
#pragma once

#include "units/battlefield.h"
#include "units/ottoman_swordsman.h"

namespace sancak {

class Archer : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Archer(Vec2 position, const UnitClass& row = kClass)
        : OttomanSwordsman(position, row) {}

    void performHit(float blow) override;

protected:
    void shoot(float blow, ArrowKind kind);
};

class TatarArcher : public Archer {
public:
    static const UnitClass kClass;
    explicit TatarArcher(Vec2 position) : Archer(position, kClass) {}
};

class SerdengectiArcher : public Archer {
public:
    static const UnitClass kClass;
    explicit SerdengectiArcher(Vec2 position) : Archer(position, kClass) {}
};

class HeroArcher : public Archer {
public:
    static const UnitClass kClass;
    explicit HeroArcher(Vec2 position) : Archer(position, kClass) {}
};

}  // namespace sancak
