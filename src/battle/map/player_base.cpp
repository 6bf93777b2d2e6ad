// The "playerBase" object: where the camera starts, and the rules and weather of the whole battle.
// Its factors reach only the units that come after it in the file.

#include "battle/makeover.h"
#include "battle/map/loader.h"
#include "core/the_game.h"
#include "units/foot.h"
#include "units/props.h"

namespace sancak {
namespace {

constexpr int kMostCrazyCopies = 50;
// From this age on the armies are so large that crazy mode only doubles them.
constexpr int kAgeOfLargeArmies = 2;
constexpr int kLargeArmyCopies = 2;

constexpr Makeover kChampion{
    .health = 50, .damage = 10, .scale = 1.2f, .radius = 1.2f, .height = 1.2f};
constexpr Vec2 kTestBarrelOffset{50, 50};
constexpr Makeover kHiddenBarrel{.health = 120, .tint = kBlack};
constexpr int kHiddenBarrelOpacity = 30;

constexpr FlagKey<BattleScene> kRules[]{
    {"playerSoldiersLevelUp", &BattleScene::playerSoldiersLevelUp, Mode::SinglePlay},
    {"woundedEnemiesRun", &BattleScene::woundedEnemiesRun, Mode::SinglePlay},
    {"disableConvert", &BattleScene::disableConvert},
    {"alliesCountDead", &BattleScene::alliesCountDead},
    {"chargeAllies", &BattleScene::chargeAllies},
    {"enemyArrowsHaveFire", &BattleScene::enemyArrowsHaveFire},
    {"powersReloadFast", &BattleScene::powersReloadFast},
};

struct NumberKey {
    std::string_view key;
    float BattleScene::*value;
    bool BattleScene::*switchesOn = nullptr;  // then the key counts only above 0
    Mode mode = Mode::Both;
};

constexpr NumberKey kNumbers[]{
    {"wind", &BattleScene::wind},
    {"damageFactor", &BattleScene::damageFactor},
    {"rangeFactor", &BattleScene::rangeFactor},
    {"autoAttackFactor", &BattleScene::autoAttackFactor},
    {"speedFactor", &BattleScene::speedFactor},
    {"snowSize", &BattleScene::snowSize, &BattleScene::snowOn},
    {"rainSize", &BattleScene::rainSize, &BattleScene::rainOn},
    {"rainRate", &BattleScene::rainRate, &BattleScene::rainOn},
    {"retreatRate", &BattleScene::retreatRate, &BattleScene::retreatOn, Mode::SinglePlay},
};

void addCheatSoldier(BattleScene& battle) {
    auto champion = makeUnit<Serdengecti>(battle.basePoint);
    kChampion.applyTo(*champion);
    champion->autoRange *= 0.4f;
    champion->speed *= 13;
    champion->attackFrameDelay *= 0.5f;
    champion->moveFrameDelay *= 0.7f;
    battle.addUnit(std::move(champion));
}

// A barrel whose destruction wins the battle. Without the cheat it is tough and all but unseen.
void addTestUnits(BattleScene& battle) {
    // They would take unit numbers on this device only.
    if (TheGame::isMultiplayer) return;
    if (!TheGame::isCheatingActive && !TheGame::isWindows) return;

    if (TheGame::isCheatingActive) addCheatSoldier(battle);
    auto barrel = makeUnit<Barrel>(battle.basePoint + kTestBarrelOffset);
    barrel->winIfDies = true;
    if (!TheGame::isCheatingActive) {
        kHiddenBarrel.applyTo(*barrel);
        barrel->sprite->setOpacity(kHiddenBarrelOpacity);
    }
    battle.addUnit(std::move(barrel));
}

void readNumbers(BattleScene& battle, const MapObject& base) {
    if (base.has("snowRate")) {
        const float rate = numberOf(base, "snowRate");
        battle.snowOn = rate > 0 && TheGame::currentAge != kLastAge;
        if (battle.snowOn) battle.snowRate = rate;
    }
    for (const auto& [key, value, switchesOn, mode] : kNumbers) {
        const float number = numberOf(base, key);
        if (!base.has(key) || !isPlayedIn(mode) || (switchesOn && number <= 0)) continue;
        battle.*value = number;
        if (switchesOn) battle.*switchesOn = true;
    }
}

void readIntegers(BattleScene& battle, const MapObject& base) {
    if (base.has("buildingBrightness")) {
        battle.buildingBrightness = wholeNumberOf(base, "buildingBrightness");
    }
    if (base.has("crazyHD")) battle.crazyHD = wholeNumberOf(base, "crazyHD");
    if (base.has("crazyX")) {
        battle.crazyX = std::min(wholeNumberOf(base, "crazyX"), kMostCrazyCopies);
    } else if (TheGame::currentAge >= kAgeOfLargeArmies) {
        battle.crazyX = kLargeArmyCopies;
    }
    battle.winTime =
        base.has("winTime") && !TheGame::isMultiplayer ? wholeNumberOf(base, "winTime") : -1;
}

}  // namespace

void readPlayerBase(BattleScene& battle, const MapObject& base) {
    battle.basePoint = *base.position;
    // The guest commands the army at the other end of the map.
    const bool isGuest = TheGame::isMultiplayer && !TheGame::isMaster;
    const Vec2 opposite = battle.mapNode->size().at(1, 1) - battle.basePoint;
    battle.lookAtTheMapPoint(isGuest ? opposite : battle.basePoint, false);

    addTestUnits(battle);
    battle.playerSoldiersLevelUp = false;
    readFlags(base, kRules, battle);
    readNumbers(battle, base);
    readIntegers(battle, base);
}

}  // namespace sancak
