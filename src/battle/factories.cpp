// The soldiers that are not simply their class: the player's own, as strong as the levels bought,
// and the Ottoman classes when they stand in for a European player's enemies.
#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "units/all_units.h"

namespace sancak {
namespace {

using NewUnit = BattleScene::NewUnit;

constexpr float kStrengthPerLevel = 0.5f;
constexpr int kFirstSipahiLevel = 5;
constexpr float kMailArmour = 0.25f;

// An enemy keeps the plain strength of its class, because no bought level is applied here.
template <class Class>
NewUnit enemy(Vec2 position) {
    NewUnit unit = makeUnit<Class>(position);
    unit->team = Team::Enemy;
    return unit;
}

NewUnit inMail(NewUnit unit) {
    unit->arrowArmor = kMailArmour;
    return unit;
}

template <class Class>
NewUnit recruit(Vec2 position, int level) {
    // A negative level means there is no such soldier, so the caller gets null instead of a unit.
    if (level < 0) return nullptr;
    NewUnit unit = makeUnit<Class>(position);
    unit->team = Team::Player;
    // Level 0 leaves the class as it is, with a factor of 1; level 4 gives 1 + 0.5 * 4 = 3.
    unit->strengthen(1 + kStrengthPerLevel * static_cast<float>(level));
    return unit;
}

// The elite class wins as soon as its level reaches 0, however high the basic one stands: levels 0
// and 6 give an Elite at factor 1, not a Basic at factor 4. If both levels are negative the result
// is null.
template <class Elite, class Basic>
NewUnit bestOf(Vec2 position, int eliteLevel, int basicLevel) {
    return eliteLevel >= 0 ? recruit<Elite>(position, eliteLevel)
                           : recruit<Basic>(position, basicLevel);
}

// The first line of foot soldiers is owned from the start.
int owned(int level) {
    // A level of -1 becomes 0, so the basic foot soldier is never refused by recruit.
    return std::max(level, 0);
}

}  // namespace

NewUnit BattleScene::newKnightSerdengecti(Vec2 position) {
    return enemy<Serdengecti>(position);
}

NewUnit BattleScene::newTuscanSerdengecti(Vec2 position) {
    return inMail(enemy<Serdengecti>(position));
}

NewUnit BattleScene::newBanditFastTatar(Vec2 position) {
    return enemy<Tatar>(position);
}

NewUnit BattleScene::newBanditArmoredTatar(Vec2 position) {
    return inMail(enemy<Tatar>(position));
}

NewUnit BattleScene::newBanditArcherTatarArcher(Vec2 position) {
    NewUnit unit = enemy<TatarArcher>(position);
    // Both are set together, so the archer enters the battle with full health.
    unit->health = unit->maxHealth = 30.02f;
    unit->damage = 1.52f;
    return unit;
}

NewUnit BattleScene::newRuskoArcherSerdengectiArcher(Vec2 position) {
    return enemy<SerdengectiArcher>(position);
}

NewUnit BattleScene::newBanditHorsemanTatarHorseman(Vec2 position) {
    return enemy<Horse>(position);
}

NewUnit BattleScene::newFastSwordyForEuropean(Vec2 position) {
    return newArmoredSwordyForEuropean(position);
}

// Makes the soldier without counting him; only newSwordyForEuropean_shifting adds to
// europeanSwordyCount.
NewUnit BattleScene::newArmoredSwordyForEuropean(Vec2 position) {
    return bestOf<TuscanKnight, Hero>(position, TheGame::tuscanCurrentLevel,
                                      owned(TheGame::banditArmoredCurrentLevel));
}

NewUnit BattleScene::newSwordyForEuropean_shifting(Vec2 position) {
    ++europeanSwordyCount;
    return newArmoredSwordyForEuropean(position);
}

// Unlike the foot soldiers, archers are not raised to level 0, so this is null until one of the
// two levels is.
NewUnit BattleScene::newArchyForEuropean(Vec2 position) {
    return bestOf<Archer, HeroArcher>(position, TheGame::ruskoArcherCurrentLevel,
                                      TheGame::banditArcherCurrentLevel);
}

NewUnit BattleScene::newHorsyForEuropean(Vec2 position) {
    return recruit<HeroHorse>(position, TheGame::banditHorsemanCurrentLevel);
}

NewUnit BattleScene::newSiegyForEuropean(Vec2 position) {
    return bestOf<Cannon, Catapult>(position, TheGame::cannonEurCurrentLevel,
                                    TheGame::siegeEurCurrentLevel);
}

// For a European player the Ottoman levels are not read at all, and each soldier made through here
// is counted.
NewUnit BattleScene::newSwordy(Vec2 position) {
    if (TheGame::isEuropean) return newSwordyForEuropean_shifting(position);
    return bestOf<Serdengecti, Tatar>(position, TheGame::serdenCurrentLevel,
                                      owned(TheGame::tatarCurrentLevel));
}

NewUnit BattleScene::newArchy(Vec2 position) {
    if (TheGame::isEuropean) return newArchyForEuropean(position);
    return bestOf<SerdengectiArcher, TatarArcher>(position, TheGame::serdenArcherCurrentLevel,
                                                  TheGame::tatarArcherCurrentLevel);
}

NewUnit BattleScene::newHorsy(Vec2 position) {
    if (TheGame::isEuropean) return newHorsyForEuropean(position);
    const int level = TheGame::tatarHorsemanCurrentLevel;
    // One level serves both classes, so the strength carries on across the change: a Horse at
    // level 4 has factor 3, a Sipahi at level 5 has 3.5. A negative level falls to the Horse
    // branch, where recruit returns null.
    return level >= kFirstSipahiLevel ? recruit<Sipahi>(position, level)
                                      : recruit<Horse>(position, level);
}

NewUnit BattleScene::newSiegy(Vec2 position) {
    if (TheGame::isEuropean) return newSiegyForEuropean(position);
    return bestOf<Cannon, Catapult>(position, TheGame::cannonCurrentLevel,
                                    TheGame::siegeCurrentLevel);
}

}  // namespace sancak
