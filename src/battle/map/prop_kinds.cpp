// The map's vehicles, scenery and walls: one unit each, the same for both sides of the war.

#include "battle/map/loader.h"
#include "core/the_game.h"
#include "units/all_units.h"

namespace sancak {
namespace {

struct PropKind {
    std::string_view name;
    UnitMaker make;
    // In any other age the object then makes nothing and placeProp returns null.
    bool lastAgeOnly = false;
};

// Both galleon rows make the same unit; galleonForAge4 differs only in appearing in the last age
// alone. Names must not repeat, because kindOf stops at the first match.
constexpr PropKind kPropKinds[]{
    {"barrel", makeUnit<Barrel>},
    {"barrelCart", makeUnit<BarrelCart>},
    {"outpostCart", makeUnit<OutpostCart>},
    {"caravan", makeUnit<Caravan>},
    {"galleon", makeUnit<Galleon>},
    {"galleonForAge4", makeUnit<Galleon>, true},
    {"boiler", makeUnit<Boiler>},
    {"campFire", makeUnit<CampFire>},
    {"ghost", makeUnit<Ghost>},
    {"riverSound", makeUnit<RiverSound>},
    {"tree1", makeUnit<Tree1>},
    {"tree2", makeUnit<Tree2>},
    {"tree3", makeUnit<Tree3>},
    {"tree4", makeUnit<Tree4>},
    {"tree5", makeUnit<Tree5>},
    {"house", makeUnit<House>},
    {"well", makeUnit<Well>},
    {"fence", makeUnit<Fence>},
    {"fenceF", makeUnit<FenceF>},
    {"pusher", makeUnit<Pusher>},
    {"leather", makeUnit<Leather>},
    {"stoneWall", makeUnit<WallH>},
    {"stoneWallUR", makeUnit<WallUR>},
    {"stoneWallUL", makeUnit<WallUL>},
    {"stoneWallDR", makeUnit<WallDR>},
    {"stoneWallDL", makeUnit<WallDL>},
    {"stoneWallRU", makeUnit<WallRU>},
    {"stoneWallLU", makeUnit<WallLU>},
    {"stoneWallRD", makeUnit<WallRD>},
    {"stoneWallLD", makeUnit<WallLD>},
    {"stoneWallD1", makeUnit<WallD1>},
    {"stoneWallD2", makeUnit<WallD2>},
};

}  // namespace

// Gives the new unit back so that placeObjects can apply the object's keys to it; null means that
// there is no unit to take them. The position must be set, since it is dereferenced.
OttomanSwordsman* placeProp(BattleScene& battle, const MapObject& object) {
    const PropKind* kind = kindOf(object, kPropKinds);
    if (!kind || (kind->lastAgeOnly && TheGame::currentAge != kLastAge)) return nullptr;
    // The battle takes the unit over and the caller gets a plain pointer to it.
    return battle.addUnit(kind->make(*object.position));
}

}  // namespace sancak
