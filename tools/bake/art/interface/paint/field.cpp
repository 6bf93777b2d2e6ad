#include "bake/art/interface/paint/field.h"

#include <cmath>

namespace sancak::paint {
namespace {

// Averages along the rows and returns them as columns, so that two calls blur both ways.
Field smearedAndTurned(const Field& field, int reach) {
    Field turned(field.height, field.width);
    for (int y = 0; y < field.height; ++y) {
        double sum = 0;
        for (int x = -reach - 1; x < reach; ++x) sum += field.near(x, y);
        for (int x = 0; x < field.width; ++x) {
            sum += field.near(x + reach, y) - field.near(x - reach - 1, y);
            turned.at(y, x) = static_cast<float>(sum / (2 * reach + 1));
        }
    }
    return turned;
}

}  // namespace

Field blurred(Field field, double radius) {
    const int reach = static_cast<int>(std::lround(radius / 2));
    if (reach == 0) return field;
    for (int pass = 0; pass < 6; ++pass) field = smearedAndTurned(field, reach);
    return field;
}

Field depthInside(const Field& cover) {
    // First the way to the edge straight up or down, then the best column to take it in.
    Field upright(cover.width, cover.height);
    eachPixel(cover, [&](int x, int y) {
        const float above = y == 0 ? static_cast<float>(cover.height) : upright.at(x, y - 1);
        upright.at(x, y) = cover.near(x, y) < 0.5f ? 0 : above + 1;
    });
    eachPixel(cover, [&](int x, int fromBelow) {
        const int y = cover.height - 1 - fromBelow;
        upright.at(x, y) = std::min(upright.at(x, y), upright.near(x, y + 1) + 1);
    });

    Field depth(cover.width, cover.height);
    eachPixel(cover, [&](int x, int y) {
        float squared = upright.at(x, y) * upright.at(x, y);
        for (int aside = 1; static_cast<float>(aside * aside) < squared; ++aside) {
            const float rise = std::min(upright.near(x - aside, y), upright.near(x + aside, y));
            squared = std::min(squared, static_cast<float>(aside * aside) + rise * rise);
        }
        depth.at(x, y) = std::max(0.0f, std::sqrt(squared) + cover.near(x, y) - 1);
    });
    return depth;
}

}  // namespace sancak::paint
