// The form that scores and calls are written in: a line is a keyword and the words after it.
// Empty lines and lines that start with # are skipped.
#pragma once

#include <functional>
#include <istream>
#include <string>

namespace sancak::sound {

// Returns what is wrong with the line, or nothing.
using LineReader = std::function<std::string(const std::string& keyword, std::istream& words)>;

// Stops at the first bad line and reports it with its number.
bool readLines(const std::string& path, const LineReader& read);

}  // namespace sancak::sound
