// Breaks a paragraph into lines, since the game's labels never do. Lines break at spaces, and in
// Chinese between any two characters unless that would strand a punctuation mark.
#pragma once

#include <string>
#include <string_view>

namespace sancak::bake {

// A Chinese character takes two columns. With no columns given, the paragraph stays as it is.
std::string breakLines(std::string_view paragraph, int columns);

}  // namespace sancak::bake
