// Town walls. Their stone is pale, because the battle tints it warm or cool by side.
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

constexpr float kWalk = 2.25f;
constexpr float kHalfThickness = 0.7f;

Material coping() {
    return plaster(rgb(0xeceae4));
}

// Four blocks to a piece, so that the joints run on from one piece into the next.
Material coursed(float span) {
    return weathered(masonry(rgb(0xcfccc6), {span / 4, 0.33f}));
}

Material footing(float span) {
    return weathered(masonry(rgb(0xaeaba6), {span / 4, 0.4f}));
}

// A length of wall along x, with a parapet on both sides and a foot that spreads.
Model curtain(float span) {
    const float half = span / 2;
    Model side;
    const auto face = [&](Vec2 low, Vec2 high, const Material& material) {
        side.add(polygon({{-half, -low.x, low.y},
                          {half, -low.x, low.y},
                          {half, -high.x, high.y},
                          {-half, -high.x, high.y}}),
                 material);
    };
    face({kHalfThickness + 0.22f, 0}, {kHalfThickness, 0.75f}, footing(span));
    face({kHalfThickness, 0.75f}, {kHalfThickness, kWalk}, coursed(span));
    const float outer = -kHalfThickness - 0.12f, inner = outer + 0.28f;
    side.add(box({-half, outer, kWalk - 0.12f}, {half, inner, kWalk + 0.16f}), coursed(span));
    const int merlons = countAlong(span, 0.8f);
    for (int i = 0; i < merlons; ++i) {
        const float x = mix(-half, half, middleOf(i, merlons));
        // Pale caps on darker stone show the battlements even of a wall that is seen end on.
        side.add(box({x - 0.23f, outer, kWalk + 0.15f}, {x + 0.23f, inner, kWalk + 0.62f}),
                 plaster(rgb(0xa9a6a0)));
        side.add(box({x - 0.25f, outer - 0.04f, kWalk + 0.62f},
                     {x + 0.25f, inner + 0.04f, kWalk + 0.7f}, 0.025f),
                 coping());
        side.add(box({x - 0.09f, outer, kWalk - 0.36f}, {x + 0.09f, inner, kWalk}, 0.02f),
                 coping());
    }
    const float foot = kHalfThickness + 0.21f, core = kHalfThickness - 0.01f;
    const Outline section{
        {-foot, 0},    {foot, 0}, {core, 0.75f}, {core, kWalk - 0.01f}, {-core, kWalk - 0.01f},
        {-core, 0.75f}};
    return Model(side)
        .add(side, turnZ(180))
        .add(plate(section, span), coursed(span), turnZ(90))
        .add(box({-half, inner, kWalk - 0.1f}, {half, -inner, kWalk}),
             masonry(rgb(0xb4b0a8), {span / 4, 0.4f}));
}

}  // namespace

Model curtainWall(Vec2 step, int reach) {
    const Vec3 run{step.x * kWallTile.x, step.y * kWallTile.y, 0};
    const Vec3 way = unit(run);
    // Set back a little, a diagonal meets a tower's side and not its corner.
    const Vec3 setBack = kAway * (0.35f * std::abs(step.x * step.y));
    const Model piece = curtain(length(run)).placed({way, cross(kUp, way), kUp, setBack});
    Model wall;
    for (int index = -reach; index <= reach; ++index) {
        wall.add(piece, at(run * static_cast<float>(index)));
    }
    return wall;
}

Model flankWall(float outwards, bool buttressed) {
    Model wall = curtainWall({0, 1}, 0);
    if (buttressed) {
        const Outline buttress{{0.6f, 0},     {1.4f, 0},     {1.4f, 1.1f},
                               {1.15f, 1.4f}, {1.15f, 1.7f}, {0.6f, 2.1f}};
        wall.add(plate(buttress, 0.7f), coursed(kWallTile.x), scaled(outwards, 1, 1));
    }
    return wall;
}

Model wallTower(bool roofed, int slits) {
    constexpr float kHeight = 3.75f, kChamfer = 0.58f;
    const float x = kWallTile.x / 2 + 0.03f, y = kWallTile.y / 2;
    const Outline plan{
        {kChamfer - x, -y - kChamfer}, {x - kChamfer, -y - kChamfer}, {x, -y}, {x, y},
        {x - kChamfer, y + kChamfer},  {kChamfer - x, y + kChamfer},  {-x, y}, {-x, -y}};
    Storey tower(plan, 0, kHeight, coursed(kWallTile.x));
    tower.course(0, 0.55f, 0.1f, footing(kWallTile.x));
    for (int i = 0; i < slits; ++i) {
        tower.fit(arrowSlit(), 1.4f, mix(-0.6f, 0.6f, middleOf(i, slits)));
    }
    if (roofed) {
        return tower.course(2.5f, 0.14f, 0.07f, coping())
            .row(Model().add(block(0.28f, 0.04f, 0.45f), darkness()), 2.85f, 0.8f)
            .add(hipRoof(grown(plan, 0.14f), kHeight, 2.2f, redTiles()))
            .add(sphere(kUp * (kHeight + 2.25f), 0.13f), brass());
    }
    return tower.battlemented(coping(), 0.14f)
        .add(block(0.7f, 0.7f, 0.1f), boards(), at(0.2f, 0.3f, kHeight));
}

}  // namespace sancak::art::buildings
