// Bakes everything that the game reads as words: the text table, the battles' own text files and
// the two fonts.

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>

#include "bake/common/bakery.h"
#include "bake/texts/source.h"

namespace sancak::bake {
namespace {

// `asset` is the path to bake to; `installedFace` is a fontconfig pattern that a font on this
// machine has to fit.
struct Font {
    const char* asset;
    const char* installedFace;
};

// Both are under the SIL Open Font Licence. The first sets the Arabic stories, so it needs Arabic
// letters beside its Latin ones.
constexpr std::array kFonts{
    Font{"fonts/bastarda.ttf", "Amiri:style=Regular"},
    Font{"fonts/A_Nefel_Adeti.ttf", "Noto Sans Arabic:style=Bold"},
};

bool copyFont(const char* face, const std::string& path) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(face)), FcPatternDestroy);
    // Lists only faces that fit the pattern, where FcFontMatch would offer the nearest substitute,
    // so a missing font is noticed. `file` below points into this set, which has to live until the
    // file is read.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(nullptr, pattern.get(), nullptr), FcFontSetDestroy);

    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        std::fprintf(stderr, "The font %s is not installed.\n", face);
        return false;
    }
    const auto bytes = readFile(reinterpret_cast<const char*>(file));
    return bytes && writeFile(path, *bytes);
}

// Such an entry becomes files of its own and is left out of the table.
bool isFileEntry(const std::string& name) {
    return name.find('/') != name.npos;
}

// Gives, after a line break, a line such as element="quit"$. Nothing is escaped, so `writeTable`
// has to refuse values that hold the format's own marks.
std::string field(std::string_view name, const std::string& value) {
    return '\n' + std::string(name) + "=\"" + value + "\"$";
}

bool writeTable(const Texts& texts, const std::string& path) {
    std::string table;
    for (const auto& [name, translations] : texts) {
        if (isFileEntry(name)) continue;
        table += '#' + field("element", name);
        for (size_t i = 0; i < kTextLanguages.size(); ++i) {
            const auto& text = translations[i];
            // An entry in the table needs a text in each language. The name is checked along with
            // the text, as both are written between the marks.
            if (!text || (name + *text).find_first_of("=$#") != std::string::npos) {
                std::fprintf(stderr, "[%s] needs a text in '%s', without =, $ or #.\n",
                             name.c_str(), kTextLanguages[i].code.data());
                return false;
            }
            table += field(kTextLanguages[i].column, *text);
        }
        table += '\n';
    }
    // Reached only when all entries have passed, so a mistake doesn't leave half a table.
    return writeFile(path, table);
}

// Among the Turkish files, only the descriptions carry their language's code.
std::string fileName(const std::string& name, std::string_view code) {
    // The name "a/b" gives a/b.txt in Turkish and a/b_en.txt for the code "en", while "a/b_desc"
    // gives a/b_desc_tr.txt in Turkish.
    const bool isPlain = code == "tr" && !name.ends_with("_desc");
    return name + (isPlain ? "" : '_' + std::string(code)) + ".txt";
}

void addFiles(Bakery& bakery, const std::string& name, const Translations& translations) {
    for (size_t i = 0; i < kTextLanguages.size(); ++i) {
        // A missing translation is passed over here, while in the table it is a mistake.
        if (const auto& text = translations[i]) {
            // The step holds a reference into the texts, not a copy, so they must stay alive and
            // unchanged until `bakery.run()` is done.
            bakery.add(fileName(name, kTextLanguages[i].code),
                       [&text](const std::string& path) { return writeFile(path, *text); });
        }
    }
}

}  // namespace
}  // namespace sancak::bake

int main(int argc, char** argv) {
    using namespace sancak::bake;

    Bakery bakery("texts", argc, argv);
    // Both folders are read as one: a name may not appear in both, and a phrase from either serves
    // the other. The names decide which files there are to bake, so this has to come before the
    // steps are added.
    const auto texts = readTexts({bakery.source("texts"), bakery.source("campaign")});
    if (!texts) return 1;

    bakery.add("texts.txt", [&](const std::string& path) { return writeTable(*texts, path); });
    for (const auto& [name, translations] : *texts) {
        if (isFileEntry(name)) addFiles(bakery, name, translations);
    }
    for (const Font& font : kFonts) {
        bakery.add(font.asset,
                   [&font](const std::string& path) { return copyFont(font.installedFace, path); });
    }
    return bakery.run();
}
