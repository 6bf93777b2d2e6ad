// Buildings too great for a battlefield, which make the skylines of the menu.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art::buildings {

// One dome, a porch and a minaret.
Model townMosque();
// A cascade of domes between four minarets.
Model imperialMosque();
// A length of battlemented wall with a tower at its right end.
Model rampart();
Model cityGate();

}  // namespace sancak::art::buildings
