// The parts that the engines and the wagon share.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art {

Material oak();
Material darkOak();
Material rope();

// Wheels turn about the x axis. `turn` is a share of the way from one spoke to the next.
Model spokedWheel(float radius, float width, float turn);
Model solidWheel(float radius, float width);
// It stands on the origin.
Model keg(float height);
// Broken boards strewn within `radius` of the origin.
Model splinters(float radius, int count);

}  // namespace sancak::art
