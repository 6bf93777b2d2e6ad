// What the two architectures are built of: the Ottomans of limestone, timber, plaster and lead,
// the Byzantines of grey stone banded with brick, under red tiles.
#pragma once

#include "bake/art/buildings/models/models.h"

namespace sancak::art::buildings {

inline const Colour kRed = rgb(0xac2820);
inline const Colour kGreen = rgb(0x2a6a44);
inline const Colour kBlue = rgb(0x2c55a4);
inline const Colour kYellow = rgb(0xe8b940);
inline const Colour kLinen = rgb(0xe9dfc6);

// Shows the viewer the front in the sun and the right-hand side in the shade.
inline const Transform kQuarterView = turnZ(-32);

// Streaked by rain, and damp towards the ground.
Material weathered(Material material);
// Blackened in patches.
Material scorched(Material material);
// Bleached by the sun here and dulled by lichen or dust there.
Material aged(Material material);

Material ashlar(Side side);
Material dressedStone(Side side);
Material fieldstone();
Material paving();
Material whitewash();
Material brick();
Material redTiles();
Material shingles();
Material lead();
Material turquoiseTiles();
Material timber();
Material boards();
Material rope();
Material darkness();
Material embers();
// A woven border of diamonds, `size` metres each.
Material kilim(Colour ground, Colour figure, float size);

Colour livery(Side side);
Material roofing(Side side);

}  // namespace sancak::art::buildings
