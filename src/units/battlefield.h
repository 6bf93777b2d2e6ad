// What a unit may ask of the battle around it: paths, projectiles, area effects and new units.
// BattleScene implements it; units know nothing else about the scene.
#pragma once

#include <array>
#include <cmath>
#include <memory>

#include "engine/geometry.h"
#include "units/unit_enums.h"

namespace sancak {

class OttomanSwordsman;

// The ground is seen at a slant, which shortens its depth by this factor.
inline constexpr float kGroundSlope = 0.7f;

enum class ArrowKind { Plain = 1, Fire = 2 };

enum class BattleSound {
    SwordHit,
    ArrowRelease,
    CatapultFire,
    StoneImpact,
    CannonFire,
    BallImpact
};

// Keeps a thousand swords from ringing a thousand times. The battle resets the count.
struct SoundThrottle {
    int count = 0;
    int limit = 1;
};

class Battlefield {
public:
    // The running battle; null outside one and while it is being left.
    static inline Battlefield* theBattleScene = nullptr;

    // The metric of every range, reach and walk.
    static float distanceOfVectorsAtSlope(Vec2 a, Vec2 b) {
        const float across = a.x - b.x;
        const float deep = (a.y - b.y) / kGroundSlope;
        return std::sqrt(across * across + deep * deep);
    }

    // Numbers the unit, puts its body on the map and keeps it for as long as the battle lasts.
    virtual OttomanSwordsman* addUnit(std::unique_ptr<OttomanSwordsman> unit) = 0;
    // Takes the unit out of play. The object stays alive, since others may still point at it.
    virtual void removeUnit(OttomanSwordsman* unit, bool removeSprite) = 0;

    virtual Vec2 giveNextStepByPathPlanning(Vec2 from, Vec2 to) = 0;
    // Opens the tile under a fallen wall. A position outside the tile table changes nothing.
    virtual void freeTileAt(Vec2 position) = 0;
    virtual void unitRun(OttomanSwordsman* unit) = 0;

    virtual void registerArrow(Vec2 from, Vec2 to, OttomanSwordsman* target, float damage,
                               ArrowKind kind) = 0;
    virtual void registerStone(Vec2 from, Vec2 to, OttomanSwordsman* target, float damage) = 0;
    virtual void registerCannonBall(Vec2 from, Vec2 to, OttomanSwordsman* target, float damage) = 0;

    virtual void damageArea(Vec2 point, float radius, DamageType type, float amount, int maxCount,
                            bool sideFilter, Team side) = 0;
    virtual void blastArea(Vec2 point, float radius) = 0;
    virtual void alertArea(Vec2 point, float radius) = 0;

    virtual bool isAtScreen(Vec2 point) const = 0;
    virtual void sayKaboom() = 0;

    // True when one more sound of this kind may play now, and counts it.
    bool claimSound(BattleSound sound) {
        SoundThrottle& throttle = soundThrottles[static_cast<std::size_t>(sound)];
        if (throttle.count >= throttle.limit) return false;
        ++throttle.count;
        return true;
    }

    // Rules that the map switches on.
    bool playerSoldiersLevelUp = false;
    bool woundedEnemiesRun = false;
    bool alliesCountDead = false;

    int enemyDeathCount = 0;
    int playerDeathCount = 0;
    std::array<SoundThrottle, 6> soundThrottles{};

protected:
    ~Battlefield() = default;
};

}  // namespace sancak
