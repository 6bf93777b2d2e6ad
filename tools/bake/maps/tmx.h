// A finished draft as a map file of the Tiled editor.
#pragma once

#include <string>

namespace sancak::maps {

struct Draft;

std::string tmxOf(const Draft& draft);

}  // namespace sancak::maps
