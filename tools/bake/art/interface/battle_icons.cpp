// The buttons round the edge of a battle: the orders, the kinds of soldier and the four items.
#include "bake/art/interface/armoury.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

constexpr int kIconSize = 96;
// The battle draws a button's ground at 0.33 of its size behind the icon.
constexpr int kGroundSize = 290;
constexpr int kCornerButtonSize = 84;

// Serves as a picture of its own, hudbut.png, and through grounded() as the bottom layer of other
// icons, so a change here shows in both.
void ground(Relief& r) {
    medallion(r, kCobalt.in(rgb(0x15354f)));
}

// The count of soldiers is written over the upper left, so these keep to the other diagonal.
void footSoldiers(Relief& r, Side side) {
    const bool ottoman = side == Side::Ottoman;
    r.put({10, 11, 0.52}, ottoman ? roundShield : heaterShield);
    r.put({-1, -1, 0.92, ottoman ? 34.0 : 42.0}, ottoman ? sabre : sword);
}

void archers(Relief& r) {
    // The bow is turned 45 one way and the arrow 45 the other, so the arrow lies square to the
    // string and points to the upper right.
    r.put({-3, 5, 0.86, -45}, bow);
    r.put({3, -1, 0.8, 45}, arrow);
}

void wholeArmy(Relief& r) {
    r.put({-18, 2, 0.46}, maskedHelmet);
    r.put({18, 2, 0.46}, maskedHelmet);
    // The leader is larger and comes last, so that he overlaps the two behind him.
    r.put({0, 6, 0.62}, maskedHelmet);
}

void halt(Relief& r) {
    // With both radii equal, a four-pointed star is a regular octagon; 22.5, half the angle
    // between its corners, sets a flat side on top.
    r.raise(star(4, 38, 38).at({.turn = 22.5}), kCoral, 4);
    // Fingers, thumb and palm are joined into one shape before they are raised, so that the hand
    // swells as a whole with no seams at the knuckles.
    r.raise(line(-10, 0, -13, -17, 7) + line(-3, 0, -4, -24, 7) + line(4, 0, 4.6, -23, 7) +
                line(10.5, 2, 13, -16, 6.5) + line(-8, 15, -21, 3, 7.5) +
                box(-13.5, -4, 27.5, 29, 10),
            kIvory, 4);
}

void pitchCamp(Relief& r) {
    const Shape tent = outline("M0 -12 Q12 2 30 8 L27 30 -27 30 -30 8 Q-12 2 0 -12 Z");
    r.raise(tent, kLinen, 8);
    // The stripes and the band overrun the tent and are clipped to it. The doorway follows, so
    // that it cuts through them.
    r.inlay(tent & (outline("M0 -12 L9 8 9 31 19 31 20 8 Z").paired() + box(-30, 6, 60, 4)),
            kCoral);
    r.sink(outline("M0 11 Q2 24 7 30 L-7 30 Q-2 24 0 11 Z"), kSoot, 1);
    r.ridge(outline("M-5 -39 L5 -39 5 -28 14 -28 0 -13 -14 -28 -5 -28 Z"), kGold, 5);
}

// The tutorials drag it over soldiers, so the emblem leaves most of it open.
void areaSelection(Relief& r) {
    r.wash(disc(0, 0, 44), rgb(0x10283c), 0.7);
    r.raise(ring(43, 4.5), kBrass, 2.2);
    // The box covers radii from 28 to 40, right across the ring, and its 12 copies cut a gap every
    // 30 degrees.
    r.raise(ring(34, 3) - box(-2.6, -40, 5.2, 12).around(12), kIvory, 1.5);
    // The rear man comes first, so that the two in front overlap him.
    for (const Place& place : {Place{0, -6, 0.62}, Place{-9, 4, 0.62}, Place{9, 4, 0.62}}) {
        r.put(place, [](Relief& man) {
            man.raise(outline("M-11 15 C-13 -3 13 -3 11 15 Z"), kMail.in(rgb(0xdde2e8)), 4);
            man.raise(disc(0, -2.5, 5.4), kSkin, 4);
            man.raise(outline("M0 -17 C2 -11 7 -11 6.6 -4 L-6.6 -4 C-7 -11 -2 -11 0 -17 Z"), kGold,
                      3);
        });
    }
}

void pause(Relief& r) {
    medallion(r, kCrimson);
    r.raise(box(5, -20, 12, 40, 3).paired(), kIvory, 4);
}

void hourglass(Relief& r) {
    const Shape glass = outline(
        "M-14 -26 C-16 -8 -3 -6 -2 0 C-3 6 -16 8 -14 26 L14 26 C16 8 3 6 2 0 C3 -6 16 -8 14 -26 Z");
    r.raise(glass, kPorcelain.in(rgb(0x9fc4cc)), 9);
    // Upper sand with its level at y = -15, a stream 1.4 wide through the neck and a heap below.
    // The pieces are wider than the glass, which gives them their sides.
    r.inlay(glass & (box(-20, -15, 40, 14) + outline("M-16 27 L-1 14 -0.7 -2 0.7 -2 1 14 16 27 Z")),
            kGold);
    r.raise(line(19, -26, 19, 26, 3.4).paired(), kShaft, 1.7);
    r.raise(box(-24, -32, 48, 7, 3).repeated(2, 0, 57), kBrass, 3);
}

Picture item(const Relief::Motif& motif) {
    return icon(kCornerButtonSize, [&](Relief& r) {
        r.raise(box(-46, -46, 92, 92, 12), kBrass, 3);
        r.sink(box(-40, -40, 80, 80, 7), kEmerald.in(rgb(0x175238)), 3);
        r.put({.scale = 0.78}, motif);
    });
}

// Adds two pictures for each name: "armor" gives armor_s.png and armor_inactive_s.png. Both
// painters keep their own copy of the motif, so a caller may pass a temporary.
void addItem(Gallery& gallery, const std::string& name, const Relief::Motif& motif) {
    gallery.push_back({name + "_s.png", [=] { return item(motif); }});
    gallery.push_back({name + "_inactive_s.png", [=] {
                           return recoloured(item(motif), [](Colour colour, int, int) {
                               // A fifth of the sum, not a third, so that the grey is also darker:
                               // channels of 0.5 each come out at 0.3.
                               return kWhite * (0.2 * (colour.r + colour.g + colour.b));
                           });
                       }});
}

// For a button that is also shown without the battle's ground, or that has to hide another.
Commission grounded(const char* file, int size, const Relief::Motif& motif) {
    // Copies the motif for the same reason as addItem. The ground has to come first, since it
    // would cover the motif.
    return iconOf(file, size, [=](Relief& r) {
        ground(r);
        motif(r);
    });
}

}  // namespace

Gallery battleIcons() {
    Gallery gallery{
        iconOf("hudbut.png", kGroundSize, ground),
        grounded("cannonicon.png", kGroundSize,
                 [](Relief& r) {
                     r.put({0, -1, 0.82}, cannon);
                 }),
        grounded("swordyIcon.png", kIconSize, [](Relief& r) { footSoldiers(r, Side::Ottoman); }),
        grounded("swordyIconEur.png", kIconSize,
                 [](Relief& r) { footSoldiers(r, Side::European); }),
        grounded("bowmanIcon.png", kIconSize, archers),
        grounded("horseIcon.png", kIconSize,
                 [](Relief& r) {
                     r.put({2, 0, 0.7}, horseHead);
                 }),
        iconOf("siegeIcon.png", kIconSize,
               [](Relief& r) {
                   r.put({0, 0, 0.68, 0, true}, catapult);
               }),
        iconOf("ic_launcher-web.png", kIconSize, wholeArmy),
        iconOf("stopIcon.png", 90, halt),
        iconOf("deployIcon.png", kIconSize, pitchCamp),
        iconOf("castAreaExample.png", 220, areaSelection),
        iconOf("pauseIcon.png", kCornerButtonSize, pause),
        iconOf("time.png", 110, hourglass),
    };
    // These four go in by addItem because each needs a pair of files, which the list above cannot
    // express as one entry.
    addItem(gallery, "armor", mailShirt);
    addItem(gallery, "leatherarmor", leatherJerkin);
    addItem(gallery, "ottomanbow", [](Relief& r) { r.put({-4, -4, 1.1, 45}, bow); });
    addItem(gallery, "bursayatagan", [](Relief& r) { r.put({0, 0, 1.15, 42}, yatagan); });
    return gallery;
}

}  // namespace sancak::paint
