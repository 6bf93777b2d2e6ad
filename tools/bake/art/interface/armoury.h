// Arms, armour and gear in relief, from which icons, emblems and trophies are put together.
// Each is about 100 units long, round the origin; weapons point up, beasts and engines face right.
#pragma once

#include "bake/art/interface/paint/relief.h"

namespace sancak::paint {

enum class Side { Ottoman, European };

void sabre(Relief& r);
void sword(Relief& r);
void yatagan(Relief& r);
void arrow(Relief& r);
// Upright, its string on the left.
void bow(Relief& r);
// The staff stands on x = 0 and the cloth flies to the right.
void banner(Relief& r, const Stuff& silk, const Shape& device);
void bannerOf(Relief& r, Side side);
void horsetailStandard(Relief& r);

void roundShield(Relief& r);
void heaterShield(Relief& r);
// Both helmets look out from (-9, 0) and (9, 0).
void maskedHelmet(Relief& r);
void greatHelm(Relief& r);
void turban(Relief& r);
void mailShirt(Relief& r);
void leatherJerkin(Relief& r);

void horseHead(Relief& r);
void wheel(Relief& r);
void catapult(Relief& r);
void cannon(Relief& r);

}  // namespace sancak::paint
