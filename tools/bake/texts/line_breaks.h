// Breaks a text into lines, since the game's labels never do. Lines break at spaces, and in
// Chinese between characters; they come out as even as they can, and no word is left alone.
#pragma once

#include <string>
#include <string_view>

namespace sancak::bake {

// A Chinese character takes two columns, an Arabic letter less than one and an accent none. The
// text's own line ends are kept, and with no columns given they are the only ones.
std::string breakLines(std::string_view text, int columns);

}  // namespace sancak::bake
