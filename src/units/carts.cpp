/*
 * Defines the barrel cart, the outpost cart and the caravan, and what becomes of the first two
 * when they die or unpack. Both carts start from a carriageClass row and hang a cargo sprite from
 * the health bar. Their die and deploy first ask battleOf for the battle and do nothing without
 * it. Deploying swaps the cart for a new unit that inherits some of its numbers, while dying
 * leaves a faded wreck.
 */
#include "units/carts.h"

#include <string>
#include <utility>

#include "core/the_game.h"
#include "units/explosion.h"
#include "units/forts.h"
#include "units/props.h"
#include "units/vehicle_class.h"

namespace sancak {
namespace {

constexpr Role kCart{.unitType = UnitType::Cart, .attacker = false};
constexpr Blast kCartBlast{{1.6f, 2.6f, 4}};
constexpr int kWreckOpacity = 35;
// Dealt to a newly added Outpost so that it falls at once and leaves its ruin.
constexpr float kRuinousBlow = 100000;

constexpr Size kCaravanFrame{250, 250};

UnitClass barrelCartClass() {
    UnitClass row = carriageClass("BarrelCart", Team::Player, kCart,
                                  {.maxHealth = 10,
                                   .damage = 100,
                                   .damageType = DamageType::Explosion,
                                   .speed = 90,
                                   .range = 50,
                                   .minRange = 0,
                                   .chaseRange = 60},
                                  {.weight = 400, .height = 50, .touchDepth = 5});
    row.look.scale = 0.6f;
    return row;
}

// It has no arm to throw with, so it shoots from one still cell of a sheet.
Clip outpostCartClip(Motion motion, Direction direction) {
    if (motion != Motion::Attack) return Catapult::kClass.art.clip(motion, direction);
    constexpr std::array kSheets{"catapult/u.png", "catapult/ru.png", "catapult/r.png",
                                 "catapult/rd.png", "catapult/d.png"};
    constexpr int kFramesOfAShot = 42;
    // The value of the side view is the index here, so kSheets must keep the order of that enum
    // and have an entry for each of its values.
    const char* sheet = kSheets[static_cast<std::size_t>(sideViewOf(direction))];
    // With cells 128 wide, an origin of 640 skips five and shows the sixth in the top row.
    return Clip(kFramesOfAShot, Drawing{.file = sheet, .size = {128, 128}, .origin = {640, 0}});
}

UnitClass outpostCartClass() {
    UnitClass row = carriageClass("OutpostCart", Team::Player, kCart,
                                  {.maxHealth = 250,
                                   .damage = 3,
                                   .damageType = DamageType::Arrow,
                                   .speed = 90,
                                   .range = 700,
                                   .minRange = 0,
                                   .chaseRange = 790,
                                   .arrowArmor = 0.8f},
                                  {.radius = 60, .weight = 400, .height = 100, .touchDepth = 20});
    row.bar.attack = nullptr;
    row.art = UnitArt(outpostCartClip);
    return row;
}

Clip caravanClip(Motion motion, Direction direction) {
    // By direction code.
    constexpr std::array kViews{"ul", "r", "l", "u", "d", "ur", "dl", "ul", "dr"};
    // A code outside the table, including a negative one that the cast makes huge, falls back to
    // entry 0.
    const auto code = static_cast<std::size_t>(direction);
    const std::string view =
        motion == Motion::Die ? "dead" : kViews[code < kViews.size() ? code : 0];
    const auto picture = [&](const char* ending) {
        return Drawing{"chart/chart_" + view + ending, kCaravanFrame};
    };
    const bool rolling = motion == Motion::Move || motion == Motion::Run;
    // Rolling to the Right cycles through chart_r.png, chart_r1.png and chart_r2.png. Straight up
    // or down, and in other motions, one picture is shown twice.
    if (!rolling || direction == Direction::Up || direction == Direction::Down) {
        return Clip(2, picture(".png"));
    }
    return {picture(".png"), picture("1.png"), picture("2.png")};
}

// The load hangs from the bar, which every picture of the carriage keeps above its middle.
void load(Catapult& cart, std::string_view picture, float belowBar, float scale) {
    // The bar takes ownership of the sprite; cart.cargo is kept so that fadeToWreck can hide it
    // later.
    cart.cargo = cart.healthBarBg->add(std::make_unique<Sprite>(picture), -1);
    cart.cargo->setPosition({cart.healthBarBg->size().width / 2, -belowBar});
    cart.cargo->setScale(scale);
    cart.animState = AnimState::Stopped;
}

// Needs the cargo that load has hung, so a cart must call load in its constructor.
void fadeToWreck(Catapult& cart) {
    cart.sprite->setOpacity(kWreckOpacity);
    cart.cargo->setVisible(false);
}

std::unique_ptr<OttomanSwordsman> newFieldTower(Vec2 position) {
    return TheGame::isEuropean ? makeUnit<ByzantineOutpost0>(position)
                               : makeUnit<OttomanOutpost0>(position);
}

// Only a cart that still stands in a running battle can blow up, fall or unpack.
Battlefield* battleOf(const Catapult& cart) {
    return cart.isStanding() ? Battlefield::theBattleScene : nullptr;
}

}  // namespace

const UnitClass BarrelCart::kClass = barrelCartClass();
const UnitClass OutpostCart::kClass = outpostCartClass();

// The caravan derives from Outpost, not Catapult, so it has no cargo and no unpacking of its own
// here. Hit frame 1 goes with the two frames that caravanClip gives for an attack.
const UnitClass Caravan::kClass{
    .description = "Caravan",
    .role = {.unitType = UnitType::None, .attacker = false},
    .combat = {.maxHealth = 250,
               .damage = 3,
               .damageType = DamageType::Arrow,
               .speed = 90,
               .range = 700,
               .minRange = 0,
               .chaseRange = 750,
               .arrowArmor = 0.9f},
    .body = {.radius = 60, .weight = 400, .touchDepth = 20},
    .timing = {.hitFrame = 1,
               .moveFrameDelay = 0.18f,
               .idleFrameDelay = 1,
               .dieFrameDelay = 1,
               .attackFrameDelay = 0.5f},
    .look = {.scale = 1.1f, .tint = kDusty},
    .anchors = feetAt(0.5f, 0.25f),
    .bar = kBarStays,
    .firstBarFrame = kCaravanFrame,
    .blaze = {.fire = {125, 125}, .fireScale = 0.4f, .smoke = {125, 125}},
    .art = UnitArt(caravanClip),
};

BarrelCart::BarrelCart(Vec2 position) : Catapult(position, kClass) {
    load(*this, "buildings/barrel.png", 55, 1.55f);
}

// Starting an attack also leads here, so reaching the target and being killed end in the same
// blast. The guard keeps a cart that no longer stands from exploding again.
void BarrelCart::die() {
    if (!battleOf(*this)) return;
    Catapult::die();
    explode(*this, kCartBlast);
    fadeToWreck(*this);
}

void BarrelCart::deploy() {
    Battlefield* battle = battleOf(*this);
    if (!battle) return;
    // The cart leaves play but the object stays alive, so its position and damage can still be
    // read below.
    battle->removeUnit(this, true);
    auto barrel = makeUnit<Barrel>(position());
    // Copied from the cart and not from the Barrel row, so a changed damage carries over. It must
    // be set before the barrel is moved into the battle.
    barrel->damage = damage;
    battle->addUnit(std::move(barrel));
}

void BarrelCart::preloadArt() const {
    Catapult::preloadArt();
    preloadClass(Barrel::kClass, Barrel::kClass.role);
}

OutpostCart::OutpostCart(Vec2 position) : Catapult(position, kClass) {
    load(*this, "buildings/outpost1_packed.png", 10, 2.3f);
}

const Frames& OutpostCart::getAttackFrames() {
    // The sheets cover up, down and the right-hand side, so left-hand views depend on mirroring,
    // while end-on views must not be flipped. The direction may have changed since the last
    // attack, so this is set anew before the base class picks the frames.
    noMirror = isEndOn(sideViewOf(direction));
    return Catapult::getAttackFrames();
}

void OutpostCart::die() {
    Battlefield* battle = battleOf(*this);
    if (!battle) return;
    Catapult::die();
    // A ruin would take a unit number on one device before the other has heard of the death.
    if (!TheGame::isMultiplayer) {
        auto ruin = makeUnit<Outpost>(position());
        ruin->team = team;
        // addUnit returns the unit it has taken over, so the blow falls on a tower that is already
        // part of the battle and on the cart's side.
        battle->addUnit(std::move(ruin))->receiveDamage(kRuinousBlow, DamageType::Siege);
    }
    fadeToWreck(*this);
}

void OutpostCart::deploy() {
    Battlefield* battle = battleOf(*this);
    if (!battle) return;
    battle->removeUnit(this, true);
    auto tower = newFieldTower(position());
    tower->team = team;
    tower->damage = damage;
    // Unpacking heals: a cart with 40 of its 250 health left becomes a tower with 250 of 250.
    tower->health = tower->maxHealth = maxHealth;
    battle->addUnit(std::move(tower));
}

// Covers the Outpost that die leaves in ruins and both towers that newFieldTower may choose, since
// these appear in the middle of a battle.
void OutpostCart::preloadArt() const {
    Catapult::preloadArt();
    for (const UnitClass* tower :
         {&Outpost::kClass, &OttomanOutpost0::kClass, &ByzantineOutpost0::kClass}) {
        preloadClass(*tower, tower->role);
    }
}

}  // namespace sancak
