// The small parts that many buildings share. Those that go on a wall face -y with their back on
// y = 0; the others stand on the origin.
#pragma once

#include "bake/art/buildings/models/models.h"

namespace sancak::art::buildings {

// An opening's outline: pointed for the Ottomans, round for the Byzantines.
Outline arch(Side side, float width, float height);
// The ring of wedges, pale and red by turns, and the jambs round such an opening.
Model archway(Side side, float width, float height);
Model archedWindow(Side side, float width = 0.45f, float height = 0.9f);
Model archedDoor(Side side, float width = 1, float height = 1.9f);
Model plankDoor();
Model shutteredWindow(Colour paint);
Model arrowSlit();
Model steps(float width, int count);
Model awning(Colour colour, float width);
Model shield(Side side);
// Hangs down from the origin.
Model hanging(Side side, float width, float drop);

// On a pole, with the side's emblem; it flies to the viewer's right from a turned building too.
Model flag(Side side, Vec3 foot, float pole, float fly = 1.5f);
Model pennant(Colour colour, Vec3 foot, float pole);
// The horse-tail standard of a bey.
Model tug(Vec3 foot, float pole);

// The model at `right` and again at the same place on the left, without mirroring it.
Model flanking(const Model& model, Vec3 right);

Model ladder(Vec3 foot, Vec3 head);
// Pointed stakes on a circle, anticlockwise between two bearings.
Model palisade(float radius, float height, float from, float to);
Model barrel();
Model crate();
Model jar();
// A barrel, a crate and some sacks, about a metre and a half across.
Model stores();
Model woodpile();

}  // namespace sancak::art::buildings
