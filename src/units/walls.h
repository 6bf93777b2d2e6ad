// The eleven pieces of a stone wall. Each blocks one tile of the map until it falls.
// They differ only in their picture; the two diagonals are a little larger.
#pragma once

#include "units/outpost.h"

namespace sancak {

// The class adds no behaviour; the row passed to Outpost makes the difference. If kClass were not
// declared here, the name would resolve to Outpost::kClass and still compile, giving the wrong
// unit. A new piece needs this declaration and a definition in walls.cpp.
class WallH : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallH(Vec2 position) : Outpost(position, kClass) {}
};

class WallUL : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallUL(Vec2 position) : Outpost(position, kClass) {}
};

class WallUR : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallUR(Vec2 position) : Outpost(position, kClass) {}
};

class WallDL : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallDL(Vec2 position) : Outpost(position, kClass) {}
};

// The row's Wall type makes die() free the tile at position(), so a piece must stand within the
// tile it blocks.
class WallDR : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallDR(Vec2 position) : Outpost(position, kClass) {}
};

class WallLU : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallLU(Vec2 position) : Outpost(position, kClass) {}
};

class WallRU : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallRU(Vec2 position) : Outpost(position, kClass) {}
};

class WallLD : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallLD(Vec2 position) : Outpost(position, kClass) {}
};

class WallRD : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallRD(Vec2 position) : Outpost(position, kClass) {}
};

// Its larger radius and deeper touch come from diagonalWall(), not from code here, and its death
// still frees a single tile.
class WallD1 : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallD1(Vec2 position) : Outpost(position, kClass) {}
};

class WallD2 : public Outpost {
public:
    static const UnitClass kClass;
    explicit WallD2(Vec2 position) : Outpost(position, kClass) {}
};

}  // namespace sancak
