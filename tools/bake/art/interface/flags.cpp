// The six language flags. The menu writes each one's name round (100, 10) from the lower left.
#include <cmath>

#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

// A flag is painted flat, from (-45, -30) to (45, 30), and then hung in the wind.
void field(Relief& r, unsigned colour, double top = -30, double height = 60) {
    // Without top and height this fills the cloth. With them it lays a stripe over what is there,
    // so the full field has to come first.
    r.wash(box(-45, top, 90, height), rgb(colour));
}

void turkish(Relief& r) {
    field(r, 0xdc141e);
    r.wash(crescentAndStar().at({-8, 0, 0.36}), kWhite);
}

void english(Relief& r) {
    const auto cross = [](double width) {
        return line(-50, 0, 50, 0, width) + line(0, -35, 0, 35, width);
    };
    field(r, 0x17307e);
    // Each red line lies on a wider white one and leaves a border of 4 on both sides: (12 - 4) / 2
    // here, (19 - 11) / 2 for the upright cross. That cross comes last, to cover the middle of the
    // diagonals.
    r.wash(line(-45, -30, 45, 30, 12).paired(), kWhite);
    r.wash(line(-45, -30, 45, 30, 4).paired(), rgb(0xcc1730));
    r.wash(cross(19), kWhite);
    r.wash(cross(11), rgb(0xcc1730));
}

// Arabic is no one country's, so its flag bears the first letter of its name.
void arabic(Relief& r) {
    field(r, 0x12783c);
    r.wash(stroke("M7 -18 C-4 -25 -15 -12 -3 -6 L9 -9 C-16 -2 -16 24 4 22 Q10 21 13 18", 4.6),
           kWhite);
}

void chinese(Relief& r) {
    const Shape small = star(5, 4, 1.6);
    field(r, 0xde2412);
    r.wash(star(5, 11, 4.3).at({-28, -12}) + small.at({-13, -23, 1, 25}) +
               small.at({-6, -16, 1, 45}) + small.at({-6, -6}) + small.at({-13, 1, 1, 22}),
           rgb(0xffde20));
}

void spanish(Relief& r) {
    const Shape shield = outline("M-25 -6 L-13 -6 -13 5 Q-19 13 -25 5 Z");
    field(r, 0xbd1620);
    field(r, 0xfbc116, -15, 30);
    r.wash(shield + oval(-19, -9.5, 5, 2.4), rgb(0xa8201c));
    // The two boxes are opposite quarters of the shield, trimmed to its outline. The columns begin
    // at -31 and -9.6, which leaves 3.4 between them and the shield on either side.
    r.wash((shield & (box(-19, -6, 6, 7) + box(-25, 1, 6, 9))) +
               box(-31, -7, 2.6, 16).repeated(2, 21.4, 0),
           rgb(0xf4ecdc));
}

void russian(Relief& r) {
    // The white shows in the end only from -30 to -10, as the two stripes cover the rest.
    field(r, 0xffffff);
    field(r, 0x1440a8, -10, 20);
    field(r, 0xd52a20, 10, 20);
}

Picture hoisted(const Relief::Motif& design) {
    // At 1.8 pixels to the unit this is 90 by 60 units, exactly the cloth, so lines drawn past its
    // edge are cut off.
    Relief flat(162, 108, 1.8);
    design(flat);
    const Picture cloth = flat.finish();

    Relief r(200, 180);
    // Works backwards, asking for every pixel of the result where on the cloth it comes from, so
    // the waves tear no holes.
    const Picture flying = painted(200, 180, [&](int x, int y) {
        const double along = x - 24.0, wave = along * 0.062 - y * 0.018;
        // The sway grows from almost nothing at the pole to 7 pixels once 70 along, so the cloth
        // stays fastened.
        const Pixel pixel =
            cloth.between(along, y - 22 - 7 * std::sin(wave) * smoothStep(-10, 70, along));
        // The brightness follows the same wave as the sway and runs from 0.71 to 1.05, which keeps
        // light and folds together.
        return Pixel{lit(pixel.plain(), 0.88 + 0.17 * std::cos(wave + 0.4)), 1} * pixel.cover;
    });
    r.show(haloed(flying, kSoot.colour, 3, 1.1, 2), box(-100, -90, 200, 180));
    // The pole spans -82.5 to -75.5 and comes after the cloth, to cover its edge at -76.
    r.raise(line(-79, -72, -79, 48, 7), kShaft, 3.5);
    r.raise(disc(-79, -77, 7.5), kGold, 7);
    return r.finish();
}

}  // namespace

Gallery flags() {
    return {
        {"flagTR.png", [] { return hoisted(turkish); }},
        {"flagEN.png", [] { return hoisted(english); }},
        {"flagAR.png", [] { return hoisted(arabic); }},
        {"flagZH.png", [] { return hoisted(chinese); }},
        {"flagES.png", [] { return hoisted(spanish); }},
        {"flagRU.png", [] { return hoisted(russian); }},
    };
}

}  // namespace sancak::paint
