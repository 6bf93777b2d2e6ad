/*
 * Builds houses, a castle, mosques and city walls out of a few shared parts. The parts stand
 * upright about the origin, and the public functions stack them by passing the top of one as the
 * bottom of the next, then move them into place with at(). Where a building is turned as a whole,
 * the turn comes last, so that it carries along what was added before.
 */
#include "bake/art/interface/models/skyline.h"

#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

// The style of the shared parts. The castle mixes it with Byzantine walls and a Byzantine door.
constexpr Side kSide = Side::Ottoman;

// Balconies hang down from 0.86 of the height in steps of 0.19: at 16 high, three of them sit at
// 13.76, 10.72 and 7.68. A fourth would drop to 0.29 of the height, into the thick base that ends
// at 0.3.
Model minaret(float height, int balconies) {
    const Material marble = plaster(rgb(0xf0e6d0));
    Model model;
    model
        .add(lathe({{0.65f, 0}, {0.65f, height * 0.25f}, {0.42f, height * 0.3f}, {0.34f, height}}),
             marble)
        .add(lathe({{0.45f, height}, {0, height + 3.2f}}), lead())
        .add(finial(kUp * (height + 3), 0.9f));
    for (int i = 0; i < balconies; ++i) {
        model.add(lathe({{0.36f, -0.6f}, {0.72f, 0}, {0.72f, 0.45f}, {0, 0.45f}}), marble,
                  at(0, 0, height * (0.86f - 0.19f * static_cast<float>(i))));
    }
    return model;
}

// A block with rows of windows under a cornice.
Model hall(float width, float depth, float bottom, float top) {
    // A row of windows is added while 1.4 above its foot is still below the top. From 4.6 to 9.4
    // that gives rows at 5.2 and 7.1; one at 9.0 would run into the cornice.
    Storey storey(rectangle(width, depth), bottom, top, ashlar(kSide));
    for (float z = bottom + 0.6f; z + 1.4f < top; z += 1.9f)
        storey.row(archedWindow(kSide, 0.55f, 1.1f), z, 1.5f);
    return storey.course(top - 0.2f, 0.25f, 0.15f, dressedStone(kSide))
        .add(block(width, depth, 0.1f), lead(), at(0, 0, top));
}

// The porch is one bay of 2.2 deep, so its centre must stand 1.1 in front of the wall it leans on:
// 3.3 + 1.1 = 4.4 for the town mosque, 7 + 1.1 = 8.1 for the imperial one.
Model porch(int bays) {
    constexpr float kBay = 2.2f;
    const float width = kBay * static_cast<float>(bays);
    Model model =
        Storey(rectangle(width, kBay), 0, 3, ashlar(kSide))
            .row(archway(kSide, 1.4f, 2.3f).add(plate(arch(kSide, 1.4f, 2.3f), 0.05f), darkness()),
                 0, kBay);
    for (int bay = 0; bay < bays; ++bay) {
        model.add(dome(0.95f, 3, 0.9f, lead()), at(width * (middleOf(bay, bays) - 0.5f), 0, 0));
    }
    return model;
}

Model greatDome(float radius, float z) {
    return cupola(kSide, radius, z, 1.3f).add(finial(kUp * (z + 1.2f + radius * 0.95f), 1.6f));
}

// The height decides the rows of shutters: 2.6 has room for one at z = 1, 4.8 for a second at 3.1.
Model house(float height, const Material& walls) {
    Storey storey(rectangle(4.6f, 3.4f), 0, height, walls);
    for (float z = 1; z + 1 < height; z += 2.1f) storey.row(shutteredWindow(kGreen), z, 1.5f);
    return storey.timbered(1.5f)
        .add(gableRoof({4.6f, 3.4f}, height, 1.4f, redTiles(), walls))
        .add(chimney({1.2f, 0.3f, height + 0.6f}, 1.4f, walls))
        .placed(kQuarterView);
}

// The pennant's foot is set slightly below the tip of the roof so that it does not float: with
// radius 1.4 and height 6.8 the tip is at 10.02 and the foot at 9.88.
Model spire(float radius, float height) {
    return Storey(regular(12, radius), 0, height, ashlar(kSide))
        .row(arrowSlit(), height - 1.7f, 9, 2)
        .course(height - 0.4f, 0.4f, 0.2f, dressedStone(kSide))
        .add(hipRoof(regular(12, radius + 0.4f), height, radius * 2.3f, redTiles()))
        .add(pennant(kYellow, kUp * (height + radius * 2.2f), 1.3f));
}

Model wallStorey(float width, float depth, float height) {
    return Storey(rectangle(width, depth), 0, height, ashlar(Side::Byzantine))
        .battlemented(dressedStone(Side::Byzantine), 0.12f);
}

}  // namespace

Model cottage() {
    return house(2.6f, whitewash());
}

Model townHouse() {
    return house(4.8f, plaster(rgb(0xecd8ac)));
}

Model castle() {
    return wallStorey(11, 8, 4.6f)
        .add(archedDoor(Side::Byzantine, 2, 3.2f), at(0, -4, 0))
        .add(flanking(spire(1.4f, 6.8f), {5.5f, -4, 0}))
        .add(flanking(spire(1.4f, 6.8f), {5.5f, 4, 0}))
        .add(hall(6, 4.6f, 4.6f, 9.4f))
        .add(hipRoof(rectangle(6.8f, 5.4f), 9.5f, 2.4f, redTiles()))
        .add(spire(1.3f, 12), at(-2.8f, -2, 0))
        .placed(kQuarterView);
}

Model townMosque() {
    return hall(6.6f, 6.6f, 0, 5.2f)
        .add(greatDome(2.9f, 5.2f))
        .add(porch(3), at(0, -4.4f, 0))
        .add(minaret(11.5f, 1), at(-4, -3, 0))
        .placed(turnZ(-22));
}

// The wing holds the domes and minarets of one side, and paired() supplies the other. The middle
// parts are added after that call, so they are not doubled.
Model imperialMosque() {
    Model wing = cupola(kSide, 2.7f, 5, 2).placed(at(4.6f, 0, 0));
    for (const float y : {-1.0f, 1.0f}) {
        wing.add(cupola(kSide, 1.5f, 4.8f, 0.9f), at(6.3f, 5.2f * y, 0))
            .add(cupola(kSide, 0.75f, 8.4f, 1.8f), at(4.1f, 4.1f * y, 0))
            .add(minaret(y < 0 ? 13.5f : 16, y < 0 ? 2 : 3), at(9.6f, 7.5f * y, 0));
    }
    return wing.paired()
        .add(hall(17, 14, 0, 4.8f))
        .add(hall(8.6f, 8.6f, 4.8f, 9))
        .add(cupola(kSide, 2.7f, 4.8f, 1.6f), at(0, -4.2f, 0))
        .add(greatDome(3.9f, 9))
        .add(porch(7), at(0, -8.1f, 0))
        .placed(turnZ(-17));
}

Model bastion() {
    return wallStorey(2.1f, 2.1f, 4.2f).placed(turnZ(-20));
}

Model rampart() {
    return wallStorey(7.4f, 1.2f, 2.6f).add(bastion(), at(3.5f, -0.5f, 0));
}

// Each tower gets its turn before it is joined to the wall, so the wall and door stay square to
// the front.
Model cityGate() {
    const Model tower =
        wallStorey(2.4f, 2.4f, 5.6f).add(pennant(kYellow, kUp * 5.6f, 2.4f)).placed(turnZ(-20));
    return wallStorey(5, 1.6f, 4)
        .add(archedDoor(Side::Byzantine, 1.9f, 2.9f), at(0, -0.8f, 0))
        .add(flanking(tower, {2.9f, -0.5f, 0}));
}

}  // namespace sancak::art::buildings
