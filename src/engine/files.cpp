#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/descriptor.h"
#include "engine/log.h"

namespace sancak {
namespace {

namespace fs = std::filesystem;

std::string assetFolder;
std::string saveFolder;

// The kernel lets the lock go with the last descriptor of the open folder, when the process ends.
struct HeldFolder {
    std::string name;
    Descriptor folder;
};
HeldFolder held;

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
    if (!error && !fs::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (!error) return true;
    logLine("sancak: progress cannot be kept in %s: %s", folder.c_str(), error.message().c_str());
    return false;
}

std::optional<std::string> assetPath(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path path = fs::path(name).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..") return std::nullopt;
    return assetFolder / path;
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
    std::error_code reportedByTheWrite;
    fs::create_directories(saveFolder, reportedByTheWrite);
    return fs::path(saveFolder) / "";
}

bool holdSaveFolder() {
    if (held.folder && held.name == saveFolder) return true;
    // Let go first, so that the same folder under another name is not held against itself.
    held = {};
    Descriptor folder(open(writablePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return true;
    int locked = 0;
    do {
        locked = flock(folder.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) return false;
    if (locked != 0) {
        logLine("Cannot lock %s against other games: %s", saveFolder.c_str(), std::strerror(errno));
    }
    held = {saveFolder, std::move(folder)};
    return true;
}

}  // namespace sancak
