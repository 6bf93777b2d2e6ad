// The pictures of everything that moves on the battlefield, and of the commanders. Their names,
// sizes and anchors are the ones that the unit classes ask for.
#pragma once

#include <array>
#include <string_view>

#include "bake/art/studio/render.h"
#include "bake/common/bakery.h"

namespace sancak::art {

void addCommanders(bake::Bakery& bakery);
void addVehicles(bake::Bakery& bakery);
void addSoldiers(bake::Bakery& bakery);

struct Facing {
    std::string_view prefix;
    float heading;  // degrees anticlockwise from east, on the ground
};

constexpr std::array<Facing, 8> kFacings{{{"R", 0},
                                          {"UR", 45},
                                          {"U", 90},
                                          {"UL", 135},
                                          {"L", 180},
                                          {"DL", 225},
                                          {"D", 270},
                                          {"DR", 315}}};

// Turns a model that faces +y to a heading.
inline Transform headed(float heading) {
    return turnZ(heading - 90);
}

// Stem, four digits and ".png".
std::string numbered(std::string_view stem, int number);

void addFrame(bake::Bakery& bakery, std::string name, std::function<Image()> draw);

}  // namespace sancak::art
