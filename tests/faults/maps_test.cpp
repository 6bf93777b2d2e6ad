/*
 * Plays battles on maps that are senseless, damaged or overfull, and expects the game to carry on.
 * Scribbler writes well-formed maps from the names in the map maker's guide, and playMap puts a
 * map's text among the assets, starts the game on a drawn save and fights on it. The last test
 * works without chance: it lets many camps produce until the number of units stops growing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "battle/battle_scene.h"
#include "engine/files.h"
#include "faults/monkey.h"
#include "support/map_text.h"

namespace sancak {
namespace {

using Words = std::vector<std::string>;

// The names that the map maker's guide gives under a heading, so that new ones are tried too.
Words namesUnder(const std::string& heading) {
    std::stringstream file;
    file << std::ifstream(SANCAK_MAP_GUIDE).rdbuf();
    const std::string guide = file.str();
    // The inner search finds the heading and the outer one the end of its line, so names in the
    // heading itself are not taken.
    const std::size_t start = guide.find('\n', guide.find("# " + heading));
    // The section ends before the next line that begins with #, a smaller heading included. After
    // the last heading the search finds nothing, and the huge length that results is cut to the
    // end of the text.
    const Words pieces = TheGame::split(guide.substr(start, guide.find("\n#", start) - start), '`');
    Words names;
    // Splitting at the backquotes leaves the quoted pieces at the odd places: "a `b` c `d`" gives
    // a, b, c, d, of which 1 and 3 are taken. Quotes that contain a space are not single names and
    // are dropped.
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (pieces[i].find(' ') == std::string::npos) names.push_back(pieces[i]);
    }
    return names;
}

// Writes well-formed maps that make no sense.
class Scribbler {
public:
    // Only a reference is kept, so the mutator must outlive the scribbler. Its draws decide the
    // whole map.
    explicit Scribbler(Mutator& chance) : chance_(chance) {}

    std::string map() {
        std::string objects = thing("playerBase", keys(rules_, 5));
        std::string script;
        // These keys go to each of the 30 units, which then add some of their own. The same key
        // can therefore stand twice in one object, perhaps with different values.
        const std::string common = keys(unitKeys_, 4);
        for (int count = 0; count < 30; ++count) {
            const std::string& kind = chance_.pick(kinds_);
            std::string own = common + keys(unitKeys_, 5);
            // About four units in five may produce nothing, which keeps the crowd small.
            own += keys(products_, chance_.oneIn(5) ? 4 : 0);
            objects += thing(kind, own + "team=" + chance_.pick(kTeams));
        }
        for (int count = 0; count < 6; ++count) {
            const char* part = chance_.pick(kScriptParts);
            script += thing(part, keys(scriptKeys_, 8));
        }
        // Else most of these battles would be over in their first second.
        objects += object("ottomanTC3", "", "x='50' y='50'") + object("byzantineTC3");
        const int columns = 2 + chance_.below(30);
        return tmx(group("objects", objects) + group("guideAreas", script), columns,
                   4 + chance_.below(40));
    }

private:
    static constexpr const char* kTeams[]{"player", "enemy", "ally", "neutral", ""};
    // The guideArea stands here twice so that it is drawn twice as often as each of the others.
    static constexpr const char* kScriptParts[]{"guideArea", "guideArea", "timedMessage",
                                                "timedNot", "escapePoint"};

    std::string keys(const Words& names, int most) {
        std::string text;
        for (int left = chance_.below(most + 1); left > 0; --left) {
            const std::string& name = chance_.pick(names);
            const bool endsTheBattle = name.starts_with("win") || name.starts_with("loose");
            // A skipped key still uses up its turn, so there may be fewer keys than were drawn.
            // Nine in ten of these are skipped, or most battles would end too soon.
            if (endsTheBattle && !chance_.oneIn(10)) continue;
            // Such keys get another name from the same list as their value, the rest a number.
            const bool takesAWord = name.starts_with("behavi") || name.ends_with("mage");
            text += name + '=' + (takesAWord ? chance_.pick(names) : chance_.number()) + ' ';
        }
        return text;
    }

    std::string thing(const std::string& name, const std::string& keys) {
        std::string place;
        for (const char* measure : {"x", "y", "width", "height"}) {
            // Mostly a plain measure below 1200, so that many objects land somewhere sensible, and
            // one time in ten any number that the mutator likes.
            const std::string value =
                chance_.oneIn(10) ? chance_.number() : std::to_string(chance_.below(1200));
            // The brackets make a std::string first. Without them two character pointers would be
            // added, which does not compile.
            place += measure + ("='" + value + "' ");
        }
        return object(name, keys, place);
    }

    Mutator& chance_;
    // The guide is read anew for each list when a scribbler is made. The texts must match its
    // headings, backquotes included.
    const Words rules_ = namesUnder("`playerBase`");
    const Words kinds_ = namesUnder("Kinds");
    const Words unitKeys_ = namesUnder("Keys of any unit");
    const Words products_ = namesUnder("Production");
    const Words scriptKeys_ = namesUnder("The script");
};

void playMap(Trial& trial, Mutator& chance, const std::string& text) {
    trial.replaceAsset("maps/tried.tmx", text);
    trial.launch(Trial::someSave(chance));
    // The modes are set after the launch and before the battle opens, so that they hold for the
    // battle about to be built.
    TheGame::crazyMode = chance.oneIn(4);
    TheGame::isMultiplayer = chance.oneIn(8);
    trial.openBattle("maps/tried.tmx", chance.below(kLastAge + 1));
    // A map that is refused gives way to the small one.
    ASSERT_NE(BattleScene::current(), nullptr);
    trial.fight(8);
    Monkey(trial, chance).play(10);
    if (chance.oneIn(4)) trial.draw();
}

TEST(FuzzedMap, WithSenselessObjects) {
    playRounds(20, [](Mutator& chance) {
        Trial trial;
        playMap(trial, chance, Scribbler(chance).map());
    });
}

TEST(FuzzedMap, WithDamagedBytes) {
    playRounds(12, [](Mutator& chance) {
        Trial trial;
        // Starts from a real map, so that much of the damaged text still makes sense to the parser
        // and the harm reaches further in.
        playMap(trial, chance, chance.damaged(readAsset("maps/small.tmx").value_or(""), 4));
    });
}

TEST(FuzzedMap, ProducersGoneWildStopInTheEnd) {
    std::string camps = object("playerBase", "crazyX=50");
    for (int count = 0; count < 30; ++count)
        camps += object("tent2", "knight=1 archer=1 banditFast=1 banditArmored=1");
    Trial trial;
    trial.replaceAsset("maps/wild.tmx", tmx(group("objects", camps)));
    TheGame::crazyMode = true;
    trial.openBattle("maps/wild.tmx", 0);

    BattleScene& battle = *BattleScene::current();
    // The camps are copied when the lambda is made. Walking battle.units itself would mean walking
    // a list while it grows, and new units would be asked to produce too. No time passes between
    // the waves, so the copied pointers stay good for the second call.
    const auto countAfterThreeWaves = [&battle, camps = battle.units] {
        for (int wave = 0; wave < 3; ++wave) {
            for (OttomanSwordsman* camp : camps) battle.produce(*camp);
        }
        return battle.units.size();
    };
    const std::size_t crowd = countAfterThreeWaves();
    EXPECT_GT(crowd, 5000);
    // The same camps are asked three times more and add nobody: the first waves already reached
    // the limit.
    EXPECT_EQ(countAfterThreeWaves(), crowd);
}

}  // namespace
}  // namespace sancak
