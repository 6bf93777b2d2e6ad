// The cavalry: fast, heavy enough to push foot soldiers aside, and armed for melee.
// Horse and Sipahi ride for the Ottomans, HeroHorse and HeroHorse2 for the Europeans.
#pragma once

#include "units/ottoman_swordsman.h"

namespace sancak {

class Horse : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Horse(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

class Sipahi : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit Sipahi(Vec2 position) : OttomanSwordsman(position, kClass) {}
};

class HeroHorse : public OttomanSwordsman {
public:
    static const UnitClass kClass;
    explicit HeroHorse(Vec2 position, const UnitClass& row = kClass)
        : OttomanSwordsman(position, row) {}
};

class HeroHorse2 : public HeroHorse {
public:
    static const UnitClass kClass;
    explicit HeroHorse2(Vec2 position) : HeroHorse(position, kClass) {}
};

}  // namespace sancak
