// Picks the tiles that draw a ground: shades that run into each other, and edges that follow a
// patch's outline.
#pragma once

#include <functional>

#include "bake/maps/patch.h"

namespace sancak::maps {

// The shade that a ground should have at a point; tiles come as near to it as they can.
using Shading = std::function<float(Point)>;

// Draws a patch of ground into a layer.
void drawGround(Grid<int>& layer, terrain::Ground ground, const Patch& patch,
                const Shading& shading = {});

// The number that a map file gives to the first tile of a set.
int firstTileOf(terrain::Ground ground);
int firstTileOf(terrain::Piece piece);

}  // namespace sancak::maps
