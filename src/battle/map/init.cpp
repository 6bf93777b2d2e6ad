// From the chosen battle's map file to a scene that is ready for its first step.

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>

#include "battle/map/loader.h"
#include "core/the_game.h"
#include "engine/log.h"

namespace sancak {
namespace {

constexpr const char* kTestMap = "maps/test.tmx";
constexpr const char* kSmallMap = "maps/small.tmx";

constexpr int kHudZ = 2;
constexpr float kClosestZoom = 1.5f;
constexpr float kLastAgeZoom = 1.5f;  // makes up for the last age's smaller units
constexpr float kWidestView = 0.9f;   // of the map

// Charge, heal, defence boost, attack boost, resurrect, convert. The last row serves later ages.
constexpr std::array<std::array<int, kAbilityCount>, 4> kNetworkLevels{{
    {2, 2, 1, 1, 1, 0},
    {3, 3, 2, 2, 2, 1},
    {3, 3, 3, 3, 2, 2},
    {3, 3, 4, 4, 3, 3},
}};
constexpr std::array<int, kAbilityCount> kNetworkCooldowns{10, 40, 27, 20, 35, 50};

// Both players fight on equal terms, whatever each has bought.
void applyNetworkPresets(BattleScene& battle) {
    TheGame::holdOwnTerms();
    TheGame::isEuropean = false;
    TheGame::pace = 1;
    TheGame::crazyMode = false;
    TheGame::isArmorDisabled = true;
    TheGame::isLeatherArmorDisabled = true;
    TheGame::isOttomanBowDisabled = true;
    TheGame::isBursaYataganDisabled = true;

    // Ages past the table use its last row: age 5 gives min(5, 3) = 3.
    const auto age =
        std::min(static_cast<std::size_t>(TheGame::currentAge), kNetworkLevels.size() - 1);
    for (const Ability ability : kAllAbilities) {
        lendAbilityLevel(ability, kNetworkLevels[age][indexOf(ability)]);
        // Two numberings meet here: the preset is read by indexOf, but the battle keeps its
        // cooldowns by cooldownIndexOf.
        battle.abilityCooldowns[cooldownIndexOf(ability)] = kNetworkCooldowns[indexOf(ability)];
    }
}

std::unique_ptr<TileMap> loadChosenMap() {
    Battle& chosen = TheGame::currentlySelectedBattle;
    std::string file = chosen.mapFile;
    if (TheGame::willOpenTestMap || TheGame::willOpenJumpMap) {
        // The test map wins if both switches are on.
        file = TheGame::willOpenTestMap ? kTestMap : kSmallMap;
        // chosen is a reference, so the reward is cleared in TheGame itself and not just for this
        // load.
        chosen.reward = 0;
    }
    auto map = loadMap(file);
    // A map that fails is replaced by the small one. If the small one itself has failed it is not
    // tried again, and the null makes init return false.
    return map || file == kSmallMap ? std::move(map) : loadMap(kSmallMap);
}

// The index of the map's far corner serves as the count, so loops over columns and rows run from 0
// to one below it.
void measureGrids(BattleScene& battle) {
    const Vec2 corner = battle.mapNode->size().at(1, 1);
    battle.cellCountX = cellOf(corner).x;
    battle.cellCountY = cellOf(corner).y;
    battle.tileCountX = tileOf(corner).x;
    battle.tileCountY = tileOf(corner).y;
}

void setZoomLimits(BattleScene& battle) {
    const Size screen = TheGame::screenSize;
    const Size map = battle.mapNode->size();
    const float ageZoom = TheGame::currentAge == kLastAge ? kLastAgeZoom : 1;
    battle.baseZoom = screen.width / battle.zoomReferenceWidth;
    battle.maxZoom = battle.baseZoom * kClosestZoom * ageZoom;
    // The larger of the two ratios wins, so neither side of the screen shows more than nine tenths
    // of the map. A 960 by 640 screen on a 3200 by 1600 map gives max(0.33, 0.44) = 0.44, which
    // shows 1440 of the 1600 points of height.
    battle.minZoom = std::max(screen.width / (kWidestView * map.width),
                              screen.height / (kWidestView * map.height));
    battle.mapNode->setScale(battle.baseZoom * ageZoom);
}

// In the order of the file, which gives both devices of a network battle the same unit numbers.
void placeObjects(BattleScene& battle) {
    for (const MapObject& object : battle.mapNode->objects("objects")) {
        if (!object.position) continue;
        if (object.name == "playerBase") readPlayerBase(battle, object);
        // There is no break after a match, so a name must belong to one placer only, or the object
        // would make units twice.
        for (auto place : {placeLevelledSoldier, placeEnemySoldier, placeFriendlySoldier, placeProp,
                           placeBuilding}) {
            if (OttomanSwordsman* keyHolder = place(battle, object)) {
                applyKeys(battle, object, *keyHolder);
            }
        }
    }
}

void preloadProducts(BattleScene& battle) {
    // Making samples can move this counter, so it is put back afterwards and the battle starts
    // with the count that the placed units left.
    const int swordyCount = battle.europeanSwordyCount;
    for (std::size_t index = 0; index < kProductCount; ++index) {
        const auto product = static_cast<Product>(index);
        const auto makesIt = [product](const auto* unit) { return unit->periodOf(product) > 0; };
        // Art is loaded only for products that some unit already on the field makes.
        if (std::ranges::none_of(battle.units, makesIt)) continue;
        if (const auto sample = battle.newProduct(product, {})) sample->preloadArt();
    }
    battle.europeanSwordyCount = swordyCount;
}

// Nothing is read from disk when a soldier first turns, shoots or is sent out.
void preloadArmies(BattleScene& battle) {
    std::set<std::tuple<const UnitClass*, bool, bool>> seen;
    for (const OttomanSwordsman* unit : battle.units) {
        // emplace reports true only for a new combination, so a hundred soldiers alike in class
        // and both flags load their art once.
        if (seen.emplace(&unit->unitClass(), unit->attacker, unit->attackable).second) {
            unit->preloadArt();
        }
    }
    if (!TheGame::isMultiplayer) preloadProducts(battle);
    for (const char* projectile : {"arrow.png", "stone.png", "cannonball.png"}) {
        preloadImage(Image::named(projectile));
    }
}

}  // namespace

std::unique_ptr<TileMap> loadMap(const std::string& file) {
    auto map = TileMap::load(file);
    if (!map) return nullptr;
    // The block layer and the walls are read in cells of this size.
    if (map->tileSize() != Size{kTileWidth, kTileHeight}) {
        logLine("The map %s has tiles of %g by %g; a battle needs tiles of %d by %d", file.c_str(),
                map->tileSize().width, map->tileSize().height, kTileWidth, kTileHeight);
        return nullptr;
    }
    const auto [width, height] = map->size();
    constexpr int kWidest = kMaxTilesX * kTileWidth;
    constexpr int kTallest = kMaxTilesY * kTileHeight;
    if (width < kCellSize || height < kCellSize || width > kWidest || height > kTallest) {
        logLine("The map %s is %.0f by %.0f; a battle needs from %d by %d to %d by %d",
                file.c_str(), width, height, kCellSize, kCellSize, kWidest, kTallest);
        return nullptr;
    }
    return map;
}

bool isPlayedIn(Mode mode) {
    // The second test compares two truths: for SinglePlay, false == isMultiplayer holds only
    // outside network battles; for Network, true == isMultiplayer holds only within them.
    return mode == Mode::Both || (mode == Mode::Network) == TheGame::isMultiplayer;
}

bool BattleScene::init() {
    // Before the map is read, because placing buildings already asks for isEuropean and crazyMode.
    if (TheGame::isMultiplayer) applyNetworkPresets(*this);
    becomeTheBattle();

    auto map = loadChosenMap();
    if (!map) return false;
    mapNode = add(std::move(map), 0);
    hudLayer = add(std::make_unique<Layer>(), kHudZ);
    // dressForLastAge and readBlockLayer loop up to these counts, so they are measured first.
    measureGrids(*this);
    setZoomLimits(*this);

    if (TheGame::currentAge == kLastAge) dressForLastAge(*this);
    addCloudShadows(*this);
    addGrassShades(*this);
    buildMarkers();

    readBlockLayer(*this);
    readScript(*this);
    placeObjects(*this);
    // After placeObjects, since it looks through battle.units to learn what to load.
    preloadArmies(*this);

    buildDisplay();
    beginBattle();
    return true;
}

}  // namespace sancak
