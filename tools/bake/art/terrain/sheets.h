// The pictures of the tilesets: grounds are painted tile by tile, pieces are modelled and lit.
#pragma once

#include "bake/art/studio/image.h"
#include "bake/art/terrain/tileset.h"

namespace sancak::terrain {

art::Image sheetOf(Ground ground, Season season);
art::Image sheetOf(Piece piece, Season season);

// One variant of the bridge's sheet.
art::Image bridge(int variant);

}  // namespace sancak::terrain
