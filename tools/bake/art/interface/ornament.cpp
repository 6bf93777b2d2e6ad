/*
 * Draws the ornaments that the interface's pictures share, in coordinates about a centre at (0, 0)
 * with y pointing down. The functions that return a Shape give bare outlines, to be moved,
 * repeated and coloured by the caller; those that take a Relief work in layers with their own
 * stuffs, so later calls lie over earlier ones. Apart from the sunburst and the bands and rays
 * sized by their caller, they fit roughly within 50 units of the centre.
 */
#include "bake/art/interface/ornament.h"

namespace sancak::paint {

// The cut reaches x = 50, beyond the disc's edge at 46, which opens the crescent to the right. On
// the left it leaves 46 - 24 = 22.
Shape crescent() {
    return disc(0, 0, 46) - disc(13, 0, 37);
}

Shape crescentAndStar() {
    return crescent().at({-12}) + star(5, 22, 8.6).at({36, 0, 1, -90});
}

// The arm runs 2 past the centre, so its four turned copies overlap there and leave no gap.
Shape flaredCross() {
    return (outline("M-7 2 Q-6 -28 -13 -41 L13 -41 Q6 -28 7 2 Z") + disc(12, -42, 5).paired())
        .around(4);
}

Shape tulip() {
    return outline("M0 48 C-30 46 -32 12 -24 -10 Q-19 -26 -31 -42 Q-12 -36 -8 -16 Q-9 -34 0 -52 "
                   "Q9 -34 8 -16 Q12 -36 31 -42 Q19 -26 24 -10 C32 12 30 46 0 48 Z");
}

Shape leaf() {
    return outline("M0 0 C-15 -12 -11 -32 3 -50 C5 -34 15 -14 0 0 Z");
}

Shape tendril() {
    return stroke("M0 0 C18 14 42 16 56 2 C68 -12 52 -26 42 -16 Q37 -8 46 -6 M44 10 Q70 14 84 2",
                  2.6) +
           leaf().at({14, 7, 0.42, 35}) + leaf().at({26, 11, 0.4, 130}) +
           leaf().at({62, 11, 0.34, 135}) + tulip().at({91, -4, 0.2, 52});
}

// Much larger than the other shapes: the outer tulips reach about 308 from the centre, so it needs
// a scale near 0.16 to fit where those do.
Shape sunburst() {
    const Shape petal = stroke("M0 -74 C-62 -110 -58 -200 0 -262", 3) +
                        tendril().at({0, -250, 0.62, 160}) + leaf().at({0, -128, 0.7, -32});
    return (petal.paired() + tulip().at({0, -178, 0.5}) + line(0, -96, 0, -156, 3)).around(12) +
           ring(72, 4) + ring(268, 2) + ring(277, 4) + (star(8, 62, 47) - star(8, 55, 42)) +
           oval(0, -22, 7, 14).around(8) + tulip().at({0, -295, 0.26}).around(48);
}

void rosette(Relief& r) {
    r.raise(oval(0, -30, 13, 17).around(8), kPorcelain, 5);
    r.inlay(oval(0, -28, 5, 10).around(8), kCobalt);
    r.raise(disc(0, 0, 16), kCoral, 12);
}

void tulipSpray(Relief& r) {
    r.raise(outline("M-1 44 C-22 40 -20 16 -38 2 C-14 6 -6 24 -1 36 Z").paired(), kTurquoise, 3);
    r.raise(line(0, 10, 0, 46, 3.5), kEmerald, 1.5);
    r.pair({-27, -14, 0.17}, rosette);
    r.raise(tulip().at({0, -15, 0.6}), kCoral, 7);
    r.inlay(stroke("M-5 -24 Q-7 -4 0 12", 1.2).paired(), kCrimson);
}

// The stem meets the left and right edges at y = 0, so it runs on from tile to tile in a band. The
// pattern is unchanged by half a turn.
void borderTile(Relief& r) {
    r.raise(box(-50, -50, 100, 100, 3), kCobalt, 7);
    r.inlay(stroke("M-49 0 Q-36 -26 -20 -14 M49 0 Q36 26 20 14", 5), kPorcelain);
    const Shape leaves = leaf().at({-44, 6, 0.75, 150}) + leaf().at({-30, -20, 0.55, 35});
    r.inlay(leaves + leaves.at({.turn = 180}), kTurquoise.in(rgb(0x45c4c0)));
    r.inlay(disc(0, -19, 10).around(6), kPorcelain);
    r.inlay(disc(0, 0, 11), kCoral);
}

void tileBand(Relief& r, int count, double size) {
    for (int i = 0; i < count; ++i) {
        r.put({(i - (count - 1) / 2.0) * size, 0, size / 100}, borderTile);
    }
}

void medallion(Relief& r, const Stuff& field) {
    r.raise(disc(0, 0, 46.5), kBrass, 3);
    r.sink(disc(0, 0, 39), field, 3);
    r.wash(disc(-4, -6, 18), lit(field.colour, 1.6), 0.6, 12);
    r.raise(disc(0, -42.6, 1.4).around(32), kGold, 1.4);
}

void rays(Relief& r, Colour colour, double radius) {
    r.wash(star(16, radius, radius * 0.45), colour, 0.45, 0.6);
    r.wash(disc(0, 0, radius * 0.5), colour, 0.6, radius * 0.25);
}

// Sprigs climb both sides from the foot, from 4 to 120 degrees. Counting down draws the lowest
// pair last, so each pair overlaps the one above it.
void laurel(Relief& r, const Stuff& stuff) {
    const auto sprig = [&](Relief& bough) {
        bough.ridge(leaf().at({0, 42, 0.3, 58}), stuff, 3);
        bough.ridge(leaf().at({0, 42, 0.3, 112}), stuff, 3);
    };
    for (int i = 8; i >= 0; --i) r.pair({.turn = -4 - 14.5 * i}, sprig);
}

void coin(Relief& r) {
    r.raise(disc(0, 0, 45), kGold, 5);
    r.sink(disc(0, 0, 36), kGold.in(rgb(0xd9a02e)), 2.5);
    r.raise(disc(0, -31, 2).around(20), kGold, 2);
    r.raise(tulip().at({0, 1, 0.46}), kGold.in(rgb(0xffd866)), 5);
}

}  // namespace sancak::paint
