// Reads the hand-written text files of assets/texts, whose README describes the format, and of
// assets/campaign. A mistake in a file is reported and stops the bake.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sancak::bake {

struct TextLanguage {
    std::string_view code;
    std::string_view column;  // its name in the game's text table
};

inline constexpr std::array kTextLanguages{
    TextLanguage{"en", "english"},  TextLanguage{"tr", "turkish"}, TextLanguage{"ar", "arabic"},
    TextLanguage{"zh", "chineese"}, TextLanguage{"es", "spanish"}, TextLanguage{"ru", "russian"},
};

using Translations = std::array<std::optional<std::string>, kTextLanguages.size()>;
using Texts = std::map<std::string, Translations>;

// Every entry of every file in and below the folders, by name, as the player will read it.
std::optional<Texts> readTexts(const std::vector<std::string>& folders);

}  // namespace sancak::bake
