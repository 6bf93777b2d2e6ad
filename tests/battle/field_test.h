// The fixture of the tests of the battle's rules: an open field with a lone tower of the player's
// in its far corner, which keeps the battle from being lost for want of an army.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/fresh_game.h"
#include "support/open_field.h"
#include "units/all_units.h"

namespace sancak {

class FieldTest : public testing::Test {
protected:
    using Unit = OttomanSwordsman;

    FieldTest() { ours<Outpost>({5900, 3500}).attackable = false; }

    template <class Class>
    Unit& ours(Vec2 position) {
        return place<Class>(battle, Team::Player, position);
    }
    template <class Class>
    Unit& theirs(Vec2 position) {
        return place<Class>(battle, Team::Enemy, position);
    }
    // One who neither strikes nor stirs.
    Unit& dummy(Team team, Vec2 position) {
        Unit& unit = place<Tatar>(battle, team, position);
        unit.attacker = false;
        return unit;
    }

    void play(float seconds) { game.advance(seconds, kStepSeconds / 2); }
    void step() { play(kStepSeconds); }

    LogCapture log;
    FreshGame game;
    BattleScene& battle = showOpenField(game, {60, 60});
};

}  // namespace sancak
