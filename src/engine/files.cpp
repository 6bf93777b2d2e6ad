#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "engine/descriptor.h"
#include "engine/durable_file.h"
#include "engine/log.h"

namespace sancak {
namespace {

namespace fs = std::filesystem;

std::string assetFolder;
std::string saveFolder;

bool isOneFolder(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// A folder that this process holds against other games, known by its identity, so that one put in
// its place is not taken for it. The kernel lets the lock go with the last descriptor of the open
// folder, when the process ends. A folder that could not be locked is still known.
struct HeldFolder {
    std::string name;
    std::optional<struct stat> identity;
    Descriptor lock;

    bool isKnown() const { return identity.has_value(); }
    bool is(const struct stat& status) const { return identity && isOneFolder(status, *identity); }
    // Whether the folder at that name is still this one, and not one put in its place.
    bool standsAt(const std::string& at) const {
        struct stat status {};
        return stat(at.c_str(), &status) == 0 && is(status);
    }
};

// What this process holds of the save folder that `setFolders` named: the folder itself, and the
// folder of the file that a link at the save's name leads to, where that is another one.
struct SaveFolderHold {
    std::string name;
    HeldFolder folder;
    HeldFolder written;
};
SaveFolderHold hold;

// The folders that could not be held, so that each is told once.
std::set<std::string> toldUnholdable;

std::string withoutSlash(const std::string& folder) {
    return fs::path(folder + "/").parent_path();
}

enum class Taking { Taken, HeldElsewhere, Unholdable };

Taking cannotHold(const std::string& folder) {
    const int reason = errno;
    if (toldUnholdable.insert(folder).second) {
        logLine("Cannot hold %s against other games, so one started on it could write over this "
                "one's progress: %s",
                withoutSlash(folder).c_str(), std::strerror(reason));
    }
    return Taking::Unholdable;
}

// Even where the folder cannot be opened or locked, it is known from then on by what stands at its
// name now.
Taking take(const std::string& name, HeldFolder& into) {
    Descriptor folder(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!folder) {
        const int reason = errno;
        if (stat(name.c_str(), &status) == 0) into = {name, status, {}};
        errno = reason;
        return cannotHold(name);
    }
    if (fstat(folder.get(), &status) != 0) return cannotHold(name);
    int locked = 0;
    do {
        locked = flock(folder.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) return Taking::HeldElsewhere;
    const bool isLocked = locked == 0;
    into = {name, status, isLocked ? std::move(folder) : Descriptor()};
    return isLocked ? Taking::Taken : cannotHold(name);
}

// The file that is really written may lie in another folder, where the save is a link, and that
// folder must be this game's too. Once taken it is known as the save folder is: where it has been
// moved, or the link now leads elsewhere, nothing is written there. A file in the save folder
// itself, as after a link to a device has been set aside, is the save folder's to answer for.
SaveHold holdWrittenFolder() {
    const std::string written =
        fs::path(followLinks(fs::path(saveFolder) / kSaveFileName)).parent_path();
    struct stat status {};
    struct stat saves {};
    const bool stands = stat(written.c_str(), &status) == 0;
    if (stands && stat(saveFolder.c_str(), &saves) == 0 && isOneFolder(status, saves)) return {};
    if (hold.written.isKnown()) {
        if (stands && hold.written.is(status)) return {};
        return {SaveHold::Moved, hold.written.name};
    }
    if (!stands) return {};
    HeldFolder other;
    if (take(written, other) == Taking::HeldElsewhere) return {SaveHold::HeldElsewhere, written};
    hold.written = std::move(other);
    return {};
}

// Empty where a folder stands at that name, or where the making of one would begin in a folder
// that may be written. A link that leads nowhere would only answer "File exists".
std::string whyNoFolderCanBeAt(const std::string& folder) {
    std::error_code error;
    const fs::path wanted = fs::absolute(withoutSlash(folder), error);
    if (error) return error.message();
    for (fs::path at = wanted;; at = at.parent_path()) {
        const fs::file_status found = fs::symlink_status(at, error);
        if (found.type() == fs::file_type::not_found && at != at.parent_path()) continue;
        if (fs::is_symlink(found) && !fs::exists(at, error)) {
            return "the link " + at.string() + " leads to " + fs::read_symlink(at, error).string() +
                   ", which is not there";
        }
        if (!fs::is_directory(at, error)) return error ? error.message() : "Not a directory";
        if (at == wanted || access(at.c_str(), W_OK | X_OK) == 0) return "";
        return std::strerror(errno);
    }
}

constexpr const char* kBakedTexts = "texts.txt";

}  // namespace

void setFolders(std::string assets, std::string saves) {
    assetFolder = std::move(assets);
    saveFolder = std::move(saves);
}

bool holdsBakedAssets(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error) || fs::is_empty(folder, error)) {
        logLine("sancak: there are no assets in %s (./play bakes them)", folder.c_str());
        return false;
    }
    // Every bake writes the text table; a folder of other files, the sources' own among them,
    // has none.
    if (!fs::is_regular_file(fs::path(folder) / kBakedTexts, error)) {
        logLine("sancak: %s holds no baked assets (./play bakes them)", folder.c_str());
        return false;
    }
    return true;
}

bool canKeepSaves(const std::string& folder) {
    const std::string reason = whyNoFolderCanBeAt(folder);
    if (reason.empty()) return true;
    logLine("sancak: progress cannot be kept in %s: %s", folder.c_str(), reason.c_str());
    return false;
}

std::optional<std::string> assetPath(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path path = fs::path(name).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..") return std::nullopt;
    return assetFolder / path;
}

std::optional<std::string> assetName(std::string_view path) {
    if (!fs::path(path).is_absolute()) {
        return assetPath(path) ? std::optional<std::string>(path) : std::nullopt;
    }
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    // Followed to where they really are, so that neither ".." nor a link leads out unseen.
    std::error_code fileError;
    std::error_code folderError;
    const fs::path file = fs::weakly_canonical(path, fileError);
    const fs::path folder = fs::weakly_canonical(assetFolder, folderError);
    if (fileError || folderError) return std::nullopt;
    const fs::path name = file.lexically_relative(folder);
    if (name.empty() || *name.begin() == "..") return std::nullopt;
    return name;
}

std::optional<std::string> readAsset(std::string_view name) {
    const auto path = assetPath(name);
    if (!path) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(*path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::string writablePath() {
    // A held folder that has been moved away is not made anew at its old name.
    if (!hold.folder.isKnown() || hold.name != saveFolder) {
        std::error_code reportedByTheWrite;
        fs::create_directories(saveFolder, reportedByTheWrite);
    }
    return fs::path(saveFolder) / "";
}

SaveHold holdSaveFolder() {
    // Let go first, so that the same folder under another name is not held against itself.
    if (hold.name != saveFolder) hold = {.name = saveFolder};
    if (!hold.folder.isKnown()) {
        if (take(writablePath(), hold.folder) == Taking::HeldElsewhere) {
            return {SaveHold::HeldElsewhere, withoutSlash(saveFolder)};
        }
    } else if (!hold.folder.standsAt(saveFolder)) {
        return {SaveHold::Moved, withoutSlash(saveFolder)};
    }
    return holdWrittenFolder();
}

}  // namespace sancak
