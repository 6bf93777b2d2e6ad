// The game's coat of arms, the makers' mark and the emblems of the credits. All stand on black or
// on a dark wall.
#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

// The layers go from large to small and each leaves a rim of the one beneath: the star of 45
// leaves 4 of brass at its points, the disc of 28.6 leaves 2.4 of gold.
void makersMark(Relief& r) {
    r.raise(star(8, 49, 37.5), kBrass, 2);
    r.sink(star(8, 45, 34.4), kCobalt, 1);
    // The tulip is shrunk and moved out to 36.5 before it is repeated round the centre. Repeating
    // it first would pile up the copies and move them together.
    r.inlay(tulip().at({0, -36.5, 0.09}).around(8), kPorcelain);
    r.raise(disc(0, 0, 31), kGold, 1.5);
    r.sink(disc(0, 0, 28.6), kPorcelain, 1.2);
    r.put({0, 1, 0.52}, tulipSpray);
}

// Painted from back to front, since later pieces cover earlier ones: glow and rays, flags,
// standard, sabres, wreath, and last the shield over the place where they all meet.
void coatOfArms(Relief& r) {
    r.wash(disc(0, -4, 24), rgb(0xb0481a), 0.8, 10);
    r.ridge(outline("M0 0 L-1.6 -24 0 -40 1.6 -24 Z").around(40).at({0, 2}), kGold, 1.5);
    r.pair({17, 2, 0.76, 52}, [](Relief& flag) { banner(flag, kGreenSilk, crescent()); });
    r.pair({11, -9, 0.74, 14}, [](Relief& flag) { banner(flag, kRedSilk, crescentAndStar()); });
    r.put({0, -17, 0.6}, horsetailStandard);
    r.pair({14, 24, 0.62, -62}, sabre);
    r.put({0, 15, 0.6}, [](Relief& wreath) { laurel(wreath, kGold); });
    r.put({0, 14, 0.47}, [](Relief& shield) {
        medallion(shield, kCrimson);
        shield.wash(tendril().at({0, -33, 0.24, 14}).around(8), kGold.colour, 0.6);
        // Scales multiply inside a motif: 0.5 here within the shield's 0.47 makes 0.235 of the
        // drawn size.
        shield.ridge(crescentAndStar().at({0, 1, 0.5, -90}), kGold, 6);
    });
}

// The scale makes the picture 100 units high at any size, so coatOfArms() needs no change: 540
// gives 756 by 540 pixels at 5.4 to the unit, which is 140 units across.
Picture splash(int height) {
    Relief r(height * 7 / 5, height, height / 100.0);
    coatOfArms(r);
    return r.finish();
}

void engineMark(Relief& r) {
    r.raise(disc(0, 0, 38) + outline("M-8 -35 L-5 -47 5 -47 8 -35 Z").around(12), kSteel, 3);
    r.put({.scale = 0.68}, [](Relief& hub) { medallion(hub, kCobalt); });
    r.put({.scale = 0.46}, rosette);
}

void foldedMap(Relief& r) {
    const Shape sheet = outline("M-45 -28 L-15 -36 15 -28 45 -36 45 28 15 36 -15 28 -45 36 Z");
    r.raise(sheet, kParchment, 1.5);
    // The outline runs past the paper on the left and below, and the intersection with the sheet
    // trims it to the slanting edge.
    r.wash(sheet & outline("M-50 8 C-30 -2 -26 20 -8 16 C8 12 10 28 4 40 L-50 40 Z"),
           kTurquoise.colour, 0.7);
    r.wash(sheet & (box(-45, -40, 0.4, 80).repeated(9, 10, 0) +
                    box(-45, -30, 90, 0.4).repeated(7, 0, 10)),
           kWalnut.colour, 0.4);
    // Darkens the panel between the folds at -15 and 15, where the sheet's outline bends.
    r.wash(sheet & box(-15, -40, 30, 80), kWalnut.colour, 0.22);
    r.wash(stroke("M-34 -14 C-20 -26 -10 0 4 -6 Q18 -12 26 4", 1.8), kCrimson.colour);
    r.raise(disc(-34, -14, 3.5) + line(23, 5, 33, 15, 3) + line(33, 5, 23, 15, 3), kCoral, 2);
}

void remembrance(Relief& r) {
    laurel(r, kGold);
    r.raise(disc(0, 0, 33), kCoral, 5);
    r.raise(crescentAndStar().at({0, 0, 0.42}), kPorcelain, 1.5);
}

}  // namespace

Gallery emblems() {
    return {
        {"splash.png", [] { return splash(540); }},
        {"arma.png", [] { return splash(230); }},
        iconOf("LOGO.png", 360, makersMark),
        iconOf("engineLogo.png", 230, engineMark),
        iconOf("tiled-logo-white.png", 230, foldedMap),
        iconOf("dedication.png", 230, [](Relief& r) { r.put({.scale = 0.9}, remembrance); }),
    };
}

}  // namespace sancak::paint
