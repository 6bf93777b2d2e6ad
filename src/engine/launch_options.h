// The command line. Its options stand for what a device would supply by itself: where the assets
// and the save are, and a screen that is already there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace sancak {

struct LaunchOptions {
    // Nothing, and one line in the log, for a bad option.
    static std::optional<LaunchOptions> parse(const std::vector<std::string_view>& arguments);

    // The baked assets are there and the save can be kept; one line in the log says what is wrong
    // when either cannot serve.
    bool foldersServe() const;

    std::string assets = assetsBesideProgram();
    std::string saveFolder;
    std::optional<Size> phone;
    bool help = false;
    bool version = false;

    static std::string assetsBesideProgram();
};

}  // namespace sancak
