/*
 * Gives a test engine a temporary folder for its save and falls back to the baked assets where the
 * options name none. The folder is a base built before the engine, so its path is ready for the
 * options, and it is removed after the engine is gone.
 */
#include "support/test_engine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sancak {
namespace {

WindowlessOptions withDefaults(WindowlessOptions options, const std::string& saveFolder) {
    if (options.assets.empty()) options.assets = bakedAssets();
    if (options.saveFolder.empty()) options.saveFolder = saveFolder;
    return options;
}

}  // namespace

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "sancak-XXXXXX") {
    // mkdtemp fills in the X's inside path_ itself, so path_ then holds the real name.
    if (mkdtemp(path_.data()) == nullptr) std::abort();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    const auto file = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void TemporaryFolder::link(const std::string& from, std::string_view folder) const {
    namespace fs = std::filesystem;
    const fs::path into = fs::path(path_) / folder;
    std::error_code isThereAlready;
    fs::create_directories(into, isThereAlready);
    // A relative target would be resolved from the link's own folder, hence the absolute path.
    for (const auto& entry : fs::directory_iterator(fs::absolute(from), isThereAlready)) {
        fs::create_symlink(entry.path(), into / entry.path().filename(), isThereAlready);
    }
}

std::string bakedAssets() {
    const char* chosen = std::getenv("SANCAK_ASSETS");
    return chosen != nullptr ? chosen : SANCAK_ASSETS;
}

TestEngine::TestEngine(WindowlessOptions options)
    : Windowless(withDefaults(std::move(options), path())) {}

}  // namespace sancak
