// Cloth that hangs from a moving body: skirts that follow the legs, cloaks that stream in the wind
// and any other panel with a border.
#pragma once

#include "bake/art/figures/models/figure.h"

namespace sancak::art {

// A panel whose border runs down both sides and along the hem at v = 1. Its pattern is woven for
// `size` and stretches with the cloth, so it holds still from frame to frame.
Model panel(const std::function<Vec3(float u, float v)>& surface, const Drape& drape, Vec2 size,
            Detail detail);

// Each further `layer` stands a little off the one beneath it.
Model skirt(const Drape& drape, int layer, const Transform& pelvis, const Joints& leftLeg,
            const Joints& rightLeg, Detail detail);

Model cloak(const Drape& drape, const Transform& chest, const Pose& pose, Detail detail);

}  // namespace sancak::art
