// Where one kind of ground lies. A patch knows, at every corner between tiles, how far inside it
// that corner is, which is enough to draw its edge in smooth curves.
#pragma once

#include "bake/maps/grid.h"

namespace sancak::maps {

// Repeatable swells from about -1 to 1, each some `size` map units across.
float swell(Point point, float size, int seed);

// A smooth curve through the points, as many short steps.
Path curveThrough(const Path& points);

float distanceTo(const Path& path, Point point);

class Patch {
public:
    static constexpr float kFarOutside = -2000;

    // Covers nothing of a map of so many tiles.
    Patch(int width, int height) : depths(width + 1, height + 1, kFarOutside) {}

    // Everything within `reach` of the path; the outline strays by up to about `roughness`.
    void add(const Path& path, float reach, float roughness, int seed);
    // `climb` tilts its top and bottom: so far up for every unit to the right.
    void addBox(Point from, Point to, float climb = 0);
    // Takes in another patch, grown by `margin`.
    void add(const Patch& other, float margin);
    // Gives way to another patch, grown by `margin`.
    void avoid(const Patch& other, float margin);

    // Negative outside.
    float depthAt(Point point) const;

    Grid<float> depths;
};

}  // namespace sancak::maps
