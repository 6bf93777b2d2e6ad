/*
 * Drives the key-value store of TheGame through real files on a POSIX system. A typical case puts
 * chosen bytes at the save's name, relaunches or resets the game so that they are read anew, then
 * compares the pairs in memory, the bytes on disk, the names left beside the save and the lines
 * logged. The cases run from the text format and damaged content through read-only saves, links
 * and failed writes to folder locks and folders that move. Test texts are scrambled under the
 * build's own key, which the fixture works out before a test's body runs. Where a step would spoil
 * the test program itself, such as a file size limit, a killed writer or a change of user, it
 * happens in a child process.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include "core/application.h"
#include "core/the_game.h"
#include "engine/descriptor.h"
#include "engine/durable_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "support/fresh_game.h"
#include "support/save_writes.h"

namespace sancak {
namespace {

// The helpers ask writablePath() at each call, so after setFolders() they speak of the new folder
// at once. A path kept from before such a call still names the old one.
class SaveStore : public testing::Test {
protected:
    std::string file(const char* ending = "") { return writablePath() + "db2.txt" + ending; }
    std::string bytes(const char* ending = "") { return contents(file(ending)); }
    // A file that cannot be opened gives an empty string, the same as an empty file. A test that
    // must tell the two apart has to ask the file system, or first assert that the text is not
    // empty.
    static std::string contents(const std::string& path) {
        std::ifstream read(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(read), {}};
    }

    // The key is a setting of the build, but a known text gives it away.
    std::string scrambleKey() {
        // Unscrambling the file with its own plain text in place of the key yields the key. This
        // needs a text exactly as long as the key: "abcd=efg%" is nine bytes, and the key has nine
        // digits. A shorter text would give only part of the key, a longer one would give some
        // digits twice.
        TheGame::replaceDB({{"abcd", "efg"}});
        std::string key = TheGame::decrypt(bytes(), "abcd=efg%");
        // Empties the save again, so that the pair used to find the key is not in the file when a
        // test starts. Tests that compare the whole file or all pairs depend on this.
        replaceFile(file(), "");
        return key;
    }

    std::string scrambled(std::string_view plain) {
        return TheGame::encrypt(std::string(plain), key);
    }

    // All the saves that lie beside the file, by name.
    std::vector<std::string> copiesAside() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writablePath())) {
            const std::string name = entry.path().filename();
            // Anything but the save itself counts, so a draft left behind shows up here as much as
            // a damaged copy does. The folder is listed in no set order, which does not matter
            // while callers expect one name at most.
            if (name != "db2.txt") names.push_back(name);
        }
        return names;
    }

    // Must stand before the key: members are built in the order of their declaration, and
    // scrambleKey() already writes and reads a save.
    FreshGame game;
    const std::string key = scrambleKey();
};

// Has the form that the store itself writes: keys in sorted order and a '%' after each pair, the
// last included. The two-byte letter in the name gives the test of cut saves a place where a cut
// falls inside a character.
constexpr const char* kGoodSave =
    "ChargeCurrentLevel=1%CompletedBattle_0_3=true%Gold=1200%IsEuropean=0%"
    "PreferredLanguage=tr%SeignioryName=Ertuğrul Bey%";

TEST_F(SaveStore, WritesSortedPairsUnderARepeatingKey) {
    // scrambleKey() counts on nine characters, and the tests that make another key do arithmetic
    // on its digits, so a key of another shape has to be noticed here first.
    ASSERT_THAT(key, testing::MatchesRegex("[0-9]{9}"));

    // Set in the reverse of alphabetical order, so that the expected text can only come from
    // sorting and not from the order of the calls.
    TheGame::setIntValueForKeyDB("IsEuropean", 0);
    TheGame::setIntValueForKeyDB("Gold", 1200);
    EXPECT_EQ(TheGame::decrypt(bytes(), key), "Gold=1200%IsEuropean=0%");
}

TEST_F(SaveStore, ReadsWhatItCanOfAnOddFile) {
    // Six pieces make five pairs. The first '=' ends the key, so "a" holds "b=c", and the later
    // "a=late" does not replace it.
    replaceFile(file(), scrambled("a=b=c%k=%a=late%n= -12x%w=word%huge=99999999999999999999%"));
    game.relaunch();

    EXPECT_EQ(TheGame::getAllKeyValuePairsDB().size(), 5u);
    EXPECT_EQ(TheGame::getValueForKeyDB("a"), "b=c");
    // An empty value counts as no number and gives -1, just as a missing key does, while a word
    // gives 0. In " -12x" the space before the number and the letter after it are passed over.
    EXPECT_EQ(TheGame::getIntValueForKeyDB("k"), -1);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("missing"), -1);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("n"), -12);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("w"), 0);

    // The number is beyond the largest 64-bit integer, about 9.2 times ten to the eighteenth.
    // Neither reading it nor adding 100 may wrap round to a negative sum: gold has to end at the
    // maximum.
    TheGame::gold = TheGame::getIntValueForKeyDB("huge");
    TheGame::addGold(100);
    EXPECT_EQ(TheGame::gold, std::numeric_limits<std::int64_t>::max());
}

TEST_F(SaveStore, KeepsEveryTextByteButRefusesWhatWouldReadAsDamage) {
    // Against each digit of the key, so that the file holds every byte, zero and line end too.
    std::string value;
    // Nine equal bytes in a row meet all nine digits of the key, wherever the run starts. '%' is
    // left out because it ends a pair, and the loop stops before 0x7F, a control byte that the
    // store refuses.
    for (char byte = ' '; byte < '\x7F'; ++byte) {
        if (byte != '%') value.append(9, byte);
    }
    // One copy is 23 bytes long, which is two turns of the key and five digits more. Each copy
    // therefore starts five digits further on, and as 5 and 9 share no divisor, nine copies bring
    // each byte against each digit.
    for (int copies = 9; copies > 0; --copies) value += "ğİş Ωж ع 中 😀";
    EXPECT_TRUE(TheGame::setValueForKeyDB("all", value));
    // A value is refused for a '%', a control byte or broken UTF-8, as each of these would make
    // the whole file read as damaged or split the value into a second pair. Keys are held to more:
    // in these cases a space, a letter outside ASCII, or a first character that is an underscore
    // or a digit is refused too. The value with a zero byte needs its length given, since the
    // literal would otherwise end at the zero.
    for (const auto& [badKey, badValue] : std::vector<std::pair<std::string, std::string>>{
             {"SeignioryName", "x%Gold=9"},
             {"SeignioryName", "a\nb"},
             {"SeignioryName", std::string("a\0b", 3)},
             {"SeignioryName", "a\x7F"},
             {"SeignioryName", "Ertu\xC4"},
             {"SeignioryName", "\xFF"},
             {"a%b", "1"},
             {"a=b", "1"},
             {"", "1"},
             {"Gold ", "1"},
             {"_Gold", "1"},
             {"9Gold", "1"},
             {"Gölge", "1"},
         }) {
        EXPECT_FALSE(TheGame::setValueForKeyDB(badKey, badValue)) << badKey << '=' << badValue;
    }

    // Reading the file back shows that the refused pairs did not reach the disk either.
    game.relaunch();
    EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), (SavePairs{{"all", value}}));
}

TEST_F(SaveStore, AWriteBeforeTheFirstReadKeepsTheRest) {
    TheGame::setIntValueForKeyDB("Gold", 5);
    // Stands for a new run whose first act is a write. That write has to load the file before it
    // replaces it, or Gold would be gone.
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
        // The write is what moves the damaged file out of the way. After it the save is sound
        // again, so the next round has to put new damage in place.
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));
    }
    EXPECT_EQ(bytes(".damaged"), "\xF1\xF2");
    // The first copy already has the plain name, so the second gets a number, and neither
    // overwrites the other.
    EXPECT_EQ(bytes(".damaged2"), "\xF3");
}

// Each is what the menu's first write at load would have replaced with a fresh save.
TEST_F(SaveStore, SetsADamagedSaveAsideByteForByteBeforeTheFirstWrite) {
    std::string otherKey = key;
    // Moves each digit up by one, with 9 becoming 0, so the other key is still made of digits but
    // differs from the real one at each place.
    for (char& digit : otherKey) digit = static_cast<char>('0' + (digit - '0' + 1) % 10);
    std::string shifted = scrambled(kGoodSave);
    // Four bytes are not a whole turn of the nine-digit key, so what follows meets the wrong
    // digits. The byte that stood at 24 was scrambled with digit 6, counted from 0, and is now
    // read with digit 2.
    shifted.erase(20, 4);
    // A fixed seed gives the same noise on each run.
    std::mt19937 chance(7);
    std::string noise(300, '\0');
    for (char& byte : noise) byte = static_cast<char>(chance());

    // Many of these hold readable pairs such as "Gold=1200%" beside the damage, and still the
    // whole file has to count as damaged. The literal with the control byte is written in two
    // parts, since "\x03" followed directly by "00" would be read as one longer escape.
    const struct {
        const char* damage;
        std::string saved;
    } cases[] = {
        {"noise", noise},
        {"scrambled under another build's key", TheGame::encrypt(kGoodSave, otherKey)},
        {"bytes lost, the rest out of step with the key", shifted},
        {"an odd byte within a key", scrambled("Gold=1200%Is\xB1uropean=0%")},
        {"a control byte within a value", scrambled("Gold=12\x03"
                                                    "00%IsEuropean=0%")},
        {"a character cut in two", scrambled("Gold=1200%SeignioryName=Ertu\xC4%")},
        {"a line end between pairs", scrambled("Gold=1200%\nIsEuropean=0%")},
        {"cut short", scrambled("Gold=1200%IsEuro")},
        {"cut within the last value", scrambled("IsEuropean=0%Gold=12")},
        {"a piece without a pair", scrambled("Gold=1200%junk%IsEuropean=0%")},
        {"a piece without a key", scrambled("Gold=1200%=0%")},
        {"an empty piece", scrambled("Gold=1200%%IsEuropean=0%")},
    };
    const LogCapture quiet;
    for (const auto& [damage, saved] : cases) {
        SCOPED_TRACE(damage);
        // Without this the second case would find the name taken, and its copy would get a
        // numbered one.
        std::filesystem::remove(file(".damaged"));
        replaceFile(file(), saved);
        game.relaunch();

        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), SavePairs{});
        EXPECT_EQ(TheGame::getIntValueForKeyDB("Gold"), -1);
        // Reading alone leaves a damaged file where it is. Only the first write, just below, moves
        // it aside and starts a new save.
        EXPECT_EQ(bytes(), saved);
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("ChargeCurrentLevel", 1));
        EXPECT_EQ(copiesAside(), std::vector<std::string>{"db2.txt.damaged"});
        EXPECT_EQ(bytes(".damaged"), saved);
        EXPECT_EQ(TheGame::decrypt(bytes(), key), "ChargeCurrentLevel=1%");
    }
}

TEST_F(SaveStore, KeepsWhatTheGameOrThePlayerCouldHaveWritten) {
    // What is edited by hand need not be sorted, may repeat a key, in which case the first value
    // stands (Gold is 99999, not 5), and may hold spaces, a second '=' or an empty value. None of
    // that is damage. An empty file is a sound save without pairs.
    const struct {
        const char* save;
        std::string plain;
        SavePairs pairs;
    } cases[] = {
        {"the game's own",
         kGoodSave,
         {{"ChargeCurrentLevel", "1"},
          {"CompletedBattle_0_3", "true"},
          {"Gold", "1200"},
          {"IsEuropean", "0"},
          {"PreferredLanguage", "tr"},
          {"SeignioryName", "Ertuğrul Bey"}}},
        {"keys of older and newer builds",
         "CompletedBattle_mlt_9_99=true%LastPlayedHero=Osman%zoom2=1.5%",
         {{"CompletedBattle_mlt_9_99", "true"}, {"LastPlayedHero", "Osman"}, {"zoom2", "1.5"}}},
        {"edited by hand",
         "Gold=99999%IsEuropean=1%Gold=5%note=a = b!%k=%SeignioryName=Kara Mustafa Paşa%",
         {{"Gold", "99999"},
          {"IsEuropean", "1"},
          {"note", "a = b!"},
          {"k", ""},
          {"SeignioryName", "Kara Mustafa Paşa"}}},
        {"empty", "", {}},
    };
    for (const auto& [save, plain, pairs] : cases) {
        SCOPED_TRACE(save);
        replaceFile(file(), scrambled(plain));
        game.relaunch();
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), pairs);

        EXPECT_TRUE(TheGame::setIntValueForKeyDB("HealCurrentLevel", 0));
        game.relaunch();
        // The write has to carry over keys that the game itself may not know, so the expected
        // result is the full set read before with the one new pair added.
        SavePairs kept = pairs;
        kept["HealCurrentLevel"] = "0";
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), kept);
        EXPECT_EQ(copiesAside(), std::vector<std::string>{});
    }
}

TEST_F(SaveStore, LeavesASaveThatThePlayerMadeReadOnly) {
    namespace fs = std::filesystem;
    // The second save is damaged, with a control byte after its last pair. The read-only mode has
    // to win over the rule that damaged files are set aside: the file stays where it is,
    // unchanged.
    for (const std::string& plain : {std::string(kGoodSave), std::string("Gold=5%\x01")}) {
        SCOPED_TRACE(plain);
        const std::string saved = scrambled(plain);
        replaceFile(file(), saved);
        // The mode of a file does not by itself stop another file from being renamed over it,
        // since that takes rights to the folder only. The store therefore has to respect the mode
        // on purpose.
        fs::permissions(file(),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        game.relaunch();

        const LogCapture log;
        EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 7));
        EXPECT_FALSE(TheGame::setValueForKeyDB("SeignioryName", "Osman"));
        EXPECT_FALSE(TheGame::replaceDB({{"Gold", "8"}}));
        EXPECT_EQ(log.lines().size(), 3u);
        EXPECT_EQ(fs::status(file()).permissions(), fs::perms(0444));
        EXPECT_EQ(bytes(), saved);
        EXPECT_EQ(copiesAside(), std::vector<std::string>{});
        // A refused single setting still counts in memory, so the running game goes on with 7. The
        // refused replaceDB() does not, or this would be 8.
        EXPECT_EQ(TheGame::getIntValueForKeyDB("Gold"), 7);

        // Once the owner may write again, the same running game saves without a relaunch.
        fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 9));
        fs::remove(file(".damaged"));
    }
}

// A cut that falls just after a pair's end leaves a shorter save that the game could have
// written; every other cut is seen.
TEST_F(SaveStore, ASaveCutShortIsSetAsideUnlessThePairsAreWhole) {
    const std::string plain = kGoodSave;
    const LogCapture quiet;
    // Begins at 1 because an empty file is a sound save, not a cut one. The first pair,
    // "ChargeCurrentLevel=1%", is 21 bytes long: a cut at 21 leaves one whole pair that is read, a
    // cut at 20 loses its '%' and reads as nothing.
    for (size_t length = 1; length < plain.size(); ++length) {
        const std::string saved = scrambled(plain.substr(0, length));
        std::ofstream(file(), std::ios::binary) << saved;
        game.relaunch();
        const bool isWhole = plain[length - 1] == '%';
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB().empty(), !isWhole) << "cut at " << length;
    }
}

// The player's progress is written anew beside whatever stood at its name, which keeps all of it.
TEST_F(SaveStore, WhatIsNoPlainFileIsSetAsideAndTheGameSavesAnew) {
    namespace fs = std::filesystem;
    // Reading these as plain files would go wrong in different ways: opening a pipe waits for a
    // writer that never comes, and /dev/zero has no end. The last is 17 MiB of 'x'. Each check
    // looks at the thing set aside itself, without reading from the pipe or the device.
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<bool()> isKeptAside;
    } cases[] = {
        {"a named pipe", [&] { mkfifo(file().c_str(), 0644); },
         [&] { return fs::is_fifo(file(".damaged")); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file()); },
         [&] { return fs::read_symlink(file(".damaged")) == "/dev/zero"; }},
        {"a folder",
         [&] {
             fs::create_directory(file());
             std::ofstream(file() + "/notes.txt") << "kept";
         },
         [&] { return bytes(".damaged/notes.txt") == "kept"; }},
        {"a file far too long to be a save",
         [&] { replaceFile(file(), std::string(17 << 20, 'x')); },
         [&] { return fs::file_size(file(".damaged")) == 17u << 20; }},
    };
    for (const auto& [what, make, isKeptAside] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(file());
        fs::remove_all(file(".damaged"));
        make();
        game.relaunch();
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), SavePairs{});

        const LogCapture log;
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("IsEuropean", 1));
        // Two writes but one line: the first write sets the thing aside and logs it, and the
        // second finds the plain file that the first has made.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(isKeptAside());
        // symlink_status() looks at the name itself, so a link that leads to a plain file would
        // not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
        game.relaunch();
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(),
                  (SavePairs{{"Gold", "5"}, {"IsEuropean", "1"}}));
    }
}

// A player may keep the save elsewhere, in a folder that follows him from device to device.
TEST_F(SaveStore, ASaveThatIsALinkStaysOneAndItsFileIsWritten) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    const std::string linked = elsewhere.path() + "/sync/progress";
    // "target" is the text of the link, while the file meant is "linked" in all four cases. The
    // second gets there by way of the link "folder", which leads to "sync". An empty "gold" is
    // expected both for a damaged file and for one not there yet.
    const struct {
        const char* link;
        std::string target;
        std::optional<std::string> saved;  // nothing: the file is not there yet
        const char* gold;
    } cases[] = {
        {"to a sound save", linked, scrambled(kGoodSave), "1200"},
        {"through a link to a folder", elsewhere.path() + "/folder/progress", scrambled("Gold=3%"),
         "3"},
        {"to a damaged save", linked, scrambled("Gold=12"), ""},
        {"to a file not there yet", linked, {}, ""},
    };
    for (const auto& [link, target, saved, gold] : cases) {
        SCOPED_TRACE(link);
        fs::remove_all(elsewhere.path() + "/sync");
        fs::create_directories(elsewhere.path() + "/sync");
        fs::remove(elsewhere.path() + "/folder");
        // The relative text "sync" is resolved from the folder in which the link lies, not from
        // the working folder of the test.
        fs::create_directory_symlink("sync", elsewhere.path() + "/folder");
        if (saved) std::ofstream(linked, std::ios::binary) << *saved;
        // A game knows the folder that its link led to when it took it, until it quits: each case
        // is a game of its own, on a save folder of its own.
        const TemporaryFolder saves;
        setFolders(bakedAssets(), saves.path());
        fs::create_symlink(target, file());
        game.relaunch();
        EXPECT_EQ(TheGame::getValueForKeyDB("Gold"), gold);

        const LogCapture quiet;
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("IsEuropean", 1));
        // A draft renamed over the link would have put a plain file in its place, and the shared
        // file would have stopped changing without a word.
        EXPECT_EQ(fs::read_symlink(file()), target);
        EXPECT_THAT(TheGame::decrypt(contents(linked), key), testing::HasSubstr("IsEuropean=1%"));
        // Draft and damaged copy belong beside the file that the link leads to, so nothing may
        // appear beside the link.
        EXPECT_EQ(copiesAside(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(linked + ".new"));
        // Picks out the damaged save: the file not there yet expects no gold either, but has no
        // bytes that could have been kept.
        if (saved && *gold == '\0') {
            EXPECT_EQ(contents(linked + ".damaged"), *saved);
        }
    }
}

// A link or another file left at the draft's name is never written through.
TEST_F(SaveStore, TheDraftIsAlwaysAFileOfItsOwn) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    const std::string other = elsewhere.path() + "/other";
    // In the first two cases, opening the existing name and writing to it would change the other
    // file. The draft has to be a newly made file, with the old name removed first.
    const struct {
        const char* draft;
        std::function<void()> make;
    } cases[] = {
        {"a link to another file", [&] { fs::create_symlink(other, file(".new")); }},
        {"another file's second name", [&] { fs::create_hard_link(other, file(".new")); }},
        {"a stale draft", [&] { std::ofstream(file(".new")) << "Gold=999999%"; }},
    };
    for (const auto& [draft, make] : cases) {
        SCOPED_TRACE(draft);
        std::ofstream(other) << "not the game's";
        make();
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));
        EXPECT_EQ(TheGame::decrypt(bytes(), key), "Gold=5%");
        EXPECT_FALSE(fs::exists(fs::symlink_status(file(".new"))));
        EXPECT_EQ(contents(other), "not the game's");
    }
}

// The store before this rule took a file as sound when any one piece read as a pair.
bool wasTakenAsSound(std::string_view plain) {
    for (const std::string& piece : TheGame::split(plain, '%')) {
        const size_t equals = piece.find('=');
        // A single "Gold=1" anywhere is enough here, while "=0" does not count because its key is
        // empty. The answer only feeds the printed comparison; no expectation rests on it.
        if (equals != piece.npos && equals > 0) return true;
    }
    return plain.empty();
}

// A save as the game leaves it after some play.
std::string aPlayedSave(std::mt19937& chance) {
    // The upper limit is included: upTo(1) gives 0 or 1.
    const auto upTo = [&](unsigned most) { return std::to_string(chance() % (most + 1)); };
    SavePairs save{{"SeignioryName", "Kayı"},
                   {"PreferredLanguage", "en"},
                   {"IsEuropean", upTo(1)},
                   {"IsMusicOff", upTo(1)},
                   {"Gold", upTo(100000)}};
    for (const char* line : {"Tatar", "TatarArcher", "Serden", "Siege", "Cannon"})
        save[std::string(line) + "CurrentLevel"] = upTo(5);
    for (const char* ability : {"Charge", "Heal", "DefenceBoost", "AttackBoost", "Convert"}) {
        save[std::string(ability) + "CurrentLevel"] = upTo(5);
        save[std::string(ability) + "CurrentLevelEuropean"] = upTo(5);
    }
    // Records 0 to 59 battles, with the count itself turned into two numbers: 45 becomes
    // "CompletedBattle_1_15". The loop stops before 0, so "0_0" never occurs.
    for (unsigned battle = chance() % 60; battle > 0; --battle) {
        save["CompletedBattle_" + std::to_string(battle / 30) + '_' + std::to_string(battle % 30)] =
            "true";
    }
    std::string plain;
    for (const auto& [key, value] : save) plain += key + '=' + value + '%';
    return plain;
}

TEST_F(SaveStore, LosesAlmostNoDamagedSave) {
    std::mt19937 chance(1453);
    // The upper limit is left out, unlike in upTo(), which makes the result a valid index into a
    // text of that size. It must not be called with 0, as that would divide by zero.
    const auto below = [&](size_t most) { return static_cast<size_t>(chance() % most); };
    const auto noise = [&](size_t length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(chance());
        return bytes;
    };
    // The limits are not all 0 because some harm cannot be seen: a digit changed into another
    // digit is still a sound save. Likewise a lost run of 9, 18, 27 or 36 bytes, 4 of the 40
    // possible lengths, leaves the rest in step with the key.
    const struct {
        const char* damage;
        std::function<std::string(std::string)> harm;
        int mostLostInAHundred;
    } kinds[] = {
        {"a few bytes changed",
         [&](std::string saved) {
             for (size_t left = 1 + below(3); left > 0; --left)
                 saved[below(saved.size())] = noise(1)[0];
             return saved;
         },
         15},
        {"a run lost",
         [&](std::string saved) { return saved.erase(below(saved.size()), 1 + below(40)); }, 15},
        {"a run doubled",
         [&](std::string saved) {
             const size_t at = below(saved.size());
             return saved.insert(below(saved.size()), saved.substr(at, 1 + below(40)));
         },
         5},
        {"scrambled under another build's key",
         [&](const std::string& saved) {
             std::string otherKey = key;
             // Draws again if chance gives the build's own key, which would be no damage at all.
             while (otherKey == key) {
                 for (char& digit : otherKey) digit = static_cast<char>('0' + below(10));
             }
             return TheGame::encrypt(TheGame::decrypt(saved, key), otherKey);
         },
         0},
        {"noise", [&](const std::string&) { return noise(1 + below(600)); }, 0},
    };

    // What reads as nothing is set aside whole at the first write, as shown above; that is
    // measured here without writing, which would take a while.
    const auto isSetAside = [&](const std::string& saved) {
        std::ofstream(file(), std::ios::binary) << saved;
        resetTheGame();
        return TheGame::getAllKeyValuePairsDB().empty();
    };
    constexpr int kRounds = 500;
    int falseAlarms = 0;
    for (const auto& [damage, harm, mostLostInAHundred] : kinds) {
        int damaged = 0;
        int lostBefore = 0;
        int lostNow = 0;
        for (int round = 0; round < kRounds; ++round) {
            const std::string good = scrambled(aPlayedSave(chance));
            falseAlarms += isSetAside(good);
            const std::string harmed = harm(good);
            // Harm can leave the save as it was, for instance when a random byte equals the old
            // one, and an empty file is a sound save. Neither may count as damage, or the shares
            // below would be wrong.
            if (harmed == good || harmed.empty()) continue;
            ++damaged;
            lostBefore += wasTakenAsSound(TheGame::decrypt(harmed, key));
            // A harmed save that still yields pairs is lost, because the next write would replace
            // it without keeping a copy.
            lostNow += !isSetAside(harmed);
        }
        std::printf("%s: %d damaged saves, %d would have been lost, %d are\n", damage, damaged,
                    lostBefore, lostNow);
        // Multiplying instead of dividing avoids rounding and a division by zero. With 500 damaged
        // saves and a limit of 15, up to 75 may be lost; with a limit of 0, a single one fails the
        // test.
        EXPECT_LE(lostNow * 100, mostLostInAHundred * damaged) << damage;
    }
    EXPECT_EQ(falseAlarms, 0);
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
    // The file is not set aside either. In contrast to a pipe or a folder, nobody can tell what
    // stands behind a name that cannot be resolved, so it is left alone, and the new value lives
    // on in memory.
    EXPECT_TRUE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(TheGame::getIntValueForKeyDB("Gold"), 6);
}

constexpr const char* kUnsavedNotice = "Your progress could not be saved!";

// Until a write succeeds, the player's progress lives in memory alone. He hears of it once, and
// again only if a write fails after one has succeeded; the log says why each write failed.
TEST_F(SaveStore, TellsOfAFailedWriteOnceUntilOneSucceeds) {
    const auto single = [] { TheGame::setIntValueForKeyDB("Gold", 5); };
    // Its write comes at its end, and has nobody to answer.
    const auto together = [] {
        // Needs a name: an unnamed object would end at its semicolon, before either setting is
        // made, and there would be two writes instead of one.
        const TheGame::SaveTogether paidFor;
        TheGame::setIntValueForKeyDB("TatarArcherCurrentLevel", 0);
        TheGame::setIntValueForKeyDB("Gold", 4);
    };
    // These steps build on one another and cannot be reordered. The success in the fourth makes
    // the failure in the fifth news again.
    const struct {
        const char* write;
        std::function<void()> act;
        bool isBlocked;
        const char* notice;
    } steps[] = {
        {"a write that fails", single, true, kUnsavedNotice},
        {"another that fails", single, true, ""},
        {"a purchase that fails", together, true, ""},
        {"a write that succeeds", single, false, ""},
        {"a purchase that fails after it", together, true, kUnsavedNotice},
        {"a write that fails after that", single, true, ""},
    };
    for (const auto& [write, act, isBlocked, notice] : steps) {
        SCOPED_TRACE(write);
        blockSaving(isBlocked);
        const LogCapture log;
        act();
        // The flag stays up through all failures in a row, while the notice is handed out for the
        // first of them only.
        EXPECT_EQ(TheGame::isProgressUnsaved, isBlocked);
        EXPECT_EQ(TheGame::takeUnsavedProgressNotice(), notice);
        // This holds for an empty list too, so the count on the next line is what shows that a
        // failed write was logged at all.
        EXPECT_THAT(log.lines(), testing::Each(testing::HasSubstr("db2.txt.new: Is a directory")));
        EXPECT_EQ(log.lines().size(), isBlocked ? 1u : 0u);
    }
    game.relaunch();
    // The file is the one from the fourth step. Its write brought along the TatarArcher level from
    // the purchase that had failed just before, while the Gold of 4 from the last purchase never
    // reached the disk.
    EXPECT_EQ(TheGame::getAllKeyValuePairsDB(),
              (SavePairs{{"Gold", "5"}, {"TatarArcherCurrentLevel", "0"}}));
}

// A save that the player has made read-only is his choice; any other refusal is news to him.
TEST_F(SaveStore, TellsOfEveryRefusedWriteButThatOfAReadOnlySave) {
    namespace fs = std::filesystem;
    const struct {
        const char* save;
        std::function<void()> make;
        bool isTold;
    } cases[] = {
        {"with a folder at the draft's name", [] { blockSaving(true); }, true},
        {"that cannot be read",
         [&] {
             fs::remove(file());
             fs::create_symlink(file(), file());
         },
         true},
        {"made read-only", [&] { fs::permissions(file(), fs::perms(0444)); }, false},
        {"damaged and made read-only",
         [&] {
             replaceFile(file(), "\xF1");
             fs::permissions(file(), fs::perms(0444));
         },
         false},
    };
    for (const auto& [save, make, isTold] : cases) {
        SCOPED_TRACE(save);
        // The case before may have left a link to itself or a read-only file at this name, and the
        // first case a folder at the draft's name. Both have to go before a sound save can be put
        // in place.
        fs::remove(file());
        blockSaving(false);
        replaceFile(file(), scrambled("Gold=1200%"));
        make();
        game.relaunch();

        const LogCapture log;
        EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 7));
        // A read-only save is still logged; it is only the player who is not told.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(TheGame::isProgressUnsaved, isTold);
        EXPECT_EQ(TheGame::takeUnsavedProgressNotice(), isTold ? kUnsavedNotice : "");
    }
}

TEST_F(SaveStore, AFullDiskLeavesTheOldFileWhole) {
    TheGame::setIntValueForKeyDB("Gold", 5);
    const auto saveOnAFullDisk = [] {
        const LogCapture log;
        // No file may grow past 16 bytes. The old save, "Gold=5%", has 7 and fits, while the new
        // one, with its hundred letters, does not.
        const rlimit fewBytes{16, 16};
        // By default this signal ends the process at the first write past the limit. Ignored, it
        // lets the write return an error, which is what a full disk does.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fewBytes);
        const bool isSaved = TheGame::setValueForKeyDB("Long", std::string(100, 'x'));
        // Leaves without running destructors, so that the child does not tear down the fixture and
        // the folder that its parent still uses.
        _exit(!isSaved && log.lines().size() == 1 ? 0 : 1);
    };
    // Runs in a child process because the limit would otherwise hold for the rest of the test
    // program. The empty pattern accepts whatever is printed.
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "");

    game.relaunch();
    EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), (SavePairs{{"Gold", "5"}}));
}

TEST_F(SaveStore, AKilledWriterLeavesTheOldOrTheNewProgress) {
    // A large save makes each write take longer, so a kill has a better chance to fall in the
    // middle of one, and a file that is only partly written would show in the comparison.
    const std::string ballast(200'000, 'x');
    TheGame::setValueForKeyDB("Ballast", ballast);
    TheGame::setIntValueForKeyDB("Gold", 0);

    for (int round = 0; round < 40; ++round) {
        const std::int64_t before = TheGame::getIntValueForKeyDB("Gold");
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Never returns; only the signal ends it. It begins with the value already saved, so
            // the gold on disk can only stay or grow.
            for (std::int64_t gold = before;; ++gold) TheGame::setIntValueForKeyDB("Gold", gold);
        }
        // The wait grows from 0 to 39 times 311, about 12 milliseconds, which spreads the kills
        // over different moments of a write.
        usleep(round * 311);
        kill(writer, SIGKILL);
        // Waits until the writer is gone, so that nothing changes the file while it is read.
        waitpid(writer, nullptr, 0);

        resetTheGame();
        // Compared as a truth value, so that a failure does not print 200,000 letters twice.
        ASSERT_TRUE(TheGame::getValueForKeyDB("Ballast") == ballast) << "round " << round;
        ASSERT_GE(TheGame::getIntValueForKeyDB("Gold"), before);
    }
}

TEST_F(SaveStore, ASaveThatAnotherProgramHoldsIsNeitherReadNorWritten) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    const std::string folder = elsewhere.path() + "/save";
    const std::string saved = scrambled(kGoodSave);
    elsewhere.write("save/db2.txt", saved);
    // The system keeps one lock for each opening of the folder, as it would for another process.
    Descriptor otherGame(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // LOCK_NB makes a lock that is already held fail at once instead of waiting for its holder,
    // which here would be for ever.
    ASSERT_EQ(flock(otherGame.get(), LOCK_EX | LOCK_NB), 0);
    setFolders(bakedAssets(), folder);
    resetTheGame();

    {
        const LogCapture log;
        EXPECT_FALSE(GameApplication::holdSave());
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), SavePairs{});
        EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 5));
        EXPECT_FALSE(TheGame::createDbIfNot());
        // Four calls leave two lines, so the same refusal is not logged again each time. The first
        // line names the folder, as the player needs it to tell which save is meant.
        EXPECT_THAT(log.lines(),
                    testing::ElementsAre(
                        testing::HasSubstr("another game has the save in " + folder + " open"),
                        testing::HasSubstr("another game has")));
    }
    // A held save reads as nothing, but it must not be mistaken for a damaged one: no bytes change
    // and no copy appears.
    EXPECT_EQ(bytes(), saved);
    EXPECT_EQ(copiesAside(), std::vector<std::string>{});

    // Once the other has ended, the save is this program's, by whichever name it goes.
    otherGame = Descriptor();
    // Three spellings of one folder. From the second on, this program already holds it and has to
    // recognise that: a further opening would be shut out by its own lock, since the system tells
    // openings apart, not programs.
    for (const std::string& name : {folder + "/.", folder, folder + '/'}) {
        SCOPED_TRACE(name);
        setFolders(bakedAssets(), name);
        resetTheGame();
        EXPECT_TRUE(GameApplication::holdSave());
        EXPECT_EQ(TheGame::getValueForKeyDB("SeignioryName"), "Ertuğrul Bey");
        EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));
        // A fresh opening that fails to get the lock shows that the folder is really held, not
        // merely reported as held.
        EXPECT_EQ(flock(Descriptor(open(folder.c_str(), O_RDONLY)).get(), LOCK_EX | LOCK_NB), -1);
    }
}

// Two save folders whose files lead to one file are one save, held by the first game on either.
TEST_F(SaveStore, TheFolderOfTheFileThatALinkLeadsToIsHeldToo) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    const std::string shared = elsewhere.path() + "/shared";
    elsewhere.write("shared/progress", scrambled(kGoodSave));
    for (const char* folder : {"/first", "/second"}) {
        fs::create_directories(elsewhere.path() + folder);
        fs::create_symlink(shared + "/progress", elsewhere.path() + folder + "/db2.txt");
    }
    const auto lockedByAnother = [&] {
        // Opens the folder anew, as a lock asked for through the opening that holds it would be
        // granted. If this one does get the lock, it is given up again as soon as the expression
        // ends.
        return flock(Descriptor(open(shared.c_str(), O_RDONLY)).get(), LOCK_EX | LOCK_NB) != 0;
    };

    setFolders(bakedAssets(), elsewhere.path() + "/first");
    resetTheGame();
    ASSERT_TRUE(GameApplication::holdSave());
    EXPECT_TRUE(lockedByAnother());
    EXPECT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));

    // As the game on the first folder holds the shared one, a game on the second is refused.
    const TemporaryFolder unrelated;
    setFolders(bakedAssets(), unrelated.path());
    // Taking an unrelated folder makes this program let go of the shared one. Without this step
    // the lock below, which plays the first game, could not be had.
    ASSERT_TRUE(holdSaveFolder());
    Descriptor firstGame(open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(firstGame.get(), LOCK_EX | LOCK_NB), 0);
    setFolders(bakedAssets(), elsewhere.path() + "/second");
    resetTheGame();
    const std::string kept = contents(shared + "/progress");
    {
        const LogCapture log;
        EXPECT_FALSE(GameApplication::holdSave());
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), SavePairs{});
        EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 7));
        EXPECT_THAT(log.lines(), testing::ElementsAre(
                                     testing::HasSubstr("another game has the save in " + shared +
                                                        " open; start this one with --save-dir"),
                                     testing::HasSubstr("another game has " + shared + " open")));
    }
    EXPECT_EQ(contents(shared + "/progress"), kept);
    EXPECT_TRUE(fs::is_symlink(elsewhere.path() + "/second/db2.txt"));
}

// A game whose save folder is moved away does not follow its old name into another folder; nor,
// where its save is a link, does it follow the link into a folder put in place of the one that the
// link led to when the game took it.
TEST_F(SaveStore, AFolderMovedAwayIsNoLongerWrittenByName) {
    namespace fs = std::filesystem;
    // What stands at the old name once the folder has moved: nothing, another folder with a save
    // that is locked, or the same with its lock given up.
    enum class Newcomer { None, Holding, Gone };
    for (const bool isLinked : {false, true}) {
        SCOPED_TRACE(isLinked ? "the folder that the save's link leads to" : "the save folder");
        const TemporaryFolder elsewhere;
        const std::string save = elsewhere.path() + "/save";
        // The folder as the log spells it. With a link it is the link's text joined to the save
        // folder, "/save/../a", and the ".." is not worked out.
        const std::string folder = (isLinked ? save + "/.." : elsewhere.path()) + "/a";
        const std::string moved = elsewhere.path() + "/moved";
        fs::create_directories(elsewhere.path() + "/a");
        if (isLinked) {
            fs::create_directories(save);
            fs::create_symlink("../a/db2.txt", save + "/db2.txt");
        }
        setFolders(bakedAssets(), isLinked ? save : elsewhere.path() + "/a");
        resetTheGame();
        ASSERT_TRUE(GameApplication::holdSave());
        ASSERT_TRUE(TheGame::setIntValueForKeyDB("Gold", 5));
        fs::rename(elsewhere.path() + "/a", moved);
        const std::string ours = contents(moved + "/db2.txt");
        // contents() also gives an empty text for a missing file, so this makes sure that the save
        // was found at its new place before it serves as the measure below.
        ASSERT_NE(ours, "");

        // The same running game meets all three in turn, without a relaunch, so it has to go on
        // refusing after its first refusal.
        for (const Newcomer newcomer : {Newcomer::None, Newcomer::Holding, Newcomer::Gone}) {
            SCOPED_TRACE(newcomer == Newcomer::None      ? "nothing at the old name"
                         : newcomer == Newcomer::Holding ? "a newcomer's folder, held"
                                                         : "a newcomer's folder, let go");
            std::optional<Descriptor> hold;
            if (newcomer != Newcomer::None) {
                elsewhere.write("a/db2.txt", scrambled("Gold=9%"));
                hold.emplace(open((elsewhere.path() + "/a").c_str(), O_RDONLY | O_DIRECTORY));
                ASSERT_EQ(flock(hold->get(), LOCK_EX | LOCK_NB), 0);
                // The hardest of the three: the folder is there, holds a sound save and can be
                // locked, yet it is not the one that the game took.
                if (newcomer == Newcomer::Gone) hold.reset();
            }
            const LogCapture log;
            EXPECT_FALSE(TheGame::setIntValueForKeyDB("Gold", 7));
            EXPECT_THAT(log.lines(),
                        testing::ElementsAre(testing::HasSubstr(
                            folder + " has been moved or renamed since this game took it")));
            EXPECT_TRUE(TheGame::isProgressUnsaved);
            // With nothing at the old name, the store must not make the folder again.
            EXPECT_EQ(fs::exists(elsewhere.path() + "/a"), newcomer != Newcomer::None);
            if (newcomer != Newcomer::None) {
                EXPECT_EQ(contents(elsewhere.path() + "/a/db2.txt"), scrambled("Gold=9%"));
                fs::remove_all(elsewhere.path() + "/a");
            }
            // Nor does the game write into its own folder at the new place: it stops saving rather
            // than follow the move.
            EXPECT_EQ(contents(moved + "/db2.txt"), ours);
        }
    }
}

// A folder that may be written and searched but not read cannot be opened to be locked. It is
// known all the same: once moved away, it is not made again at its old name.
TEST_F(SaveStore, SaysSoOnceWhereNoHoldCanBeTaken) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    const std::string folder = elsewhere.path() + "/save";
    fs::create_directory(folder);
    // The owner may write and search but not read. Files in the folder can be opened by name,
    // while opening the folder itself is refused.
    fs::permissions(folder, fs::perms(0300));
    // The system lets its administrator read any folder, so the test plays an ordinary user.
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        // The outer folder is handed over as well, because renaming the inner one takes the right
        // to write in the folder around it.
        ASSERT_EQ(chown(elsewhere.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    }
    // A process that has given up the administrator's rights cannot take them back, so a child
    // does it. Its findings come back in its exit code.
    const pid_t player = fork();
    if (player == 0) {
        // The group has to change first, as after setuid() the process no longer has the right to
        // change it. An ordinary user skips both calls.
        const bool isOrdinary = geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
        setFolders(bakedAssets(), folder);
        resetTheGame();
        const LogCapture log;
        const bool isPlayed = GameApplication::holdSave() &&
                              TheGame::setIntValueForKeyDB("Gold", 5) &&
                              TheGame::setIntValueForKeyDB("Gold", 6);
        // Compared as a whole list after three calls, so a second warning from either write would
        // fail it.
        const bool isToldOnce =
            log.lines() == std::vector<std::string>{"Cannot hold " + folder +
                                                    " against other games, so one started on it "
                                                    "could write over this one's progress: "
                                                    "Permission denied"};
        const std::string moved = elsewhere.path() + "/moved";
        // Each condition rests on those before it: the folder must have moved before the write can
        // be refused, and only then does its absence at the old name mean something. The moved
        // file still has the 6 that was saved last.
        const bool isMovedLeftAlone =
            rename(folder.c_str(), moved.c_str()) == 0 &&
            !TheGame::setIntValueForKeyDB("Gold", 7) && !fs::exists(folder) &&
            TheGame::decrypt(contents(moved + "/db2.txt"), key) == "Gold=6%" &&
            log.lines().back() ==
                "Not saving: " + folder + " has been moved or renamed since this game took it";
        // Each failed check sets a bit of its own, so several can be read from one code: 6 means
        // that the game was neither played nor told just once.
        _exit((isOrdinary ? 0 : 1) | (isPlayed ? 0 : 2) | (isToldOnce ? 0 : 4) |
              (isMovedLeftAlone ? 0 : 8));
    }
    int status = 0;
    ASSERT_EQ(waitpid(player, &status, 0), player);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << " (1: not an ordinary user, 2: not played, 4: not told once, "
        << "8: the moved folder was not left alone)";
}

TEST_F(SaveStore, EachModeAndSideRecordsItsOwnVictories) {
    // The last row has all three flags on and expects the network key without a side: network play
    // goes before both the crazy mode and the European side.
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
        // A victory counts only for the mode it was won in: one in crazy mode must not open the
        // same battle in the normal game. For either side the answer has to be yes while that side
        // is being played.
        EXPECT_EQ(TheGame::isBattleCompletedDB(2, 7), !network && !crazy);
        EXPECT_EQ(TheGame::isBattleCompletedInCrazyModeDB(2, 7), !network && crazy);
        EXPECT_EQ(TheGame::isBattleCompletedInMultiDB(2, 7), network);
    }
}

}  // namespace
}  // namespace sancak
