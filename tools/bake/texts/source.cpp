#include "bake/texts/source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bake/common/bakery.h"
#include "bake/texts/line_breaks.h"

namespace sancak::bake {
namespace {

std::string_view unquoted(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(" \r") + 1));
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

class Reader {
public:
    explicit Reader(Texts& texts) : texts_(texts) {}

    // Returns what is wrong with the line, or null.
    const char* read(const std::string& line) {
        constexpr std::string_view kWrap = "@wrap ";
        if (line.find_first_not_of(" \r") == std::string::npos || line.starts_with('#')) {
            return nullptr;
        }
        if (line.starts_with(kWrap)) {
            columns_ = std::atoi(line.c_str() + kWrap.size());
            return nullptr;
        }
        if (line.starts_with('[')) return beginEntry(unquoted(line));
        if (line.starts_with(' ')) return continueText(line);
        return beginText(line);
    }

private:
    const char* beginEntry(std::string_view line) {
        if (!line.ends_with(']')) return "the name's closing bracket is missing";
        const auto [entry, isNew] = texts_.try_emplace(std::string(line, 1, line.size() - 2));
        entry_ = &entry->second;
        text_ = nullptr;
        return isNew ? nullptr : "this name is taken";
    }

    const char* beginText(std::string_view line) {
        const size_t colon = line.find(':');
        const auto language =
            std::ranges::find(kTextLanguages, line.substr(0, colon), &TextLanguage::code);
        if (colon == line.npos || language == kTextLanguages.end()) return "unknown language";
        if (entry_ == nullptr) return "a text needs a [name] above it";

        auto& text = (*entry_)[language - kTextLanguages.begin()];
        if (text) return "this language is given twice";
        text_ = &text.emplace(breakLines(unquoted(line.substr(colon + 1)), columns_));
        return nullptr;
    }

    const char* continueText(std::string_view line) {
        if (text_ == nullptr) return "an indented line needs a text above it";
        *text_ += '\n' + breakLines(unquoted(line), columns_);
        return nullptr;
    }

    Texts& texts_;
    Translations* entry_ = nullptr;
    std::string* text_ = nullptr;
    int columns_ = 0;
};

bool readSource(const std::string& path, Texts& texts) {
    const auto content = readFile(path);
    if (!content) return false;

    Reader reader(texts);
    std::istringstream lines(*content);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const char* mistake = reader.read(line)) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), number, mistake);
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Texts> readTexts(const std::string& folder) {
    Texts texts;
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (file.path().extension() == ".txt" && !readSource(file.path(), texts)) return {};
    }
    if (error) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
        return {};
    }
    return texts;
}

}  // namespace sancak::bake
