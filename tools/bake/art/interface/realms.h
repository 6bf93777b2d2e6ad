// The two near planes of the menu's landscape: the player's realm as it grows from a camp to a
// capital, and the rocky ledge from which he looks down on it.
#pragma once

#include "bake/art/interface/paint/picture.h"

namespace sancak::paint {

constexpr int kRealmCount = 4;

Picture realm(int stage);
Picture ledge();

}  // namespace sancak::paint
