/*
 * Makes noise from random numbers rolled at the points of a lattice that fits the tile exactly.
 * Points on the border roll the same for all tiles, inner ones by tile. Streaks blend the four
 * rolls around a spot; blotches, mottle and bumps build on them in turn, while pebble looks for
 * the nearest jittered lattice point instead.
 */
#include "bake/art/terrain/grain.h"

#include "bake/art/studio/camera.h"
#include "bake/art/studio/noise.h"
#include "bake/art/terrain/tileset.h"

namespace sancak::terrain {
namespace {

using namespace art;

// A whole number of cells laid over the tile.
struct Lattice {
    int columns;
    int rows;

    // Rounding to whole cells lets the last column fall on the border and wrap to the first. On a
    // tile 64 pixels wide, a width of 5 would give 13 columns. At least one cell remains, however
    // large the pattern.
    Lattice(float width, float height)
        : columns(std::max(1, static_cast<int>(std::lround(kTileWidth / width)))),
          rows(std::max(1, static_cast<int>(std::lround(kTileHeight / height)))) {}

    Vec2 place(Vec2 point) const {
        return {point.x * columns / kTileWidth, point.y * rows / kTileHeight};
    }

    bool isShared(int column, int row) const {
        return column <= 0 || row <= 0 || column >= columns || row >= rows;
    }

    float roll(int column, int row, int tile, int pattern) const {
        // Tiles count from 1 here, as 0 stands for the shared border. Patterns must stay below 997
        // to keep clear of the next tile's rolls.
        const int owner = isShared(column, row) ? 0 : tile + 1;
        return chance((column + columns) % columns, (row + rows) % rows, owner * 997 + pattern);
    }
};

}  // namespace

float Grain::streaks(float width, float height, int pattern) const {
    // What all tiles share repeats with the grid, so coarse patterns keep quiet there.
    constexpr float kUnnoticedSize = 5;
    // Up to 5 pixels the border keeps its full strength; at 20 it has 5 / 20, a quarter.
    const float sharedStrength = std::min(1.0f, kUnnoticedSize / std::min(width, height));

    const Lattice lattice(width, height);
    const Vec2 place = lattice.place(point);
    // A moved point can be negative, where a plain cast would round the wrong way.
    const int column = static_cast<int>(std::floor(place.x));
    const int row = static_cast<int>(std::floor(place.y));
    const auto value = [&](int x, int y) {
        const float strength = lattice.isShared(x, y) ? sharedStrength : 1;
        return (lattice.roll(x, y, tile, pattern) * 2 - 1) * strength;
    };
    const auto along = [&](int y) {
        return mix(value(column, y), value(column + 1, y), smoothStep(0, 1, fraction(place.x)));
    };
    return mix(along(row), along(row + 1), smoothStep(0, 1, fraction(place.y)));
}

float Grain::blotches(float size, int pattern) const {
    return streaks(size, size * kGroundDepth, pattern);
}

float Grain::mottle(float size, int pattern) const {
    // Shifts the spot by up to a quarter of the size each way. The offsets of 100 and 200 give the
    // drift rolls of its own as long as callers' patterns stay below 100.
    const Vec2 drift{blotches(size * 0.37f, pattern + 100), blotches(size * 0.43f, pattern + 200)};
    return moved(drift * (size * 0.25f)).blotches(size, pattern);
}

float Grain::bumps(float size, int pattern) const {
    const Vec2 step = Vec2{0.16f, 0.14f} * size;
    // Positive where the pattern rises towards the lower right.
    return moved(step).mottle(size, pattern) - moved(step * -1).mottle(size, pattern);
}

Grain::Pebble Grain::pebble(float size, int pattern) const {
    const Lattice lattice(size, size * kGroundDepth);
    const Vec2 place = lattice.place(point);
    const int column = static_cast<int>(std::lround(place.x));
    const int row = static_cast<int>(std::lround(place.y));

    Pebble nearest;
    // Farther than any middle in the search, so the first one tried replaces it.
    float first = 9, second = 9;
    for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
            const Vec2 middle{x + 0.7f * (lattice.roll(x, y, tile, pattern) - 0.5f),
                              y + 0.7f * (lattice.roll(x, y, tile, pattern + 1) - 0.5f)};
            const float distance = length(place - middle);
            // Must come before `first` changes, so that a beaten nearest becomes the second. From
            // 0.5 and 0.8, a distance of 0.3 leaves 0.3 and 0.5.
            second = std::min(second, std::max(first, distance));
            if (distance >= first) continue;
            first = distance;
            const float luck = lattice.roll(x, y, tile, pattern + 2);
            // Pebbles on the border repeat from tile to tile, so their luck is kept between 0.3
            // and 0.7, away from the extremes that would stand out.
            nearest = {.offset = place - middle,
                       .luck = lattice.isShared(x, y) ? mix(0.3f, 0.7f, luck) : luck};
        }
    }
    nearest.gap = second - first;
    return nearest;
}

}  // namespace sancak::terrain
