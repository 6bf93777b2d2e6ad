// The base of everything that stands on a battle map: soldiers, engines, ships, buildings, trees.
// It starts as a copy of its class's row, keeps its state in plain fields that the battle reads
// and writes, and carries out walks, blows and its death as actions on its body sprite.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "units/unit_class.h"
#include "units/unit_enums.h"

namespace sancak {

class Battlefield;

// A battle second that no battle reaches.
inline constexpr int kNever = 3600000;

class OttomanSwordsman : public Role,
                         public CombatStats,
                         public BodyStats,
                         public FrameTiming,
                         public Anchors {
public:
    static const UnitClass kClass;

    OttomanSwordsman(const OttomanSwordsman&) = delete;
    OttomanSwordsman& operator=(const OttomanSwordsman&) = delete;
    virtual ~OttomanSwordsman();

    // The frames of each animation for the present direction. Asking also hangs the health bar
    // where those pictures need it.
    virtual const Frames& getMoveFrames();
    virtual const Frames& getIdleFrames();
    virtual const Frames& getAttackFrames();
    virtual const Frames& getDieFrames();

    virtual void initializeSprite();
    virtual void updateHealthBarSeperators() {}

    virtual void setTargetLocation(Vec2 location, bool unused = false);
    virtual void select();
    virtual void deselect();
    virtual void setTargetUnit(OttomanSwordsman* unit);
    virtual void forgetTargetUnit();
    virtual void goIdle();
    // One swing. Called during a swing it only breaks that one off.
    virtual void startAttacking();
    virtual void performHit(float blow);
    virtual void updateDirectionAccordingToTargetLocation();
    virtual void updateDirectionAccordingToTarget();

    virtual void receiveDamage(float amount, DamageType type);
    virtual void receiveHealing(float fraction, bool overheal);
    virtual void die();

    virtual void deploy() {}
    virtual void playLoopSoundOnce() {}

    // Loads every picture that this unit will show, so that none is read in the thick of a fight.
    virtual void preloadArt() const;

    const UnitClass& unitClass() const { return class_; }

    // Hands the body over to the map. The map must not drop it except through removeSprite.
    void placeOn(Node& map);
    // Takes the body off the map for good, with its actions. `sprite` is null from then on, and
    // the nodes that hung from it are gone.
    void removeSprite();

    Vec2 position() const { return sprite ? sprite->position() : lastPosition_; }
    // A point above the feet, by a share of the body's height.
    Vec2 pointAtHeight(float share) const { return position() + Vec2{0, share * height}; }
    // False for the dead, and for a cart that was deployed or a unit that was removed.
    bool isStanding() const { return !dead && sprite; }
    // The battle fades the bar of what the player can pick out; a building shows its wounds.
    bool barFades() const { return attackable && selectable; }

    // Multiplies the maximum health and fills it.
    void scaleHealth(float factor);
    // Multiplies health and damage alike.
    void strengthen(float factor);
    void scaleBody(float factor);

    int& periodOf(Product product) { return productionPeriods[static_cast<std::size_t>(product)]; }
    int periodOf(Product product) const {
        return productionPeriods[static_cast<std::size_t>(product)];
    }

    // Who it is. Network orders name a unit by its id.
    int id = 0;
    Team team;
    std::string_view description;
    float health;
    bool dead = false;
    bool selected = false;

    // What it is doing.
    AnimState animState = AnimState::Stopped;
    Behaviour behaviour = Behaviour::Normal;
    Direction direction;
    OttomanSwordsman* targetUnit = nullptr;
    bool attackOrdered = false;  // the player chose the target, so auto-targeting keeps it
    Vec2 targetLocation;
    Vec2 nextStep;
    Vec2 guardPost{-0.5f, -0.5f};
    bool usePathPlanning = false;
    bool restartWalk = false;  // the next walk starts its animation afresh
    int attackerCount = 0;     // units swinging at this one
    int hitCount = 0;

    // Its nodes. All but the rally flag hang from the body and go with it.
    Sprite* sprite = nullptr;
    Sprite* healthBarBg = nullptr;
    Sprite* healthBar = nullptr;
    Sprite* guardMark = nullptr;
    Sprite* rankBadge = nullptr;
    Sprite* rallyFlag = nullptr;
    Node* effectNode = nullptr;  // a fire or a shadow, in the classes that have one
    std::string_view imageFile = kBlankImage;
    Vec2 spriteAnchor{0.5f, 0.2f};
    bool flipped = false;
    bool noMirror;

    // Abilities at work on it, with the battle seconds that each has left.
    float tempSpeedFactor = 1;
    int tempSpeedTicks = 0;
    float tempAttackFactor = 1;
    int tempAttackTicks = 0;
    float tempDefence = 0;
    int tempDefenceTicks = 0;

    // Its part in the map's script. Times are battle seconds.
    bool removeAfterSetup = false;
    bool immuneToPlayerDamage = false;
    bool winIfDies = false;
    bool looseIfDies = false;
    bool winIfAllDie = false;
    bool looseIfAllDie = false;
    int raidTime = kNever;
    int allyTime = kNever;
    bool hasLoopSound = false;
    int loopSoundPeriod = 1;

    // What it produces. A period of 0 means never.
    bool producer = false;
    int productionBegins = 0;
    int productionEnds = kNever;
    std::array<int, kProductCount> productionPeriods{};
    bool hasRallyPoint = false;
    Vec2 rallyPoint{0.5f, 0.5f};

    // Orders from the other device, waiting for the next battle step. -1 means none.
    int pendingMoveX = -1;
    int pendingMoveY = -1;
    int pendingGuardX = -1;
    int pendingGuardY = -1;
    OttomanSwordsman* pendingAttackTarget = nullptr;
    bool pendingAttackOrdered = false;
    bool pendingDie = false;
    bool pendingCharge = false;
    bool pendingHeal = false;
    bool pendingDefenceBoost = false;
    bool pendingAttackBoost = false;
    bool pendingResurrect = false;
    bool pendingConvert = false;

protected:
    OttomanSwordsman(Vec2 position, const UnitClass& unitClass);

    // The class's frames for the present direction, with the bar hung above `barAnchor`.
    const Frames& showing(Motion motion, Vec2 Anchors::*barAnchor);
    void hangBar(Vec2 anchor, Size frame);
    void setHealthBarShown(bool shown);
    // Starts the idle loop even when the unit already counts as idle.
    void standAnew();
    // The running battle, if there is one and the target still stands in it.
    Battlefield* battleWithTarget() const;

private:
    void buildHealthBar();
    void dropTarget();
    void walkTo(Vec2 step);
    void startWalkAnimation();
    void stopWalkAndAnimation();
    void loop(const Frames& frames, float delay);
    void mirrorTowards(Vec2 point);
    void swing();
    void strike(float blow);
    void levelUpIfVeteran();

    float damageTaken(float amount, DamageType type) const;
    void showHealth();
    void succumb();
    void countDeath(Battlefield& battle) const;
    void cryOut() const;

    const UnitClass& class_;
    std::unique_ptr<Sprite> unplacedBody_;
    Vec2 lastPosition_;
};

using UnitMaker = std::unique_ptr<OttomanSwordsman> (*)(Vec2 position);

template <class Unit>
std::unique_ptr<OttomanSwordsman> makeUnit(Vec2 position) {
    return std::make_unique<Unit>(position);
}

}  // namespace sancak
