// Town walls. Their stone is pale, because the battle tints it warm or cool by side.
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

constexpr float kWalk = 2.5f;
constexpr float kHalfThickness = 0.62f;

Material coping() {
    return stone(rgb(0xdedad2), 0.6f);
}

// Four blocks to a piece, so that the joints run on from one piece into the next.
Material coursed(float span) {
    return weathered(masonry(rgb(0xd9d5cc), {span / 4, 0.33f}));
}

// A length of wall along x, with a parapet on both sides and a foot that spreads.
Model curtain(float span) {
    const float half = span / 2;
    Model side;
    const auto face = [&](Vec2 low, Vec2 high) {
        side.add(polygon({{-half, -low.x, low.y},
                          {half, -low.x, low.y},
                          {half, -high.x, high.y},
                          {-half, -high.x, high.y}}),
                 coursed(span));
    };
    face({kHalfThickness + 0.28f, 0}, {kHalfThickness, 1});
    face({kHalfThickness, 1}, {kHalfThickness, kWalk});
    const float outer = -kHalfThickness - 0.08f, inner = outer + 0.3f;
    side.add(box({-half, outer, kWalk - 0.12f}, {half, inner, kWalk + 0.22f}), coping());
    const int merlons = countAlong(span, 0.8f);
    for (int i = 0; i < merlons; ++i) {
        const float x = mix(-half, half, middleOf(i, merlons));
        side.add(box({x - 0.23f, outer, kWalk + 0.2f}, {x + 0.23f, inner, kWalk + 0.7f}, 0.035f),
                 coping());
        side.add(box({x - 0.09f, outer, kWalk - 0.36f}, {x + 0.09f, inner, kWalk}, 0.02f),
                 coping());
    }
    const float foot = kHalfThickness + 0.27f, core = kHalfThickness - 0.01f;
    const Outline section{
        {-foot, 0}, {foot, 0}, {core, 1}, {core, kWalk - 0.01f}, {-core, kWalk - 0.01f},
        {-core, 1}};
    return Model(side)
        .add(side, turnZ(180))
        .add(plate(section, span), coursed(span), turnZ(90))
        .add(box({-half, inner, kWalk - 0.1f}, {half, -inner, kWalk}),
             masonry(rgb(0xaaa59b), {span / 4, 0.4f}));
}

}  // namespace

Model curtainWall(Vec2 step, int index) {
    const Vec3 run{step.x * kWallTile.x, step.y * kWallTile.y, 0};
    const Vec3 way = unit(run);
    return curtain(length(run))
        .placed({way, cross(kUp, way), kUp, run * static_cast<float>(index)});
}

Model flankWall(float outwards, bool buttressed) {
    Model wall = curtainWall({0, 1});
    if (buttressed) {
        const Outline buttress{{0.6f, 0},    {1.4f, 0},    {1.4f, 1.1f},
                               {1.1f, 1.5f}, {1.1f, 1.9f}, {0.6f, 2.4f}};
        wall.add(plate(buttress, 0.7f), coursed(kWallTile.x), scaled(outwards, 1, 1));
    }
    return wall;
}

Model wallTower(bool roofed, int slits) {
    const float height = roofed ? 3.7f : 3.9f;
    const Outline plan = rectangle(kWallTile.x + 0.1f, kWallTile.y + 0.1f);
    Storey tower(plan, 0, height, coursed(kWallTile.x));
    tower.course(0, 0.5f, 0.1f, coursed(kWallTile.x)).quoins(coping());
    for (int i = 0; i < slits; ++i) {
        tower.fit(arrowSlit(), 1.9f, mix(-1.0f, 1.0f, middleOf(i, slits)));
    }
    if (roofed) {
        return tower.course(height - 0.3f, 0.3f, 0.1f, coping())
            .add(hipRoof(grown(plan, 0.25f), height + 0.1f, 1.9f, roofTiles(rgb(0xc8683f), 0.25f)));
    }
    return tower.battlemented(coping(), 0.14f)
        .add(block(0.7f, 0.6f, 0.1f), boards(), at(0.3f, 0.25f, height));
}

}  // namespace sancak::art::buildings
