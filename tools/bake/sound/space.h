// Where a sound is heard: to the left or right, in a hall, or on an open field.
#pragma once

#include <array>

#include "bake/sound/wave.h"

namespace sancak::sound {

using Stereo = std::array<Wave, 2>;

// `side` runs from -1 (left) to 1 (right).
void place(Stereo& mix, const Wave& part, double side, double gain = 1, double at = 0);

// Adds a reverberation that takes `length` to die.
Stereo inHall(Stereo dry, double length, double wetness);

// Adds the few dull echoes that hills and walls throw back.
Wave outdoors(Wave dry, double wetness);

}  // namespace sancak::sound
