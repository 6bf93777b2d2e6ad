// What is left afterwards. Ruins stay low, because soldiers walk over them.
#include "bake/art/buildings/models/debris.h"
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"

namespace sancak::art::buildings {
namespace {

constexpr Vec2 kBlock{0.52f, 0.3f};

Material charred() {
    return scorched(wood(rgb(0x5c4028)));
}

Material ash() {
    return stone(rgb(0x4a443e), 0.18f);
}

Material brokenStone(Dice& dice) {
    return stone(rgb(0xb9af9c) * dice.roll(0.45f, 1.15f), 0.4f);
}

// Walls on a plan, laid stone by stone up to a ragged edge that is highest at the back.
Model stumps(const Outline& plan, float height, int seed) {
    Dice dice(seed);
    const float back = std::ranges::max(plan, {}, &Vec2::y).y;
    Model model;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec2 run = plan[(i + 1) % plan.size()] - plan[i];
        const Vec3 way = unit({run.x, run.y, 0});
        const int count = countAlong(length(run), kBlock.x);
        const float size = length(run) / static_cast<float>(count);
        for (int course = 0; course < countAlong(height, kBlock.y); ++course) {
            for (int j = 0; j < count; ++j) {
                const float along =
                    size * (static_cast<float>(j) + (course % 2 == 0 ? 0.25f : 0.75f));
                const Vec3 foot = Vec3{plan[i].x, plan[i].y, 0} + way * along;
                const float luck =
                    smoothStep(0.2f, 0.8f, noise(foot * 0.75f + kUp * static_cast<float>(seed)));
                const float edge = height * luck * (0.7f + 0.3f * foot.y / back);
                const float z = kBlock.y * static_cast<float>(course);
                if (z <= edge) {
                    const Transform place{way, cross(kUp, way), kUp, foot + kUp * z};
                    const Material material = brokenStone(dice);
                    model.add(block(size, dice.roll(0.42f, 0.52f), kBlock.y, 0.03f), material,
                              place);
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
    for (int i = 0; i < countAlong(radius * radius, 0.035f); ++i) {
        const Transform place = strewn(radius, dice);
        const float share = length(place.origin) / radius;
        const float z = height * std::max(1 - 1.7f * share * share, 0.0f);
        const Vec3 size =
            Vec3{dice.roll(0.25f, 0.55f), dice.roll(0.2f, 0.36f), dice.roll(0.12f, 0.28f)} *
            (1.15f - 0.6f * share);
        const Material material = i % 7 == 0 ? stone(rgb(0x9c5236)) : brokenStone(dice);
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

Model fallenTent(float radius, Colour canvas, Colour trim, int seed) {
    const Vec3 elsewhere = kUp * static_cast<float>(seed);
    const auto heap = [=](float u, float v) {
        const Vec3 way = around(360 * u, 1);
        const Vec3 point = way * (radius * v * (0.62f + 0.38f * noise(way * 2.2f + elsewhere)));
        const float folds = 1 - std::abs(2 * noise(point * 1.1f + way * 0.8f + elsewhere) - 1);
        const float propped = smoothStep(1.2f, 0, length(point - Vec3{-0.4f, 0.4f, 0}));
        return point + kUp * (0.02f + 0.5f * folds * folds * (1 - v * v * v) + 0.6f * propped);
    };
    const auto isTrim = [radius](const Spot& spot) {
        return fraction(spot.uv.x / radius * 2) < 0.3f;
    };
    Model model;
    model.add(sheet(heap, 96, 32), scorched(either(isTrim, cloth(trim), cloth(canvas))));
    model.add(rod({-0.5f, 0.3f, 0}, {-0.15f, 0.6f, 2}, 0.07f, 0.05f), charred());
    Dice dice(seed);
    for (float bearing = 10; bearing < 360; bearing += 50) {
        const Vec3 head = around(bearing + dice.roll(-25, 25), radius * 0.55f);
        model.add(rod(around(bearing, radius * 0.9f), head + kUp * dice.roll(0.3f, 1.1f), 0.045f),
                  charred());
    }
    return model.add(
        barrel(), at(radius * 0.45f, -radius * 0.55f, 0.3f) * turnZ(30) * turnY(90) * scaled(0.8f));
}

Model burntTimber(float radius, int seed) {
    Model model = fallenBeams(radius * 1.1f, 0.25f, countAlong(radius, 0.09f), seed);
    model.add(mound(radius, 0.22f, seed), ash()).add(litter(radius * 1.05f, rgb(0x3a2e24), 60));
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 foot = around(13 + 90 * static_cast<float>(corner), radius * 0.8f);
        const Vec3 top = foot * 0.92f + kUp * (0.5f + 1.3f * chance(corner, seed));
        model.add(rod(foot, top, 0.14f), charred())
            .add(rod(top, top + Vec3{0.06f, 0, 0.35f}, 0.14f, 0), darkness());
    }
    return model;
}

Model burntHay() {
    return litter(2.1f, rgb(0xa88c48), 380)
        .add(mound(1.7f, 0.45f, 3), scorched(thatch(rgb(0x6e5e3c))))
        .add(litter(1.2f, rgb(0x2c2620), 120), at(0, 0, 0.35f))
        .add(rod({-0.3f, 0, 0}, {0, 0, 1.6f}, 0.06f, 0.03f), charred());
}

Model ruinedHouse(float width, float depth, int seed) {
    return stumps(rectangle(width, depth), 2.3f, seed)
        .add(rubble(width * 0.6f, 0.45f, seed))
        .add(fallenBeams(width * 0.6f, 0.6f, 12, seed))
        .placed(kQuarterView);
}

Model ruinedTower(float radius, int seed) {
    return stumps(regular(8, radius * 0.72f), radius * 1.4f, seed)
        .add(rubble(radius, 0.6f, seed))
        .add(fallenBeams(radius, 0.7f, 5, seed));
}

Model ruinedHall() {
    return ruinedHouse(4.6f, 3.8f, 21)
        .add(fallenBeams(4.2f, 0.15f, 14, 22))
        .add(palisade(3.75f, 1.2f, 20, 75))
        .add(palisade(3.75f, 1.1f, 130, 185))
        .add(palisade(3.75f, 0.8f, -50, -25));
}

Model ruinedCitadel() {
    Model ruin = stumps(rectangle(7.4f, 6.6f), 2.6f, 31);
    ruin.add(stumps(rectangle(3.6f, 3.2f), 3.8f, 33), at(0, 0.6f, 0));
    ruin.add(rubble(5.6f, 0.5f, 32)).add(fallenBeams(5.5f, 0.65f, 18, 34));
    int seed = 35;
    for (const Vec2 corner : rectangle(7.2f, 6.4f)) {
        ruin.add(ruinedTower(1.6f, seed++), at(corner.x, corner.y, 0));
    }
    return ruin.placed(kQuarterView);
}

Model breach() {
    return rubble(1.75f, 0.5f, 41).add(stumps(rectangle(1.9f, 0.7f), 0.9f, 42));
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
    for (int i = 0; i < 11; ++i) {
        const float bearing = 360 * middleOf(i, 11);
        const Vec3 tip = around(bearing + 30 * chance(i, 1), 0.5f, 0.05f + 0.4f * chance(i, 2));
        model.add(beam(around(bearing, 0.26f), tip, 0.11f, 0.03f), scorched(wood()));
    }
    return model.placed(at(0, 0.14f, 0));
}

}  // namespace sancak::art::buildings
