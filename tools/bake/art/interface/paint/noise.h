// The painter's grains, clouds and hills. They roll more freely than the studio's blotches, whose
// lattice would show on a surface as large as the sky.
#pragma once

#include "bake/art/studio/noise.h"

namespace sancak::paint {

using art::chance;

// Smooth swells about one unit wide, roughly -1 to 1.
double noise(double x, double y);
// Swells with finer and finer ones upon them.
double fractal(double x, double y, int octaves);
// Sharp crests with gullies between them, 0 to 1.
double crests(double x, double y, int octaves);

}  // namespace sancak::paint
