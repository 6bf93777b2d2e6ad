// The keys that a map may put on any unit: its side, looks, strength, orders and production.
// They come last, so their factors multiply whatever the battle and the age have made of it.

#include <string>

#include "battle/map/loader.h"
#include "core/the_game.h"
#include "engine/emitter.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr Colour kAllyTint{255, 255, 131};
constexpr int kSpiritOpacity = 50;
constexpr int kSpiritPartsOpacity = 2;
constexpr Vec2 kGlowPlace{60, -50};  // on the health bar
constexpr float kGlowScale = 0.6f;
constexpr float kWalkersBadgeScale = 0.7f;
// The width of the widest map that is allowed; applyFactors lets no radius grow beyond it.
constexpr float kLargestRadius = kMaxTilesX * kTileWidth;

struct SideName {
    std::string_view name;
    Team team;
};

// A name that matches no row leaves the unit on the team it was made with.
constexpr SideName kSides[]{{"player", Team::Player},
                            {"enemy", Team::Enemy},
                            {"ally", Team::Ally},
                            {"neutral", Team::Neutral}};

// justForMulti and notForMulti raise the same field in opposite modes, and applyKeys acts on it as
// its last step. The keys for winning and losing count in single play only.
constexpr FlagKey<Unit> kFlags[]{
    {"attacker", &Unit::attacker},
    {"justForMulti", &Unit::removeAfterSetup, Mode::SinglePlay},
    {"notForMulti", &Unit::removeAfterSetup, Mode::Network},
    {"immuneToPlayerDamage", &Unit::immuneToPlayerDamage, Mode::SinglePlay},
    {"winIfDies", &Unit::winIfDies, Mode::SinglePlay},
    {"looseIfDies", &Unit::looseIfDies, Mode::SinglePlay},
    {"winIfAllDie", &Unit::winIfAllDie, Mode::SinglePlay},
    {"looseIfAllDie", &Unit::looseIfAllDie, Mode::SinglePlay},
};

struct TintKey {
    std::string_view key;
    Colour colour;
};

// The last one present wins.
constexpr TintKey kTints[]{
    {"blue", {101, 101, 255}},   {"red", {255, 101, 105}},   {"kizil", {255, 191, 195}},
    {"dark", {155, 155, 155}},   {"green", {101, 255, 101}}, {"yellow", {255, 255, 101}},
    {"purple", {255, 101, 255}}, {"cyan", {105, 255, 255}},  {"black", kBlack},
};

// Judged against the current age in applyProduction: a key for other ages is passed over as though
// the map did not have it.
enum class Ages { All, BeforeTheLast, TheLast };

struct ProductionKey {
    std::string_view key;
    Product product;
    Ages ages = Ages::All;
};

// Order matters where two keys name one product. On the last age a building with catapult 30 and
// catapultForAge4 10 ends with 10, since the later row overwrites the period; before that age it
// keeps 30.
constexpr ProductionKey kProduction[]{
    {"swordy", Product::Swordy},
    {"archy", Product::Archy},
    {"horsy", Product::Horsy},
    {"siegy", Product::Siegy},
    {"tatar", Product::Tatar},
    {"tatarArcher", Product::TatarArcher},
    {"tatarHorseman", Product::TatarHorseman},
    {"serdengecti", Product::Serdengecti},
    {"serdengectiArcher", Product::SerdengectiArcher},
    {"serdengectiHorseman", Product::SerdengectiHorseman},
    {"woman", Product::Woman},
    {"banditFast", Product::BanditFast},
    {"banditArmored", Product::BanditArmored},
    {"banditArcher", Product::BanditArcher},
    {"banditHorseman", Product::BanditHorseman},
    {"spearman", Product::Spearman},
    {"archer", Product::Archer},
    {"knight", Product::Knight},
    {"tuscanKnight", Product::TuscanKnight},
    {"cataphract", Product::Cataphract},
    {"catapult", Product::Catapult},
    {"catapultForAge4", Product::Catapult, Ages::TheLast},
    {"cannon", Product::Cannon},
    {"barrel", Product::Barrel},
    {"barrelCart", Product::BarrelCart, Ages::BeforeTheLast},
    {"outpostCart", Product::OutpostCart, Ages::BeforeTheLast},
    {"aggressiveOutpostCart", Product::AggressiveOutpostCart},
    {"caravan", Product::Caravan},
    {"aggressiveCaravan", Product::AggressiveCaravan},
};

struct TimeKey {
    std::string_view key;
    int Unit::*second;
    Mode mode = Mode::Both;
};

// productionStarts is a second spelling of productionBegins. It stands later, so it wins if a map
// has both.
constexpr TimeKey kTimes[]{
    {"raidTime", &Unit::raidTime, Mode::SinglePlay},
    {"allyTime", &Unit::allyTime, Mode::SinglePlay},
    {"productionEnds", &Unit::productionEnds},
    {"productionBegins", &Unit::productionBegins},
    {"productionStarts", &Unit::productionBegins},
};

// Ottoman walls are the cooler stone and European ones the warmer, both dimmed by the light.
Colour wallColour(int light, bool isEnemys) {
    const auto less = [light](unsigned amount) {
        return static_cast<std::uint8_t>(light - amount);
    };
    // The enemy's walls are of the other people's stone: an Ottoman player sees his own cool and
    // the enemy's warm. At a light of 255 the warm stone is 215, 200, 154 and the cool one 200,
    // 222, 235.
    const bool warm = TheGame::isEuropean != isEnemys;
    return warm ? Colour{less(40), less(55), less(101)} : Colour{less(55), less(33), less(20)};
}

// Three of the exceptions go by the description text, so changing one of those texts also changes
// who is tinted.
bool wearsAllyTint(const Unit& unit) {
    return unit.mobile && unit.unitType != UnitType::Ship && unit.description != "Woman" &&
           unit.description != "Reis" && unit.description != "Caravan";
}

void applySide(const BattleScene& battle, const MapObject& object, Unit& unit) {
    const std::string name = object.text("team");
    const auto side = std::ranges::find(kSides, name, &SideName::name);
    if (side != std::end(kSides)) unit.team = side->team;

    // Allied and neutral walls end in this branch, so they get neither the player's stone nor the
    // enemy's.
    if (name == "ally" || name == "neutral") {
        // A wall with no team key is painted as the player's, but one whose team name is unknown
        // keeps its colour.
        if (wearsAllyTint(unit)) unit.sprite->setColour(kAllyTint);
    } else if (unit.unitType == UnitType::Wall &&
               (side != std::end(kSides) || !object.has("team"))) {
        unit.sprite->setColour(wallColour(battle.buildingBrightness, name == "enemy"));
    }
}

void turnToSpirit(Unit& unit) {
    unit.sprite->setOpacity(kSpiritOpacity);
    for (const auto& child : unit.sprite->children()) {
        child->setOpacity(kSpiritPartsOpacity);
        child->setVisible(false);
    }
}

// The emitter belongs to the health bar's background and is drawn behind it, at depth -1. The
// plain pointer serves only to place it.
void addGlow(Unit& unit) {
    ParticleStyle style = galaxyParticles();
    style.position = ParticlePosition::Grouped;
    Emitter* glow = unit.healthBarBg->add(std::make_unique<Emitter>(style), -1);
    glow->setPosition(kGlowPlace);
    glow->setScale(kGlowScale);
}

// Runs after applySide, so a tint key replaces the ally's yellow or the wall's stone.
void applyLooks(const MapObject& object, Unit& unit) {
    for (const auto& [key, colour] : kTints) {
        if (object.has(key)) unit.sprite->setColour(colour);
    }
    if (object.has("spirit")) turnToSpirit(unit);
    if (object.has("glowing")) addGlow(unit);
}

void applyFactors(const MapObject& object, Unit& unit) {
    // A missing key counts as 1, so the lines below need no test of their own.
    const auto factor = [&](std::string_view key) {
        return object.has(key) ? numberOf(object, key) : 1;
    };
    unit.scaleHealth(factor("healthFactor"));
    // Comes after the health is scaled, as the separators have to fit the new amount.
    unit.updateHealthBarSeperators();
    unit.damage *= factor("damageFactor");
    // A delay shrinks as the speed grows: a factor of 2 turns a delay of 0.5 into 0.25.
    unit.attackFrameDelay /= factor("attackSpeedFactor");
    unit.range *= factor("rangeFactor");
    // Shares the key of the range, so the two keep their proportion.
    unit.chaseRange *= factor("rangeFactor");
    unit.autoRange *= factor("autoAttackFactor");
    unit.radius = std::clamp(unit.radius * factor("radiusFactor"), 0.f, kLargestRadius);
    unit.scaleBody(factor("scaleFactor"));

    // The legs keep step with the speed.
    unit.speed *= factor("speedFactor");
    unit.moveFrameDelay /= factor("speedFactor");
    // This key gives the speed outright and has the last word over speedFactor.
    if (object.has("speed")) {
        const float speed = numberOf(object, "speed");
        // Must come before the new speed is stored, because it needs the ratio of new to old.
        // Going from 4 to 8 divides the delay by 2, so 0.05 becomes 0.025.
        unit.moveFrameDelay /= speed / unit.speed;
        unit.speed = speed;
    }
}

void applyOrders(const BattleScene& battle, const MapObject& object, Unit& unit) {
    // One coordinate is enough to set a rally point; the other then stays as the unit had it.
    unit.hasRallyPoint = object.has("rallyPointX") || object.has("rallyPointY");
    if (object.has("rallyPointX")) unit.rallyPoint.x = numberOf(object, "rallyPointX");
    if (object.has("rallyPointY")) unit.rallyPoint.y = upwardY(battle, object, "rallyPointY");
    // Raid and guard orders from the map count in single play only, while the rally point above
    // holds in both modes.
    if (TheGame::isMultiplayer) return;

    const std::string behaviour = object.text(object.has("behavior") ? "behavior" : "behaviour");
    if (behaviour == "raid") unit.behaviour = Behaviour::Raid;
    if (behaviour == "guard") {
        unit.behaviour = Behaviour::Guard;
        // The post is the place where the unit stands while its keys are read.
        unit.guardPost = unit.position();
    }
}

void applyProduction(const MapObject& object, Unit& unit) {
    const Ages now = TheGame::currentAge == kLastAge ? Ages::TheLast : Ages::BeforeTheLast;
    for (const auto& [key, product, ages] : kProduction) {
        if (!object.has(key) || (ages != Ages::All && ages != now)) continue;
        unit.periodOf(product) = wholeNumberOf(object, key);
        // One production key that counts at this age makes the unit a producer, and in single play
        // applyKeys then gives it a badge.
        unit.producer = true;
    }
    for (const auto& [key, second, mode] : kTimes) {
        if (object.has(key) && isPlayedIn(mode)) unit.*second = wholeNumberOf(object, key);
    }
}

void pinBadge(Unit& producer) {
    Sprite* badge = producer.healthBarBg->make<Sprite>("rank.png");
    // The height is taken before the badge is scaled. With a height of 20 a walker's badge sits at
    // 10 and a building's at -20.
    const float height = badge->size().height;
    badge->setPosition(
        {producer.healthBarBg->size().width / 2, producer.mobile ? height / 2 : -height});
    if (producer.mobile) badge->setScale(kWalkersBadgeScale);
    producer.rankBadge = badge;
}

// Each device calls its own army the player's. The host has the map's player and allies.
Team sideOnThisDevice(Team team) {
    if (team == Team::Neutral) return team;
    // On the host, player and ally become Player and enemy stays Enemy. On the other device the
    // same units become Enemy, and the map's enemies become Player.
    return (team != Team::Enemy) == TheGame::isMaster ? Team::Player : Team::Enemy;
}

// Its number stays used, so that the units after it keep theirs in either mode.
void withdraw(BattleScene& battle, Unit& unit) {
    // The tile is freed first, while the unit can still tell its position.
    if (unit.unitType == UnitType::Wall) battle.freeTileAt(unit.position());
    battle.removeUnit(&unit, true);
}

}  // namespace

// The side comes first so that the looks can paint over it, and the team is translated for this
// device only after the walls and allies were coloured by the map's own names.
void applyKeys(BattleScene& battle, const MapObject& object, Unit& unit) {
    applySide(battle, object, unit);
    readFlags(object, kFlags, unit);
    if (object.has("nonAttackable")) unit.attackable = false;
    // One unit with the key is enough to set the rule for the whole battle, and units without it
    // do not clear it.
    battle.winIfAllDie |= unit.winIfAllDie;
    battle.looseIfAllDie |= unit.looseIfAllDie;

    applyLooks(object, unit);
    applyFactors(object, unit);
    applyOrders(battle, object, unit);
    applyProduction(object, unit);

    if (TheGame::isMultiplayer) {
        unit.team = sideOnThisDevice(unit.team);
    } else if (unit.producer) {
        pinBadge(unit);
    }
    // Has to stay last, as nothing may use the unit once it has been withdrawn.
    if (unit.removeAfterSetup) withdraw(battle, unit);
}

}  // namespace sancak
