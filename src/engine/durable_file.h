// Reading and replacing a file that must survive a crash, a kill or a full disk at any moment:
// whoever reads it finds either all of the old bytes or all of the new ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sancak {

// Creates the file empty when there is none. Nothing when it is there but cannot be read.
std::optional<std::string> readOrCreateFile(const std::string& path);

// False, with a log line, when the file is there and has been made read-only.
bool mayReplaceFile(const std::string& path);

// False, with a log line, when the old file had to stay.
bool replaceFile(const std::string& path, std::string_view bytes);

// Renames the file to its name with the ending, and a number if that name is taken.
bool setFileAside(const std::string& path, std::string_view ending);

}  // namespace sancak
