// What the interface is made of: the metals, woods, cloths and tile glazes of one workshop, and how
// each takes the light.
#pragma once

#include "bake/art/interface/paint/colour.h"

namespace sancak::paint {

enum class Grain { Smooth, Hammered, Planks, Staves, Leather, Weave, Folds, Mail, Stone, Glaze };

struct Stuff {
    Colour colour;
    Grain grain = Grain::Smooth;
    double gloss = 0.1;
    bool metal = false;

    constexpr Stuff in(Colour other) const { return {other, grain, gloss, metal}; }
    constexpr Stuff with(Grain other) const { return {colour, other, gloss, metal}; }
};

constexpr Stuff kBrass{rgb(0xc9983f), Grain::Hammered, 0.5, true};
constexpr Stuff kGold{rgb(0xf2bd45), Grain::Smooth, 0.7, true};
constexpr Stuff kBronze{rgb(0xa9743a), Grain::Hammered, 0.6, true};
constexpr Stuff kSteel{rgb(0xc3cad2), Grain::Smooth, 0.7, true};
constexpr Stuff kIron{rgb(0x5f636b), Grain::Hammered, 0.3, true};
constexpr Stuff kMail{rgb(0x9aa1aa), Grain::Mail, 0.3, true};
constexpr Stuff kWalnut{rgb(0x4c2c19), Grain::Planks, 0.15};
constexpr Stuff kOak{rgb(0xa8703a), Grain::Planks, 0.15};
constexpr Stuff kShaft{rgb(0xa8703a), Grain::Staves, 0.2};
constexpr Stuff kLeather{rgb(0x8a4f28), Grain::Leather, 0.2};
constexpr Stuff kIvory{rgb(0xefe4c8), Grain::Smooth, 0.25};
constexpr Stuff kLinen{rgb(0xece2c9), Grain::Weave, 0};
constexpr Stuff kParchment{rgb(0xe2c994), Grain::Stone, 0};
constexpr Stuff kStone{rgb(0xaaa496), Grain::Stone, 0};
constexpr Stuff kSkin{rgb(0xe0a97c), Grain::Smooth, 0.12};
constexpr Stuff kSoot{rgb(0x17100d), Grain::Smooth, 0};
constexpr Stuff kRedSilk{rgb(0xb81f22), Grain::Folds, 0.1};
constexpr Stuff kGreenSilk = kRedSilk.in(rgb(0x1f7a45));
constexpr Stuff kBlueSilk = kRedSilk.in(rgb(0x2a55a8));

// The glazes of Iznik.
constexpr Stuff kCobalt{rgb(0x1b3a86), Grain::Glaze, 0.5};
constexpr Stuff kTurquoise = kCobalt.in(rgb(0x229ba3));
constexpr Stuff kCoral = kCobalt.in(rgb(0xbd2c20));
constexpr Stuff kCrimson = kCobalt.in(rgb(0x801719));
constexpr Stuff kEmerald = kCobalt.in(rgb(0x1b7040));
constexpr Stuff kPorcelain = kCobalt.in(rgb(0xeee8d6));

// How much lighter (above 0) or darker the grain makes a point.
double grainAt(Grain grain, double x, double y);
// The stuff's colour where its surface rises by the given slopes, with the sun at the upper left.
Colour shaded(const Stuff& stuff, double slopeX, double slopeY, double brightness);

}  // namespace sancak::paint
