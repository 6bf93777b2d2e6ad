// A map's share of tile numbers, and the sheet that they are cut from.
#pragma once

#include <cstdint>

#include "engine/gallery.h"

namespace sancak {

struct Tileset {
    // The number of its first tile; the next tileset's first ends it.
    std::uint32_t firstTile = 1;
    Sheet sheet;
};

}  // namespace sancak
