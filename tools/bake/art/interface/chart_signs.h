// The little ink drawings that a chart-maker scatters over land and sea. Each stands on the origin
// and is measured in the chart's pixels.
#pragma once

#include "bake/art/interface/paint/relief.h"

namespace sancak::paint {

constexpr Colour kInk = rgb(0x38220f);

void mountainSign(Relief& r);
void treeSign(Relief& r);
void cypressSign(Relief& r);
void grassSign(Relief& r);
void townSign(Relief& r);
void shipSign(Relief& r);
void waveSign(Relief& r);
void compassRose(Relief& r);

}  // namespace sancak::paint
