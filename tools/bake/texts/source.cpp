/*
 * Reads the folders' .txt files into entries with a text for each language, then finishes them.
 * `readTexts` gathers drafts from all folders in one map, with a new `Reader` for each file.
 * `finish` runs only when all are read, as a phrase may be defined after its use or in another
 * file. A mistake in any line is printed with its place and leaves no result at all.
 */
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
    // For a text of spaces alone the search gives npos, and adding 1 wraps it to 0, so nothing is
    // left. Quotes come off last, which keeps the spaces inside them.
    text.remove_suffix(text.size() - (text.find_last_not_of(" \r") + 1));
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

// An entry as it was written, before its phrases are filled in and its lines are broken.
struct Draft {
    Translations translations;
    // At 0 the text's own line ends are the only ones.
    int columns = 0;
};

using Drafts = std::map<std::string, Draft>;

// Carries the state from line to line: the entry and text being filled, and the columns for
// entries to come. The pointers lead into map nodes, which don't move as the map grows.
class Reader {
public:
    explicit Reader(Drafts& drafts) : drafts_(drafts) {}

    // Returns what is wrong with the line, or null.
    const char* read(const std::string& line) {
        constexpr std::string_view kWrap = "@wrap ";
        // A blank line or a remark doesn't close a text, so an indented line below it still
        // continues it.
        if (line.find_first_not_of(" \r") == std::string::npos || line.starts_with('#')) {
            return nullptr;
        }
        if (line.starts_with(kWrap)) {
            // Holds for the entries that begin below it in this file. Words in place of a number
            // give 0.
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
        // The map is shared by all files, so a name taken in one is taken in the others.
        const auto [entry, isNew] = drafts_.try_emplace(std::string(line, 1, line.size() - 2));
        entry->second.columns = columns_;
        entry_ = &entry->second.translations;
        // Otherwise an indented line right under the name would go to the entry before.
        text_ = nullptr;
        return isNew ? nullptr : "this name is taken";
    }

    const char* beginText(std::string_view line) {
        const size_t colon = line.find(':');
        const auto language =
            std::ranges::find(kTextLanguages, line.substr(0, colon), &TextLanguage::code);
        if (colon == line.npos || language == kTextLanguages.end()) return "unknown language";
        if (entry_ == nullptr) return "a text needs a [name] above it";

        // Translations stand in the order of `kTextLanguages`, so the place in one is the index in
        // the other.
        auto& text = (*entry_)[language - kTextLanguages.begin()];
        if (text) return "this language is given twice";
        text_ = &text.emplace(unquoted(line.substr(colon + 1)));
        return nullptr;
    }

    const char* continueText(std::string_view line) {
        if (text_ == nullptr) return "an indented line needs a text above it";
        // A line that begins with | is joined by a space: "a" and "| b" give "a | b", which
        // `finish` turns into a paragraph break.
        const std::string_view more = unquoted(line);
        *text_ += (more.starts_with('|') ? " " : "\n") + std::string(more);
        return nullptr;
    }

    Drafts& drafts_;
    Translations* entry_ = nullptr;
    std::string* text_ = nullptr;
    int columns_ = 0;
};

bool readSource(const std::string& path, Drafts& drafts) {
    const auto content = readFile(path);
    if (!content) return false;

    Reader reader(drafts);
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

bool readFolder(const std::string& folder, Drafts& drafts) {
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (file.path().extension() == ".txt" && !readSource(file.path(), drafts)) return false;
    }
    if (error) std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
    return !error;
}

void replaceAll(std::string& text, std::string_view old, std::string_view fresh) {
    // Goes on behind the inserted text, so a phrase that holds its own name doesn't repeat
    // forever.
    for (size_t at = text.find(old); at != text.npos; at = text.find(old, at + fresh.size())) {
        text.replace(at, old.size(), fresh);
    }
}

bool isPhrase(const std::string& name) {
    return name.starts_with('{');
}

void fillInPhrases(std::string& text, size_t language, const Drafts& drafts) {
    // The map runs by rising name and each phrase gets one pass, so a phrase can use only those
    // that sort after it: {a} may hold {b}, but {a} inside {b} is left over and `finish` reports
    // it.
    for (const auto& [name, draft] : drafts) {
        const auto& phrase = draft.translations[language];
        if (isPhrase(name) && phrase) replaceAll(text, name, *phrase);
    }
}

std::optional<Texts> finish(const Drafts& drafts) {
    Texts texts;
    for (const auto& [name, draft] : drafts) {
        if (isPhrase(name)) continue;
        Translations& translations = texts[name] = draft.translations;
        for (size_t language = 0; language < translations.size(); ++language) {
            auto& text = translations[language];
            if (!text) continue;
            fillInPhrases(*text, language, drafts);
            // Any brace still open counts as an unfilled phrase, so a text can't use one for
            // itself.
            if (text->find('{') != text->npos) {
                std::fprintf(stderr, "[%s] uses a phrase that has no text in '%s'.\n", name.c_str(),
                             kTextLanguages[language].code.data());
                return {};
            }
            // Comes after the phrases, which may bring bars and change the widths, and before the
            // line breaking, which takes the two line ends as an empty paragraph.
            replaceAll(*text, " | ", "\n\n");
            text = breakLines(*text, draft.columns);
        }
    }
    return texts;
}

}  // namespace

std::optional<Texts> readTexts(const std::vector<std::string>& folders) {
    Drafts drafts;
    for (const std::string& folder : folders) {
        if (!readFolder(folder, drafts)) return {};
    }
    return finish(drafts);
}

}  // namespace sancak::bake
