// The pictures of victory and defeat, and the signs beside the counts of the fallen.
#include <cmath>

#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/paint/noise.h"

namespace sancak::paint {
namespace {

constexpr int kTrophyWidth = 560, kTrophyHeight = 480;

// A mound of coins whose foot is centred on the origin.
void heap(Relief& r, double radius, double height, int coins) {
    for (int i = 0; i < coins; ++i) {
        const double level = 1 - std::sqrt((i + 0.5) / coins);
        const double x =
            radius * (2 * chance(i, coins) - 1) * std::sqrt(1 - level) * (1 - 0.4 * level);
        r.put({x, -height * level, 1, 70 * chance(i, 2) - 35}, [&](Relief& piece) {
            const double tilt = 0.45 + 0.35 * chance(i, 3);
            piece.raise(oval(0, 0, 4, 4 * tilt),
                        kGold.in(kGold.colour * (0.85 + 0.25 * chance(i, 4))), 0.9);
            piece.wash(oval(0, 0, 2.7, 2.7 * tilt) - oval(0.2, 0.3, 2.4, 2.3 * tilt), rgb(0x8a5510),
                       0.6);
        });
    }
}

// The battle sets sparkles at (300, 69), (241, 242), (186, 296) and (350, 325) from the lower left.
Picture treasure() {
    Relief r(kTrophyWidth, kTrophyHeight, 4.8);
    const Shape lid = outline("M-34 -4 L-38 -32 Q0 -52 38 -32 L34 -4 Z");
    r.wash(oval(0, 38, 46, 6), kBlack, 0.6, 3);
    r.raise(lid, kBrass, 1.5);
    r.sink(lid.at({0, -2.5, 0.89}), kRedSilk.in(rgb(0x7a1418)), 3);
    r.wash(oval(0, -12, 26, 14), rgb(0xffc84a), 0.8, 7);
    r.put({20, -17, 0.44, 205}, sabre);
    r.wash(outline("M-32 4 Q0 -38 32 4 Z"), rgb(0x9a6414));
    r.put({0, 3}, [](Relief& top) { heap(top, 33, 24, 170); });
    r.raise(star(3, 3.6, 3.6).at({-15, -8}) + star(3, 3, 3).at({18, -3}), kCoral, 3);
    r.raise(star(3, 3.4, 3.4).at({5, -11}), kTurquoise, 3);

    for (int plank = 0; plank < 3; ++plank)
        r.raise(box(-35, 4 + 11 * plank, 70, 11, 1), kOak.in(rgb(0x7d4722)), 1);
    r.raise(box(-37, 2, 74, 4.5, 1) + box(-36, 34, 72, 4, 1) +
                (box(30, 2, 6, 36) + box(14, 2, 4, 36)).paired(),
            kBrass, 1.2);
    r.raise(disc(33, 11, 1.1).repeated(3, 0, 9).paired(), kGold, 1);
    r.raise(star(8, 9, 7).at({0, 14}), kGold, 1.5);
    r.sink(disc(0, 12.5, 2) + box(-1, 13, 2, 5), kSoot, 0.5);
    r.put({33, 41}, [](Relief& spilt) { heap(spilt, 19, 13, 50); });
    r.put({-37, 41}, [](Relief& spilt) { heap(spilt, 14, 8, 26); });
    r.put({5, 42}, [](Relief& spilt) { heap(spilt, 13, 6, 15); });
    return r.finish();
}

void mound(Relief& r) {
    r.raise(outline("M-46 42 C-34 26 -16 24 0 24 C18 24 36 28 46 42 Q0 49 -46 42 Z"),
            kStone.in(rgb(0x6a5338)), 8);
    r.raise(oval(-28, 39, 5, 3) + oval(24, 41, 4, 2.4) + oval(31, 38, 3, 2), kStone, 2.5);
}

// Smoke rises from behind (388, 122) and (195, 150), counted from the lower left.
Picture defeat() {
    Relief r(kTrophyWidth, kTrophyHeight, 4.8);
    r.wash(oval(0, 14, 34, 16), rgb(0xc2401a), 0.6, 10);
    r.put({-4, -6, 1, 14}, [](Relief& flag) {
        const Shape cloth = outline(
            "M1 -36 C12 -40 22 -30 40 -30 L31 -24 38 -17 26 -16 30 -5 20 -10 16 2 11 -8 1 -6 Z");
        flag.raise(cloth - oval(15, -24, 3, 2.2) - oval(22, -18, 1.6, 2.4),
                   kRedSilk.in(rgb(0xb5a98e)), 1);
        flag.wash(cloth & stroke("M40 -30 L31 -24 38 -17 26 -16 30 -5 20 -10 16 2", 6),
                  kSoot.colour, 0.7, 1);
        flag.raise(outline("M-1.5 -39 L0 -42 0.6 -39 1.5 -41 1.5 40 -1.5 40 Z"), kShaft, 1.5);
    });
    r.put({-24, 15, 0.46, 12}, wheel);
    r.put({36, 12, 0.46, 200}, arrow);
    r.put({24, 8, 0.54, 168}, sword);
    r.put({0, -5, 1.14}, mound);
    r.put({6, 29, 0.34, 20}, [](Relief& shield) {
        roundShield(shield);
        shield.sink(outline("M10 -45 L0 -22 10 -12 -2 12 14 -12 7 -23 22 -40 Z"), kSoot, 1);
    });
    r.put({-30, 30, 0.3, 160}, arrow);
    r.raise(line(-22, 40, -8, 35, 3.5) + line(22, 36, 40, 33, 3.5), kWalnut.in(rgb(0x2a1c16)), 1.7);
    r.wash(disc(-14, 37, 1) + disc(27, 35, 1.2) + disc(33, 34, 0.8), rgb(0xff8a2a), 1.6, 0.8);
    return r.finish();
}

// The slain enemy's helmet, with the victor's blades behind it.
void slain(Relief& r, const Relief::Motif& helmet, const Relief::Motif& blade) {
    r.pair({0, 0, 1.04, 42}, blade);
    r.put({0, 4, 0.72, -10}, helmet);
}

void headstone(Relief& r) {
    r.raise(outline("M-13 34 L-17 -10 Q-16 -18 -6 -19 L-6 -26 6 -26 6 -19 Q16 -18 17 -10 L13 34 Z"),
            kStone.in(rgb(0xcfc8b6)), 3);
    r.sink(tulip().at({0, 0, 0.22}) + line(0, 10, 0, 20, 1.6), kStone.in(rgb(0x77715f)), 1);
    r.put({0, -30, 0.4}, turban);
    mound(r);
}

void graveCross(Relief& r) {
    r.raise(ring(16, 5).at({0, -17}), kStone, 2);
    r.raise(flaredCross().at({0, -17, 0.6}) + outline("M-6 0 L6 0 11 34 -11 34 Z"),
            kStone.in(rgb(0xcfc8b6)), 3);
    r.raise(disc(0, -17, 4), kStone, 4);
    mound(r);
}

}  // namespace

Gallery results() {
    return {
        {"treasure.png", treasure},
        {"defeat.png", defeat},
        iconOf("goldcoin.png", 200, coin),
        iconOf("killIcon.png", 240, [](Relief& r) { slain(r, greatHelm, sabre); }),
        iconOf("killIconEur.png", 240, [](Relief& r) { slain(r, maskedHelmet, sword); }),
        iconOf("deathIcon.png", 240, headstone),
        iconOf("deathIconEur.png", 240, graveCross),
    };
}

}  // namespace sancak::paint
