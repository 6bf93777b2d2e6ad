/*
 * Creates and winds down a battle scene, and takes units into it and out of it. addUnit gives each
 * unit its id, adapts it to the map's factors, the light and the age, and files it under units or
 * props. Those lists hold plain pointers, while roster_ owns the objects for as long as the scene
 * lives, so a removed unit is not freed. The inbox for the peer's orders opens and closes together
 * with theBattleScene.
 */
#include "battle/battle_scene.h"

#include <algorithm>
#include <utility>

#include "core/scenes.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "engine/random.h"
#include "lan/inbox.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr float kLastAgeShrink = 1.5f;

// The map's numbers are cut to whole units before they are shared out among the tiles.
void buildIntoItsTile(BattleScene& battle, Unit& wall) {
    const Vec2 place = wall.position();
    const GridIndex tile{wholePart(place.x) / kTileWidth, wholePart(place.y) / kTileHeight};
    // A wall beyond the table blocks nothing and keeps its place; without this test the write
    // below would miss the array.
    if (!tile.isWithin(kTileTableSize)) return;
    battle.blockedTiles[tile.x][tile.y] = 1;
    wall.sprite->setPosition(centreOfTile(tile));
}

void growTree(Unit& tree) {
    constexpr int kSmallestPercent = 75;
    constexpr int kSpreadPercent = 75;
    if (tree.description != "Tree4") {
        // A random 30 gives 75 + 30 = 105 percent, a scale of 1.05. The remainder is at most 74,
        // so no tree is scaled beyond 1.49.
        tree.scaleBody(static_cast<float>(kSmallestPercent + randomInt() % kSpreadPercent) / 100);
    }
    if (TheGame::isDetailsOff) tree.sprite->setVisible(false);
}

// The factors multiply the unit's values in place, so a second call on the same unit would apply
// them twice.
void applyMapFactors(const BattleScene& battle, Unit& unit) {
    unit.speed *= battle.speedFactor;
    unit.damage *= battle.damageFactor;
    unit.autoRange *= battle.autoAttackFactor;
    if (unit.unitType == UnitType::Archy || unit.unitType == UnitType::Siegy ||
        unit.unitType == UnitType::Fort) {
        unit.range *= battle.rangeFactor;
        unit.chaseRange *= battle.rangeFactor;
    }
    unit.updateHealthBarSeperators();
}

void shadeForNight(Unit& unit, int brightness) {
    const bool isScenery = unit.unitType == UnitType::Fort || unit.unitType == UnitType::Tree ||
                           unit.unitType == UnitType::Structure || unit.unitType == UnitType::Wall;
    if (!isScenery || brightness > kBrightestNight) return;
    const auto grey = static_cast<std::uint8_t>(brightness);
    unit.sprite->setColour({grey, grey, grey});
}

// A wall must still fill its tile, so its picture keeps its size.
void shrinkForLastAge(Unit& unit) {
    if (unit.unitType != UnitType::Wall) {
        unit.sprite->setScale(unit.sprite->scale() / kLastAgeShrink);
    }
    for (float* measure : {&unit.radius, &unit.speed, &unit.height, &unit.autoRange, &unit.range,
                           &unit.chaseRange, &unit.minRange, &unit.touchDepth}) {
        *measure /= kLastAgeShrink;
    }
}

}  // namespace

std::unique_ptr<Scene> BattleScene::createScene() {
    auto battle = std::make_unique<BattleScene>();
    if (battle->init()) return battle;
    // The failed scene goes before the menu is made, so its destructor has already given up
    // theBattleScene and the inbox.
    battle.reset();
    logLine("The battle cannot be set up; back to the menu");
    return Scenes::menu();
}

BattleScene::~BattleScene() {
    stopBeingTheBattle();
}

void BattleScene::becomeTheBattle() {
    theBattleScene = this;
    Inbox::battleOrders.open();
}

// A restarted battle is destroyed after its successor has taken over.
void BattleScene::stopBeingTheBattle() {
    if (theBattleScene != this) return;
    theBattleScene = nullptr;
    Inbox::battleOrders.close();
}

Unit* BattleScene::addUnit(NewUnit newUnit) {
    // This refers to the unit itself, not to its slot in roster_, so it stays valid when the
    // vector grows.
    Unit& unit = *roster_.emplace_back(std::move(newUnit));
    unit.id = nextUnitId++;
    unit.placeOn(*mapNode);
    if (unit.unitType == UnitType::Wall) buildIntoItsTile(*this, unit);
    // Read after a wall has moved to its tile's centre, so the depth fits the final place.
    unit.sprite->setZ(depthOf(unit.position()));

    if (unit.unitType == UnitType::Tree) {
        growTree(unit);
        props.push_back(&unit);
    } else {
        units.push_back(&unit);
    }

    applyMapFactors(*this, unit);
    shadeForNight(unit, buildingBrightness);
    if (TheGame::currentAge == kLastAge) shrinkForLastAge(unit);
    return &unit;
}

// Without removeSprite the unit leaves only units, and its picture stays on the map.
void BattleScene::removeUnit(Unit* unit, bool removeSprite) {
    std::erase(units, unit);
    if (!removeSprite) return;
    std::erase(props, unit);
    unit->removeSprite();
}

void BattleScene::removeAUnit() {
    if (!units.empty()) removeUnit(units.front(), true);
}

void BattleScene::removeAllUnits() {
    // The exchange empties units before the loop starts, so rebuildCells finds no one listed.
    // Trees in props stay.
    for (Unit* unit : std::exchange(units, {})) unit->removeSprite();
    rebuildCells();
}

void BattleScene::stopEverybody() {
    for (Unit* unit : units) {
        if (!unit->mobile || unit->dead) continue;
        unit->forgetTargetUnit();
        unit->goIdle();
    }
}

}  // namespace sancak
