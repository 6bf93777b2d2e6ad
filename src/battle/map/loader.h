// The steps in which BattleScene::init turns a TMX map into a battle, and what they share.
// docs/maps.md describes the same from the map maker's side.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "battle/battle_scene.h"

namespace sancak {

// init.cpp. Null, with a line in the log, for a map that cannot be read or does not fit the grids.
std::unique_ptr<TileMap> loadMap(const std::string& file);

// scenery.cpp
void dressForLastAge(BattleScene& battle);
void addCloudShadows(BattleScene& battle);
void addGrassShades(BattleScene& battle);

// map_script.cpp
void readBlockLayer(BattleScene& battle);
void readScript(BattleScene& battle);

// player_base.cpp
void readPlayerBase(BattleScene& battle, const MapObject& base);

// Each puts the object's units on the field if its kind is one of theirs, and returns the unit
// that takes the object's keys. Null for any other kind, and for one that makes nothing here.
OttomanSwordsman* placeLevelledSoldier(BattleScene& battle, const MapObject& object);
OttomanSwordsman* placeEnemySoldier(BattleScene& battle, const MapObject& object);
OttomanSwordsman* placeFriendlySoldier(BattleScene& battle, const MapObject& object);
OttomanSwordsman* placeProp(BattleScene& battle, const MapObject& object);
OttomanSwordsman* placeBuilding(BattleScene& battle, const MapObject& object);

// unit_keys.cpp
void applyKeys(BattleScene& battle, const MapObject& object, OttomanSwordsman& unit);

// Numbers beyond this, either way, count as this, as places and sizes do.
constexpr int kLargestKey = kLargestMapNumber;

inline float numberOf(const MapObject& object, std::string_view key) {
    constexpr auto kLargest = static_cast<float>(kLargestKey);
    return std::clamp(object.number(key), -kLargest, kLargest);
}

// Times, periods and counts.
inline int wholeNumberOf(const MapObject& object, std::string_view key) {
    return std::clamp(object.integer(key), -kLargestKey, kLargestKey);
}

// The editor counts y down from the top edge; the game counts it up from the bottom.
inline float upwardY(const BattleScene& battle, const MapObject& object, std::string_view key) {
    return battle.mapNode->size().height - numberOf(object, key);
}

// The row of a table that has the object's name, or null.
template <class Table>
auto kindOf(const MapObject& object, const Table& table) {
    const auto row =
        std::ranges::find_if(table, [&](const auto& kind) { return kind.name == object.name; });
    return row == std::end(table) ? nullptr : &*row;
}

// Whether a key counts in a network battle too.
enum class Mode { Both, SinglePlay, Network };
bool isPlayedIn(Mode mode);

// A key that sets a flag just by being there, whatever its text.
template <class Record>
struct FlagKey {
    std::string_view key;
    bool Record::*flag;
    Mode mode = Mode::Both;
};

template <class Record, class Keys>
void readFlags(const MapObject& object, const Keys& keys, Record& record) {
    for (const auto& [key, flag, mode] : keys) {
        if (object.has(key) && isPlayedIn(mode)) record.*flag = true;
    }
}

}  // namespace sancak
