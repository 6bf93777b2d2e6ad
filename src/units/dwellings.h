// Tents, huts and houses. They do not fight, but a map can make them produce soldiers
// or hang the battle's outcome on them.
#pragma once

#include "units/outpost.h"

namespace sancak {

// A dwelling adds no behaviour of its own here; what sets it apart is the row it hands up to
// Outpost. A subclass must pass its own kClass, because leaving it out would quietly pick this
// default, the Tent1 row.
class Tent1 : public Outpost {
public:
    static const UnitClass kClass;
    explicit Tent1(Vec2 position, const UnitClass& row = kClass) : Outpost(position, row) {}
};

class Tent2 : public Tent1 {
public:
    static const UnitClass kClass;
    explicit Tent2(Vec2 position, const UnitClass& row = kClass) : Tent1(position, row) {}
};

class Tent3 : public Tent1 {
public:
    static const UnitClass kClass;
    // Inside the class, kClass means Tent3's row, which hides the inherited one. With no row
    // parameter, a subclass could not put in a row of its own.
    explicit Tent3(Vec2 position) : Tent1(position, kClass) {}
};

class Tent4 : public Tent1 {
public:
    static const UnitClass kClass;
    explicit Tent4(Vec2 position) : Tent1(position, kClass) {}
};

class Tent5 : public Tent1 {
public:
    static const UnitClass kClass;
    explicit Tent5(Vec2 position) : Tent1(position, kClass) {}
};

class Tent7 : public Tent1 {
public:
    static const UnitClass kClass;
    explicit Tent7(Vec2 position) : Tent1(position, kClass) {}
};

// The row goes up through Tent2 and Tent1 to Outpost, so Tent2 has to keep its row parameter.
class Haystack : public Tent2 {
public:
    static const UnitClass kClass;
    explicit Haystack(Vec2 position) : Tent2(position, kClass) {}
};

class Hut1 : public Tent1 {
public:
    static const UnitClass kClass;
    explicit Hut1(Vec2 position, const UnitClass& row = kClass) : Tent1(position, row) {}
};

class Hut2 : public Hut1 {
public:
    static const UnitClass kClass;
    explicit Hut2(Vec2 position) : Hut1(position, kClass) {}
};

class Home1 : public Hut1 {
public:
    static const UnitClass kClass;
    explicit Home1(Vec2 position) : Hut1(position, kClass) {}
};

class OttomanBuilding2 : public Hut1 {
public:
    static const UnitClass kClass;
    explicit OttomanBuilding2(Vec2 position) : Hut1(position, kClass) {}
};

// A sibling of OttomanBuilding2, not its subclass, so an override added there would not reach this
// one.
class ByzantineBuilding2 : public Hut1 {
public:
    static const UnitClass kClass;
    explicit ByzantineBuilding2(Vec2 position) : Hut1(position, kClass) {}
};

}  // namespace sancak
