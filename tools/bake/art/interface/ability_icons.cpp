// The six abilities, each glazed in the colour of its circle on the battlefield. The battle shows
// them at half size, 100 apart.
#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

constexpr Colour kFlame = rgb(0xffd257);

void charge(Relief& r, Side side) {
    r.wash(
        (line(-34, -12, -14, -12, 2.4) + line(-36, -2, -16, -2, 2.4) + line(-34, 8, -18, 8, 2.4)),
        kFlame, 0.9, 0.6);
    // The outer place mirrors the flag, so the cloth, which bannerOf flies to the right, streams
    // to the left behind the horse. Offsets inside it are mirrored too: the staff stands near x =
    // 8 + 0.68 * 14 = 17.5.
    r.put({8, 6, 0.68, 0, true}, [=](Relief& flag) {
        flag.put({-14, -6, 1, -18}, [=](Relief& f) { bannerOf(f, side); });
    });
    r.put({3, 11, 0.6, 8}, horseHead);
}

void heal(Relief& r, const Shape& sign) {
    r.raise(disc(0, 10, 23) + box(-7, -27, 14, 22), kPorcelain.in(rgb(0xcfeee0)), 14);
    // Cutting the smaller disc at y = -3 gives the liquid a level top and leaves 3 units of flask
    // showing round it.
    r.inlay(disc(0, 10, 20) & box(-30, -3, 60, 40), kCoral);
    r.raise(box(-5.5, -35, 11, 9, 2), kOak, 3);
    r.raise(box(-10, -28, 20, 5, 2.5), kGold, 2.5);
    r.raise(sign.at({0, 13, 0.25}), kPorcelain, 1.5);
    r.wash(star(4, 7, 1.4).at({-24, -18}) + star(4, 5, 1).at({24, -14}) +
               star(4, 4, 0.9).at({18, -26}),
           kWhite);
}

void chevrons(Relief& r) {
    // Each chevron is 7 deep at its point and the second lies 9 lower, which leaves a gap of 2
    // between them.
    r.ridge(outline("M0 -9 L11 1 11 7 0 -2 -11 7 -11 1 Z").repeated(2, 0, 9), kGold, 3);
}

void defenceBoost(Relief& r) {
    const Shape face =
        outline("M-27 -22 Q-10 -22 0 -33 Q10 -22 27 -22 C29 6 20 24 0 35 C-20 24 -29 6 -27 -22 Z");
    r.raise(face, kGold, 3);
    r.ridge(face.at({.scale = 0.84}), kSteel, 24);
    r.put({0, -4, 1.2}, chevrons);
}

void attackBoost(Relief& r) {
    const Shape flame = outline(
        "M0 34 C-30 32 -32 6 -22 -12 Q-20 -2 -14 0 C-16 -16 -6 -24 0 -37 C4 -24 16 -18 14 -2 "
        "Q20 -6 21 -15 C32 4 30 32 0 34 Z");
    r.wash(flame, rgb(0xff7a1c), 1, 1);
    r.wash(flame.at({0, 10, 0.62}), kFlame, 1, 2);
    r.pair({0, 0, 0.76, 40}, sword);
}

void resurrect(Relief& r) {
    r.pair({4, 6}, [](Relief& wing) {
        // Counts down so that the largest feather is drawn last, over the others: feather 4 has
        // scale 0.50 and turn 114, feather 0 has 0.78 and 38.
        for (int feather = 4; feather >= 0; --feather) {
            wing.raise(leaf().at({3, -1.0 + feather, 0.78 - 0.07 * feather, 38.0 + 19 * feather}),
                       kIvory, 3);
        }
    });
    r.raise(outline("M0 -20 L13 -4 5 -5 7 32 -7 32 -5 -5 -13 -4 Z"), kGold, 4);
    r.raise(oval(0, -28, 12, 5) - oval(0, -28.4, 8.6, 2.4), kGold, 1.5);
}

void convert(Relief& r) {
    r.put({.scale = 0.46}, [](Relief& shield) {
        heaterShield(shield);
        // Traces the right half of the blue field in heaterShield, whose half-width is 38 * 0.86 =
        // 32.7 and whose foot is at 50 * 0.86 - 1 = 42. If that shield's face changes, this path
        // has to follow.
        const Shape half = outline("M0 -38.5 Q16 -38.5 32.7 -33.7 C34.4 2.4 26 25 0 42 Z");
        shield.raise(half, kCoral, 5);
        shield.raise(crescent().at({16, -6, 0.27}), kGold, 2);
    });
    const Shape turning =
        stroke("M-29 -9 C-22 -32 8 -37 23 -21", 5) + outline("M31 -9 L14 -15 29 -28 Z");
    // The copy turned by half a circle supplies the second arrow.
    r.raise(turning.around(2), kGold, 2.5);
}

// The painter is stored here and can run after this call has returned, so it copies the motif and
// the glaze instead of referring to them.
Commission ability(const char* file, unsigned glaze, const Relief::Motif& motif) {
    return {file, [=] {
                return icon(168, [&](Relief& r) {
                    medallion(r, kCobalt.in(rgb(glaze)));
                    rays(r, lit(rgb(glaze), 1.9), 38);
                    motif(r);
                });
            }};
}

}  // namespace

Gallery abilityIcons() {
    return {
        ability("chargeIcon.png", 0xa8500f, [](Relief& r) { charge(r, Side::Ottoman); }),
        ability("chargeIconEur.png", 0xa8500f, [](Relief& r) { charge(r, Side::European); }),
        ability("healIcon.png", 0x17622f, [](Relief& r) { heal(r, crescent()); }),
        ability("healIconEur.png", 0x17622f, [](Relief& r) { heal(r, flaredCross()); }),
        ability("defenceBoostIcon.png", 0x1a3680, defenceBoost),
        ability("attackBoostIcon.png", 0x701012, attackBoost),
        ability("resurrectIcon.png", 0x0f6b78, resurrect),
        ability("convertIcon.png", 0x5c1d68, convert),
    };
}

}  // namespace sancak::paint
