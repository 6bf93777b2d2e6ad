// The pieces that the army screen's and the ability dialogs' texts are put together from.
// The dotted rule is wider than any line of words, so it keeps all descriptions at one size.
#pragma once

#include <string>

namespace sancak {

std::string dottedRule();
// "Cost: 1500 gold", with the heading's key in the text table.
std::string goldLine(const char* headingKey, int amount);

}  // namespace sancak
