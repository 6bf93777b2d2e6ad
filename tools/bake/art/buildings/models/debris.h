// Loose things on the ground, scattered the same way in every bake.
#pragma once

#include "bake/art/studio/model.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {

// Somewhere within `radius` of the origin, more often near it, and turned any way on the ground.
Transform strewn(float radius, Dice& dice);
// A low uneven heap with a ragged edge.
Mesh mound(float radius, float height, int seed);
// Single stalks lying about.
Model litter(float radius, Colour colour, int count);

}  // namespace sancak::art::buildings
