// What a battle draws over the field: health bars, badges, pointers, circles and moving shade.
// The white ones take their colour from the game.
#include <cmath>

#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/paint/noise.h"

namespace sancak::paint {
namespace {

// The bar is laid a twelfth of the way in. Blood and auras are placed by this picture's height.
Picture healthBarGround() {
    Relief r(120, 22);
    r.wash(box(-55, -11, 110, 22, 5), kSoot.colour);
    r.wash(box(-50, -7, 100, 14), rgb(0x7a1410));
    return r.finish();
}

Picture healthBar() {
    return painted(100, 14, [](int, int y) {
        return Pixel{ramp<Colour>({{0, rgb(0xc4ff9a)}, {6, rgb(0x62e843)}, {13, rgb(0x36b02c)}}, y),
                     1};
    });
}

void guardMark(Relief& r) {
    const Shape face =
        outline("M-34 -32 Q-12 -32 0 -44 Q12 -32 34 -32 C36 6 26 30 0 44 C-26 30 -36 6 -34 -32 Z");
    r.raise(face, kGold, 6);
    r.ridge(face.at({.scale = 0.76}), kSteel.in(rgb(0xf2f5f8)), 28);
}

void rankBadge(Relief& r) {
    r.ridge(outline("M0 16 L36 -2 36 20 0 42 -36 20 -36 -2 Z"), kGold, 10);
    r.ridge(star(5, 30, 13).at({0, -16}), kGold, 13);
}

// The foot of the staff is the picture's centre, which the battle puts on the rally point.
Picture rallyFlag() {
    Relief r(150, 230);
    r.wash(oval(10, 1, 20, 5), kBlack, 0.4, 3);
    r.wash(oval(0, 0, 22, 15) - oval(0, 0, 18, 12), kGold.colour, 0.9);
    r.put({0, -53, 1.06}, [](Relief& flag) { banner(flag, kGreenSilk, star(8, 46, 26)); });
    return r.finish();
}

Shape dart() {
    return outline("M0 0 L15 -24 0 -18 -15 -24 Z");
}

// Four darts close in on the target as `step` counts down to 0.
void attackPointer(Relief& r, int step) {
    r.wash(ring(18 + 5.5 * step, 3.5), rgb(0xff3a22), 0.9 - 0.12 * step, 0.8);
    r.ridge(dart().at({0, -5.0 - 6 * step}).at({.turn = 45}).around(4), kCoral.in(rgb(0xff3524)),
            8);
}

// Lies on the ground, so it is flattened as the ground is.
Picture movePointer() {
    const Picture upright = icon(96, [](Relief& r) {
        r.wash(ring(28, 8), kBlack, 0.5, 2);
        r.wash(ring(28, 4), kIvory.colour, 0.9, 0.8);
        r.ridge(dart().at({0, -13}).at({.turn = 45}).around(4), kPorcelain.in(rgb(0xffe070)), 8);
    });
    return painted(96, 68, [&](int x, int y) { return upright.between(x, y / 0.7); });
}

void castArea(Relief& r) {
    r.wash(disc(0, 0, 49), kWhite, 0.16);
    // The dark band lets even the green circle show on grass.
    r.wash(ring(46.4, 7), kBlack, 0.5);
    r.wash(ring(46, 4), kWhite, 0.25, 1.8);
    r.wash(ring(49, 1.1) + ring(43.5, 0.35) + tulip().at({0, -46.2, 0.04, 180}).around(36), kWhite);
    r.wash(star(8, 5, 2), kWhite, 0.7);
}

void compassArrow(Relief& r) {
    r.ridge(outline("M47 0 L4 -34 10 -12 -44 -16 -32 0 -44 16 10 12 4 34 Z"), kGold, 14);
}

// The fingertip is the picture's centre.
Picture pointingHand() {
    Relief r(360, 360, 1.65);
    r.put({.turn = -22}, [](Relief& hand) {
        hand.raise(line(38, 47, 38, 58, 12), kSkin, 6);
        hand.raise(line(26, 41, 27, 58, 13), kSkin, 6);
        hand.raise(line(13, 37, 14, 56, 13.5), kSkin, 6);
        hand.raise(line(0, 5, 0, 56, 13.5) + stroke("M4 72 Q-10 64 -17 47", 13) +
                       outline("M-7 46 Q20 50 44 54 Q46 72 36 86 L4 86 Q-8 72 -7 46 Z"),
                   kSkin, 9);
        hand.inlay(box(-3.6, 1.5, 7.2, 9, 3.4), kSkin.in(rgb(0xf6d6bd)));
        hand.wash(stroke("M-3 22 Q0 21 3 22 M-3 25 Q0 26 3 25", 0.7), rgb(0x8a5232), 0.6);
        hand.raise(outline("M1 83 L39 83 42 101 -2 101 Z"), kRedSilk, 4);
        hand.raise(box(0, 81, 40, 6, 2.5), kGold, 2.5);
    });
    return r.finish();
}

// A patch that fades to nothing at its rim, the more unevenly the more `ragged` it is.
Picture blot(int width, int height, Colour colour, double strength, double ragged) {
    return painted(width, height, [=](int x, int y) {
        const double u = 2 * (x + 0.5) / width - 1, v = 2 * (y + 0.5) / height - 1;
        const double out = std::hypot(u, v), fray = ragged * fractal(2.2 * u + width, 1.7 * v, 4);
        return Pixel{colour, 1} *
               (strength * smoothStep(0.95, 0.2, out + fray) * smoothStep(1, 0.75, out));
    });
}

// The light of the last age lies over the whole screen. Plain white would turn the field to milk,
// so it is an evening sun in one corner and shade in the other.
Picture eveningLight() {
    constexpr int kSide = 128;
    return painted(kSide, kSide, [](int x, int y) {
        const double shade = smoothStep(0, 1.3, std::hypot(x, y) / kSide);
        return Pixel{mix(rgb(0xffd060), rgb(0x502810), shade), 1};
    });
}

}  // namespace

Gallery markers() {
    Gallery gallery{
        {"ghost.png", [] { return Picture(50, 50); }},
        {"healthbarbg.png", healthBarGround},
        {"healthbar.png", healthBar},
        iconOf("guardMark.png", 50, guardMark),
        iconOf("rank.png", 48, rankBadge),
        {"rallyFlag.png", rallyFlag},
        {"attackpointer/attackpointernone.png", [] { return Picture(96, 96); }},
        {"attackpointer/movepointer.png", movePointer},
        iconOf("castAreaRed.png", 512, castArea),
        iconOf("pointer.png", 140, compassArrow),
        {"barnah.png", pointingHand},
        {"shadow.png", [] { return blot(72, 44, kBlack, 0.45, 0); }},
        {"cloudShadow.png", [] { return blot(300, 170, rgb(0x0a1420), 0.17, 0.55); }},
        {"grassShade.png", [] { return blot(220, 130, kWhite, 0.2, 0.6); }},
        {"whiteLight.jpg", eveningLight},
    };
    for (int step = 0; step <= 4; ++step) {
        gallery.push_back(iconOf("attackpointer/attackpointer" + std::to_string(step) + ".png", 96,
                                 [step](Relief& r) { attackPointer(r, step); }));
    }
    return gallery;
}

}  // namespace sancak::paint
