// The four planes of the menu's landscape, from the farthest to the nearest. The menu slides them
// past each other at different speeds.
#pragma once

#include "bake/art/interface/paint/picture.h"

namespace sancak::paint {

constexpr int kRealmCount = 4;

Picture eveningSky();
Picture mountainRange();
// The range with a dark board where the menu hangs its flags, so that their names can be read.
Picture withFlagBoard(Picture range);
// The player's realm, as it grows from a camp to a capital.
Picture realm(int stage);
// The rocks from which he looks down on it.
Picture ledge();

}  // namespace sancak::paint
