// A running battle on an empty map that needs no file, for whoever wants to place the units by
// hand. It belongs to the engine, which must be there first.
#pragma once

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/windowless.h"

namespace sancak {

// The size is in tiles. No side wins this battle by wiping out the other.
inline BattleScene& showOpenField(Windowless& game, GridIndex size = {40, 40}) {
    TheGame::currentlySelectedBattle.battleType = 0;
    auto scene = std::make_unique<BattleScene>();
    BattleScene& battle = *scene;
    battle.becomeTheBattle();
    battle.mapNode = battle.make<TileMap>(size.x, size.y, Size{kTileWidth, kTileHeight});
    battle.hudLayer = battle.make<Layer>();
    battle.tileCountX = size.x;
    battle.tileCountY = size.y;
    battle.cellCountX = cellOf(lengthOf(size)).x;
    battle.cellCountY = cellOf(lengthOf(size)).y;
    battle.buildMarkers();
    battle.buildDisplay();
    battle.beginBattle();
    game.show(std::move(scene));
    return battle;
}

template <class Class>
OttomanSwordsman& place(BattleScene& battle, Team team, Vec2 position) {
    auto unit = makeUnit<Class>(position);
    unit->team = team;
    return *battle.addUnit(std::move(unit));
}

}  // namespace sancak
