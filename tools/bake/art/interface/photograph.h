// Brings the studio's lit models into the painter's pictures.
#pragma once

#include "bake/art/interface/paint/picture.h"
#include "bake/art/studio/render.h"

namespace sancak::paint {

Picture photograph(const art::Model& model, const art::Camera& camera,
                   const art::Lighting& lighting);
// The smallest camera that sees all of the model, and `margin` pixels round it.
art::Camera framing(const art::Model& model, float scale, float elevation, int margin);

}  // namespace sancak::paint
