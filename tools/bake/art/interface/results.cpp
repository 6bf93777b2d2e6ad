// The pictures of victory and defeat, and the signs beside the counts of the fallen.
#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/models/trophies.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/photograph.h"

namespace sancak::paint {
namespace {

constexpr int kTrophyWidth = 560, kTrophyHeight = 480;

// The battle sets sparkles at (300, 69), (241, 242), (186, 296) and (350, 325) from the lower left.
Picture treasure() {
    // The camera's anchor counts from the top left, but the sparkles count from the lower left:
    // (300, 69) is 411 rows down. Changing the anchor, scale or elevation moves the chest away
    // from them.
    const Picture chest = photograph(
        art::treasureChest(), {kTrophyWidth, kTrophyHeight, {270, 372}, 215, 22},
        {.towardsSun = {-0.25f, -0.55f, 0.8f}, .exposure = 1.05f, .shadow = 0, .samples = 3});
    return haloed(chest, rgb(0xffb23a), 30, 0.45);
}

// Smoke rises from behind (388, 122) and (195, 150), counted from the lower left.
Picture defeat() {
    // The smoke's places are 358 and 330 rows down when counted as the anchor is. At 125 pixels to
    // a metre the picture is about 4.5 metres wide.
    const Picture field =
        photograph(art::wreckage(), {kTrophyWidth, kTrophyHeight, {280, 385}, 125, 20},
                   {.towardsSun = {-0.35f, -0.4f, 0.85f},
                    .exposure = 1.1f,
                    .shadow = 0.01f,
                    .rim = 0.7f,
                    .samples = 3});
    return haloed(field, rgb(0xd2401a), 30, 0.5);
}

// The earth at the foot of each sign of the fallen. The signs call it last, so that it covers the
// lower ends of what stands in it.
void mound(Relief& r) {
    r.raise(outline("M-40 42 Q-34 31 -22 30 Q-10 24 2 27 Q16 25 26 31 Q36 33 40 42 Q0 49 -40 42 Z"),
            kStone.in(rgb(0x6a5338)), 5);
    // The third number is the tuft's scale, which multiplies the leaf's own: 0.7 of 0.3 makes the
    // middle leaves 0.21 of full size.
    for (const Place& place : {Place{-27, 37, 1}, Place{-9, 43, 0.7}, Place{29, 39, 0.9}}) {
        r.put(place, [](Relief& tuft) {
            // Degrees of turn. The nearly upright leaf comes last, in front of the two that lean.
            for (const double lean : {-38, 34, -4})
                tuft.raise(leaf().at({0, 0, 0.3, lean}), kLinen.in(rgb(0x6f8a3a)), 1.5);
        });
    }
    r.raise(oval(9, 39, 5, 3) + oval(16, 42, 3, 2), kStone.in(rgb(0x857f72)), 2.5);
}

// The slain enemy's helmet, with the victor's blade planted beside it.
void slain(Relief& r, const Relief::Motif& helmet, const Relief::Motif& blade) {
    // A turn of 194 is a half turn and 14 degrees more, so the blade stands on its head and leans.
    // The helmet follows, and lies over it where they meet.
    r.put({24, -4, 0.84, 194}, blade);
    r.put({-10, 3, 0.7, -16}, helmet);
    mound(r);
}

void headstone(Relief& r) {
    r.raise(outline("M-13 34 L-17 -10 Q-16 -18 -6 -19 L-6 -26 6 -26 6 -19 Q16 -18 17 -10 L13 34 Z"),
            kStone.in(rgb(0xcfc8b6)), 3);
    // Flower and stem are joined into one shape and cut together, so no edge shows between them.
    r.sink(tulip().at({0, 0, 0.22}) + line(0, 10, 0, 20, 1.6), kStone.in(rgb(0x77715f)), 1);
    // The turban sits on the stone's narrow neck, whose top is at -26.
    r.put({0, -30, 0.4}, turban);
    mound(r);
}

void graveCross(Relief& r) {
    // Joined before they are raised, so that the crossing is one flat face and not two bevelled
    // bars.
    const Shape arms = box(-7, -44, 14, 76, 2) + box(-25, -27, 50, 14, 2);
    r.raise(arms, kStone.in(rgb(0xcfc8b6)), 3);
    // The grooves cross at (0, -20), the middle of the side arms, and the long one ends at 10,
    // above the base that starts at 18.
    r.sink(line(0, -38, 0, 10, 2.4) + line(-19, -20, 19, -20, 2.4), kStone.in(rgb(0x77715f)), 1);
    r.raise(box(-14, 18, 28, 14, 2), kStone, 2);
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
