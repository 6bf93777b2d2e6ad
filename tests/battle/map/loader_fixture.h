// Battles loaded from small maps that the tests write themselves.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "lan/wiretap.h"
#include "support/fresh_game.h"
#include "support/map_text.h"

namespace sancak {

// Writes a map into a temporary assets folder, picks it as the chosen battle and builds the scene
// from it. The units and references handed out belong to that battle, so use them before the next
// load.
class Loader : public testing::Test {
protected:
    using Unit = OttomanSwordsman;

    // Null when there is no battle.
    BattleScene* loadMap(const std::string& text) {
        assets.write("maps/chosen.tmx", text);
        TheGame::currentlySelectedBattle.mapFile = "maps/chosen.tmx";
        // A bare scene takes the place of the previous battle first, so that current() gives null
        // when no new battle comes about.
        game.show(std::make_unique<Scene>());
        if (auto scene = BattleScene::createScene()) game.show(std::move(scene));
        return battle = BattleScene::current();
    }

    const std::vector<Unit*>& load(const std::string& objects) {
        return loadMap(tmx(group("objects", objects)))->units;
    }
    Unit& loadOne(const std::string& name, const std::string& keys = "") {
        return *load(object(name, keys)).at(0);
    }

    // What each unit is, with its side's number: "Hero 2".
    std::vector<std::string> roll() const {
        std::vector<std::string> lines;
        for (const Unit* unit : battle->units) {
            lines.push_back(std::string(unit->description) + ' ' +
                            std::to_string(static_cast<int>(unit->team)));
        }
        return lines;
    }

    // Compares present health with the class's full health, so it tells the factor as long as the
    // unit is unhurt.
    static float healthFactorOf(const Unit* unit) {
        return unit->health / unit->unitClass().combat.maxHealth;
    }
    static float damageFactorOf(const Unit* unit) {
        return unit->damage / unit->unitClass().combat.damage;
    }

    LogCapture log;
    // Stands before game, which is built from its path and must be destroyed before it.
    TemporaryFolder assets;
    FreshGame game{{.assets = assets.path()}};
    Wiretap wire;
    BattleScene* battle = nullptr;
};

}  // namespace sancak
