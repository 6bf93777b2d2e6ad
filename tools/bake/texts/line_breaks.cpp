#include "bake/texts/line_breaks.h"

#include <vector>

namespace sancak::bake {
namespace {

constexpr std::string_view kClosingMarks = "，。、！？：；）》”’…—,.!?:;)";
constexpr std::string_view kOpeningMarks = "（《“‘(";

// A run of characters that stays on one line.
struct Word {
    std::string text;
    int columns = 0;
    bool followsSpace = false;
};

std::string_view firstCharacter(std::string_view text) {
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

// UTF-8 sorts as the code points do, and from U+2E80 on the scripts are East Asian.
bool isWide(std::string_view character) {
    return character >= "\u2E80";
}

bool isOneOf(std::string_view marks, std::string_view character) {
    return marks.find(character) != marks.npos;
}

std::vector<Word> wordsOf(std::string_view text) {
    std::vector<Word> words;
    std::string_view previous;
    while (!text.empty()) {
        const std::string_view character = firstCharacter(text);
        text.remove_prefix(character.size());
        if (character != " ") {
            const bool mayBreak = (isWide(previous) || isWide(character)) &&
                                  !isOneOf(kClosingMarks, character) &&
                                  !isOneOf(kOpeningMarks, previous);
            if (words.empty() || previous == " " || mayBreak) {
                words.push_back({.followsSpace = previous == " "});
            }
            words.back().text += character;
            words.back().columns += isWide(character) ? 2 : 1;
        }
        previous = character;
    }
    return words;
}

}  // namespace

std::string breakLines(std::string_view paragraph, int columns) {
    if (columns <= 0) return std::string(paragraph);

    std::string lines;
    int used = 0;
    for (const Word& word : wordsOf(paragraph)) {
        if (used > 0 && used + word.followsSpace + word.columns > columns) {
            lines += '\n';
            used = 0;
        } else if (word.followsSpace) {
            lines += ' ';
            ++used;
        }
        lines += word.text;
        used += word.columns;
    }
    return lines;
}

}  // namespace sancak::bake
