/*
 * Draws small map signs in flat washes of colour and ink, on a Relief that the caller has already
 * moved to the sign's place. Most bodies go through draw(), which fills a path and then runs the
 * pen along the same path; shadows go beneath and shading on top. Larger signs reuse smaller ones:
 * the town places two towers and the ship rides on a wave. Nothing is remembered between calls, so
 * a sign may be stamped any number of times.
 */
#include "bake/art/interface/chart_signs.h"

#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

constexpr Colour kChalk = rgb(0xe0cb9c);
constexpr Colour kMadder = rgb(0xa33a24);
constexpr Colour kVerdigris = rgb(0x55682f);

// Coloured in, and outlined with the pen.
void draw(Relief& r, const std::string& path, Colour colour) {
    // The pen goes second, or the fill would hide the inner half of its line.
    r.wash(outline(path), colour);
    r.wash(stroke(path, 1.1), kInk, 0.9);
}

void tower(Relief& r) {
    draw(r, "M-4 0 L-4 -17 4 -17 4 0 Z", kChalk);
    draw(r, "M-6 -17 L0 -27 6 -17 Z", kMadder);
    r.wash(box(1, -17, 3, 17), kInk, 0.3);
}

}  // namespace

void mountainSign(Relief& r) {
    // The path has no closing Z, so the pen leaves the foot of the mountain open to the land.
    draw(r, "M-28 2 Q-18 -6 -13 -16 L-9 -15 -1 -30 6 -20 10 -20 Q16 -6 29 2", rgb(0xc4a671));
    r.wash(outline("M-1 -30 L6 -20 10 -20 Q16 -6 29 2 L5 4 -1 -6 2 -13 -2 -20 Z"), rgb(0x5e4022),
           0.7);
    r.wash(line(3, -18, 9, -12, 0.7).repeated(4, 2, 4.6) + stroke("M-9 -15 L-7 -8 -10 -2", 0.8),
           kInk, 0.7);
}

void treeSign(Relief& r) {
    r.wash(oval(3, 0, 6, 1.6), kInk, 0.3);
    r.wash(line(0, 0, 0, -5, 1.5), kInk);
    draw(r, "M0 -4 C-9 -2 -9 -11 -5 -12 C-5 -19 5 -19 5 -12 C9 -11 9 -2 0 -4 Z", kVerdigris);
    r.wash(disc(-2, -12, 2.6), rgb(0xa3ac5c), 0.6);
}

void cypressSign(Relief& r) {
    r.wash(line(0, 0, 0, -4, 1.4), kInk);
    draw(r, "M0 -2 C-7 -4 -3 -14 0 -22 C3 -14 7 -4 0 -2 Z", rgb(0x3d5430));
}

void grassSign(Relief& r) {
    r.wash(stroke("M-2 0 L-4 -4 M0 0 L0 -5 M2 0 L4 -4 M-7 1 L8 1", 0.7), kInk, 0.45);
}

void townSign(Relief& r) {
    r.wash(oval(3, 1, 24, 3.5), kInk, 0.3);
    draw(r, "M-9 -9 L-9 -15 C-9 -27 9 -27 9 -15 L9 -9 Z", rgb(0x4f8384));
    draw(r, "M-15 0 L-15 -11 15 -11 15 0 Z", kChalk);
    r.wash(box(-3, -7, 6, 7, 2) + box(-10, -11, 2, 2.5).repeated(5, 4.5, 0), kInk, 0.85);
    // The towers come after the wall, so that they overlap its ends at x = -15 and 15.
    r.put({-16, 1}, tower);
    r.put({16, 1}, tower);
}

void shipSign(Relief& r) {
    r.wash(stroke("M-2 -6 L-2 -46 M16 -6 L16 -32 M22 -8 L38 -15", 1.3), kInk);
    draw(r, "M8 -44 Q-20 -36 -24 -13 Q-8 -17 4 -12 Q0 -28 8 -44 Z", kChalk);
    draw(r, "M23 -33 Q8 -26 7 -12 L22 -13 Q19 -22 23 -33 Z", kChalk);
    draw(r, "M-2 -47 L-15 -45 -2 -42 Z", kMadder);
    draw(r, "M-30 -14 L-19 -12 -18 -8 18 -7 28 -11 Q24 1 14 2 L-18 2 Q-27 -3 -30 -14 Z",
         rgb(0x744623));
    r.wash(line(-12, -3, -17, 7, 0.8).repeated(7, 4.6, 0), kInk);
    r.put({0, 9, 2}, waveSign);
}

void waveSign(Relief& r) {
    r.wash(stroke("M-12 0 Q-8 1 -6 -3 Q-2 3 2 -3 Q5 2 11 0", 0.8), kChalk, 0.4);
}

void compassRose(Relief& r) {
    r.wash(ring(33, 8), kChalk, 0.75);
    r.wash(ring(37, 1.2) + ring(29, 1) + line(0, -33, 0, -37, 0.8).around(32), kInk);
    for (int point = 0; point < 8; ++point) {
        // Points 0 to 3 are the short diagonal rays, at 45, 135 and so on; 4 to 7 are the long
        // ones, drawn later so that they lie on top. Point 4 is turned by 360 and so points
        // straight up.
        const bool cardinal = point >= 4;
        r.put({0, 0, cardinal ? 1 : 0.72, 90.0 * point + (cardinal ? 0 : 45)}, [=](Relief& ray) {
            draw(ray, "M0 0 L-8 -9 0 -50 Z", kChalk);
            draw(ray, "M0 0 L8 -9 0 -50 Z", cardinal ? kMadder : rgb(0x24406e));
        });
    }
    r.raise(disc(0, 0, 4), kGold, 4);
}

}  // namespace sancak::paint
