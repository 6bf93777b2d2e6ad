// Byzantine towns, and the countryside round them: banded walls, round arches, tiles and thatch.
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

constexpr Side kSide = Side::Byzantine;

// A hall under a tiled gable, with a row of arched windows below the eaves.
Storey nave(Vec2 size, float bottom, float top) {
    // With top 4.5 the window sills lie at 2.85 and the heads at 3.8, 0.7 under the eaves. The
    // roof rises by a third of the depth, so halls of different depths keep one pitch.
    Storey hall(rectangle(size.x, size.y), bottom, top, ashlar(kSide));
    hall.quoins(dressedStone(kSide))
        .row(archedWindow(kSide, 0.45f, 0.95f), top - 1.65f, 1.25f)
        .add(gableRoof(size, top, size.y * 0.33f, redTiles(), brick()));
    return hall;
}

Model porch(float width) {
    const Outline shaft{{0.2f, 0}, {0.2f, 0.15f}, {0.12f, 0.2f}, {0.1f, 1.85f}, {0.2f, 2.1f}};
    const Mesh column = lathe(shaft, 12);
    return Model()
        .add(column, plaster(kLinen), at(width / 2 - 0.15f, -0.85f, 0))
        .paired()
        .add(archedDoor(kSide, 1, 1.8f))
        .add(box({-width / 2 - 0.1f, -1.15f, 0}, {width / 2 + 0.1f, 0, 0.14f}), paving())
        .add(gableRoof({1, width}, 2.1f, 0.6f, redTiles(), dressedStone(kSide)),
             at(0, -0.5f, 0) * turnZ(90));
}

// The slits rise with the height, while the windows keep 1.8 below the top: a tower 4.9 high has
// them at 1.47 and 3.1.
Model bastion(const Outline& plan, float height, int slitStride) {
    return Storey(plan, 0, height, ashlar(kSide))
        .course(0, 0.7f, 0.14f, fieldstone())
        .row(arrowSlit(), height * 0.3f, 9, slitStride)
        .row(archedWindow(kSide, 0.32f, 0.7f), height - 1.8f, 9, slitStride)
        .battlemented(dressedStone(kSide));
}

// Two steps reach 0.34, just over the door's foot at 0.3, so no gap shows beneath it. The block is
// 1.6 deep about its origin, and callers set it near the line of a wall, which swallows its back
// half.
Model gatehouse(float width, float height) {
    return Storey(rectangle(width, 1.6f), 0, height, ashlar(kSide))
        .quoins(dressedStone(kSide))
        .fit(archedDoor(kSide, 1.5f, 2.5f), 0.3f)
        .fit(steps(2.2f, 2), 0)
        .row(shield(kSide), height - 1.05f, 0.9f)
        .battlemented(dressedStone(kSide), 0.15f);
}

}  // namespace

// The thatch begins at 2.45, below the wall's top at 2.7, so no gap shows under the eaves. The
// quarter turn comes last, because the things in the yard are placed by the unturned walls.
Model byzantineHut() {
    return Storey(rectangle(3.8f, 2.9f), 0, 2.7f, fieldstone())
        .quoins(dressedStone(kSide))
        .fit(plankDoor(), 0, -0.6f)
        .fit(shutteredWindow(kBlue), 0.9f, 0.8f)
        .fit(shutteredWindow(kBlue), 0.9f, 0, 1)
        .add(thatchedRoof({4.7f, 3.8f}, 2.45f, 2, rgb(0xc2a35c)))
        .add(pennant(kBlue, {-2.2f, -1.9f, 0}, 4.2f))
        .add(barrel(), at(1.6f, -1.9f, 0))
        .add(woodpile(), at(2.4f, 0.5f, 0) * turnZ(90))
        .placed(kQuarterView);
}

// The side room is 1.6 wide about x = 2.4, so it starts at 1.6, inside the hall's end wall at
// 1.95, and the two join without a gap.
Model byzantineHouse() {
    return nave({3.9f, 2.9f}, 0, 4.5f)
        .course(0, 0.35f, 0.08f, fieldstone())
        .fit(archedDoor(kSide, 1, 1.8f), 0, -0.75f)
        .fit(awning(kBlue, 1.6f), 0.1f, 1)
        .add(Storey(rectangle(1.6f, 2.3f), 0, 1.9f, whitewash())
                 .fit(shutteredWindow(kBlue), 0.75f, 0, 1)
                 .add(gableRoof({1.6f, 2.3f}, 1.9f, 0.7f, redTiles(), whitewash())),
             at(2.4f, 0.1f, 0))
        .add(chimney({-1.1f, 0.4f, 4.8f}, 1.1f, brick()))
        .add(pennant(kBlue, {1.6f, 0, 5.4f}, 1.3f))
        .add(jar(), at(0.7f, -1.9f, 0))
        .add(jar(), at(1.3f, -1.85f, 0))
        .placed(at(-0.2f, -0.2f, 0) * kQuarterView);
}

Model byzantineTreasury() {
    // One arm serves twice, the second time turned a quarter, and makes a cross with its ridges at
    // one height. The lower aisles fill the corners between the arms.
    const Storey arm = nave({3.9f, 2.2f}, 0, 4.6f).course(0, 0.4f, 0.1f, fieldstone());
    const Model aisles = Storey(rectangle(3.4f, 3.4f), 0, 2.5f, ashlar(kSide))
                             .add(hipRoof(rectangle(3.8f, 3.8f), 2.5f, 1.1f, redTiles()));
    // The door stands at -2.05 to clear the plinth, which juts 0.1 from the arm's end at -1.95.
    // The hanging is moved out first and then turned about the middle, which carries it to the end
    // of the other arm; the other way round it would hang sideways over the door.
    return Model()
        .add(arm)
        .add(arm, turnZ(90))
        .add(aisles)
        .add(archedDoor(kSide, 0.95f, 1.9f), at(0, -2.05f, 0))
        .add(hanging(kSide, 0.85f, 1.8f), turnZ(90) * at(0, -1.95f, 2.6f))
        .add(cupola(kSide, 1.15f, 5.1f, 1.6f))
        .add(flag(kSide, kUp * 7.4f, 1.7f, 1.2f))
        .placed(kQuarterView);
}

Model farmhouse() {
    const Colour shutters = rgb(0x8a5a30);
    // The whitewashed wall starts at 0.6, on top of the fieldstone course, so these two heights
    // must change together.
    return Storey(rectangle(5.4f, 3.6f), 0.6f, 3.1f, whitewash())
        .timbered(1.08f)
        .course(0, 0.6f, 0.1f, fieldstone())
        .fit(plankDoor().placed(at(0, -0.05f, 0)), 0.1f)
        .fit(shutteredWindow(shutters), 1.2f, -1.1f)
        .fit(shutteredWindow(shutters), 1.2f, 2.15f)
        .add(thatchedRoof({6.4f, 4.6f}, 2.85f, 2.5f, rgb(0xb59a5e)))
        .add(chimney({-1.5f, -0.5f, 4}, 2, fieldstone()))
        .add(Storey(rectangle(1.5f, 2.4f), 0, 1.6f, boards())
                 .timbered()
                 .add(gableRoof({1.5f, 2.4f}, 1.6f, 0.7f, shingles(), boards())),
             at(3.4f, 0.2f, 0))
        .add(woodpile(), at(-2, -2.35f, 0))
        .add(stores(), at(1.3f, -2.4f, 0))
        .placed(at(-0.3f, 0, 0) * kQuarterView);
}

Model byzantineHall() {
    // A hanging is fitted by its top: this one covers 4.9 down to 2.8, clear of the windows at
    // 5.8. The flag's foot at 8.5 is sunk 0.1 under the roof's tip at 8.6, so that it never
    // floats.
    const Model belfry = Storey(rectangle(2, 2), 0, 7.4f, ashlar(kSide))
                             .quoins(dressedStone(kSide))
                             .row(archedWindow(kSide, 0.7f, 1.1f), 5.8f, 9)
                             .fit(hanging(kSide, 0.9f, 2.1f), 4.9f)
                             .fit(arrowSlit(), 3.4f, 0, 1)
                             .add(hipRoof(rectangle(2.6f, 2.6f), 7.4f, 1.2f, redTiles()))
                             .add(flag(kSide, kUp * 8.5f, 1.9f));
    // The hall and its porch are shifted before the belfry and the fence are added, so those two
    // stay where their own numbers put them. The palisade covers 298 degrees and leaves 62 open.
    return nave({4.4f, 3.4f}, 0, 4.7f)
        .course(0, 0.4f, 0.1f, fieldstone())
        .fit(porch(1.9f), 0, -0.4f)
        .placed(at(-0.5f, 0.3f, 0))
        .add(belfry, at(1.9f, -0.7f, 0))
        .add(palisade(3.75f, 1.6f, -70, 228))
        .add(stores(), at(0.9f, -2.3f, 0))
        .placed(kQuarterView);
}

Model byzantineKeep() {
    const Model tower = bastion(rectangle(2.2f, 2.2f), 4.9f, 1);
    // The donjon and the nave beside it start at 3.3, the top of the curtain wall, and must move
    // with it.
    const Model donjon = Storey(rectangle(2.8f, 2.8f), 3.3f, 8.2f, ashlar(kSide))
                             .quoins(dressedStone(kSide))
                             .row(archedWindow(kSide, 0.45f, 1), 6.5f, 1.3f)
                             .add(hipRoof(rectangle(3.5f, 3.5f), 8.2f, 1.4f, redTiles()))
                             .add(flag(kSide, kUp * 9.5f, 2.1f, 1.7f));
    return Storey(rectangle(7.8f, 6.6f), 0, 3.3f, ashlar(kSide))
        .course(0, 0.6f, 0.15f, fieldstone())
        .battlemented(dressedStone(kSide))
        .fit(hanging(kSide, 0.9f, 1.9f), 2.6f, -0.7f, 1)
        .fit(hanging(kSide, 0.9f, 1.9f), 2.6f, 1.6f, 1)
        .add(gatehouse(2.9f, 4.2f), at(0, -3.2f, 0))
        .add(flanking(tower, {3.5f, -2.9f, 0}))
        .add(nave({3.8f, 3}, 3.3f, 5.9f), at(-1.3f, 1, 0))
        .add(donjon, at(1.7f, 1, 0))
        .add(stores(), at(4.5f, 0.6f, 0) * turnZ(90))
        .placed(kQuarterView);
}

Model byzantineCitadel() {
    const Model tower = bastion(regular(8, 1.4f), 5.8f, 1)
                            .add(Storey(regular(8, 0.9f), 5.8f, 6.8f, brick()))
                            .add(hipRoof(regular(8, 1.25f), 6.8f, 1.3f, redTiles()))
                            .add(pennant(kBlue, kUp * 8, 1));
    // The turned nave is shorter because the walls below are 7.4 deep against 8 wide. Equal tops
    // and depths let the two ridges cross at one height.
    const Model palace = nave({5.6f, 3.3f}, 3.8f, 7)
                             .add(nave({5.2f, 3.3f}, 3.8f, 7), turnZ(90))
                             .add(cupola(kSide, 1.8f, 7.6f, 1.8f))
                             .add(flag(kSide, kUp * 10.6f, 2.5f, 2));
    // The front hangings have little room: the gatehouse ends at 1.45 and the corner tower begins
    // near 2.5, while a width of 0.75 about 2.05 takes 1.68 to 2.43.
    return Storey(rectangle(8, 7.4f), 0, 3.8f, ashlar(kSide))
        .course(0, 0.7f, 0.18f, fieldstone())
        .battlemented(dressedStone(kSide))
        .fit(hanging(kSide, 1, 2.2f), 3.1f, -1.1f, 1)
        .fit(hanging(kSide, 1, 2.2f), 3.1f, 1.1f, 1)
        .fit(hanging(kSide, 0.75f, 2), 3.1f, -2.05f)
        .fit(hanging(kSide, 0.75f, 2), 3.1f, 2.05f)
        .add(gatehouse(2.9f, 4.7f), at(0, -3.7f, 0))
        .add(flanking(tower, {3.9f, -3.6f, 0}))
        .add(flanking(tower, {3.9f, 3.6f, 0}))
        .add(palace, at(0, 0.3f, 0))
        .placed(kQuarterView);
}

}  // namespace sancak::art::buildings
