// Holds the baked texts against the campaign and its maps.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "core/the_game.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/tile_map.h"
#include "menu/campaign_table.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Language kLanguages[]{Language::English, Language::Turkish, Language::Arabic,
                                Language::Chinese, Language::Spanish, Language::Russian};

class BakedTexts : public testing::Test {
protected:
    // Holds its own copy of the battle, because the table that it comes from is gone when the
    // constructor ends.
    struct Entry {
        std::string stem;
        Battle battle;
    };

    BakedTexts() {
        const Ages ages = createAges(false);
        for (int age = 0; age < std::ssize(ages); ++age) {
            for (int number = 0; number < std::ssize(ages[age].battles); ++number) {
                campaign.push_back({battleFileStem(age, number), ages[age].battles[number]});
            }
        }
    }

    FreshGame game;
    std::vector<Entry> campaign;
};

// These marks may not begin a line. Each is several bytes long in UTF-8 and is compared as a
// whole. An empty text has no lines and passes, so callers must check for that themselves.
void expectWellBroken(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        for (const char* mark : {"，", "。", "！", "：", "—"}) {
            EXPECT_THAT(line, Not(StartsWith(mark)));
        }
    }
}

TEST_F(BakedTexts, EveryBattleHasAReadableDescriptionInEveryLanguage) {
    // The campaign map shrinks a description until it fits; beyond this it would be too small.
    constexpr int kFontSize = 20;
    const Vec2 room = TheGame::screenSize.at(0.35f, 0.55f);

    for (const Language language : kLanguages) {
        // Must come before the file name is put together and the label is made, for the code is
        // that of the chosen language.
        TheGame::chooseLanguage(language);
        for (const auto& [stem, battle] : campaign) {
            const std::string file = stem + "_desc_" + TheGame::languageCode() + ".txt";
            SCOPED_TRACE(file);
            // A missing file becomes an empty text and fails on its length, so the loop still goes
            // on to the other battles.
            const std::string text = readAsset(file).value_or("");
            EXPECT_GE(text.size(), kShortestBattleText);
            expectWellBroken(text);

            const Size size = TheGame::createLabel(text, TheGame::fontFile, kFontSize)->size();
            EXPECT_LE(size.width, room.x);
            EXPECT_LE(size.height, room.y);
        }
    }
}

TEST_F(BakedTexts, EveryStoryNamesTheSeignioryInEveryLanguage) {
    int stories = 0;
    for (const auto& [stem, battle] : campaign) {
        // Not every battle needs a story, but where the plain file exists, all six versions must.
        if (!readAsset(stem + "_story.txt")) continue;
        ++stories;
        for (const char* suffix : {"", "_en", "_ar", "_zh", "_es", "_ru"}) {
            SCOPED_TRACE(stem + suffix);
            const std::string story = readAsset(stem + "_story" + suffix + ".txt").value_or("");
            // This also catches a missing translation, which was read as an empty text.
            EXPECT_THAT(story, HasSubstr("xyz"));
            expectWellBroken(story);
        }
    }
    // Battles without a story are skipped above, so if all the stories were gone, the loop alone
    // would find nothing wrong.
    EXPECT_GE(stories, 20);
    EXPECT_TRUE(readAsset("maps/message.txt"));
    EXPECT_TRUE(readAsset("maps/message_en.txt"));
}

TEST_F(BakedTexts, EveryTextThatAMapNamesIsInTheTable) {
    // As a set, it has a map that several battles share loaded only once. The two maps named here
    // are checked whether or not a battle uses them.
    std::set<std::string> files{"maps/small.tmx", "maps/test.tmx"};
    for (const auto& [stem, battle] : campaign) files.insert(battle.mapFile);

    int named = 0;
    for (const std::string& file : files) {
        const auto map = TileMap::load(file);
        ASSERT_TRUE(map) << file;
        for (const MapObject& object : map->objects("guideAreas")) {
            for (const char* property : {"messageTextElement", "notTextElement"}) {
                // An object may carry either property, both or neither.
                if (!object.has(property)) continue;
                ++named;
                const std::string key = object.text(property);
                EXPECT_TRUE(TheGame::textElements.contains(key)) << file << " names " << key;
            }
        }
    }
    // If no object named a text, the checks above would never have run, and the test would pass
    // without proving anything.
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace sancak
