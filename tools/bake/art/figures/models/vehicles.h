// Siege engines, the wagon and the ship. Each stands on the origin and faces +y. Both armies use
// them, so they wear neither side's colours.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art {

struct CatapultState {
    float arm = 24;  // degrees above the level, pointing backwards
    bool loaded = true;
    float kick = 0;  // degrees that the recoil lifts the tail
    float ruin = 0;  // 1 is a heap of timber
};

Model catapult(const CatapultState& state = {});
// Its bed and wheels alone.
Model catapultCarriage();

constexpr Vec3 kCannonMuzzle{0, 1.86f, 0.9f};

// `turn` is how far the wheels have rolled, as a share of the way from one spoke to the next.
Model cannon(float turn = 0);
Model wreckedCannon();
Model wagon(float turn = 0);
Model wreckedWagon();

// Her waterline is the ground.
Model galleon();

}  // namespace sancak::art
