// The six languages of the game, and one row of the text table: the same text in each of them.
// A column that the table's file leaves out stays empty.
#pragma once

#include <string>

namespace sancak {

enum class Language { English, Turkish, Arabic, Chinese, Spanish, Russian };

inline constexpr const char* kLatinFont = "fonts/bastarda.ttf";
inline constexpr const char* kArabicFont = "fonts/A_Nefel_Adeti.ttf";

struct TextElement {
    std::string english;
    std::string turkish;
    std::string arabic;
    std::string chineese;
    std::string spanish;
    std::string russian;
};

}  // namespace sancak
