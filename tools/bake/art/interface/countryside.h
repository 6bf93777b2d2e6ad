// Hills, water and mountains seen from the side, painted from the far edge to the near one. Lengths
// are pixels; x runs right and z away from the viewer.
#pragma once

#include <functional>
#include <vector>

#include "bake/art/interface/paint/picture.h"
#include "bake/art/studio/model.h"

namespace sancak::paint {

// The menu multiplies every plane of the landscape by this.
constexpr Colour kEveningLight = rgb(0xebd787);

// The paint that shows as this colour in the evening light, which has little blue to give.
constexpr Colour seenAs(unsigned code) {
    return rgb(code) * Colour{1 / kEveningLight.r, 1 / kEveningLight.g, 1 / kEveningLight.b};
}

struct Ground {
    double x, z, height, steepness;
};

// A picture that stands on the land with its pixel (footX, footY).
struct Prop {
    Picture picture;
    int footX, footY;
    double x = 0, z = 0;
};

// The model in the evening sun, at `scale` pixels to a metre.
Prop propOf(const art::Model& model, float scale);

struct Countryside {
    // The rows of the picture on which level ground lies at z = 0 and at z = depth.
    double nearRow, farRow;
    int depth;
    // Below 0 is water.
    std::function<double(double x, double z)> height;
    std::function<Colour(const Ground&)> colour;
    Colour haze;
    double nearHaze = 0, farHaze = 0;
    // How much thicker the haze is in the valleys.
    double mist = 0;
};

Picture paintCountryside(int width, int height, const Countryside& country,
                         const std::vector<Prop>& props = {});

}  // namespace sancak::paint
