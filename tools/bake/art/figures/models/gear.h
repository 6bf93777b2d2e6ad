// What is worn over the clothes: belts, armour, collars and quivers. All of it rides on the chest,
// but for the scabbard and the pieces for the shoulder and the knee.
#pragma once

#include "bake/art/figures/models/figure.h"

namespace sancak::art {

Model belt(const Material& strap, const Material& studs);
// Wound round the waist, with its ends hanging at the left hip.
Model sash(const Material& material);
// Over the right shoulder and under the left arm.
Model baldric(const Material& strap);
// Rows of braid across the breast of a kaftan.
Model frogging(const Material& braid);
// Open at the front, with a border.
Model waistcoat(const Material& material, const Material& border);
Model cuirass(const Material& plates, const Material& edging);
// A round plate on the breast and one on the back.
Model mirrorPlates(const Material& plate, const Material& edging);
// A short cape that just covers the shoulders.
Model mantle(const Material& material, const Material& border);
// Round the neck and down the breast, to `bottom` above the waist.
Model furCollar(const Material& pelt, float bottom);
Model quiver(const Material& material);
Model scabbard(const Material& material, float curve);

Model pauldron(const Material& plates, const Material& edging);
// A wide short sleeve over the long one.
Model capSleeve(const Material& material, const Material& border);
Model kneeCop(const Material& plate);

// A coat of arms on the breast and the back.
Material crossOnChest(const Material& field, const Material& cross);

}  // namespace sancak::art
