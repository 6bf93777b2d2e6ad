// Caps, turbans, helms and crowns, in the space of the head. At the starting zoom they are the
// first thing that tells one class from another.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art {

// `size` 1 is a soldier's; a sultan's is nearer 1.5.
Model turban(Colour wrap, Colour cap, float size);
// The janissary's white felt cap, with its flap down the back.
Model janissaryCap();
Model tallCap(Colour colour);
// A steppe rider's pointed felt hat, with its brim turned up.
Model kalpak(Colour crown, Colour brim);
Model furCap(Colour crown, Colour pelt);
Model headscarf(Colour veil, Colour cap);
Model hood(Colour colour);

Model spikedHelm(const Material& bowl, const Material& band);
Model nasalHelm(const Material& band);
Model kettleHat();
Model greatHelm();
Model crown();

// A spray of feathers in a jewelled holder, rising from `root` and bending backwards.
Model plume(Vec3 root, float height, Colour colour);

}  // namespace sancak::art
