// An empty field of 4000 by 2400 with the whole display on it, and a finger to play it with.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/label.h"
#include "engine/tile_map.h"
#include "lan/wiretap.h"
#include "support/fresh_game.h"
#include "support/open_field.h"
#include "units/all_units.h"

namespace sancak {

class DisplayFixture : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{2000, 1200};
    static constexpr float kZoom = 0.64f;

    // Whatever decides how the display is built must be set before this.
    void begin() {
        battle = &showOpenField(game);
        battle->mapNode->setScale(kZoom);
        battle->minZoom = 0.4f;
        battle->maxZoom = 1.5f;
        battle->lookAtTheMapPoint(kMiddle, false);
    }

    // It keeps to itself until it is given an order.
    template <class Kind>
    OttomanSwordsman* add(Vec2 fromMiddle, Team team = Team::Player) {
        OttomanSwordsman* unit = &place<Kind>(*battle, team, kMiddle + fromMiddle);
        unit->selectable = team == Team::Player;
        unit->autoRange = 0;
        return unit;
    }

    Vec2 seenAt(Vec2 fromMiddle) const { return battle->mapNode->toScreen(kMiddle + fromMiddle); }
    Vec2 seenAt(const OttomanSwordsman* unit) const {
        return battle->mapNode->toScreen(unit->pointAtHeight(0.5f));
    }
    static Vec2 seenAt(const Node* node) { return node->toScreen(node->size().centre()); }
    static bool isInView(const Node* node) {
        return Rect{{0, 0}, TheGame::screenSize.at(1, 1)}.contains(seenAt(node));
    }

    // Waits long enough for a tap to be confirmed and for any window to come to rest.
    void tap(Vec2 point) {
        game.tap(point);
        game.advance(0.6f);
    }
    void press(const Node* button) { tap(seenAt(button)); }

    FreshGame game;
    Wiretap wire;
    BattleScene* battle = nullptr;
};

}  // namespace sancak
