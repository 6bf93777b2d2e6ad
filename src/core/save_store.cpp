// The player's progress: "key=value%" pairs in one scrambled file, cached in memory and written
// whole at every change.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/the_game.h"
#include "engine/durable_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace sancak {
namespace {

constexpr std::string_view kScrambleKey = SANCAK_SAVE_KEY;
static_assert(!kScrambleKey.empty());

// Far beyond what a whole campaign writes, and little to hold in memory.
constexpr std::size_t kMostSaveBytes = 16 << 20;

// What the last reading found. It decides whether the file may be written over.
enum class FileState { Sound, Damaged, NoSave, Unreadable, HeldElsewhere };
FileState fileState = FileState::Sound;

// The writes that `TheGame::SaveTogether` holds back.
int togetherCount = 0;
bool isWriteHeldBack = false;

std::string savePath() {
    return writablePath() + kSaveFileName;
}

// The game's keys are letters, digits and "_", beginning with a letter, in every build, and its
// values are text. Random damage, or the scramble of another build's key, leaves other bytes.
bool isLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

bool isKeyShaped(std::string_view key) {
    const auto isKeyCharacter = [](char character) {
        return isLetter(character) || (character >= '0' && character <= '9') || character == '_';
    };
    return !key.empty() && isLetter(key[0]) && std::all_of(key.begin(), key.end(), isKeyCharacter);
}

bool isText(std::string_view text) {
    return isUtf8(text) && std::none_of(text.begin(), text.end(), [](char character) {
               return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
           });
}

// Nothing unless every piece is a pair that the game could have written: it then cannot make
// sense of the file.
std::optional<SavePairs> parsePairs(std::string_view plain) {
    // The game ends every pair with "%": a file that does not end so was cut short.
    if (!plain.empty() && plain.back() != '%') return {};
    SavePairs pairs;
    for (const std::string& piece : TheGame::split(plain, '%')) {
        const size_t equals = piece.find('=');
        if (equals == piece.npos) return {};
        std::string key = piece.substr(0, equals);
        std::string value = piece.substr(equals + 1);
        if (!isKeyShaped(key) || !isText(value)) return {};
        pairs.try_emplace(std::move(key), std::move(value));
    }
    return pairs;
}

SavePairs& cache() {
    SavePairs& pairs = TheGame::databasePairs;
    if (!pairs.empty()) return pairs;
    // Another game is about to write the file over, so what it holds now is no progress of ours.
    if (!holdSaveFolder()) {
        fileState = FileState::HeldElsewhere;
        return pairs;
    }

    std::string bytes;
    switch (readOrCreateFile(savePath(), kMostSaveBytes, bytes)) {
    case FileFound::Read: {
        auto read = parsePairs(TheGame::decrypt(std::move(bytes), kScrambleKey));
        fileState = read ? FileState::Sound : FileState::Damaged;
        if (read) pairs = std::move(*read);
        break;
    }
    case FileFound::Odd: fileState = FileState::NoSave; break;
    case FileFound::Unreadable: fileState = FileState::Unreadable; break;
    }
    return pairs;
}

// Only what reads back as it was, so that the game never writes a file it would take as damaged.
bool canBeStored(const std::string& key, const std::string& value) {
    return isKeyShaped(key) && isText(value) && value.find('%') == value.npos;
}

// The player may yet get back what such a file holds, so it is never lost to a new one.
bool makeWayForWriting() {
    const SaveHold hold = holdSaveFolder();
    if (hold.refusal == SaveHold::Moved) {
        logLine("Not saving: %s has been moved or renamed since this game took it",
                hold.folder.c_str());
        return false;
    }
    if (!hold || fileState == FileState::HeldElsewhere) {
        logLine("Not saving: another game has %s open",
                (hold ? writablePath() : hold.folder).c_str());
        return false;
    }
    if (fileState == FileState::Unreadable) {
        logLine("Not saving: %s cannot be read", savePath().c_str());
        return false;
    }
    if (fileState == FileState::Damaged) {
        // One the player has made read-only stays where it is, damaged or not. The damaged file
        // is the one that a link leads to, and the link stays for the new one.
        const std::string damaged = followLinks(savePath());
        if (!mayReplaceFile(damaged) || !setFileAside(damaged, ".damaged")) return false;
        logLine("The damaged %s was set aside", damaged.c_str());
        fileState = FileState::Sound;
    }
    if (fileState == FileState::NoSave) {
        // A folder, a pipe or a link to a device: whatever the player keeps there is his.
        if (!setFileAside(savePath(), ".damaged")) return false;
        logLine("%s was no save and was set aside", savePath().c_str());
        fileState = FileState::Sound;
    }
    return true;
}

enum class Mode { Normal, Crazy, Network };

std::string completionKey(Mode mode, const std::string& battle) {
    if (mode == Mode::Network) return "CompletedBattle_mlt_" + battle;
    const std::string side = TheGame::isEuropean ? "CompletedBattleAsEuropean" : "CompletedBattle";
    return side + (mode == Mode::Crazy ? "_crz_" : "_") + battle;
}

bool isCompleted(Mode mode, const std::string& battle) {
    return TheGame::getValueForKeyDB(completionKey(mode, battle)) == "true";
}

}  // namespace

SavePairs TheGame::getAllKeyValuePairsDB() {
    return cache();
}

std::string TheGame::getValueForKeyDB(const std::string& key) {
    const SavePairs& pairs = cache();
    const auto pair = pairs.find(key);
    return pair != pairs.end() ? pair->second : "";
}

std::int64_t TheGame::getIntValueForKeyDB(const std::string& key) {
    const std::string value = getValueForKeyDB(key);
    return value.empty() ? -1 : std::strtoll(value.c_str(), nullptr, 10);
}

bool TheGame::setValueForKeyDB(const std::string& key, const std::string& value) {
    if (!canBeStored(key, value)) return false;
    cache()[key] = value;
    if (togetherCount > 0) return isWriteHeldBack = true;
    return replaceDB(databasePairs);
}

bool TheGame::setIntValueForKeyDB(const std::string& key, std::int64_t value) {
    return setValueForKeyDB(key, std::to_string(value));
}

bool TheGame::replaceDB(const SavePairs& pairs) {
    std::string plain;
    for (const auto& [key, value] : pairs) {
        if (!canBeStored(key, value)) return false;
        plain += key + '=' + value + '%';
    }
    cache();
    const bool isWritten =
        makeWayForWriting() && replaceFile(savePath(), encrypt(plain, kScrambleKey));
    if (isWritten) {
        isProgressUnsaved = isPlayerToldOfUnsavedProgress = false;
    } else if (!isMadeReadOnly(followLinks(savePath()))) {
        isProgressUnsaved = true;
    }
    return isWritten;
}

std::string TheGame::takeUnsavedProgressNotice() {
    if (!isProgressUnsaved || std::exchange(isPlayerToldOfUnsavedProgress, true)) return "";
    return getElementText("progress_not_saved");
}

TheGame::SaveTogether::SaveTogether() {
    ++togetherCount;
}

// What the write answers is kept in `isProgressUnsaved`, for the scene to tell the player.
TheGame::SaveTogether::~SaveTogether() {
    if (--togetherCount == 0 && std::exchange(isWriteHeldBack, false)) replaceDB(databasePairs);
}

bool TheGame::createDbIfNot() {
    if (!holdSaveFolder()) return false;
    std::string bytes;
    readOrCreateFile(savePath(), kMostSaveBytes, bytes);
    return true;
}

std::string TheGame::encrypt(std::string text, std::string_view key) {
    if (key.empty()) return text;
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

std::string TheGame::decrypt(std::string text, std::string_view key) {
    return encrypt(std::move(text), key);
}

void TheGame::recordCompletedBattleDB(int age, int battle) {
    const Mode mode = isMultiplayer ? Mode::Network : crazyMode ? Mode::Crazy : Mode::Normal;
    setValueForKeyDB(completionKey(mode, battleKey(age, battle)), "true");
}

bool TheGame::isBattleCompletedDB(const std::string& key) {
    return isCompleted(Mode::Normal, key);
}

bool TheGame::isBattleCompletedDB(int age, int battle) {
    return isBattleCompletedDB(battleKey(age, battle));
}

bool TheGame::isBattleCompletedInCrazyModeDB(const std::string& key) {
    return isCompleted(Mode::Crazy, key);
}

bool TheGame::isBattleCompletedInCrazyModeDB(int age, int battle) {
    return isBattleCompletedInCrazyModeDB(battleKey(age, battle));
}

bool TheGame::isBattleCompletedInMultiDB(const std::string& key) {
    return isCompleted(Mode::Network, key);
}

bool TheGame::isBattleCompletedInMultiDB(int age, int battle) {
    return isBattleCompletedInMultiDB(battleKey(age, battle));
}

}  // namespace sancak
