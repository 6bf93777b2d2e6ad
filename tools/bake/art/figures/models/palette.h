// The dyes of the two armies. The Ottomans wear red, green and white and the Europeans blue and
// steel, all strong enough to survive the tints that the battle lays over some classes.
#pragma once

#include "bake/art/studio/material.h"

namespace sancak::art::dye {

inline const Colour kRed = rgb(0xc01c18);
inline const Colour kCrimson = rgb(0x8e1018);
inline const Colour kGreen = rgb(0x0c7048);
inline const Colour kWhite = rgb(0xf0eadc);
// Comes out white under the bluish tint of the first age's Ottoman infantry.
inline const Colour kCream = rgb(0xf8f0c4);
inline const Colour kBlue = rgb(0x2858c8);
inline const Colour kNavy = rgb(0x182a66);
inline const Colour kSky = rgb(0x6a9ae0);
inline const Colour kPurple = rgb(0x4c1c6c);
inline const Colour kSaffron = rgb(0xe0a428);
inline const Colour kTan = rgb(0xa8733c);
inline const Colour kBrown = rgb(0x5a381e);
inline const Colour kSoot = rgb(0x2a221e);

}  // namespace sancak::art::dye
