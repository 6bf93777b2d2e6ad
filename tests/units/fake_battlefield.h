// A battlefield that only writes down what the units ask of it, on a scene whose clock the test
// drives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/the_game.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "support/fresh_game.h"
#include "units/all_units.h"
#include "units/battlefield.h"

namespace sancak {

// GoogleTest finds this by its name in the namespace of Vec2, so a failed comparison prints (5, 5)
// instead of raw bytes.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// Both the fixture and the battlefield that the units reach through theBattleScene. spawn() and
// addUnit() put units on the map, swing() runs the clock, and many of the overrides append what
// they are told to the lists below for the test to read.
class FakeBattlefield : public Battlefield, public testing::Test {
public:
    enum class Missile { Arrow, FireArrow, Stone, Ball };
    struct Shot {
        Missile missile;
        Vec2 from, to;
        float damage;
    };
    struct Ring {
        float radius, amount;
    };

    FakeBattlefield() {
        auto scene = std::make_unique<Scene>();
        map = scene.get();
        game.show(std::move(scene));
        theBattleScene = this;
    }
    // Cleared before the members go, so units destroyed afterwards no longer find this
    // battlefield.
    ~FakeBattlefield() override { theBattleScene = nullptr; }

    template <class Unit>
    Unit& spawn(Vec2 position = {}) {
        return static_cast<Unit&>(*addUnit(makeUnit<Unit>(position)));
    }

    // Lets the attacker swing once, to the end of his animation.
    void swing(OttomanSwordsman& attacker, OttomanSwordsman& target) {
        attacker.setTargetUnit(&target);
        attacker.startAttacking();
        // The limit of 1000 frames ends the wait if the animation does not finish; the caller then
        // still finds the unit Attacking.
        for (int frame = 0; frame < 1000 && attacker.animState == AnimState::Attacking; ++frame) {
            game.advance(Windowless::kFrame);
        }
    }

    OttomanSwordsman* addUnit(std::unique_ptr<OttomanSwordsman> unit) override {
        unit->id = static_cast<int>(units.size()) + 1;
        unit->placeOn(*map);
        // The vector moves pointers, not units, so references from earlier spawns stay good as it
        // grows.
        return units.emplace_back(std::move(unit)).get();
    }
    // The unit itself stays in the list, so a test can still look at it after its removal.
    void removeUnit(OttomanSwordsman* unit, bool removeSprite) override {
        if (removeSprite) unit->removeSprite();
    }
    Vec2 giveNextStepByPathPlanning(Vec2, Vec2) override { return detour; }
    void freeTileAt(Vec2 position) override { freed.push_back(position); }
    void unitRun(OttomanSwordsman*) override { ++flights; }
    void registerArrow(Vec2 from, Vec2 to, OttomanSwordsman*, float damage,
                       ArrowKind kind) override {
        shots.push_back(
            {kind == ArrowKind::Fire ? Missile::FireArrow : Missile::Arrow, from, to, damage});
    }
    void registerStone(Vec2 from, Vec2 to, OttomanSwordsman*, float damage) override {
        shots.push_back({Missile::Stone, from, to, damage});
    }
    void registerCannonBall(Vec2 from, Vec2 to, OttomanSwordsman*, float damage) override {
        shots.push_back({Missile::Ball, from, to, damage});
    }
    void damageArea(Vec2, float radius, DamageType, float amount, int, bool, Team) override {
        rings.push_back({radius, amount});
    }
    void blastArea(Vec2, float radius) override { blasts.push_back(radius); }
    void alertArea(Vec2, float radius) override { alerts.push_back(radius); }
    bool isAtScreen(Vec2) const override { return true; }
    void sayKaboom() override { ++bangs; }

    // Declared before the game so that it already captures while the game launches.
    LogCapture quiet;  // these tests do not depend on the baked pictures
    FreshGame game;
    Node* map = nullptr;
    // Declared after the game, so the units are destroyed before the engine and its scene.
    std::vector<std::unique_ptr<OttomanSwordsman>> units;

    Vec2 detour;
    std::vector<Vec2> freed;
    std::vector<Shot> shots;
    std::vector<Ring> rings;
    std::vector<float> blasts;
    std::vector<float> alerts;
    int flights = 0;
    int bangs = 0;
};

}  // namespace sancak
