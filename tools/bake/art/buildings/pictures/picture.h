// One picture of a building or a prop: the frame in which the battle shows it, and how a model is
// stood in that frame at the right size with nothing cut off.
#pragma once

#include <optional>

#include "bake/art/buildings/models/models.h"
#include "bake/art/studio/image.h"

namespace sancak::art::buildings {

// As the unit class has them.
struct Frame {
    int width = 0;
    int height = 0;
    Vec2 anchor{};  // shares of the frame, from its bottom left corner
    float bodyScale = 1;
};

// A soft patch on the ground, which ties a building to whatever terrain it stands on.
struct Stain {
    float radius = 0;
    Colour colour{};  // as the screen shows it
};

// These give nothing, and say why, for a model that reaches beyond its frame.
std::optional<Image> standing(const Model& model, const Frame& frame, const Stain& stain = {});
// A crown fills its frame, so the shadow that falls beside it is that of a slimmer tree.
std::optional<Image> planted(const Model& tree, const Frame& frame);
// Seen from `elevation` degrees, without ground or shadow.
std::optional<Image> airborne(const Model& model, const Frame& frame, float elevation);

// The middle piece of a wall that crosses the screen, cut out at its tile's edges so that light and
// shadow carry on unbroken into its neighbours.
Image cutFromRun(const Model& run, const Frame& frame);
// A piece of a north-south wall, over its own tile's strip of the whole run's shadow.
Image stoodInRun(const Model& piece, const Model& run, const Frame& frame);

}  // namespace sancak::art::buildings
