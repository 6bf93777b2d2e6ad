// Towers, town centres and the great buildings, by rank, in the architecture of each side.
// The highest ranks shoot burning arrows.
#pragma once

#include "units/outpost.h"

namespace sancak {

// Differs from Outpost in its row alone; how it fights is inherited unchanged.
class Outpost2 : public Outpost {
public:
    static const UnitClass kClass;
    explicit Outpost2(Vec2 position) : Outpost(position, kClass) {}
};

class OttomanOutpost0 : public Outpost {
public:
    static const UnitClass kClass;
    // The row parameter is there for ByzantineOutpost0, which passes its own. Without an argument
    // the Ottoman row is used.
    explicit OttomanOutpost0(Vec2 position, const UnitClass& row = kClass)
        : Outpost(position, row) {}
};

class ByzantineOutpost0 : public OttomanOutpost0 {
public:
    static const UnitClass kClass;
    explicit ByzantineOutpost0(Vec2 position) : OttomanOutpost0(position, kClass) {}
};

// The root of the town centres, the great buildings and the towers from rank 1 up. An override
// added here reaches all of them, except where a subclass such as OttomanTC3 has its own.
class OttomanTC1 : public Outpost {
public:
    static const UnitClass kClass;
    explicit OttomanTC1(Vec2 position, const UnitClass& row = kClass) : Outpost(position, row) {}
};

// An OttomanTC1 by type but an enemy by its row. Code that needs the side must ask for the team,
// as a cast to OttomanTC1 succeeds for both.
class ByzantineTC1 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit ByzantineTC1(Vec2 position) : OttomanTC1(position, kClass) {}
};

// Keeps the inherited hit: among the town centres, burning arrows begin at rank 3.
class OttomanTC2 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit OttomanTC2(Vec2 position, const UnitClass& row = kClass) : OttomanTC1(position, row) {}
};

class ByzantineTC2 : public OttomanTC2 {
public:
    static const UnitClass kClass;
    explicit ByzantineTC2(Vec2 position) : OttomanTC2(position, kClass) {}
};

class OttomanTC3 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit OttomanTC3(Vec2 position) : OttomanTC1(position, kClass) {}

    // Replaces the inherited hit completely and passes the blow on unchanged; only the kind of
    // arrow is chosen here.
    void performHit(float blow) override { shoot(blow, ArrowKind::Fire); }
};

class ByzantineTC3 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit ByzantineTC3(Vec2 position) : OttomanTC1(position, kClass) {}

    // Repeated from OttomanTC3 because this class derives from OttomanTC1 and so does not inherit
    // that override.
    void performHit(float blow) override { shoot(blow, ArrowKind::Fire); }
};

class OttomanOutpost1 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    // The row passes through here and OttomanTC1 on its way to Outpost, so each constructor has to
    // forward it.
    explicit OttomanOutpost1(Vec2 position, const UnitClass& row = kClass)
        : OttomanTC1(position, row) {}
};

class ByzantineOutpost1 : public OttomanOutpost1 {
public:
    static const UnitClass kClass;
    explicit ByzantineOutpost1(Vec2 position) : OttomanOutpost1(position, kClass) {}
};

class OttomanOutpost2 : public OttomanOutpost1 {
public:
    static const UnitClass kClass;
    explicit OttomanOutpost2(Vec2 position) : OttomanOutpost1(position, kClass) {}

    // Towers shoot fire from rank 2, one rank earlier than the town centres.
    void performHit(float blow) override { shoot(blow, ArrowKind::Fire); }
};

class ByzantineOutpost2 : public OttomanOutpost1 {
public:
    static const UnitClass kClass;
    explicit ByzantineOutpost2(Vec2 position) : OttomanOutpost1(position, kClass) {}

    void performHit(float blow) override { shoot(blow, ArrowKind::Fire); }
};

class OttomanOutpost3 : public OttomanOutpost1 {
public:
    static const UnitClass kClass;
    explicit OttomanOutpost3(Vec2 position) : OttomanOutpost1(position, kClass) {}

    void performHit(float blow) override { shoot(blow, ArrowKind::Fire); }
};

class ByzantineOutpost3 : public OttomanOutpost1 {
public:
    static const UnitClass kClass;
    explicit ByzantineOutpost3(Vec2 position) : OttomanOutpost1(position, kClass) {}

    // The four tower classes with fire each hold this override, so a change to one has to be made
    // in the others to keep them alike.
    void performHit(float blow) override { shoot(blow, ArrowKind::Fire); }
};

class OttomanBuilding3 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit OttomanBuilding3(Vec2 position) : OttomanTC1(position, kClass) {}
};

class ByzantineBuilding3 : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit ByzantineBuilding3(Vec2 position) : OttomanTC1(position, kClass) {}
};

// Has the same shape as the other great buildings; its different art lies wholly in the row.
class Kumbet : public OttomanTC1 {
public:
    static const UnitClass kClass;
    explicit Kumbet(Vec2 position) : OttomanTC1(position, kClass) {}
};

}  // namespace sancak
