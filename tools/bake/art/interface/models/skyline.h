// The buildings of the menu's skylines that no battlefield has.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art::buildings {

// These three bear the marks of neither side.
Model cottage();
Model townHouse();
Model castle();

// One dome, a porch and a minaret.
Model townMosque();
// A cascade of domes between four minarets.
Model imperialMosque();

Model bastion();
// A length of battlemented wall with a bastion at its right end.
Model rampart();
Model cityGate();

}  // namespace sancak::art::buildings
