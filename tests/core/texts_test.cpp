/*
 * Checks the text table, the choice of language, the wording of numbers and names, and the string
 * helpers, all through static members of TheGame. Since that state is shared, each test that needs
 * a game sets up a FreshGame first. The table tests then empty textElements and start the log
 * capture before reading, so that only this reading's messages and rows are compared.
 */
#include <gmock/gmock.h>

#include "core/the_game.h"
#include "engine/log.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

using testing::ElementsAre;

TEST(TextTable, ReadsRowsAndReportsTheMalformedOnes) {
    const std::string rest = "\narabic=\"a\"$\nchineese=\"c\"$\nspanish=\"s\"$";
    const TemporaryFolder assets;
    assets.write(
        "texts.txt",
        "#\nelement=\"hi\"$\nenglish=\"two\nlines\"$\nturkish=\"t\"$\nrussian=\"r\"$" + rest +
            "\n#\nelement=\"hi\"$\nenglish=\"late\"$\nturkish=\"t\"$\nrussian=\"r\"$" + rest +
            "\n#\nelement=\"odd\"$=\"x\"$\nenglish=\"a=b\"$\nturkish=x$\nrussian==$" + rest);
    const FreshGame game({.assets = assets.path()});
    TheGame::textElements.clear();

    const LogCapture log;
    TheGame::initializeTextElements();
    // Three rows give four elements because the piece before the first '#' counts as element 0,
    // which is empty and gets reported. In element 3 the extra '=' signs spoil the English and
    // Russian texts.
    EXPECT_THAT(log.lines(),
                ElementsAre("Splitted 4 elements...", "not enough items in the element: 0",
                            "en count problem in element 3", "russ count problem in element 3"));
    // The first row for a key wins, so "late" is not taken. A row with a malformed text yields an
    // empty string, whereas an unknown key comes back as itself.
    EXPECT_EQ(TheGame::getElementText("hi"), "two\nlines");
    EXPECT_EQ(TheGame::getElementText("odd"), "");
    EXPECT_EQ(TheGame::getElementText("missing"), "missing");
}

TEST(TextTable, TheBakedTableReadsWithoutComplaint) {
    const FreshGame game;
    TheGame::textElements.clear();
    const LogCapture log;
    TheGame::initializeTextElements();
    EXPECT_THAT(log.lines(),
                ElementsAre(testing::StartsWith("Splitted"), "not enough items in the element: 0"));
}

TEST(TextTable, ThePreferenceBeatsTheDeviceAndAStrangeDeviceGetsEnglish) {
    FreshGame game({.language = "de"});
    EXPECT_TRUE(TheGame::isLanguageOther);
    EXPECT_EQ(TheGame::getString_Music(), "Music");

    TheGame::chooseLanguage(Language::Arabic);
    // The choice is expected to outlast the relaunch and to beat the device, which still says
    // "de".
    game.relaunch();
    EXPECT_FALSE(TheGame::isLanguageOther);
    EXPECT_EQ(TheGame::getString_Music(), "الموسيقى");
    EXPECT_EQ(TheGame::fontFile, "fonts/A_Nefel_Adeti.ttf");
    // The four digits come out two and two with a left-to-right mark between them. A negative
    // number gives an empty string.
    EXPECT_EQ(TheGame::integerToString(1450), "١٤\u200E٥٠");
    EXPECT_EQ(TheGame::integerToString(-3), "");
}

TEST(Strings, NamesFollowLanguageSideAndAge) {
    const struct {
        const char* language;
        bool isEuropean;
        int age;
        const char* realm;
        const char* commander;
    } cases[] = {
        {"tr", false, 3, "Osmanlı Devleti", "Kayı Paşa"},
        {"tr", true, 3, "Kayı İmparatorluğu", "Konsul Kayı"},
        {"en", false, 4, "Kayı Empire", "Kayı Pasha"},
        {"en", true, 0, "Kayı Clan", "Legionary Kayı"},
        {"ar", false, 1, "إمارة Kayı", "Kayı"},
    };
    // The same name and age give different titles for each side, and the Arabic commander at age 1
    // is the bare name.
    for (const auto& [language, isEuropean, age, realm, commander] : cases) {
        const FreshGame game({.language = language});
        TheGame::isEuropean = isEuropean;
        EXPECT_EQ(TheGame::getString_CommunityName("Kayı", age), realm);
        EXPECT_EQ(TheGame::getString_HeroNameWithAge("Kayı", age), commander);
    }
}

TEST(Strings, SplitKeepsInnerEmptyPiecesOnly) {
    // An empty piece before the first separator is kept too. Only the one after the last is
    // dropped, so four of five pieces remain.
    EXPECT_THAT(TheGame::split("$a$$b$", '$'), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(TheGame::split("", '$'), ElementsAre());
    EXPECT_EQ(TheGame::stripSpaces("  a   b c "), "a b c");
}

}  // namespace
}  // namespace sancak
