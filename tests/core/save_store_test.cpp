#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "core/the_game.h"
#include "engine/durable_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

class SaveStore : public testing::Test {
protected:
    std::string file(const char* ending = "") { return writablePath() + "db2.txt" + ending; }
    std::string bytes(const char* ending = "") { return *readOrCreateFile(file(ending)); }

    // The key is a setting of the build, but a known text gives it away.
    std::string scrambleKey() {
        TheGame::replaceDB({{"abcd", "efg"}});
        return TheGame::decrypt(bytes(), "abcd=efg%");
    }

    FreshGame game;
};

TEST_F(SaveStore, WritesSortedPairsUnderARepeatingKey) {
    const std::string key = scrambleKey();
    ASSERT_THAT(key, testing::MatchesRegex("[0-9]{9}"));
    replaceFile(file(), "");

    TheGame::setIntValueForKeyDB("IsEuropean", 0);
    TheGame::setIntValueForKeyDB("Gold", 1200);
    EXPECT_EQ(TheGame::decrypt(bytes(), key), "Gold=1200%IsEuropean=0%");
}

TEST_F(SaveStore, ReadsWhatItCanOfAnOddFile) {
    replaceFile(file(), TheGame::encrypt("a=b=c%=x%%junk%k=%a=late%n= -12x%w=word%"
                                         "huge=99999999999999999999%",
                                         scrambleKey()));
    game.relaunch();

    EXPECT_EQ(TheGame::getAllKeyValuePairsDB().size(), 5u);
    EXPECT_EQ(TheGame::getValueForKeyDB("a"), "b=c");
    EXPECT_EQ(TheGame::getIntValueForKeyDB("k"), -1);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("missing"), -1);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("n"), -12);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("w"), 0);

    TheGame::gold = TheGame::getIntValueForKeyDB("huge");
    TheGame::addGold(100);
    EXPECT_EQ(TheGame::gold, std::numeric_limits<std::int64_t>::max());
}

TEST_F(SaveStore, KeepsEveryByteButRefusesItsOwnSeparators) {
    std::string value;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '%') value.append(9, static_cast<char>(byte));
    }
    EXPECT_TRUE(TheGame::setValueForKeyDB("all", value));
    EXPECT_FALSE(TheGame::setValueForKeyDB("SeignioryName", "x%Gold=9"));
    EXPECT_FALSE(TheGame::setValueForKeyDB("a%b", "1"));
    EXPECT_FALSE(TheGame::setValueForKeyDB("a=b", "1"));

    game.relaunch();
    EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), (SavePairs{{"all", value}}));
}

TEST_F(SaveStore, AWriteBeforeTheFirstReadKeepsTheRest) {
    TheGame::setIntValueForKeyDB("Gold", 5);
    resetTheGame();
    TheGame::setIntValueForKeyDB("IsMusicOff", 1);
    game.relaunch();
    EXPECT_EQ(TheGame::getIntValueForKeyDB("Gold"), 5);
}

TEST_F(SaveStore, SetsEachDamagedFileAside) {
    const LogCapture quiet;
    for (const char* damage : {"\xF1\xF2", "\xF3"}) {
        replaceFile(file(), damage);
        game.relaunch();
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));
    }
    EXPECT_EQ(bytes(".damaged"), "\xF1\xF2");
    EXPECT_EQ(bytes(".damaged2"), "\xF3");
}

TEST_F(SaveStore, NeverOverwritesAFileThatItCouldNotRead) {
    // A link to itself is unreadable even for root.
    std::filesystem::remove(file());
    std::filesystem::create_symlink(file(), file());
    game.relaunch();

    const LogCapture log;
    EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 5));
    EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 6));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(TheGame::getIntValueForKeyDB("Gold"), 6);
}

TEST_F(SaveStore, AFullDiskLeavesTheOldFileWhole) {
    TheGame::setIntValueForKeyDB("Gold", 5);
    const auto saveOnAFullDisk = [] {
        const LogCapture log;
        const rlimit fewBytes{16, 16};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        const bool isSaved = TheGame::setValueForKeyDB("Long", std::string(100, 'x'));
        _exit(!isSaved && log.lines().size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "");

    game.relaunch();
    EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), (SavePairs{{"Gold", "5"}}));
}

TEST_F(SaveStore, AKilledWriterLeavesTheOldOrTheNewProgress) {
    const std::string ballast(200'000, 'x');
    TheGame::setValueForKeyDB("Ballast", ballast);
    TheGame::setIntValueForKeyDB("Gold", 0);

    for (int round = 0; round < 40; ++round) {
        const std::int64_t before = TheGame::getIntValueForKeyDB("Gold");
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (std::int64_t gold = before;; ++gold) TheGame::setIntValueForKeyDB("Gold", gold);
        }
        usleep(round * 311);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        resetTheGame();
        ASSERT_TRUE(TheGame::getValueForKeyDB("Ballast") == ballast) << "round " << round;
        ASSERT_GE(TheGame::getIntValueForKeyDB("Gold"), before);
    }
}

TEST_F(SaveStore, EachModeAndSideRecordsItsOwnVictories) {
    const struct {
        bool network, crazy, european;
        const char* key;
    } cases[] = {
        {false, false, false, "CompletedBattle_2_7"},
        {false, false, true, "CompletedBattleAsEuropean_2_7"},
        {false, true, false, "CompletedBattle_crz_2_7"},
        {false, true, true, "CompletedBattleAsEuropean_crz_2_7"},
        {true, true, true, "CompletedBattle_mlt_2_7"},
    };
    for (const auto& [network, crazy, european, key] : cases) {
        SCOPED_TRACE(key);
        replaceFile(file(), "");
        resetTheGame();
        TheGame::isMultiplayer = network;
        TheGame::crazyMode = crazy;
        TheGame::isEuropean = european;
        TheGame::recordCompletedBattleDB(2, 7);

        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), (SavePairs{{key, "true"}}));
        EXPECT_EQ(TheGame::isBattleCompletedDB(2, 7), !network && !crazy);
        EXPECT_EQ(TheGame::isBattleCompletedInCrazyModeDB(2, 7), !network && crazy);
        EXPECT_EQ(TheGame::isBattleCompletedInMultiDB(2, 7), network);
    }
}

}  // namespace
}  // namespace sancak
