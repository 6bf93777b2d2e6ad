// Everybody who fights on foot at arm's length.
// Tatar and Serdengecti are the Ottoman lines, Hero and TuscanKnight the European ones.
#pragma once

#include "units/ottoman_swordsman.h"

namespace sancak {

class Tatar : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Tatar(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

class Serdengecti : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Serdengecti(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

class Hero : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Hero(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

// His pictures stand at a slightly different height in each direction.
class TuscanKnight : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit TuscanKnight(Vec2 position) : OttomanSwordsman(position, kClass) {}

    const Frames& getMoveFrames() override;
    const Frames& getIdleFrames() override;
    const Frames& getAttackFrames() override;
    const Frames& getDieFrames() override;
};

class Woman : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Woman(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

class EuropeanSwordsman : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit EuropeanSwordsman(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

// Drawn from one side only and mirrored, so his shadow is a sprite of its own.
class Reis : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Reis(Vec2 position);

    const Frames& getMoveFrames() override;
    const Frames& getIdleFrames() override;
    const Frames& getAttackFrames() override;
    const Frames& getDieFrames() override;
};

// Mirrored like the Reis. He breaks into a run when he charges.
class TestAdam : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit TestAdam(Vec2 position);

    const Frames& getMoveFrames() override;
    const Frames& getIdleFrames() override;
    const Frames& getAttackFrames() override;
    const Frames& getDieFrames() override;
};

}  // namespace sancak
