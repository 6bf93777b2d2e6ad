/*
 * Defines the scenery of a map: trees, fences, buildings, hearths, a barrel that explodes, a river
 * heard but not seen, and a ghost. Most rows start as a Prop, a short form with defaults for
 * things that stand still, and propClass turns it into a full UnitClass. Constructors start the
 * idle loop and attach flames where needed; the die overrides put those out or set off a blast
 * before or after the base death.
 */
#include "units/props.h"

#include <string>

#include "core/the_game.h"
#include "engine/audio.h"
#include "units/art_lists.h"
#include "units/battlefield.h"
#include "units/building_class.h"
#include "units/effects.h"
#include "units/explosion.h"

namespace sancak {
namespace {

constexpr Blast kBarrelBlast{{0.4f, 0.6f, 1}};
constexpr int kAmbiencePeriod = 5;

// Starts from a fixture and takes away attackable. That also makes preloadClass skip the death
// pictures and keeps barFades false.
constexpr Role untouchable(UnitType type) {
    Role role = fixture(type);
    role.attackable = false;
    return role;
}

Drawing blank(float side) {
    return {std::string(kBlankImage), {side, side}};
}

struct Prop {
    std::string_view description;
    Role role = fixture(UnitType::Structure);
    CombatStats combat{};
    BodyStats body{};
    float idleFrameDelay = 1;
    Look look{};
    Vec2 foot{0.5f, 0.5f};
    std::optional<Vec2> ruinFoot{};
    Drawing picture{};
    std::optional<Drawing> ruin{};  // without one it falls like a swordsman
    BarPlacement bar{.move = nullptr, .attack = nullptr, .die = &Anchors::idleAnchor};
};

UnitClass propClass(const Prop& prop) {
    UnitClass row{
        .description = prop.description,
        .team = Team::Neutral,
        .role = prop.role,
        .combat = prop.combat,
        .body = prop.body,
        .timing = {.idleFrameDelay = prop.idleFrameDelay},
        .look = prop.look,
        .anchors = {.idleAnchor = prop.foot},
        .bar = prop.bar,
        .facing = FacingRule::Even,
        .art = stillArt(
            {.picture = prop.picture, .ruin = prop.ruin, .rest = &OttomanSwordsman::kClass.art}),
    };
    // Without a ruinFoot the row keeps the default dieAnchor.
    if (prop.ruinFoot) row.anchors.dieAnchor = *prop.ruinFoot;
    // Without a ruin the death shows a swordsman's pictures, so the bar is left where it was
    // instead of being hung to suit them.
    if (!prop.ruin) row.bar.die = nullptr;
    return row;
}

// All tree pictures are 150 high and differ only in width. Each foot is a share of its own
// picture: for Tree1, 0.48181817 of 110 and 0.12 of 150 put the trunk at (53, 18).
UnitClass treeClass(std::string_view description, const char* file, float width, Vec2 foot) {
    return propClass({.description = description,
                      .role = untouchable(UnitType::Tree),
                      .body = {.height = 1},
                      .idleFrameDelay = 121,
                      .look = {.scale = 1.6f},
                      .foot = foot,
                      .picture = {file, {width, 150}}});
}

// Light enough to vanish without a trace when it is knocked down.
Prop fence(std::string_view description, Drawing picture) {
    // Also the starting point for Leather and Pusher, which change single fields afterwards, so a
    // new value here reaches them unless they set their own.
    return {.description = description,
            .combat = {.maxHealth = 30},
            .body = {.radius = 70, .height = 70},
            .idleFrameDelay = 110,
            .look = {.scale = 1.5f, .noMirror = false},
            .foot = {0.5f, 0.35f},
            .ruinFoot = Vec2{0.5f, 0.35f},
            .picture = std::move(picture),
            .ruin = blank(100)};
}

UnitClass leatherClass() {
    Prop prop = fence("Leather", buildingDrawing("leather", {100, 105}));
    prop.combat.maxHealth = 20;
    prop.body.radius = 35;
    prop.look.scale = 1;
    // Foot and ruinFoot move together; otherwise the ruin would stand on the fence's foot.
    prop.ruinFoot = prop.foot = {0.4f, 0.15f};
    return propClass(prop);
}

UnitClass pusherClass() {
    Prop prop = fence("Pusher", blank(100));
    prop.role = untouchable(UnitType::Swordy);
    prop.combat.maxHealth = 10000;
    prop.body.height = 1;
    // This replaces the whole look, so the fence's scale of 1.5 is dropped for the default of
    // Look.
    prop.look = {.barScale = 1, .noMirror = false};
    return propClass(prop);
}

// Unlike the default of Prop, this does not move the bar at death either.
constexpr BarPlacement kBarOverHearth{.move = nullptr, .attack = nullptr, .die = nullptr};

ParticleStyle flames(float life, int count) {
    ParticleStyle style = fireParticles();
    style.life.mean = life;
    style.count = count;
    return style;
}

ParticleStyle steam() {
    // Steam is a flame recoloured: faint white that fades to nothing, with few particles that live
    // long.
    ParticleStyle style = flames(4.4f, 5);
    style.startColour.mean = {255, 255, 255, 12};
    style.endColour.mean = {255, 255, 255, 0};
    return style;
}

void putOut(Node* fire) {
    // The node must be an Emitter and must still exist; neither is checked here.
    static_cast<Emitter*>(fire)->stop();
}

}  // namespace

const UnitClass Tree1::kClass = treeClass("Tree1", "trees/tree1.png", 110, {0.48181817f, 0.12f});
const UnitClass Tree2::kClass =
    treeClass("Tree2", "trees/tree2.png", 97, {0.46391752f, 0.13333334f});
const UnitClass Tree3::kClass = treeClass("Tree3", "trees/tree3.png", 95, {0.42105263f, 0.06f});
const UnitClass Tree4::kClass =
    treeClass("Tree4", "trees/tree4.png", 149, {0.47333333f, 0.23333333f});
const UnitClass Tree5::kClass =
    treeClass("Tree5", "trees/tree5.png", 131, {0.49618322f, 0.16666667f});

const UnitClass Fence::kClass = propClass(fence("Fence", buildingDrawing("fence", {100, 100})));
const UnitClass FenceF::kClass = propClass(fence("FenceF", buildingDrawing("fence_f", {100, 100})));
const UnitClass Leather::kClass = leatherClass();
const UnitClass Pusher::kClass = pusherClass();

// It has no ruin, so it takes the path in propClass that leaves the bar alone at death.
const UnitClass House::kClass = propClass({
    .description = "House",
    .role = fixture(UnitType::Swordy),
    .combat = {.arrowArmor = 0.8f},
    .body = {.radius = 120, .height = 1},
    .look = {.scale = 1.6f},
    .foot = {0.5f, 0.39215687f},
    .picture = buildingDrawing("house1", {300, 255}),
});

// Both pictures have the same size and the same foot, so the ruin appears exactly where the well
// stood.
const UnitClass Well::kClass = propClass({
    .description = "Well",
    .combat = {.arrowArmor = 0.9f, .meleeArmor = 0.8f},
    .body = {.radius = 40},
    .look = {.scale = 0.8f},
    .foot = {0.38f, 0.16666667f},
    .ruinFoot = Vec2{0.38f, 0.16666667f},
    .picture = buildingDrawing("well1", {150, 162}),
    .ruin = buildingDrawing("well1_dead", {150, 162}),
});

const UnitClass Barrel::kClass = propClass({
    .description = "Barrel",
    .role = fixture(UnitType::Barrel),
    .combat = {.maxHealth = 2, .damage = 100, .damageType = DamageType::Explosion, .range = 200},
    .body = {.radius = 25, .height = 50},
    .look = {.scale = 0.7f},
    .foot = {0.5f, 0.16666667f},
    .picture = buildingDrawing("barrel", {100, 90}),
    .ruin = buildingDrawing("barrel_dead", {100, 90}),
});

const UnitClass Boiler::kClass = propClass({
    .description = "Boiler",
    .role = fixture(UnitType::Healer),
    .combat = {.maxHealth = 12, .damage = 0.01f, .range = 200, .arrowArmor = 0.75f},
    .body = {.radius = 31, .height = 50},
    .picture = buildingDrawing("boiler", {140, 140}),
    .ruin = blank(140),
    .bar = kBarOverHearth,
});

const UnitClass CampFire::kClass = propClass({
    .description = "CampFire",
    .combat = {.damage = 0.01f, .arrowArmor = 0.75f},
    .body = {.radius = 31, .height = 50},
    .picture = buildingDrawing("campFire", {140, 140}),
    .ruin = blank(140),
    .bar = kBarOverHearth,
});

// The blank picture gives the sound a place on the map without showing anything there.
const UnitClass RiverSound::kClass = propClass({
    .description = "RiverSound",
    .role = untouchable(UnitType::None),
    .combat = {.damage = 0.01f, .arrowArmor = 0.75f},
    .body = {.radius = 1, .height = 1},
    .idleFrameDelay = 222,
    .picture = blank(50),
    .ruin = blank(50),
    .bar = kBarStays,
});

// Written out in full because it needs a team, frame delays for each motion and art that propClass
// does not offer. One blank picture serves all motions and directions.
const UnitClass Ghost::kClass{
    .description = "Ghost",
    .team = Team::Enemy,
    .role = untouchable(UnitType::Ghost),
    .combat = {.maxHealth = 1000000},
    .body = {.radius = 0.01f, .height = 0.01f},
    .timing = {.moveFrameDelay = 3.3f,
               .idleFrameDelay = 3.3f,
               .dieFrameDelay = 3.3f,
               .attackFrameDelay = 3.3f},
    .look = {.barScale = 0.01f, .noMirror = false},
    .bar = kBarStays,
    .facing = FacingRule::Even,
    .art = UnitArt([](Motion, Direction) { return Clip{blank(50)}; }),
};

void Barrel::die() {
    // A barrel that no longer stands cannot blow up a second time, and without a running battle
    // nothing happens at all.
    if (!Battlefield::theBattleScene || !isStanding()) return;
    OttomanSwordsman::die();
    // The blast comes after the base death, so the barrel has already gone through its own dying
    // when the explosion starts.
    explode(*this, kBarrelBlast);
}

Boiler::Boiler(Vec2 position) : OttomanSwordsman(position, kClass) {
    standAnew();
    // Places within the picture of 140 by 140: the fire burns at its centre and the steam rises 31
    // above it.
    effectNode = addEmitter(*sprite, flames(0.8f, 5), {70, 70}, 0.25f, 1);
    secondFire = addEmitter(*sprite, steam(), {70, 101}, 0.2f, 1);
}

void Boiler::die() {
    if (!isStanding()) return;
    // The fires are put out first, while the nodes are known to exist; removing the body would
    // clear effectNode. The test above also rules out a body that is already gone.
    putOut(effectNode);
    putOut(secondFire);
    OttomanSwordsman::die();
}

CampFire::CampFire(Vec2 position) : OttomanSwordsman(position, kClass) {
    hasLoopSound = true;
    loopSoundPeriod = kAmbiencePeriod;
    standAnew();
    effectNode = addEmitter(*sprite, flames(2.8f, 35), {70, 75}, 0.22f, 1);
    // The emitter is made even when details are off and then stopped, because die calls putOut on
    // it without a test.
    if (TheGame::isDetailsOff) putOut(effectNode);
}

void CampFire::die() {
    if (!isStanding()) return;
    putOut(effectNode);
    OttomanSwordsman::die();
}

RiverSound::RiverSound(Vec2 position) : OttomanSwordsman(position, kClass) {
    // These fields mark it as a source of repeated sound; playLoopSoundOnce plays the river a
    // single time per call and keeps no timer of its own.
    hasLoopSound = true;
    loopSoundPeriod = kAmbiencePeriod;
    standAnew();
}

void RiverSound::playLoopSoundOnce() {
    audio().playEffect("sounds/river.mp3");
}

}  // namespace sancak
