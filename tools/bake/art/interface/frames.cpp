// Windows, buttons and plates. The game writes on them in white, so their faces are dark.
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

Shape centredBox(double width, double height, double corner) {
    return box(-width / 2, -height / 2, width, height, corner);
}

// A panel with pointed, lobed ends, as on a book binding.
Shape cartouche(double width, double height) {
    // Half the length of the straight part, chosen so that the points end at width / 2. For 300 by
    // 100 it is 150 - 52 = 98. The width must be more than 1.04 times the height, or the box
    // between the ends turns negative.
    const double scale = height / 100, straight = width / 2 - 52 * scale;
    // Drawn 100 high, and begun at -4 so that it overlaps the box and leaves no seam.
    const Shape end = outline("M-4 -50 L4 -50 C18 -50 22 -42 23 -33 C38 -31 36 -12 52 0 "
                              "C36 12 38 31 23 33 C22 42 18 50 4 50 L-4 50 Z");
    return centredBox(2 * straight, height, 0) + end.at({straight, 0, scale}).paired();
}

Picture button(int width, int height, const Stuff& face) {
    Relief r(width, height, height / 100.0);
    // The width in units of which the height has 100: 400 by 112 pixels gives about 357. Taking
    // all lengths from it keeps the ends alike on buttons of any proportion.
    const double length = 100.0 * width / height;
    r.raise(cartouche(length - 8, 88), kBrass, 5);
    const Shape field = cartouche(length - 27, 73);
    r.sink(field, face, 3);
    r.wash(oval(0, -16, length * 0.32, 9), lit(face.colour, 1.6), 0.22, 9);
    // The tendrils start at 0, 86, 170 and 256 and are mirrored to the left, whatever the length
    // of the button. The cartouche below cuts off what a short one has no room for, and keeps the
    // ends free for the leaves and tulips.
    const Shape damask = (tendril().at({0, 4, 0.9}) + tendril().at({86, 0, 0.9, 180, true}))
                             .repeated(2, 170, 0)
                             .paired();
    r.wash(damask & cartouche(length - 120, 56), kBlack, 0.2);
    // The difference of two cartouches is a thin line, 1.2 wide along the top and bottom.
    r.wash(cartouche(length - 42, 62) - cartouche(length - 45, 59.6), kGold.colour, 0.5);
    r.pair({length / 2 - 53, 0}, [](Relief& end) {
        end.raise(leaf().at({0, -5, 0.36, -32}) + leaf().at({0, 5, 0.36, -148, true}), kBrass, 2);
        end.raise(tulip().at({13, 0, 0.2, 90}), kGold, 2.5);
        end.raise(disc(0, 0, 5.5), kTurquoise, 5);
    });
    return r.finish();
}

// Calls the motif in each corner of a rectangle, mirrored so that it always points inwards.
void inCorners(Relief& r, double x, double y, const Relief::Motif& motif) {
    // The pair makes the two upper corners and the half turn makes the lower ones from them, so a
    // motif is drawn once, for the upper left.
    for (const double turn : {0, 180}) {
        r.put({.turn = turn}, [&](Relief& half) { half.pair({-x, -y}, motif); });
    }
}

Picture window() {
    constexpr Stuff kHide = kLeather.in(rgb(0x3a2017));
    Relief r(864, 540);
    r.raise(centredBox(852, 528, 8), kWalnut, 4);
    for (const double turn : {0, 180}) {
        r.put({.turn = turn}, [](Relief& half) {
            half.put({0, -251}, [](Relief& top) { tileBand(top, 50, 16.2); });
            half.put({413, 0, 1, 90}, [](Relief& side) { tileBand(side, 30, 16.2); });
        });
    }
    r.sink(centredBox(808, 484, 2), kHide, 9);
    r.wash(oval(0, -20, 260, 130), rgb(0x74402a), 0.4, 70);

    const Shape tooling = sunburst().at({.scale = 0.72});
    r.wash(tooling, kBlack, 0.1);
    // Taking the pattern away from a copy moved by (1, 1.5) leaves slivers along its lower right
    // edges, which look like the lit side of a groove.
    r.wash(tooling.at({1, 1.5}) - tooling, kGold.colour, 0.05);

    r.raise(centredBox(854, 530, 9) - centredBox(843, 519, 5), kBrass, 2.7);
    // Runs from 802 to 811 in width and so covers the edge of the hide at 808. It has to come
    // after the hide is sunk.
    r.raise(centredBox(811, 487, 3) - centredBox(802, 478, 2), kBrass, 2.2);
    inCorners(r, 408, 246, [](Relief& corner) {
        const Shape scroll = tendril().at({16, 18, 0.7});
        // Mirrored and turned by -90, the scroll is reflected across the corner's diagonal, so the
        // same one runs along both sides.
        corner.wash(scroll + scroll.at({.turn = -90, .mirrored = true}), kGold.colour, 0.3);
        corner.raise(star(8, 23, 17.6), kBrass, 3);
        corner.sink(disc(0, 0, 14), kTurquoise, 1.5);
        corner.put({.scale = 0.25}, rosette);
    });
    return r.finish();
}

// The sum is written round two thirds of the width.
Picture goldCounter() {
    Relief r(240, 90);
    r.raise(box(-90, -32, 206, 64, 16), kBrass, 4);
    r.sink(box(-84, -26, 194, 52, 11), kWalnut.in(rgb(0x2c1a10)), 3);
    // Two thirds of the width is x = 40 here, so the coins keep to the far left, the second lying
    // over the first.
    r.put({-68, 8, 0.68}, coin);
    r.put({-82, -5, 0.76, -15}, coin);
    return r.finish();
}

Picture namePlate() {
    Relief r(320, 82);
    r.raise(centredBox(314, 74, 7), kWalnut.in(rgb(0x5e371e)), 5);
    r.raise(centredBox(304, 64, 4) - centredBox(298, 58, 2), kBrass, 1.5);
    // The studs sit on the inner corners of the brass line, at 298 / 2 and 58 / 2. Change the
    // sizes together.
    inCorners(r, 149, 29, [](Relief& corner) { corner.raise(disc(0, 0, 5), kGold, 5); });
    return r.finish();
}

Picture arrowButton() {
    Relief r(166, 84);
    const Shape arrow =
        outline("M-72 0 Q-40 -12 -20 -36 L-14 -19 68 -19 56 0 68 19 -14 19 -20 36 Q-40 12 -72 0 Z");
    r.raise(arrow, kBrass, 4);
    // Follows the brass arrow further in, with its tip at -55 against -72, so that a rim remains.
    // Both outlines have to be changed together.
    r.sink(
        outline("M-55 0 Q-36 -9 -23 -23 L-19 -12 55 -12 48 0 55 12 -19 12 -23 23 Q-36 9 -55 0 Z"),
        kCrimson, 2);
    r.raise(tendril().at({44, 0, 0.52, 0, true}), kGold, 1);
    r.put({-26, 0, 0.22}, rosette);
    return r.finish();
}

void selectionFrame(Relief& r) {
    // A ring 3 wide with an empty middle, so that what it surrounds stays visible.
    const Shape edge = centredBox(92, 92, 8) - centredBox(86, 86, 5);
    r.wash(edge, rgb(0xffd76a), 1.6, 2.5);
    r.raise(edge, kGold, 1.5);
    r.raise(outline("M-48 -48 L-26 -48 Q-30 -40 -38 -38 Q-40 -30 -48 -26 Z").around(4), kGold, 2.5);
}

}  // namespace

Gallery frames() {
    return {
        {"messageFrame.png", window},
        {"buttonframe.png", [] { return button(400, 112, kCrimson.in(rgb(0x861a1a))); }},
        {"buttonframeGreen.png", [] { return button(400, 112, kEmerald.in(rgb(0x175f38))); }},
        {"buttonframeLong.png", [] { return button(640, 90, kCobalt.in(rgb(0x18306a))); }},
        {"goldframe.png", goldCounter},
        {"wood.png", namePlate},
        {"leftarrow.png", arrowButton},
        {"frame.png", [] { return icon(84, selectionFrame); }},
    };
}

}  // namespace sancak::paint
