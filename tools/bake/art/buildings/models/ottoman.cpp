// Ottoman towns: jettied timber houses on stone, pointed arches and lead domes.
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

// Passed to the helpers that serve both architectures, so that ashlar comes without brick bands
// and cupola gets a lead dome.
constexpr Side kSide = Side::Ottoman;

// An upper floor of timber and plaster that overhangs the one below on struts.
Model jetty(Vec2 size, float bottom, float top, const Material& walls) {
    // The head of the strut is at its own origin, the foot 0.55 lower and 0.35 further back. Where
    // the floor overhangs by 0.2, as in the town house, the foot ends 0.15 inside the wall below,
    // so no gap shows.
    const Mesh strut = beam({0, 0.35f, -0.55f}, {0, 0, 0}, 0.12f, 0.12f);
    return Storey(rectangle(size.x, size.y), bottom, top, walls)
        .timbered(1.15f)
        .row(shutteredWindow(kGreen), bottom + 0.5f, 1.15f)
        .row(Model().add(strut, timber()), bottom, 0.8f);
}

// The tall framed portal of a great building.
Model portal(float width, float height) {
    // The door ends at 0.3 + 0.6 * height and the tiled band starts at height - 0.72, so they stay
    // apart only from a height of 2.55 upwards. At 2.8, the lowest used here, they are at 1.98 and
    // 2.08. The block is 1 deep and callers sink its back into their wall: on the barracks only
    // 0.35 of it stands out.
    return Storey(rectangle(width, 1), 0, height, ashlar(kSide))
        .fit(archedDoor(kSide, width * 0.52f, height * 0.6f), 0.3f)
        .fit(steps(width * 0.9f, 2), 0)
        .course(height - 0.72f, 0.42f, 0.03f, turquoiseTiles())
        .course(height - 0.15f, 0.2f, 0.1f, dressedStone(kSide))
        .row(Model().add(plate(arch(kSide, 0.26f, 0.34f), 0.12f), dressedStone(kSide)), height,
             0.38f)
        .add(hipRoof(rectangle(width, 1), height + 0.08f, 0.3f, lead()));
}

Model crownedDome(float radius, float z, float drum) {
    // An Ottoman cupola rises by 0.95 of its radius and the finial starts at 0.92, so its foot is
    // just sunk into the lead. If the rise in cupola is lowered, this factor must follow or the
    // finial will float.
    return cupola(kSide, radius, z, drum)
        .add(finial(kUp * (z + drum + radius * 0.92f), 0.5f + radius * 0.3f));
}

// A flat lead roof with a great dome in the middle and a small one at each corner.
Model domedRoof(Vec2 size, float z, float radius, float drum) {
    Model roof = crownedDome(radius, z, drum);
    roof.add(extrusion(rectangle(size.x + 0.1f, size.y + 0.1f), z, z + 0.25f, 0.8f), lead());
    const float small = size.x * 0.1f;
    // The centres lie 0.9 of a small radius in from the edges, which tucks the little domes into
    // the corners. A width of 4 gives a radius of 0.4 and centres at x = -1.64 and 1.64.
    for (const Vec2 corner : rectangle(size.x - 1.8f * small, size.y - 1.8f * small)) {
        roof.add(Storey(regular(8, small), z, z + 0.45f, dressedStone(kSide))
                     .add(dome(small, z + 0.45f, small, lead()))
                     .add(finial(kUp * (z + 0.4f + small), 0.4f)),
                 at(corner.x, corner.y, 0));
    }
    return roof;
}

// A round corner tower under a cone of lead.
Model turret(float radius, float height) {
    const float eaves = height + 0.9f;
    // A spacing of 9 is far wider than a side of the plan, which leaves room for one opening per
    // side. The gallery is 0.14 wider than the shaft and the roof 0.32, so each tier overhangs the
    // last. Twelve equal sides leave hipRoof no ridge, and the cone ends in a point where the
    // pennant stands: at 4.2 + 0.9 + 2 = 7.1 for turret(1, 4.2f).
    return Storey(regular(12, radius), 0, height, ashlar(kSide))
        .course(0, 0.6f, 0.12f, fieldstone())
        .row(arrowSlit(), height * 0.45f, 9, 2)
        .course(height - 0.45f, 0.36f, 0.03f, turquoiseTiles())
        .add(Storey(regular(12, radius + 0.14f), height, eaves, ashlar(kSide))
                 .row(Model().add(block(0.24f, 0.04f, 0.4f), darkness()), height + 0.15f, 9))
        .add(hipRoof(regular(12, radius + 0.32f), eaves, radius * 2, lead()))
        .add(pennant(kGreen, kUp * (eaves + radius * 2), 0.9f));
}

}  // namespace

Model ottomanCottage() {
    // The walls start at 0.5, on the stone course that fills the space below. The ridge reaches
    // (5.3 - 3.9) / 2 = 0.7 each way at height 4.4, so the pennant stands on its left end. The
    // turn must come last: `placed` moves what has been added so far, and the positions above are
    // given square to the walls.
    return Storey(rectangle(4.6f, 3.2f), 0.5f, 2.9f, whitewash())
        .timbered(1.15f)
        .course(0, 0.5f, 0.1f, fieldstone())
        .fit(plankDoor(), 0.1f, -0.57f)
        .fit(awning(kRed, 1.9f), 0.1f, 1.25f)
        .fit(shutteredWindow(kGreen), 1.2f, -1.72f)
        .fit(shutteredWindow(kGreen), 1.2f, 0, 1)

        .add(hipRoof(rectangle(5.3f, 3.9f), 2.9f, 1.5f, shingles()))
        .add(chimney({1.2f, 0.3f, 3.4f}, 1.5f, whitewash()))
        .add(stores(), at(1.1f, -2.1f, 0))
        .add(woodpile(), at(2.8f, 0.3f, 0) * turnZ(90))
        .add(pennant(kRed, {-0.7f, 0, 4.3f}, 1.4f))
        .placed(kQuarterView);
}

Model ottomanTownHouse() {
    const Material ochre = plaster(rgb(0xecd29a));
    // The bay sits 0.1 lower than the main upper floor, and its eaves 0.08 lower, so that their
    // faces do not coincide. It stands out 0.55 in front. Its pyramid roof peaks at 5.52, where
    // the main slope is only at about 5.29, so the tip breaks through as a dormer would.
    return Storey(rectangle(4.2f, 3), 0, 2.6f, fieldstone())
        .quoins(dressedStone(kSide))
        .fit(archedDoor(kSide, 1, 1.75f), 0, -0.8f)
        .fit(archedWindow(kSide, 0.4f, 0.7f), 0.8f, 0, 1)
        .add(jetty({4.6f, 3.4f}, 2.6f, 4.7f, whitewash()))
        .add(jetty({2.2f, 1.1f}, 2.5f, 4.6f, ochre), at(0.8f, -1.7f, 0))
        .add(hipRoof(rectangle(5.4f, 4.2f), 4.7f, 1.3f, redTiles()))
        .add(hipRoof(rectangle(2.8f, 2.8f), 4.62f, 0.9f, redTiles()), at(0.8f, -1.15f, 0))
        .add(chimney({-1.2f, 0.2f, 5.2f}, 1.3f, whitewash()))
        .add(flag(kSide, {0.6f, 0, 5.9f}, 2, 1.1f))
        .add(jar(), at(0.4f, -1.85f, 0))
        .add(stores(), at(2.55f, 0, 0) * turnZ(90))
        .placed(at(0, -0.1f, 0) * kQuarterView);
}

Model ottomanBarracks() {
    // The lead slab ends at 2.95, just above the walls and cornice, and closes the top. Each dome
    // is moved to x = 1.25 before `paired` mirrors it; the drums, 1.06 * 1.12 = 1.19 in radius,
    // then just miss each other in the middle.
    return Storey(rectangle(5, 3.1f), 0, 2.9f, ashlar(kSide))
        .course(0, 0.35f, 0.08f, fieldstone())
        .course(2.7f, 0.22f, 0.14f, dressedStone(kSide))
        .fit(archedWindow(kSide, 0.55f, 1.1f), 1, -1.75f)
        .fit(archedWindow(kSide, 0.55f, 1.1f), 1, 1.75f)
        .fit(hanging(kSide, 0.9f, 1.8f), 2.5f, 0, 1)
        .add(block(5, 3.1f, 0.15f), lead(), at(0, 0, 2.8f))
        .add(portal(1.9f, 3.5f), at(0, -1.4f, 0))
        .add(crownedDome(1.12f, 2.9f, 0.6f).placed(at(1.25f, 0.25f, 0)).paired())
        .add(stores(), at(2.95f, -0.2f, 0) * turnZ(90))
        .add(flag(kSide, {-2.7f, -2, 0}, 4.8f, 1.2f))
        .placed(kQuarterView);
}

Model ottomanTreasury() {
    // The cornice ends at 4.85 + 0.2 = 5.05, which is where the roof starts. Change one and the
    // other must follow.
    return Storey(rectangle(3.3f, 3.3f), 0, 5, ashlar(kSide))
        .course(0, 0.5f, 0.15f, fieldstone())
        .quoins(dressedStone(kSide))
        .row(archedWindow(kSide, 0.42f, 0.9f), 3.1f, 1.1f)
        .fit(hanging(kSide, 0.9f, 1.9f), 2.7f, 0, 1)
        .course(4.32f, 0.45f, 0.06f, turquoiseTiles())
        .course(4.85f, 0.2f, 0.2f, dressedStone(kSide))
        .add(portal(1.9f, 2.8f), at(0, -1.5f, 0))
        .add(domedRoof({3.3f, 3.3f}, 5.05f, 1.3f, 1.2f))
        .placed(kQuarterView);
}

Model kumbet() {
    // The lining is 0.04 thick and the dark window later set in the same niche 0.07, so the window
    // shows in front of it.
    const Model niche =
        archway(kSide, 0.85f, 2.9f)
            .add(plate(arch(kSide, 0.85f, 2.9f), 0.04f), masonry(rgb(0xb59a6e), {0.3f, 0.2f}));
    // Two courses of 0.35, the lower one wider, make a stepped plinth, and the door stands on it
    // at 0.7. The roof peaks at 5.25 + 3.1 = 8.35, so the finial starts 0.15 inside the tip.
    return Storey(regular(8, 1.85f), 0, 5.2f, ashlar(kSide))
        .course(0, 0.35f, 0.5f, fieldstone())
        .course(0.35f, 0.35f, 0.25f, dressedStone(kSide))
        .row(niche, 0.8f, 9)
        .row(Model().add(plate(arch(kSide, 0.3f, 0.6f), 0.07f), darkness()), 2.7f, 9)
        .fit(archedDoor(kSide, 0.75f, 1.6f), 0.7f)
        .fit(steps(1.2f, 4).placed(at(0, -0.1f, 0)), 0)
        .course(4.32f, 0.5f, 0.05f, turquoiseTiles())
        .course(4.95f, 0.25f, 0.16f, dressedStone(kSide))
        .add(hipRoof(regular(16, 2.05f), 5.25f, 3.1f, aged(roofTiles(rgb(0x3c9896), 0.2f))))
        .add(finial(kUp * 8.2f, 0.9f))
        .placed(turnZ(-20));
}

Model ottomanHall() {
    // The palisade runs from -62 to 242 degrees and leaves a gap of 56 degrees before the door,
    // with a tug just inside each edge of it. The small upper floor starts at 5.7, below the roof
    // surface, which is at about 5.83 along its front, so it seems to grow out of the shingles.
    return Storey(rectangle(4.2f, 3.4f), 0, 2.9f, ashlar(kSide))
        .quoins(dressedStone(kSide))
        .fit(archedDoor(kSide, 1.2f, 2), 0.15f)
        .fit(steps(1.7f, 1), 0)
        .fit(hanging(kSide, 0.7f, 1.5f), 2.2f, -1.4f)
        .fit(hanging(kSide, 0.7f, 1.5f), 2.2f, 1.4f)
        .add(jetty({4.8f, 4}, 2.9f, 5, whitewash()))
        .add(hipRoof(rectangle(5.5f, 4.7f), 5, 1.5f, shingles()))
        .add(jetty({2.1f, 2.1f}, 5.7f, 7.6f, whitewash()))
        .add(hipRoof(rectangle(2.7f, 2.7f), 7.6f, 0.6f, lead()))
        .add(dome(0.95f, 7.8f, 1, lead()))
        .add(flag(kSide, kUp * 8.7f, 2))
        .add(palisade(3.75f, 1.6f, -62, 242))
        .add(tug({1.55f, -3.4f, 0}, 2.9f).paired())
        .add(stores(), at(2.7f, -0.6f, 0) * turnZ(90))
        .placed(kQuarterView);
}

Model ottomanKeep() {
    // The upper storey keeps heights measured from the ground and starts at 3.4, the top of the
    // walls below, so it is shifted only in y. Set 0.5 back, it leaves a walk 1.6 deep in front
    // and 0.6 behind.
    return Storey(rectangle(6.8f, 6), 0, 3.4f, ashlar(kSide))
        .course(0, 0.6f, 0.15f, fieldstone())
        .battlemented(dressedStone(kSide))
        .fit(hanging(kSide, 0.9f, 1.9f), 2.7f, -1, 1)
        .fit(hanging(kSide, 0.9f, 1.9f), 2.7f, 1.4f, 1)
        .add(portal(2.8f, 4.5f), at(0, -3.1f, 0))
        .add(flanking(turret(1, 4.2f), {3.2f, -2.8f, 0}))
        .add(Storey(rectangle(4, 3.8f), 3.4f, 6.4f, ashlar(kSide))
                 .quoins(dressedStone(kSide))
                 .row(archedWindow(kSide, 0.5f, 1.1f), 4.5f, 1.3f)
                 .course(6.25f, 0.22f, 0.18f, dressedStone(kSide))
                 .add(domedRoof({4, 3.8f}, 6.47f, 1.55f, 1.1f)),
             at(0, 0.5f, 0))
        .add(flag(kSide, {2.8f, 2.4f, 3.4f}, 5.2f, 1.8f))
        .add(stores(), at(3.95f, 0.2f, 0) * turnZ(90))
        .placed(kQuarterView);
}

Model ottomanCitadel() {
    // Built round the origin from 3.8 up, the height of the walls that will carry it. Its cornice
    // ends at 7.24, where the domed roof takes over.
    const Model palace = Storey(rectangle(5, 4.6f), 3.8f, 7.2f, ashlar(kSide))
                             .quoins(dressedStone(kSide))
                             .row(archedWindow(kSide, 0.55f, 1.2f), 4.8f, 1.25f)
                             .course(6.48f, 0.4f, 0.06f, turquoiseTiles())
                             .course(7, 0.24f, 0.2f, dressedStone(kSide))
                             .add(domedRoof({5, 4.6f}, 7.24f, 1.9f, 1.4f));
    // The flag shares the palace's shift of 0.3 in y, and its foot at 11 lies within the finial,
    // which spans about 10.39 to 11.46. Moving or resizing the palace means moving the flag too.
    return Storey(rectangle(8, 7.4f), 0, 3.8f, ashlar(kSide))
        .course(0, 0.7f, 0.18f, fieldstone())
        .battlemented(dressedStone(kSide))
        .fit(hanging(kSide, 1, 2.2f), 3.1f, -1.1f, 1)
        .fit(hanging(kSide, 1, 2.2f), 3.1f, 1.1f, 1)
        .fit(hanging(kSide, 0.8f, 2), 3.1f, -2.15f)
        .fit(hanging(kSide, 0.8f, 2), 3.1f, 2.15f)
        .add(portal(3, 5.1f), at(0, -3.85f, 0))
        .add(flanking(turret(1.2f, 5), {3.9f, -3.6f, 0}))
        .add(flanking(turret(1.2f, 5), {3.9f, 3.6f, 0}))
        .add(palace, at(0, 0.3f, 0))
        .add(flag(kSide, {0, 0.3f, 11}, 2.4f, 2))
        .add(tug({1.8f, -4.8f, 0}, 3.2f).paired())
        .placed(kQuarterView);
}

}  // namespace sancak::art::buildings
