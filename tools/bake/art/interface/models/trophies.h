// Models that only the battle's display shows.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art {

// Commands both armies, so he wears the colours of neither. He faces +y.
Model captain();
// An open chest that overflows with gold, about two metres across with what has spilt.
Model treasureChest();
// What a beaten army leaves on the field, about four metres across.
Model wreckage();

}  // namespace sancak::art
