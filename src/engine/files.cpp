#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// A folder that this process holds against other games. The kernel lets the lock go with the last
// descriptor of the open folder, when the process ends.
struct HeldFolder {
    Descriptor folder;
    struct stat identity {};

    explicit operator bool() const { return static_cast<bool>(folder); }
    bool is(const struct stat& status) const { return folder && isOneFolder(status, identity); }
    // Whether the folder at that name is still this one, and not one put in its place.
    bool standsAt(const std::string& name) const {
        struct stat status {};
        return stat(name.c_str(), &status) == 0 && is(status);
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

Taking take(const std::string& name, HeldFolder& into) {
    Descriptor folder(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (!folder || fstat(folder.get(), &status) != 0) return cannotHold(name);
    int locked = 0;
    do {
        locked = flock(folder.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) return Taking::HeldElsewhere;
    if (locked != 0) return cannotHold(name);
    into = {std::move(folder), status};
    return Taking::Taken;
}

// The file that is really written may lie in another folder, where the save is a link, and that
// folder must be this game's too. Where the save folder itself could not be held, nor can it.
SaveHold holdWrittenFolder() {
    const std::string written =
        fs::path(followLinks(fs::path(saveFolder) / kSaveFileName)).parent_path();
    struct stat status {};
    struct stat saves {};
    if (stat(written.c_str(), &status) != 0 || hold.written.is(status)) return {};
    if (stat(saveFolder.c_str(), &saves) == 0 && isOneFolder(status, saves)) return {};
    HeldFolder other;
    if (take(written, other) == Taking::HeldElsewhere) return {SaveHold::HeldElsewhere, written};
    hold.written = std::move(other);
    return {};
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
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return true;
    const std::string reason = error ? error.message() : "Not a directory";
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
    if (!hold.folder || hold.name != saveFolder) {
        std::error_code reportedByTheWrite;
        fs::create_directories(saveFolder, reportedByTheWrite);
    }
    return fs::path(saveFolder) / "";
}

SaveHold holdSaveFolder() {
    // Let go first, so that the same folder under another name is not held against itself.
    if (hold.name != saveFolder) hold = {.name = saveFolder};
    if (!hold.folder) {
        if (take(writablePath(), hold.folder) == Taking::HeldElsewhere) {
            return {SaveHold::HeldElsewhere, withoutSlash(saveFolder)};
        }
    } else if (!hold.folder.standsAt(saveFolder)) {
        return {SaveHold::Moved, withoutSlash(saveFolder)};
    }
    return holdWrittenFolder();
}

}  // namespace sancak
