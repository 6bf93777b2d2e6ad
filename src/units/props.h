// Scenery: trees, fences, fires and barrels, and three things that are never seen
// (a spawn point, an obstacle and the sound of a river).
#pragma once

#include "units/ottoman_swordsman.h"

namespace sancak {

// A forward declaration is enough while Boiler merely holds a pointer; code that uses the emitter
// itself needs its full definition.
class Emitter;

// The constructor hands this class's own row to the base and then calls standAnew(). The row must
// be declared here, because its name hides any kClass further up the hierarchy.
class Tree1 : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Tree1(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

class Tree2 : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Tree2(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

class Tree3 : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Tree3(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

class Tree4 : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Tree4(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

class Tree5 : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Tree5(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

class House : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit House(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

class Well : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Well(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }
};

// The row is a parameter so that a derived fence can pass its own numbers and art through this
// constructor.
class Fence : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Fence(Vec2 position, const UnitClass& row = kClass) : OttomanSwordsman(position, row) {
        standAnew();
    }
};

// Fence's constructor has already called standAnew(), so it is not repeated here. Without a row of
// its own, kClass would quietly mean Fence::kClass.
class FenceF : public Fence {
public:
    static const UnitClass kClass;
    explicit FenceF(Vec2 position) : Fence(position, kClass) {}
};

class Leather : public Fence {
public:
    static const UnitClass kClass;
    explicit Leather(Vec2 position) : Fence(position, kClass) {}
};

class Barrel : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Barrel(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }

    // Reached from receiveDamage() through succumb(), which in a network battle lets either device
    // decide a barrel's death. The base die() ignores a unit that no longer stands, but that check
    // does not cover work an override does outside the base call.
    void die() override;
};

// Heals its `damage`, as a share of full health, each second within its `range`.
class Boiler : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Boiler(Vec2 position);

    void die() override;

    // Null until it is assigned, so test it before use.
    Emitter* secondFire = nullptr;  // the steam
};

class CampFire : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit CampFire(Vec2 position);

    void die() override;
};

// Stands where units should appear from nowhere.
class Ghost : public OttomanSwordsman {
public:
    // This constructor leaves out standAnew(), unlike the one in Pusher.
    static const UnitClass kClass;
    explicit Ghost(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

// Keeps units away from its place.
class Pusher : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Pusher(Vec2 position) : OttomanSwordsman(position, kClass) { standAnew(); }

    // The empty body skips the whole chain of health loss, alert and succumb(), so hits cannot
    // wear it down. A direct call to die() is not blocked.
    void receiveDamage(float, DamageType) override {}
};

class RiverSound : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit RiverSound(Vec2 position);

    void playLoopSoundOnce() override;
};

}  // namespace sancak
