// Patterns for tiles. Every tile rolls its own, except along its border, where all tiles agree;
// so any two can lie side by side without a seam, and no two look alike.
#pragma once

#include "bake/art/studio/geometry.h"

namespace sancak::terrain {

// One spot of one tile.
struct Grain {
    struct Pebble {
        art::Vec2 offset;  // of the spot from the pebble's middle, in pebbles
        float gap = 0;     // 0 on the joint with the next pebble
        float luck = 0;    // the pebble's own number, from 0 to 1
    };

    art::Vec2 point;  // pixels from the tile's top left corner
    int tile = 0;

    // From -1 to 1, in blotches of the given size in pixels.
    float streaks(float width, float height, int pattern) const;
    // The same with round blotches, as they look on the slanted ground.
    float blotches(float size, int pattern) const;
    // Blotches with ragged outlines.
    float mottle(float size, int pattern) const;
    // The light on blotches taken as bumps: positive where they face the upper left.
    float bumps(float size, int pattern) const;
    // The nearest of closely packed pebbles.
    Pebble pebble(float size, int pattern) const;

    Grain moved(art::Vec2 by) const { return {point + by, tile}; }
};

}  // namespace sancak::terrain
