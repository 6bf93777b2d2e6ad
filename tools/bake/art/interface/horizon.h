// The two far planes of the menu's landscape, which all ages share.
#pragma once

#include "bake/art/interface/paint/picture.h"

namespace sancak::paint {

Picture eveningSky();
Picture mountainRange();

}  // namespace sancak::paint
