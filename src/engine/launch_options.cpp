/*
 * Turns the program's arguments into a LaunchOptions, or into nothing at the first bad one, and
 * finds the usual folders for the assets and the save. parse() does not check that the folders can
 * be used; foldersServe() answers that separately.
 */
#include "engine/launch_options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"

namespace sancak {
namespace {

namespace fs = std::filesystem;

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8000;

// A relative XDG_DATA_HOME is passed over and HOME is used instead; without HOME the folder lies
// under the current one.
std::string usualSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') return fs::path(data) / "sancak";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/sancak";
}

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Trailing characters leave ptr short of the end, so "720p" is refused. Empty text, or a
    // number too large for an int, does get to the end, but side stays 0 and the range check
    // refuses it.
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    if (side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

std::optional<Size> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

std::nullopt_t refuse(std::string_view option, const char* complaint) {
    logLine("sancak: %s %s (see --help)", std::string(option).c_str(), complaint);
    return std::nullopt;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string_view>& arguments) {
    LaunchOptions options{.saveFolder = usualSaveFolder()};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Steps i on to the option's value, so that the loop does not take it for an option. Past
        // the last argument it gives an empty text, which the folder and size checks refuse.
        const auto value = [&] { return ++i < arguments.size() ? arguments[i] : ""; };
        if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--assets" || option == "--save-dir") {
            std::string& folder = option == "--assets" ? options.assets : options.saveFolder;
            folder = value();
            if (folder.empty()) return refuse(option, "needs a folder");
        } else if (option == "--phone") {
            options.phone = parseSize(value());
            if (!options.phone) return refuse(option, "needs a size such as 1600x720");
        } else {
            return refuse(option, "is not an option");
        }
    }
    return options;
}

bool LaunchOptions::foldersServe() const {
    return holdsBakedAssets(assets) && canKeepSaves(saveFolder);
}

std::string LaunchOptions::assetsBesideProgram() {
    // If the link cannot be read, the result is "assets" in the current folder.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
}

}  // namespace sancak
