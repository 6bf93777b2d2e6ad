// Reading and replacing a file that must survive a crash, a kill or a full disk at any moment:
// whoever reads it finds either all of the old bytes or all of the new ones.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sancak {

// What stands at a file's name.
enum class FileFound {
    Read,        // a plain file, now read, or nothing, and now an empty file
    Odd,         // a folder, a pipe, a device, or a file longer than was asked for
    Unreadable,  // a file that is there but cannot be read, or links that go round in a circle
};

// Follows links to the plain file and reads at most `mostBytes` of it; creates the file empty when
// there is none. Never waits on a pipe or reads a device.
FileFound readOrCreateFile(const std::string& path, std::size_t mostBytes, std::string& bytes);

// The name that a link at the path leads to, through any number of links; the path itself when
// it is no link. A link may lead to a file that is not there yet.
std::string followLinks(const std::string& path);

// True when the file is there and its mode lets nobody write it: the player has made it read-only.
bool isMadeReadOnly(const std::string& path);

// False, with a log line, when the file is there and has been made read-only.
bool mayReplaceFile(const std::string& path);

// Writes the file that the path leads to, so that a link there stays. False, with a log line,
// when the old file had to stay.
bool replaceFile(const std::string& path, std::string_view bytes);

// Renames whatever stands at the path, a link itself and not what it leads to, to its name with
// the ending, and a number if that name is taken.
bool setFileAside(const std::string& path, std::string_view ending);

}  // namespace sancak
