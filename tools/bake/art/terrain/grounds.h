// What each ground looks like, spot by spot.
#pragma once

#include "bake/art/terrain/grain.h"
#include "bake/art/terrain/tileset.h"

namespace sancak::terrain {

struct GroundSpot {
    Grain grain;
    float shade = 0;      // runs smoothly through the ground's shades
    float depth = 1;      // -1 clear of the ground, 0 on its edge, 1 well inside
    art::Vec2 inwards{};  // the way in from the nearest edge
};

// Red, green and blue as a screen shows them, from 0 to 1.
struct Paint {
    art::Vec3 colour{};
    float opacity = 1;
};

Paint paint(Ground ground, Season season, const GroundSpot& spot);

}  // namespace sancak::terrain
