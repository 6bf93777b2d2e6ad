// Heads and hands. A head is life-sized, looks along +y and has its origin between the ears at
// the height of the eyes; headgear is made in the same space.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art {

// Battle frames are a few dozen pixels tall; a portrait shows every hair.
enum class Detail { Battle, Portrait };

struct Face {
    Colour complexion = rgb(0xdca478);
    Colour hair = rgb(0x2c1c12);
    Colour eyes = rgb(0x4a2c14);
    float beard = 0;       // metres that it hangs below the chin
    float beardWidth = 1;  // at its end: 0.5 is pointed and 2 is square
    float moustache = 0;   // metres that it reaches to each side
    float droop = 0;       // metres that its tips hang down; below 0 they are twirled up
    float nose = 1;
    float jaw = 1;
    float cheeks = 1;
    float brows = 1;  // how bushy they are
    float frown = 0;  // 1 is a scowl
};

Model head(const Face& face, Detail detail);

// A right fist round a grip that runs along z, with the wrist towards -y.
Mesh fist(Detail detail);

}  // namespace sancak::art
