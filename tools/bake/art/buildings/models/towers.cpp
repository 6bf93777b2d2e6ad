// The outposts. Both sides build the same four ranks, each in its own stuff and colours.
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

// Four splayed legs, braced in two tiers.
Model trestle(float foot, float head, float height) {
    // A point on the front face: share climbs from foot to head, and side runs from -1 at the left
    // leg to 1 at the right. A side beyond 1 overshoots the leg, which is how the rails stick out
    // at 1.2.
    const auto leg = [=](float side, float share) {
        const float half = mix(foot, head, share);
        return Vec3{side * half, -half, height * share};
    };
    // Holds only the right leg of its side. Four turned copies complete the trestle without
    // doubling a corner.
    Model face;
    face.add(rod(leg(1, 0), leg(1, 1), 0.15f, 0.12f), weathered(timber()));
    face.add(ellipsoid(leg(1, 0), {0.27f, 0.27f, 0.18f}), stone());
    for (const float tier : {0.08f, 0.52f}) {
        for (const float side : {-1.0f, 1.0f}) {
            face.add(rod(leg(side, tier), leg(-side, tier + 0.42f), 0.065f), wood(rgb(0x96703f)));
        }
        face.add(rod(leg(-1.2f, tier + 0.43f), leg(1.2f, tier + 0.43f), 0.08f), timber());
    }
    // The lashing sits at 0.51, where the rail of the lower tier crosses the leg at 0.08 + 0.43.
    face.add(sphere(leg(1, 0.51f), 0.18f), rope());
    return Model(face).add(face, turnZ(90)).add(face, turnZ(180)).add(face, turnZ(270));
}

// A square platform with a breastwork, and posts for a roof.
Model lookout(float width, float z, float posts) {
    // The gallery adds 0.2 on each side to walls that are 0.4 narrower, so the platform comes out
    // at the width asked for.
    return Storey(rectangle(width - 0.4f, width - 0.4f), z - 0.15f, z, timber())
        .galleried(0.2f, posts);
}

// Returns a Storey and not a Model, so that callers can go on adding rows, courses and battlements
// to it.
Storey shaft(Side side, const Outline& plan, float height) {
    Storey walls(plan, 0, height, ashlar(side));
    walls.course(0, 0.3f, 0.28f, fieldstone())
        .course(0.3f, 0.35f, 0.14f, fieldstone())
        .fit(archedDoor(side, 0.8f, 1.6f), 0.5f)
        .fit(steps(1.1f, 3), 0);
    return walls;
}

}  // namespace

Model woodenWatchtower() {
    // The posts end at 4 + 2.1 = 6.1, a little above the foot of the roof at 5.95, so no gap shows
    // between them.
    return trestle(0.9f, 0.7f, 4)
        .add(lookout(1.9f, 4, 2.1f))
        .add(thatchedRoof({2.5f, 2.5f}, 5.95f, 1.1f, rgb(0xb99c58)))
        .add(ladder({-0.1f, -1.35f, 0}, {-0.1f, -0.95f, 4.1f}))
        .placed(kQuarterView);
}

Model stoneWatchtower() {
    // The roof height follows from the rest: walls of 4.2 and posts of 1.9 make 6.1. Change one
    // and the roof has to move too.
    return Storey(rectangle(1.8f, 1.8f), 0, 4.2f, fieldstone())
        .quoins(dressedStone(Side::Byzantine))
        .fit(plankDoor(), 0)
        .row(arrowSlit(), 2.4f, 9)
        .galleried(0.22f, 1.9f)
        .add(hipRoof(rectangle(2.6f, 2.6f), 6.1f, 1.1f, shingles()))
        .placed(kQuarterView);
}

Model packedWatchtower() {
    // Round below, because the cart turns under it and the load does not.
    return Storey(regular(12, 0.95f), 0, 0.55f, boards())
        .course(0.15f, 0.08f, 0.03f, iron())
        .add(lookout(1.7f, 0.55f, 1.9f))
        .add(hipRoof(rectangle(2, 2), 2.4f, 0.9f, shingles()))
        .add(ladder({-1.15f, -0.98f, 0.95f}, {1.15f, -0.98f, 0.95f}))
        .add(ring(0.25f, 0.06f), rope(), at(0.92f, 0, 0.95f) * turnY(90))
        .placed(kQuarterView);
}

Model stockade(Side side) {
    // Both sines are zero along the edges, so the rim stays level at 4.9 and the cloth swells to
    // 5.65 in the middle. The pennant at 5.6 starts just under that.
    const auto canopy = [](float u, float v) {
        return Vec3{2.3f * (u - 0.5f), 2.3f * (v - 0.5f),
                    4.9f + 0.75f * sine(180 * u) * sine(180 * v)};
    };
    // The palisade runs from -62 to 242 degrees and leaves a gap of 56 degrees centred on the
    // front, where the ladder comes in.
    return trestle(0.95f, 0.8f, 2.8f)
        .add(lookout(2.1f, 2.8f, 2.2f))
        .add(sheet(canopy), striped(cloth(livery(side)), cloth(kLinen), 0.39f))
        .add(flanking(shield(side), {0.5f, -1.05f, 3.2f}))
        .add(flanking(shield(side), {0.5f, -1.05f, 3.2f}), turnZ(90))
        .add(ladder({0, -1.9f, 0}, {0, -1.05f, 2.8f}))
        .add(palisade(1.85f, 1.5f, -62, 242))
        .add(pennant(side == Side::Ottoman ? kGreen : kBlue, kUp * 5.6f, 1))
        .placed(kQuarterView);
}

Model timberTower(Side side) {
    // The upper storey starts at 2.6, where the shaft ends, and is set back by 0.1 all round. Its
    // posts reach 5 + 2.2 = 7.2, just into the roof at 7.1.
    return shaft(side, rectangle(2.5f, 2.5f), 2.6f)
        .quoins(dressedStone(side))
        .add(Storey(rectangle(2.3f, 2.3f), 2.6f, 5, side == Side::Ottoman ? whitewash() : boards())
                 .timbered()
                 .fit(hanging(side, 0.85f, 1.7f), 4.5f)
                 .fit(shutteredWindow(livery(side)), 3.3f, 0, 1)
                 .galleried(0.3f, 2.2f))
        .add(hipRoof(rectangle(3.4f, 3.4f), 7.1f, 1.4f, roofing(side)))
        .add(flag(side, kUp * 8.4f, 1.6f, 1.2f))
        .placed(kQuarterView);
}

Model stoneTower(Side side) {
    const bool round = side == Side::Ottoman;
    // Twelve narrow sides take openings on every second one, four wide sides on each. The window
    // spacing of 1.4 then gives one to a narrow side and two to a side of 2.8.
    const int stride = round ? 2 : 1;
    const Outline brazier{{0.25f, 0}, {0.08f, 0.15f}, {0.08f, 0.5f}, {0.42f, 0.85f}};
    return shaft(side, round ? regular(12, 1.65f) : rectangle(2.8f, 2.8f), 6.8f)
        .row(arrowSlit(), 3, 9, stride)
        .course(4.1f, 0.16f, 0.08f, dressedStone(side))
        .row(archedWindow(side, 0.36f, 0.8f), 4.8f, 1.4f, stride)
        .fit(hanging(side, 0.95f, 2.6f).placed(at(0, -0.1f, 0)), 6.4f)
        .battlemented(dressedStone(side), 0.3f)
        .add(lathe(brazier, 12), iron(), at(0.3f, -0.2f, 6.8f))
        .add(ellipsoid({0.3f, -0.2f, 7.6f}, {0.34f, 0.34f, 0.16f}), embers())
        .add(flag(side, {-0.6f, 0.5f, 6.8f}, 3.2f))
        .placed(kQuarterView);
}

Model greatTower(Side side) {
    const bool ottoman = side == Side::Ottoman;
    const Outline plan = ottoman ? regular(12, 1.8f) : regular(8, 2);
    // The hanging is moved out by 0.15 so that it clears the band at 2.7, which juts by 0.1, and
    // the tiles or bricks above.
    Model tower = shaft(side, plan, 6.9f)
                      .course(2.7f, 0.18f, 0.1f, dressedStone(side))
                      .row(arrowSlit(), 3.3f, 9, ottoman ? 2 : 1)
                      .row(shield(side), 5.1f, 9)
                      .course(5.76f, 0.36f, 0.03f, ottoman ? turquoiseTiles() : brick())
                      .fit(hanging(side, 1, 3).placed(at(0, -0.15f, 0)), 6.5f)
                      .battlemented(dressedStone(side), 0.32f);
    tower.add(Storey(regular(8, 1.25f), 6.9f, 9, ashlar(side))
                  .row(archedWindow(side, 0.42f, 0.9f), 7.6f, 9));
    tower.add(hipRoof(regular(ottoman ? 12 : 8, 1.6f), 9, ottoman ? 2.6f : 1.7f, roofing(side)));
    // The flag starts just below the tip of the roof: 11.4 under 9 + 2.6 = 11.6, or 10.6 under 9 +
    // 1.7 = 10.7.
    return tower.add(flag(side, kUp * (ottoman ? 11.4f : 10.6f), 1.7f, 1.4f)).placed(kQuarterView);
}

}  // namespace sancak::art::buildings
