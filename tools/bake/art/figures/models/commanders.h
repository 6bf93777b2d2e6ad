// The commanders whom the menu shows, four Ottoman and three European, grander with each age.
// Each stands on the origin and faces +y.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art {

Model reisCommander();
Model gaziCommander();
Model beyCommander();
Model melikCommander();

Model captainCommander();
Model generalCommander();
Model emperorCommander();

}  // namespace sancak::art
