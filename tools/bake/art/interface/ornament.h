// The ornament that ties the interface together: tulips, rosettes and tile borders, and the brass
// mounts that icons sit in. Motifs are about 100 units tall, round the origin.
#pragma once

#include "bake/art/interface/paint/relief.h"

namespace sancak::paint {

// Opens to the right.
Shape crescent();
Shape crescentAndStar();
Shape flaredCross();
Shape tulip();
// Grows from the origin to (0, -50).
Shape leaf();
// A scrolling stem with leaves that grows from the origin to (100, 0).
Shape tendril();

// The round arabesque of a book cover, 310 units in radius.
Shape sunburst();

void rosette(Relief& r);
void tulipSpray(Relief& r);
// One square tile of a border, 100 units wide; its vine runs on into its neighbours.
void borderTile(Relief& r);
// A run of `count` tiles, each `size` wide, centred on the origin.
void tileBand(Relief& r, int count, double size);
// A beaded brass ring round a glazed field of radius 39.
void medallion(Relief& r, const Stuff& field);
void rays(Relief& r, Colour colour, double radius);
void laurel(Relief& r, const Stuff& stuff);
void coin(Relief& r);

}  // namespace sancak::paint
