/*
 * Builds arms, armour and engines out of layered shapes, each function adding to the Relief it is
 * given and keeping nothing between calls. Order matters throughout: later shapes cover earlier
 * ones, so far parts come first, while guards, bands, belts and hubs tend to come last and hide
 * the joints beneath. Sabre and sword share one grip, the mail shirt and the jerkin one silhouette
 * and belt, and the two engines one wheel, each at its own scale. Many symmetrical parts are drawn
 * for one side and mirrored about x = 0.
 */
#include "bake/art/interface/armoury.h"

#include "bake/art/interface/ornament.h"

namespace sancak::paint {
namespace {

constexpr Stuff kGrip = kLeather.in(rgb(0x6b2a1c));
constexpr Stuff kCrease = kSoot.in(rgb(0x3a2414));

// Spans y = 27 to 43. Callers draw it after the blade and before the pommel and guard, which cover
// its two ends.
void grip(Relief& r) {
    r.raise(line(0, 27, 0, 43, 6), kGrip, 3);
    r.inlay(line(-2.6, 31, 2.6, 30, 0.9).repeated(4, 0, 3.2), kGold);
}

Shape tunic() {
    return outline(
        "M-11 -38 Q0 -27 11 -38 L28 -32 43 -8 31 0 23 -12 Q19 6 22 16 L28 40 Q0 47 -28 40 "
        "L-22 16 Q-19 6 -23 -12 L-31 0 -43 -8 -28 -32 Z");
}

// Sits at the waist of tunic(), which is 22 wide to either side at y = 16. The belt reaches 23, so
// it just overlaps both edges.
void belt(Relief& r, const Stuff& stuff) {
    r.raise(box(-23, 12, 46, 7, 2), stuff, 2);
    r.raise(disc(0, 15.5, 5), kGold, 4);
}

}  // namespace

void sabre(Relief& r) {
    r.ridge(outline("M-4.5 25 C-6 0 -5 -16 -2 -27 Q3 -44 17 -54 Q11 -40 9.5 -27 L6 -25 "
                    "C3.5 -10 3 6 4 25 Z"),
            kSteel, 6);
    grip(r);
    r.raise(stroke("M0 43 Q-1 48 -5 48", 7), kGold, 3.5);
    r.raise(line(-13, 25, 13, 25, 3.6) + disc(13, 25, 3).paired() + star(4, 8, 3).at({0, 25}),
            kGold, 2);
}

void sword(Relief& r) {
    r.ridge(outline("M-5.5 25 L-4.5 -40 0 -53 4.5 -40 5.5 25 Z"), kSteel, 6);
    grip(r);
    r.raise(disc(0, 46, 5), kGold, 4);
    r.raise(stroke("M-15 22 Q0 28 15 22", 4.6), kGold, 2.3);
}

void yatagan(Relief& r) {
    r.ridge(outline("M-4 22 C-5 0 -2 -18 1 -30 Q3 -42 0 -54 C12 -44 13 -28 9 -14 Q4 4 5 22 Z"),
            kSteel, 6);
    r.inlay(stroke("M-0.5 14 Q-0.5 0 2 -12", 1.4), kGold);
    r.raise(outline("M-4 24 L4.5 24 4 38 C14 40 12 53 3 50 L0 46 -2 50 C-11 53 -12 41 -4 38 Z"),
            kIvory, 4);
    // The blade ends at y = 22 and the hilt begins at 24; this collar, from 17 to 25, covers the
    // gap.
    r.raise(box(-5.5, 17, 12, 8, 2), kGold, 2.5);
    r.raise(disc(0, 30, 1.7).repeated(2, 0, 7), kCoral, 1.7);
}

void arrow(Relief& r) {
    r.ridge(outline("M0 24 L7 32 7 47 0 41 -7 47 -7 32 Z"), kCoral, 3);
    r.raise(line(0, -34, 0, 45, 3), kShaft.in(rgb(0xe0bb80)), 1.5);
    r.ridge(outline("M0 -51 L7.5 -31 0 -34 -7.5 -31 Z"), kSteel, 5);
}

void bow(Relief& r) {
    r.raise(line(-12, -41, -12, 41, 1.9), kLinen, 0.7);
    const Shape limb = outline("M20 0 C20 -10 26 -18 14 -28 Q0 -37 -8 -41 Q-9 -45 -4 -51 L-7 -52 "
                               "Q-15 -45 -13 -38 Q-2 -30 7 -23 C15 -17 10 -10 11 0 Z");
    // Half a turn together with mirroring flips the limb top to bottom, so both limbs bulge to the
    // right and meet at y = 0, where the grip is laid over the joint.
    const Shape limbs = limb + limb.at({.turn = 180, .mirrored = true});
    r.raise(limbs, kShaft.in(rgb(0xe0963c)), 3.5);
    r.inlay(limbs & (line(4, -30, 14, -18, 2) + line(4, 30, 14, 18, 2)), kGold);
    r.raise(box(10, -8, 11, 16, 3), kGrip, 4);
}

void banner(Relief& r, const Stuff& silk, const Shape& device) {
    const std::string cloth = "M1 -39 C14 -45 26 -33 40 -37 Q48 -39 56 -35 L45 -21 55 -5 Q47 -9 39 "
                              "-6 C26 -2 14 -13 1 -7 Z";
    r.raise(outline(cloth), silk, 1.5);
    // The stroke straddles the edge of the cloth, and clipping it to the cloth keeps just the
    // inner half as a hem.
    r.inlay(stroke(cloth, 2.6) & outline(cloth), silk.in(kGold.colour));
    r.inlay(device.at({22, -22, 0.23, 6}), silk.in(kLinen.colour));
    r.raise(line(0, -42, 0, 50, 3), kShaft, 1.5);
    r.ridge(outline("M0 -55 Q6 -47 0 -42 Q-6 -47 0 -55 Z") + disc(0, -41.5, 2.4), kGold, 3);
}

void bannerOf(Relief& r, Side side) {
    if (side == Side::Ottoman) return banner(r, kRedSilk, crescentAndStar());
    banner(r, kBlueSilk, flaredCross());
}

void horsetailStandard(Relief& r) {
    r.raise(line(0, -36, 0, 50, 2.6), kShaft, 1.3);
    // The outer locks go first and the middle one last, so that it lies on top. Adding 180 makes
    // the upright leaf hang down.
    for (const double sway : {14, -14, 7, -7, 0}) {
        r.raise(leaf().at({0, -33, 0.56, 180 + sway}), kShaft.in(rgb(0xe6dcc4)), 3);
    }
    r.raise(disc(0, -35, 4), kGold, 4);
    r.ridge(crescent().at({0, -45, 0.15, -90}), kGold, 1.5);
}

void roundShield(Relief& r) {
    r.raise(disc(0, 0, 46), kSteel, 4);
    r.raise(disc(0, 0, 41), kCoral, 26);
    r.inlay(ring(36, 1.2) + ring(19, 1.2) + tulip().at({0, -27, 0.15}).around(8), kGold);
    // Turned by 22.5, half of the 45 between neighbouring tulips, so that each stud falls midway
    // between two of them at the same distance from the centre.
    r.raise(disc(0, -27, 1.9).at({.turn = 22.5}).around(8), kGold, 2);
    r.raise(disc(0, 0, 14), kSteel, 14);
    r.raise(disc(0, 0, 4), kGold, 4);
}

void heaterShield(Relief& r) {
    const Shape face = outline("M-38 -38 Q0 -50 38 -38 C40 4 30 30 0 50 C-30 30 -40 4 -38 -38 Z");
    r.raise(face, kSteel, 4);
    // The smaller field leaves the steel showing as a rim. The convert icon lays a half of its own
    // over this field and relies on its size and offset.
    r.raise(face.at({0, -1, 0.86}), kCobalt.in(rgb(0x2a55a8)), 16);
    r.raise(flaredCross().at({0, -5, 0.54}), kGold, 2.5);
}

void maskedHelmet(Relief& r) {
    r.raise(outline("M-23 -10 L23 -10 C25 10 28 24 36 38 Q0 54 -36 38 C-28 24 -25 10 -23 -10 Z"),
            kMail, 10);
    r.raise(outline("M-18 -10 L18 -10 C21 10 14 30 0 34 C-14 30 -21 10 -18 -10 Z"), kSteel, 14);
    r.sink(outline("M3 2 Q8 -6 16 -2 Q11 6 3 2 Z").paired() + oval(0, 23, 5.5, 1.4), kSoot, 1);
    r.raise(outline("M0 14 Q8 12 13 16 Q18 17 20 10 Q22 23 12 22 Q5 21 0 18 Z").paired(), kBronze,
            2.5);
    r.ridge(outline("M-2 -8 L2 -8 4.5 13 0 15.5 -4.5 13 Z"), kSteel, 4);
    const Shape bowl = outline("M-24 -10 C-30 -32 -8 -36 0 -52 C8 -36 30 -32 24 -10 Z");
    // Comes after the mail and the mask, whose upper edges at y = -10 it meets, and before the
    // brow band that covers the seam.
    r.raise(bowl, kSteel, 20);
    r.inlay(stroke("M0 -48 Q-18 -30 -17 -12 M0 -48 Q-7 -30 -6 -12", 0.9).paired() & bowl, kBrass);
    r.raise(outline("M-25 -15 Q0 -19 25 -15 L25 -6 Q0 -10 -25 -6 Z") + line(0, -54, 0, -47, 3),
            kGold, 2);
    r.raise(oval(0, -13, 3, 3.6), kCoral, 3);
    r.raise((disc(10, -12.3, 1.5) + disc(19, -11.4, 1.5)).paired(), kTurquoise, 1.5);
}

void greatHelm(Relief& r) {
    // Outer feathers first, so that the inner two overlap them. Those leaning left are mirrored as
    // well as turned, which makes the plume symmetrical.
    for (const double lean : {-50, 50, -20, 20}) {
        r.raise(leaf().at({0, -28, 0.56, lean, lean < 0}), kBlueSilk, 5);
    }
    r.raise(outline("M-22 20 L22 20 34 40 Q0 52 -34 40 Z"), kMail, 8);
    r.raise(outline("M-24 -12 C-24 -26 -14 -33 0 -33 C14 -33 24 -26 24 -12 L25 26 0 38 -25 26 Z"),
            kSteel, 20);
    r.raise(outline("M-25 -7 Q0 -5 25 -7 L25 5 Q0 8 -25 5 Z") + box(-3, -33, 6, 69, 2), kBrass, 2);
    r.sink(outline("M3.5 -2 L21 -3.4 21 1.4 3.5 3 Z").paired(), kSoot, 1);
    // Three holes in a row, three rows and a mirrored copy make 9 holes on each cheek.
    r.sink(disc(9, 14, 1.3).repeated(3, 5, -1).repeated(3, 0, 5.5).paired(), kSoot, 0.5);
}

void turban(Relief& r) {
    const Shape bulk = outline("M-24 26 C-54 10 -44 -26 0 -26 C44 -26 54 10 24 26 Q0 20 -24 26 Z");
    r.raise(oval(0, -24, 13, 16), kRedSilk, 12);
    r.raise(bulk, kLinen, 24);
    // The folds sweep across the whole turban, so their right half is cut away before the rest is
    // mirrored; otherwise the two sets would cross. Clipping to the bulk then trims the ends.
    const Shape folds = stroke("M-46 12 Q-10 8 30 -34", 1.8).repeated(4, 9, 10) -
                        outline("M0 -40 L60 -40 60 40 0 40 Z");
    r.wash(folds.paired() & bulk, kCrease.colour, 0.55, 0.8);
}

void mailShirt(Relief& r) {
    r.raise(tunic(), kMail, 12);
    r.raise(stroke("M-12 -37 Q0 -25 12 -37 M-42 -8 L-31 -1 M42 -8 L31 -1 M-27 40 Q0 46 27 40", 3.5),
            kBrass, 1.7);
    // Each lower pair stands 0.7 nearer the middle, following the tunic as it narrows to the
    // waist.
    r.raise(box(5, -22, 13, 9, 2).repeated(3, -0.7, 10).paired(), kSteel, 3);
    r.raise(disc(0, -8, 11), kSteel, 10);
    r.inlay(star(8, 7, 3.5).at({0, -8}), kGold);
    belt(r, kGrip);
}

void leatherJerkin(Relief& r) {
    r.raise(tunic(), kLeather.in(rgb(0xb06c35)), 12);
    // Five flaps, 9.5 wide and 10.1 apart, leave slits of 0.6 and run from x = -25 to 24.9. They
    // start at y = 19, the lower edge of the belt.
    r.raise(box(-25, 19, 9.5, 24, 4).repeated(5, 10.1, 0), kLeather, 3);
    r.raise(outline("M13 -38 Q34 -38 43 -9 L31 -2 Q20 -16 13 -38 Z").paired(), kLeather, 6);
    r.inlay(line(0, -31, 0, 12, 1.6), kCrease);
    r.raise(line(-5, -25, 5, -19, 1.5).paired().repeated(4, 0, 9), kLinen, 0.8);
    r.raise(disc(23, -29, 1.8).repeated(3, 5, 8).paired(), kGold, 1.8);
    belt(r, kGrip);
}

void horseHead(Relief& r) {
    constexpr Stuff kCoat{rgb(0xe9dfcf), Grain::Smooth, 0.15};
    constexpr Stuff kMane = kShaft.in(rgb(0x7a5236));
    r.raise(outline("M2 -36 C-22 -42 -36 -24 -41 -10 L-35 -12 Q-44 0 -44 14 L-38 9 Q-44 22 -41 36 "
                    "L-20 20 Z"),
            kMane, 6);
    // The far ear goes under the head and the near one, drawn below, over it.
    r.raise(leaf().at({7, -28, 0.42, 18}), kCoat, 3);
    r.raise(outline("M-33 40 C-36 4 -24 -30 0 -34 C12 -35 18 -26 23 -17 L41 6 C46 13 40 22 33 21 "
                    "Q28 21 24 15 Q14 12 8 6 C4 18 14 26 16 40 Q-8 48 -33 40 Z"),
            kCoat, 13);
    r.wash(stroke("M-3 -12 C-7 2 2 9 14 9", 2.4), kCrease.colour, 0.5, 1.6);
    r.raise(leaf().at({-2, -26, 0.44, -8}), kCoat, 3);
    r.raise(leaf().at({4, -34, 0.36, 128}), kMane, 3);
    r.raise(oval(14, -14, 3, 2.4) + oval(37.5, 9, 1.6, 2.6), kSoot, 1);
    r.raise(stroke("M-4 -26 Q4 -4 27 12 M33 -3 L24 14 M26 13 Q4 34 -32 14", 2.8), kCoral, 1.4);
    r.raise(disc(26, 11, 3.2) + disc(-1, -19, 2.8), kGold, 3);
}

void wheel(Relief& r) {
    // The spokes reach 40 from the centre, which puts their ends beneath the wooden rim, and the
    // hub hides their crossing.
    r.raise(line(0, 0, 0, -40, 8).around(8), kShaft, 4);
    r.raise(ring(39, 15), kOak, 4);
    r.raise(ring(47, 6), kIron, 3);
    r.raise(disc(0, 0, 12), kBrass, 10);
}

void catapult(Relief& r) {
    r.raise(line(8, 18, -28, -22, 6), kOak, 3);
    r.raise(disc(-28, -31, 9), kStone, 8);
    r.raise(outline("M-43 -29 L-19 -20 C-24 -8 -44 -14 -43 -29 Z"), kIron, 4);
    r.raise(line(-18, -10, -30, 18, 1.8), kLinen, 0.9);
    r.raise(line(14, -20, 36, 20, 6), kOak, 2);
    r.raise(box(8, -28, 8, 50, 1), kShaft, 2);
    r.raise(disc(10, -24, 6.5), kLeather, 5);
    r.raise(box(-42, 16, 84, 9, 2), kOak, 2);
    r.pair({25, 27, 0.28}, wheel);
}

void cannon(Relief& r) {
    // The barrel is drawn level and tilted as one piece, so its bands stay square to it while the
    // carriage and the wheel keep level.
    r.put({0, -6, 1, -20}, [](Relief& gun) {
        gun.raise(disc(-39, 0, 5), kBronze, 5);
        gun.raise(outline("M-28 -13 L40 -9 40 9 -28 13 C-40 12 -40 -12 -28 -13 Z"),
                  kBronze.in(rgb(0xc98f45)), 12);
        gun.raise(box(-24, -14, 5, 28, 2) + box(10, -12.5, 4, 25, 2) + box(36, -12.5, 8, 25, 3),
                  kGold, 2.5);
    });
    r.raise(outline("M8 0 L10 18 -14 24 -42 38 -45 30 -16 6 Z"), kOak, 2.5);
    r.put({2, 19, 0.43}, wheel);
}

}  // namespace sancak::paint
