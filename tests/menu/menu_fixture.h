// A menu on a windowless phone, worked by taps as a player would work it. The network is a wiretap,
// and a battle is an empty scene.
#pragma once

#include <gmock/gmock.h>

#include "core/scenes.h"
#include "engine/log.h"
#include "lan/wiretap.h"
#include "menu/menu_scene.h"
#include "support/fresh_game.h"

namespace sancak {

class MenuTest : public testing::Test {
protected:
    MenuTest() {
        Scenes::battle = [this] { return ++battlesStarted, std::make_unique<Scene>(); };
    }

    // Saves the pairs, opens the menu and waits until it has come to rest.
    void open(const SavePairs& save = {{"SeignioryName", "Kayı"}}) {
        for (const auto& [key, value] : save) TheGame::setValueForKeyDB(key, value);
        game.show(MenuScene::createScene());
        game.advance(5);
    }

    MenuScene& menu() { return dynamic_cast<MenuScene&>(*game.scene()); }

    void tap(const Node* node, float thenWait = 2.5f) {
        game.tap(node->toScreen(node->size().centre()));
        game.advance(thenWait);
    }

    void pickBattle(int number) {
        tap(menu().playButton);
        tap(menu().fightMapSprite->child(number));
    }

    void enterName(const std::string& keys) {
        tap(menu().nameButton);
        game.type(keys + '\n');
        game.advance(1);
    }

    LogCapture log;
    Wiretap wire;
    FreshGame game;
    int battlesStarted = 0;
};

}  // namespace sancak
