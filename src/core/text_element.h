// The six languages of the game, and one row of the text table: the same text in each of them.
// A column that the table's file leaves out stays empty.
#pragma once

#include <string>

namespace sancak {

enum class Language { English, Turkish, Arabic, Chinese, Spanish, Russian };

struct TextElement {
    std::string english;
    std::string turkish;
    std::string arabic;
    std::string chineese;
    std::string spanish;
    std::string russian;
};

}  // namespace sancak
