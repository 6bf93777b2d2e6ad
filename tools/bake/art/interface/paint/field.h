// A number for every pixel of a rectangle: a shape's cover, a height, a distance, a shadow.
#pragma once

#include <algorithm>
#include <vector>

namespace sancak::paint {

struct Field {
    Field(int width, int height)
        : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    float& at(int x, int y) { return values[y * width + x]; }
    // Beyond the rim, the rim's value.
    float near(int x, int y) const {
        return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
    }

    int width, height;
    std::vector<float> values;
};

template <typename Grid, typename Visit>
void eachPixel(const Grid& grid, Visit visit) {
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) visit(x, y);
    }
}

Field blurred(Field field, double radius);
// For each covered pixel, how many pixels it lies from the cover's edge.
Field depthInside(const Field& cover);

}  // namespace sancak::paint
