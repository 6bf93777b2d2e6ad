// The choice of language, and the table that holds every text in all six.

#include <algorithm>

#include "core/the_game.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"

namespace sancak {
namespace {

// Ties a language to its flag in TheGame and its member of TextElement by pointer, so that one
// loop or lookup serves all six.
struct Column {
    Language language;
    const char* code;
    bool* isInUse;
    std::string_view name;  // in the table's file
    std::string TextElement::*text;
    const char* logName;
};

// In the order in which a row's problems are logged.
constexpr std::array kColumns{
    Column{Language::Turkish, "tr", &TheGame::isLanguageTurkish, "turkish", &TextElement::turkish,
           "tr"},
    Column{Language::English, "en", &TheGame::isLanguageEnglish, "english", &TextElement::english,
           "en"},
    Column{Language::Arabic, "ar", &TheGame::isLanguageArabic, "arabic", &TextElement::arabic,
           "arab"},
    Column{Language::Chinese, "zh", &TheGame::isLanguageChineese, "chineese",
           &TextElement::chineese, "chine"},
    Column{Language::Spanish, "es", &TheGame::isLanguageSpanish, "spanish", &TextElement::spanish,
           "span"},
    Column{Language::Russian, "ru", &TheGame::isLanguageRussian, "russian", &TextElement::russian,
           "russ"},
};

// The result of the search is not checked, so every value of Language must have its row in
// kColumns.
const Column& columnOf(Language language) {
    return *std::ranges::find(kColumns, language, &Column::language);
}

// Zero means that the part is missing, more than one that it is repeated. Either is only logged;
// reading goes on.
void checkCount(int count, const char* what, int element) {
    if (count != 1) logLine("%s count problem in element %d", what, element);
}

// Fields are parted by $ and a name from its value by =, so no text can contain $, = or the # that
// parts the elements. A line end followed by english="Gold" gives the name english and the value
// Gold.
void readElement(const std::string& element, int number) {
    const auto fields = TheGame::split(element, '$');
    if (fields.size() < 2) {
        logLine("not enough items in the element: %d", number);
        return;
    }

    std::string key;
    TextElement row;
    int keyCount = 0;
    std::array<int, kColumns.size()> counts{};
    for (const std::string& field : fields) {
        const auto parts = TheGame::split(field, '=');
        // A second = makes three parts, and the field is skipped. The tests for empty parts also
        // keep substr(1) below from throwing.
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) continue;

        // A line end stands before the name, and quotes stand round the value.
        const std::string name = parts[0].substr(1);
        std::string value = parts[1].substr(1);
        if (!value.empty()) value.pop_back();

        if (name == "element") {
            key = value;
            ++keyCount;
        } else if (auto column = std::ranges::find(kColumns, name, &Column::name);
                   column != kColumns.end()) {
            row.*column->text = value;
            ++counts[column - kColumns.begin()];
        }
    }

    checkCount(keyCount, "header", number);
    for (size_t i = 0; i < kColumns.size(); ++i) checkCount(counts[i], kColumns[i].logName, number);
    // An element without a key is dropped. When two elements share a key, the first stays, as
    // try_emplace does not overwrite.
    if (keyCount > 0) TheGame::textElements.try_emplace(key, row);
}

}  // namespace

// A saved preference goes before the device's language, and the code must match exactly. Flags are
// only set here, not cleared.
void TheGame::determineLanguageAndFont() {
    std::string code = getValueForKeyDB("PreferredLanguage");
    if (code.empty()) code = engine().deviceLanguage();

    const auto column = std::ranges::find(kColumns, code, &Column::code);
    *(column != kColumns.end() ? column->isInUse : &isLanguageOther) = true;
    fontFile = code == "ar" ? kArabicFont : kLatinFont;
}

// English is not looked for: it is the answer when none of the other five flags is set.
Language TheGame::language() {
    using enum Language;
    for (const Language candidate : {Turkish, Arabic, Spanish, Russian, Chinese}) {
        if (*columnOf(candidate).isInUse) return candidate;
    }
    return English;
}

// The font stays as it was; determineLanguageAndFont picks it from the code saved here.
void TheGame::chooseLanguage(Language chosen) {
    isLanguageOther = false;
    for (const Column& column : kColumns) *column.isInUse = column.language == chosen;
    setValueForKeyDB("PreferredLanguage", columnOf(chosen).code);
}

const char* TheGame::languageCode() {
    return columnOf(language()).code;
}

void TheGame::initializeTextElements() {
    // Each row holds all six languages, so a change of language needs no second reading. If the
    // file cannot be read, the table stays empty and the next call tries again.
    if (!textElements.empty()) return;
    const auto elements = split(readAsset("texts.txt").value_or(""), '#');
    const int count = static_cast<int>(elements.size());
    logLine("Splitted %d elements...", count);
    for (int number = 0; number < count; ++number) readElement(elements[number], number);
}

// A row whose column was left out gives an empty text, not the key or the English one.
std::string TheGame::getElementText(const std::string& key) {
    const auto row = textElements.find(key);
    return row != textElements.end() ? row->second.*columnOf(language()).text : key;
}

std::string TheGame::integerToString(std::int64_t value) {
    if (!isLanguageArabic) return std::to_string(value);
    // A minus sign has no entry in kDigits and would index outside it, so a negative number gives
    // an empty text.
    if (value < 0) return {};

    // The four carries a left-to-right mark.
    constexpr std::array kDigits{"\u0660", "\u0661", "\u0662", "\u0663", "\u0664\u200E",
                                 "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
    std::string text;
    for (const char digit : std::to_string(value)) text += kDigits[digit - '0'];
    return text;
}

}  // namespace sancak
