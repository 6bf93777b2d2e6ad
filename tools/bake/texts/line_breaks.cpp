/*
 * Chooses where lines end by giving each possible line a cost and taking the cheapest set for the
 * whole paragraph. `breakLines` splits at the text's own line ends; then `wordsOf` makes pieces
 * that may not be cut, `bestLineEnds` weighs the ways of sharing them out, and `breakParagraph`
 * writes the result. Widths are in columns and costs in squared columns, so empty space can be
 * weighed against a bad ending.
 */
#include "bake/texts/line_breaks.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace sancak::bake {
namespace {

constexpr std::string_view kClosingMarks = "，。、！？：；）》”’…—·,.!?:;)»";
constexpr std::string_view kOpeningMarks = "（《“‘(«·";
constexpr std::string_view kPauses = "，。、！？：；,.!?:;،؛؟";

constexpr float kSpacesPerColumn = 1.9f;

// How bad a line looks, in squared columns left empty at its end.
constexpr float kEndInsideSentence = 25;
constexpr float kEndInsideChinesePhrase = 900;  // it may well cut a word in two
constexpr float kEndOnLoneLetter = 80;
constexpr float kOrphan = 400;
constexpr float kShortestLastLine = 0.4f;  // of a full line

// UTF-8 sorts as the code points do, so a script is a range of strings.
struct Script {
    std::string_view first;
    std::string_view last;
    float columns;
};

constexpr Script kEastAsian{"\u2E80", "\uFFEF", 2};
// The first match wins, so the vowel signs have to stand before the Arabic range that holds them.
constexpr Script kScripts[]{
    {"\u0300", "\u036F", 0},     // accents
    {"\u064B", "\u0652", 0},     // Arabic vowel signs
    {"\u0600", "\u06FF", 0.7f},  // Arabic
    kEastAsian,
};

// A run of characters that stays on one line.
struct Word {
    std::string text;
    float columns = 0;
    // The space is written only if the word doesn't begin a line, so `columns` leaves it out.
    bool followsSpace = false;
    float costOfEndingLine = 0;
};

std::string_view firstCharacter(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character: ş takes two bytes, 。 three.
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

bool isIn(const Script& script, std::string_view character) {
    return character >= script.first && character <= script.last;
}

float columnsOf(std::string_view character) {
    for (const Script& script : kScripts) {
        if (isIn(script, character)) return script.columns;
    }
    return 1;
}

bool isOneOf(std::string_view marks, std::string_view character) {
    return marks.find(character) != marks.npos;
}

float costOfEndingLine(const Word& word, std::string_view lastCharacter) {
    // Pauses go first, since marks such as 。 lie in the East Asian range too and would cost 900.
    if (isOneOf(kPauses, lastCharacter)) return 0;
    if (isIn(kEastAsian, lastCharacter)) return kEndInsideChinesePhrase;
    return word.text == lastCharacter ? kEndOnLoneLetter : kEndInsideSentence;
}

std::vector<Word> wordsOf(std::string_view text) {
    std::vector<Word> words;
    std::string_view previous;
    bool followsSpace = false;
    while (!text.empty()) {
        const std::string_view character = firstCharacter(text);
        text.remove_prefix(character.size());
        if (character == " ") {
            followsSpace = true;
            continue;
        }
        const bool isGap =
            followsSpace || isIn(kEastAsian, previous) || isIn(kEastAsian, character);
        const bool clings = isOneOf(kClosingMarks, character) || isOneOf(kOpeningMarks, previous);
        // The first character needs its own test: an empty `previous` is found in any set of
        // marks, so it would cling to a word that isn't there.
        if (words.empty() || (isGap && !clings)) {
            words.push_back({.followsSpace = followsSpace});
        } else if (followsSpace) {
            // A mark set off by a space stays with its word, space included: "mot !" is one word
            // of 5 columns.
            words.back().text += ' ';
            ++words.back().columns;
        }
        Word& word = words.back();
        word.text += character;
        word.columns += columnsOf(character);
        word.costOfEndingLine = costOfEndingLine(word, character);
        previous = character;
        followsSpace = false;
    }
    return words;
}

float widthOf(std::span<const Word> line) {
    // The first word's space isn't written, so it is taken off in advance. `line` must not be
    // empty.
    float width = line.front().followsSpace ? -1 : 0;
    for (const Word& word : line) width += word.followsSpace + word.columns;
    return width;
}

float costOf(std::span<const Word> line, bool isLast, float columns) {
    // In 40 columns, a line of 34 costs 36, plus 25 if it ends inside a sentence. A last line has
    // to fill only 16: a width of 10 costs 36 there, plus 400 if it is a single word.
    const float wanted = isLast ? kShortestLastLine * columns : columns;
    const float empty = std::max(wanted - widthOf(line), 0.f);
    if (!isLast) return empty * empty + line.back().costOfEndingLine;
    return empty * empty + (line.size() == 1 ? kOrphan : 0);
}

// For each word, where its line should end if it begins one. Worked out from the last word back.
std::vector<size_t> bestLineEnds(std::span<const Word> words, float columns) {
    std::vector<size_t> ends(words.size());
    // `costs[i]` is the least cost of setting the words from `i` on. The extra one stays 0, for
    // nothing left to set.
    std::vector<float> costs(words.size() + 1);
    for (size_t first = words.size(); first-- > 0;) {
        costs[first] = std::numeric_limits<float>::max();
        for (size_t end = first + 1; end <= words.size(); ++end) {
            const auto line = words.subspan(first, end - first);
            // A single word gets a line even if it is too wide, so each end lies past its start
            // and the walk in `breakParagraph` comes to an end. More words never narrow a line, so
            // longer ones needn't be tried.
            if (line.size() > 1 && widthOf(line) > columns) break;
            const float cost = costOf(line, end == words.size(), columns) + costs[end];
            if (cost <= costs[first]) {
                costs[first] = cost;
                ends[first] = end;
            }
        }
    }
    return ends;
}

std::string breakParagraph(std::string_view paragraph, float columns) {
    // Labels are scaled to fit. An empty line of full width keeps a terse text from looming.
    if (paragraph.empty()) return std::string(static_cast<size_t>(columns * kSpacesPerColumn), ' ');

    const std::vector<Word> words = wordsOf(paragraph);
    const std::vector<size_t> ends = bestLineEnds(words, columns);
    std::string lines;
    for (size_t first = 0; first < words.size(); first = ends[first]) {
        lines += (first > 0 ? "\n" : "") + words[first].text;
        for (size_t i = first + 1; i < ends[first]; ++i) {
            lines += (words[i].followsSpace ? " " : "") + words[i].text;
        }
    }
    return lines;
}

}  // namespace

std::string breakLines(std::string_view text, int columns) {
    if (columns <= 0) return std::string(text);

    const size_t end = text.find('\n');
    const std::string lines = breakParagraph(text.substr(0, end), static_cast<float>(columns));
    // A line end that closes the text leaves an empty paragraph behind it, which becomes a line of
    // spaces.
    return end == text.npos ? lines : lines + '\n' + breakLines(text.substr(end + 1), columns);
}

}  // namespace sancak::bake
