// What is left afterwards. Ruins stay low, because soldiers walk over them.
#include "bake/art/buildings/models/debris.h"
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

// The length of a stone along the wall, and the height of a course. The length is only a target,
// since stumps stretches or shrinks the stones until a whole number of them fills each side.
constexpr Vec2 kBlock{0.52f, 0.3f};

Material charred() {
    return scorched(wood(rgb(0x64492f)));
}

Material ash() {
    return stone(rgb(0x4c463e), 0.1f);
}

Material brokenStone(Dice& dice) {
    return stone(rgb(0xbcab8c) * dice.roll(0.6f, 1.05f), 0.4f);
}

// Walls on a plan, laid stone by stone up to a ragged edge that is highest at the back.
Model stumps(const Outline& plan, float height, int seed) {
    Dice dice(seed);
    // Edge heights are measured against this, so a plan has to reach beyond y = 0 at the back. On
    // a centred plan foot.y / back runs from -1 to 1, and the factor below from 0.4 to 1.
    const float back = std::ranges::max(plan, {}, &Vec2::y).y;
    Model model;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec2 run = plan[(i + 1) % plan.size()] - plan[i];
        const Vec3 way = unit({run.x, run.y, 0});
        const int count = countAlong(length(run), kBlock.x);
        const float size = length(run) / static_cast<float>(count);
        for (int course = 0; course < countAlong(height, kBlock.y); ++course) {
            for (int j = 0; j < count; ++j) {
                // Odd courses are shifted by half a stone, so that the upright joints do not line
                // up.
                const float along =
                    size * (static_cast<float>(j) + (course % 2 == 0 ? 0.25f : 0.75f));
                const Vec3 foot = Vec3{plan[i].x, plan[i].y, 0} + way * along;
                // The noise is sampled at the foot of the wall and not at the stone's own height,
                // so luck belongs to a place and the stones there stand on one another. The seed
                // moves the sample to another layer of the noise.
                const float luck =
                    smoothStep(0.2f, 0.8f, noise(foot * 0.75f + kUp * static_cast<float>(seed)));
                const float edge = height * luck * (0.7f + 0.3f * foot.y / back);
                const float z = kBlock.y * static_cast<float>(course);
                // With a height of 2.3 and a luck of 1 the edge is 2.3 at the back and 0.92 at the
                // front, so the front keeps its courses at 0, 0.3, 0.6 and 0.9. The bottom course
                // is laid even where luck is 0.
                if (z <= edge) {
                    const Transform place{way, cross(kUp, way), kUp, foot + kUp * z};
                    Mesh piece;
                    // A stone whose top passes the edge lies on the broken rim and sits askew, by
                    // 24 * chance - 12 degrees. Those below stay square.
                    piece.append(
                        block(size, dice.roll(0.36f, 0.48f), kBlock.y, 0.03f),
                        place * turnZ(z + kBlock.y > edge ? 24 * chance(j, course) - 12 : 0));
                    model.add(piece, scorched(brokenStone(dice)));
                }
            }
        }
    }
    return model;
}

// Fallen stones and tiles, heaped in the middle and thinning outwards.
Model rubble(float radius, float height, int seed) {
    Dice dice(seed);
    Model model;
    model.add(mound(radius * 0.9f, height, seed), scorched(stone(rgb(0x857a68), 0.15f)));
    for (int i = 0; i < countAlong(radius * radius, 0.05f); ++i) {
        const Transform place = strewn(radius, dice);
        const float share = length(place.origin) / radius;
        // The heap runs out at about 0.77 of the radius, and stones further out get z = 0. Half
        // way out, a heap of 0.6 still lifts them by 0.345.
        const float z = height * std::max(1 - 1.7f * share * share, 0.0f);
        const Vec3 size =
            Vec3{dice.roll(0.25f, 0.55f), dice.roll(0.2f, 0.36f), dice.roll(0.12f, 0.28f)} *
            (1.15f - 0.6f * share);
        const Material material =
            stone(rgb(i % 11 == 0 ? 0x8a5a44 : 0x9c8e76) * dice.roll(0.6f, 1));
        model.add(block(size.x, size.y, size.z, 0.025f), material,
                  at(0, 0, z) * place * turnY(dice.roll(-35, 35)));
    }
    return model;
}

// Beams that lie across each other, a few with one end in the air.
Model fallenBeams(float radius, float z, int count, int seed) {
    Dice dice(seed);
    Model model;
    for (int i = 0; i < count; ++i) {
        const Transform place = strewn(radius * 0.55f, dice);
        // The middle is strewn over 0.55 of the radius and the half length is at most 0.45 of it,
        // which add up to the whole radius. The cap of 1.3 takes over above a radius of about 2.9.
        const float half = std::min(radius * 0.45f, 1.3f) * dice.roll(0.6f, 1);
        const float lift = dice.roll(0, i % 3 == 0 ? half * 1.1f : 0.3f);
        const float width = i % 2 == 0 ? 0.16f : 0.24f;
        Mesh mesh;
        mesh.append(
            beam({-half, 0, z * 0.7f}, {half, 0, z + lift}, width, i % 2 == 0 ? width : 0.06f),
            place);
        model.add(mesh, charred());
    }
    return model;
}

}  // namespace

// Lays a square of cloth in folds, cuts the burnt parts out of its mesh and blackens what is left
// near the holes. One function, spared, decides both the cutting and the colour, so the char
// follows the torn edge.
Model fallenTent(float radius, Colour canvas, Colour trim, int seed) {
    const Vec3 elsewhere = kUp * static_cast<float>(seed);
    const auto heap = [=](float u, float v) {
        const Vec3 flat = Vec3{u - 0.5f, v - 0.5f, 0} * (2 * radius);
        // Folds the noise about its middle: 0.5 gives a full crease, 0.7 gives 0.6, and 0 or 1
        // gives none. The uneven scale makes the creases long in x and narrow in y.
        const float crease = 1 - std::abs(2 * noise(flat * Vec3{0.7f, 1.9f, 0} + elsewhere) - 1);
        const float propped = saturate(1 - length(flat - Vec3{-0.4f, 0.4f, 0}) / 1.5f);
        return flat + kUp * (0.12f + 0.4f * crease * crease * noise(flat + elsewhere) +
                             1.5f * propped * propped);
    };
    // Below zero the fire has eaten the canvas.
    const auto spared = [=](Vec3 point) {
        const Vec3 flat{point.x, point.y, 0};
        const float outwards = length(flat) / radius;
        // In the middle canvas survives where the noise is above about 0.31, at the radius only
        // above about 0.69. The corners of the sheet would need 1.37, so a noise that ends at 1
        // leaves no square corners.
        return 1.6f * fractalNoise(flat * 1.15f + elsewhere) - 0.5f -
               0.6f * outwards * outwards * outwards;
    };
    Mesh rag = sheet(heap, 110, 110);
    // Whole triangles go, judged by their first corner, so the grid has to be fine or the tear
    // looks stepped. The vertices stay, and the indices of the other triangles still hold.
    std::erase_if(rag.triangles,
                  [&](const auto& corners) { return spared(rag.vertices[corners[0]].point) < 0; });
    // Both captures are copies, because the material leaves with the model after this function has
    // returned.
    const Material singed{
        [spared, weave = aged(striped(felt(canvas), felt(trim), 0.7f))](const Spot& spot) {
            const Colour dusty = mix(weave.finishAt(spot).colour, rgb(0x6a5c4a), 0.25f) * 0.75f;
            return Finish{
                .colour = mix(rgb(0x1c1612), dusty, smoothStep(0.02f, 0.26f, spared(spot.point)))};
        }};

    Model model = litter(radius, rgb(0x3a2e24), 70);
    model.add(rag, singed, turnZ(25 + 40 * chance(seed)))
        .add(mound(radius * 0.8f, 0.1f, seed), ash());
    model.add(rod({-0.6f, 0, 0}, {-0.45f, 0.3f, 2.3f}, 0.08f, 0.06f), charred());
    Dice dice(seed);
    for (float bearing = 10; bearing < 360; bearing += 50) {
        const Vec3 head = around(bearing + dice.roll(-35, 35), radius * 0.55f);
        model.add(rod(around(bearing, radius * 0.9f), head + kUp * dice.roll(0.3f, 1.1f), 0.05f),
                  charred());
    }
    return model.add(seed % 2 == 0 ? barrel() : crate(), at(radius * 0.35f, -radius * 0.65f, 0.3f) *
                                                             turnZ(30) * turnY(90) * scaled(0.8f));
}

Model burntTimber(float radius, int seed) {
    Model model = fallenBeams(radius * 1.1f, 0.25f, countAlong(radius, 0.12f), seed);
    model.add(mound(radius, 0.22f, seed), ash()).add(litter(radius * 1.05f, rgb(0x3a2e24), 60));
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 foot = around(13 + 90 * static_cast<float>(corner), radius * 0.8f);
        const Vec3 top = foot * 0.92f + kUp * (0.5f + 1.3f * chance(corner, seed));
        // The second rod narrows to nothing, so the post ends in a dark splinter.
        model.add(rod(foot, top, 0.14f), charred())
            .add(rod(top, top + Vec3{0.06f, 0, 0.35f}, 0.14f, 0), darkness());
    }
    return model;
}

// The side doubles as the seed for the timber. The palisade keeps the radius of 1.85 that the
// standing stockade has, but only in three arcs, each lower than the 1.5 it had there.
Model ruinedStockade(Side side) {
    return burntTimber(1.5f, static_cast<int>(side))
        .add(palisade(1.85f, 1.3f, 15, 80))
        .add(palisade(1.85f, 1.1f, 125, 190))
        .add(palisade(1.85f, 0.7f, -55, -25))
        .add(shield(side), at(-0.9f, -1.3f, 0.1f) * turnX(-65));
}

Model burntHay() {
    return litter(1.9f, rgb(0x8f7840), 300)
        .add(mound(1.2f, 0.25f, 3), ash(), at(-0.3f, 0, 0))
        .add(mound(0.7f, 0.2f, 4), ash(), at(1.1f, -0.7f, 0))
        .add(litter(1.5f, rgb(0x2c2620), 260), at(0, -0.1f, 0.12f))
        .add(litter(0.9f, rgb(0x6a665e), 90), at(-0.3f, 0, 0.28f))
        .add(rod({-0.3f, 0, 0}, {0, 0, 1.6f}, 0.07f, 0.04f), charred());
}

// The view is applied last, so walls, rubble and beams turn together. Whatever a caller adds to
// the result, as ruinedHall does, is placed in axes that have not been turned.
Model ruinedHouse(float width, float depth, int seed) {
    return stumps(rectangle(width, depth), 2.3f, seed)
        .add(rubble(width * 0.7f, 0.4f, seed))
        .add(fallenBeams(width * 0.6f, 0.6f, countAlong(width * depth, 1.1f), seed))
        .placed(kQuarterView);
}

// Returned without kQuarterView, because ruinedCitadel stands these on its own corners and then
// turns the whole once.
Model ruinedTower(float radius, int seed) {
    return stumps(regular(8, radius * 0.72f), radius * 1.4f, seed)
        .add(rubble(radius, 0.6f, seed))
        .add(fallenBeams(radius, 0.7f, 5, seed));
}

Model ruinedCottage() {
    // A piece of wall with its post at x = -0.7, used twice below. The first copy puts the post at
    // -1.55 - 0.7 = -2.25, the back left corner of the 4.5 by 3.1 plan. The second is turned by
    // -90 degrees, which puts it at y = 0.85 + 0.7 = 1.55, the back right corner.
    const Model corner =
        Storey(rectangle(1.3f, 0.16f), 0.3f, 1.5f, scorched(whitewash()))
            .add(plate({{-0.65f, 1.5f}, {0.3f, 1.5f}, {-0.2f, 1.8f}, {-0.65f, 2.2f}}, 0.16f),
                 scorched(whitewash()))
            .add(beam({-0.7f, 0, 0}, {-0.7f, 0, 2.5f}, 0.22f, 0.22f), charred())
            .add(beam({-0.7f, -0.08f, 1.4f}, {0.6f, -0.08f, 0.3f}, 0.12f, 0.12f), charred());
    return stumps(rectangle(4.5f, 3.1f), 0.6f, 9)
        .add(burntTimber(2.1f, 5), scaled(1.15f, 0.9f, 1))
        .add(corner, at(-1.55f, 1.55f, 0))
        .add(corner, at(2.25f, 0.85f, 0) * turnZ(-90))
        .add(litter(3.2f, rgb(0x5c4630), 120))
        .placed(kQuarterView);
}

// The scale takes the width of 2.3 down to 1.84, close to the 1.8 of the standing stone tower, and
// leaves the height alone. It is equal in x and y, so the turned square is not skewed.
Model ruinedWatchtower() {
    return ruinedHouse(2.3f, 2.3f, 7).placed(at(0, 0.15f, 0) * scaled(0.8f, 0.8f, 1));
}

Model ruinedHall() {
    return ruinedHouse(4.6f, 3.8f, 21)
        .add(rubble(3.9f, 0.12f, 23))
        .add(fallenBeams(4.2f, 0.15f, 8, 22))
        .add(palisade(3.75f, 1.2f, 20, 75))
        .add(palisade(3.75f, 1.1f, 130, 185))
        .add(palisade(3.75f, 0.8f, -50, -25));
}

Model ruinedCitadel() {
    Model ruin = stumps(rectangle(7.4f, 6.6f), 2.6f, 31);
    ruin.add(stumps(rectangle(3.6f, 3.2f), 3.8f, 33), at(0, 0.6f, 0));
    ruin.add(rubble(5.6f, 0.5f, 32)).add(fallenBeams(5.5f, 0.65f, 18, 34));
    // The corner towers get the seeds 35 to 38, so no two of them crumble alike.
    int seed = 35;
    for (const Vec2 corner : rectangle(7.2f, 6.4f)) {
        ruin.add(ruinedTower(1.6f, seed++), at(corner.x, corner.y, 0));
    }
    return ruin.placed(kQuarterView);
}

Model breach() {
    // As pale as the wall was, since it keeps the wall's tint; soot and shade keep it from
    // reading as a heap of snow.
    Dice dice(41);
    Model model = litter(2.1f, rgb(0x5a554c), 60);
    model.add(mound(1.6f, 0.3f, 41), scorched(stone(rgb(0x8c8982), 0.15f)));
    // Whole lengths of the wall's face, broken off with their courses still in them.
    for (int i = 0; i < 4; ++i) {
        const Transform place = strewn(1.1f, dice);
        const Vec3 size{dice.roll(0.8f, 1.3f), dice.roll(0.45f, 0.65f), dice.roll(0.45f, 0.7f)};
        model.add(block(size.x, size.y, size.z, 0.04f),
                  scorched(weathered(masonry(rgb(0xcfccc6), {0.32f, 0.22f}))),
                  at(0, 0, 0.2f) * place * turnY(dice.roll(-28, 28)) * turnX(dice.roll(-15, 15)));
    }
    for (int i = 0; i < 90; ++i) {
        const Transform place = strewn(1.75f, dice);
        const float heap = 1 - length(place.origin) / 1.75f;
        // Now and then a cap of the battlements, paler than the rest.
        const Colour tone = i % 9 == 0 ? rgb(0xeceae4) : rgb(0xcfccc6) * dice.roll(0.45f, 0.95f);
        const Vec3 size{dice.roll(0.35f, 0.7f), dice.roll(0.25f, 0.42f), dice.roll(0.18f, 0.34f)};
        // In the middle a stone is scaled by 1.25 and raised by 0.41. Towards the rim that falls
        // to 0.45 and -0.04, which beds the smallest stones in the ground.
        model.add(block(size.x, size.y, size.z, 0.03f), stone(tone, 0.4f),
                  at(0, 0, 0.45f * heap - 0.04f) * place * turnY(dice.roll(-35, 35)) *
                      scaled(0.45f + 0.8f * heap));
    }
    return model;
}

Model ruinedWell() {
    return stumps(regular(8, 1.1f), 1.2f, 51)
        .add(rod({}, kUp * 0.1f, 0.9f), darkness())
        .add(fallenBeams(1.5f, 0.45f, 4, 52))
        .placed(at(0.05f, 0.15f, 0) * scaled(0.6f));
}

Model burstKeg() {
    Model model;
    model.add(ring(0.3f, 0.022f, 0.05f), iron(), turnX(12)).add(mound(0.36f, 0.08f, 6), ash());
    // The staves start evenly spaced on a circle of 0.26 and splay out to 0.5. The second number
    // given to chance keeps the twist of a stave apart from its height.
    for (int i = 0; i < 11; ++i) {
        const float bearing = 360 * middleOf(i, 11);
        const Vec3 tip = around(bearing + 30 * chance(i, 1), 0.5f, 0.05f + 0.4f * chance(i, 2));
        model.add(beam(around(bearing, 0.26f), tip, 0.11f, 0.03f), scorched(wood()));
    }
    return model.placed(at(0, 0.14f, 0));
}

}  // namespace sancak::art::buildings
