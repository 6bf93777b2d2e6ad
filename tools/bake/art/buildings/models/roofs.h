// Roofs for the plans of storey.h. Each starts at height `z`, climbs by `rise`, and has its ridge
// along x.
#pragma once

#include "bake/art/buildings/models/models.h"

namespace sancak::art::buildings {

// Slopes on every side; on a square or a regular plan it comes to a point.
Model hipRoof(const Outline& eaves, float z, float rise, const Material& covering);
// Overhangs walls of the given size, and closes their two ends with `gable`.
Model gableRoof(Vec2 walls, float z, float rise, const Material& covering, const Material& gable);
Model thatchedRoof(Vec2 eaves, float z, float rise, Colour straw);
Model dome(float radius, float z, float rise, const Material& covering);
// A dome on a drum with a window in each of its eight sides.
Model cupola(Side side, float radius, float z, float drum);
// The gilded spike that crowns a dome or a tent.
Model finial(Vec3 foot, float height);
Model chimney(Vec3 foot, float height, const Material& material);

}  // namespace sancak::art::buildings
