// The two folders that the game knows: the assets, which it only reads, and the save folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sancak {

void setFolders(std::string assets, std::string saves);

// Whether a folder can serve the game before it starts: one that the bake has filled, and one in
// which a save can be kept, made where it is not there yet. False, with one line in the log that
// says what is wrong, when it cannot.
bool holdsBakedAssets(const std::string& folder);
bool canKeepSaves(const std::string& folder);

// Nothing for a name that would lead out of the asset folder.
std::optional<std::string> assetPath(std::string_view name);
// The asset's bytes, or nothing when it is missing. Logs nothing.
std::optional<std::string> readAsset(std::string_view name);

// The save folder, ending in a slash. Makes the folder when it is not there.
std::string writablePath();

// Makes the save folder when it is not there and holds it for this process until the process
// ends, however it ends, so that no other program reads or writes a save there meanwhile. False
// when another program holds it. A process holds one folder at a time, and may take its own again.
// Where the folder cannot be opened, or its file system keeps no locks, there is nothing to hold
// and the answer is true.
bool holdSaveFolder();

}  // namespace sancak
