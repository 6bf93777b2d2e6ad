// Weapons and shields, stouter than life so that they still show in a figure sixty pixels tall.
// A weapon's origin is its grip, with the point towards z; a shield faces z, with its top towards
// y.
#pragma once

#include "bake/art/figures/models/figure.h"

namespace sancak::art {

// `stoutness` 1 is right for battle frames; a portrait wants less.
Model sabre(float stoutness = 1);
Model longsword(float stoutness = 1);
Model halberd();
Model mace();
Model lance(const Material& pennon, float length);
// With a `nock` the string is drawn back to that point and carries an arrow.
Model strungBow(const Bow& bow, const Transform& grip, std::optional<Vec3> nock);

Model roundShield(const Material& face, const Material& fittings, float radius);
Model kiteShield(const Material& face, const Material& fittings);
Model heaterShield(const Material& face, const Material& fittings);

// Heraldry, for shields and flags that lie in the plane z = 0.
Material withCross(const Material& field, const Material& cross, float width);
Material withCrescent(const Material& field, const Material& crescent, float radius);
Material withRays(const Material& first, const Material& second, int count);

}  // namespace sancak::art
