// Whether bytes are whole UTF-8 characters: the only text that the game types, draws and keeps.
#pragma once

#include <string_view>

namespace sancak {

bool isUtf8(std::string_view bytes);

}  // namespace sancak
