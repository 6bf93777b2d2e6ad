#include "engine/files.h"

#include <filesystem>
#include <fstream>

namespace sancak {
namespace {

namespace fs = std::filesystem;

std::string assetFolder;
std::string saveFolder;

}  // namespace

void setFolders(std::string assets, std::string saves) {
    assetFolder = std::move(assets);
    saveFolder = std::move(saves);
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

}  // namespace sancak
