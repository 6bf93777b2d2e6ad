// The menu's small things: battles on the charts and their marks, the offers, the crazy-mode heads.
#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

void closeButton(Relief& r) {
    medallion(r, kCrimson);
    r.raise(line(-16, -16, 16, 16, 11).paired(), kIvory, 5);
}

// The menu darkens a locked battle's icon, so both are bright to begin with.
void mainBattle(Relief& r) {
    r.raise(star(8, 49, 38), kGold, 4);
    r.sink(disc(0, 0, 33), kCoral.in(rgb(0xe0382a)), 2);
    r.pair({0, 0, 0.74, 38}, sabre);
}

void sideBattle(Relief& r) {
    r.raise(disc(0, 0, 43), kSteel.in(rgb(0xeef0f2)), 5);
    r.sink(disc(0, 0, 34), kTurquoise.in(rgb(0x27b0b8)), 2);
    r.put({-15, 8, 0.72}, [](Relief& flag) { banner(flag, kRedSilk.in(rgb(0xfff0c8)), {}); });
}

void award(Relief& r, const Shape& shape) {
    r.wash(shape, kSoot.colour, 2.5, 2.5);
    r.ridge(shape, kGold.in(rgb(0xffd84f)), 18);
}

// The menu lights fires at (162, 218) and (206, 210) from the lower left, which must be the eyes.
Picture crazyHead(const Relief::Motif& helmet) {
    Relief r(368, 400, 3.6);
    r.put({0, -2}, [](Relief& back) {
        back.ridge(star(14, 51, 38), kBronze, 6);
        back.sink(disc(0, 0, 38), kCrimson, 3);
        back.wash(disc(0, 0, 24), rgb(0xff6a1c), 0.9, 9);
    });
    r.put({0, -3.9, 0.76, 10.3}, [&](Relief& head) {
        helmet(head);
        head.wash(oval(8.6, 0, 3, 1.3).paired(), rgb(0xff8a2a), 1.4, 1);
    });
    return r.finish();
}

// An offer's caption is written along the foot of its picture and its reward over the top.
Picture offer(int width, int height, const Stuff& field, const Relief::Motif& motif) {
    Relief r(width, height, 2.1);
    r.put({0, -3}, [&](Relief& sign) {
        medallion(sign, field);
        motif(sign);
    });
    r.put({0, (height / 2.0 - 25) / 2.1},
          [](Relief& plate) { plate.wash(box(-58, -12, 116, 24, 8), kSoot.colour, 0.7); });
    return r.finish();
}

void playSign(Relief& r) {
    r.ridge(outline("M-14 -23 L26 0 -14 23 Z"), kIvory, 8);
}

void shareSign(Relief& r) {
    r.raise(stroke("M13 -18 L-17 0 13 18", 5), kGold, 2.5);
    r.raise(disc(13, -18, 9) + disc(-17, 0, 9) + disc(13, 18, 9), kIvory, 8);
}

void rateSign(Relief& r) {
    r.ridge(star(5, 32, 14), kGold, 14);
}

}  // namespace

Gallery menuIcons() {
    return {
        iconOf("closeButton.png", 112, closeButton),
        iconOf("mainMission.png", 88, mainBattle),
        iconOf("sideMission.png", 80, sideBattle),
        iconOf("goldhilal.png", 72,
               [](Relief& r) {
                   award(r, crescent().at({0, 0, 0.92, -35}));
               }),
        iconOf("goldstar.png", 88, [](Relief& r) { award(r, star(5, 46, 20)); }),
        iconOf("sikke.png", 64, coin),
        {"head_ott.png", [] { return crazyHead(maskedHelmet); }},
        {"head_byz.png", [] { return crazyHead(greatHelm); }},
        {"watch_icon.png", [] { return offer(250, 270, kCrimson, playSign); }},
        {"rate_icon.png", [] { return offer(300, 290, kCobalt, rateSign); }},
        {"share_icon.png", [] { return offer(300, 290, kEmerald, shareSign); }},
    };
}

}  // namespace sancak::paint
