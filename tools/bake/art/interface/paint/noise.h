// Repeatable chance: the same arguments give the same grain, cloud or hill in every bake.
#pragma once

namespace sancak::paint {

// 0 to 1, unrelated from one pair of arguments to the next.
double chance(int a, int b = 0);
// Smooth swells about one unit wide, roughly -1 to 1.
double noise(double x, double y);
// Swells with finer and finer ones upon them.
double fractal(double x, double y, int octaves);
// Sharp crests with gullies between them, 0 to 1.
double crests(double x, double y, int octaves);

}  // namespace sancak::paint
