// The two folders that the game knows: the assets, which it only reads, and the save folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sancak {

void setFolders(std::string assets, std::string saves);

// Whether a folder can serve the game before it starts: one that the bake has filled, and one in
// which a save can be kept, or made where it is not there yet. Neither makes anything, so that a
// start that fails later leaves nothing behind. False, with one line in the log that says what is
// wrong, when it cannot.
bool holdsBakedAssets(const std::string& folder);
bool canKeepSaves(const std::string& folder);

// Nothing for a name that would lead out of the asset folder.
std::optional<std::string> assetPath(std::string_view name);
// The name in the asset folder of a file that a map names, as `assetPath` takes it; a map may
// name one by its whole path. Nothing when that path, with its links followed, leads out.
std::optional<std::string> assetName(std::string_view path);
// The asset's bytes, or nothing when it is missing. Logs nothing.
std::optional<std::string> readAsset(std::string_view name);

// The save folder, ending in a slash. Makes the folder when it is not there.
std::string writablePath();

// The name of the save in its folder.
inline constexpr const char* kSaveFileName = "db2.txt";

// Whether this process may read and write its save, and if not, why.
struct SaveHold {
    enum Refusal { None, HeldElsewhere, Moved } refusal = None;
    // The folder that another program holds, or the held folder that has gone from its name.
    std::string folder;

    explicit operator bool() const { return refusal == None; }
};

// Makes the save folder when it is not there and holds it for this process until the process
// ends, however it ends, so that no other program reads or writes a save there meanwhile; and so
// the folder of the file that the save leads to, where it is a link into another. Refused when
// another program holds one of them, or when either has been moved or renamed, so that whatever
// now has its name is not written. A process holds one save at a time, and may take its own again
// under another name. Where a folder cannot be opened, or its file system keeps no locks, there is
// nothing to hold: the log says so once, and the answer is yes; the folder is known all the same,
// and one put in its place is not written.
SaveHold holdSaveFolder();

}  // namespace sancak
