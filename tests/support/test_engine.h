// A windowless engine with folders of its own, which vanish with it.
#pragma once

#include <string>
#include <string_view>

#include "engine/windowless.h"

namespace sancak {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // Makes the folders on the way.
    void write(std::string_view name, std::string_view bytes) const;
    // Fills a folder in it with links to what another holds. Names that are taken are left alone.
    void link(const std::string& from, std::string_view folder = "") const;

private:
    std::string path_;
};

// The baked assets: $SANCAK_ASSETS when that is set, else those of this build.
std::string bakedAssets();

// Unless the options say otherwise it reads the baked assets and starts from an empty save.
class TestEngine : private TemporaryFolder, public Windowless {
public:
    explicit TestEngine(WindowlessOptions options = {});
};

}  // namespace sancak
