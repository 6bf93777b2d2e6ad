// Battles loaded from small maps that the tests write themselves.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "lan/wiretap.h"
#include "support/fresh_game.h"

namespace sancak {

// An object as the editor writes it, y counted from the top. `keys` is "name=value flag ...".
inline std::string object(const std::string& name, const std::string& keys = "",
                          const std::string& place = "x='1000' y='1400'") {
    std::string xml = "<object name='" + name + "' " + place + "><properties>";
    std::istringstream words(keys);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        xml += "<property name='" + word.substr(0, equals) + "' value='" + value + "'/>";
    }
    return xml + "</properties></object>";
}

inline std::string group(const std::string& name, const std::string& objects) {
    return "<objectgroup name='" + name + "'>" + objects + "</objectgroup>";
}

// 4000 by 2400 unless told otherwise.
inline std::string tmx(const std::string& content, int columns = 40, int rows = 40) {
    return "<map orientation='orthogonal' tilewidth='100' tileheight='60' width='" +
           std::to_string(columns) + "' height='" + std::to_string(rows) + "'>" + content +
           "</map>";
}

class Loader : public testing::Test {
protected:
    using Unit = OttomanSwordsman;

    // Null when there is no battle.
    BattleScene* loadMap(const std::string& text) {
        assets.write("maps/chosen.tmx", text);
        TheGame::currentlySelectedBattle.mapFile = "maps/chosen.tmx";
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

    static float healthFactorOf(const Unit* unit) {
        return unit->health / unit->unitClass().combat.maxHealth;
    }
    static float damageFactorOf(const Unit* unit) {
        return unit->damage / unit->unitClass().combat.damage;
    }

    LogCapture log;
    TemporaryFolder assets;
    FreshGame game{{.assets = assets.path()}};
    Wiretap wire;
    BattleScene* battle = nullptr;
};

}  // namespace sancak
