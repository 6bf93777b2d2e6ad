/*
 * Shapes roofs from a plan, a starting height and a rise, and covers them with the material given.
 * Ridges, hips and ribs take their colour from that covering through capping, so a change of
 * material carries over to them. cupola sets a dome on a drum, and finial and chimney are made at
 * the origin and then moved to their foot.
 */
#include "bake/art/buildings/models/roofs.h"

#include <utility>

#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/storey.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

constexpr float kCapRadius = 0.085f;

// Ridge tiles or a lead roll, in the plain colour of the covering.
Material capping(const Material& covering) {
    // One spot of the covering stands for all of it, since a roll or ridge tile shows no joints.
    // It is taken at the origin, so a finish that darkens near the ground would give its darkest
    // tone.
    return stone(covering.finishAt({{}, {0.12f, 0.15f}}).colour * 1.15f, 0.3f);
}

}  // namespace

Model hipRoof(const Outline& eaves, float z, float rise, const Material& covering) {
    const float reach = std::ranges::max(eaves, {}, &Vec2::x).x;
    // A plan of 5.4 by 4.2 gives 2.7 - 2.1 = 0.6 each way. A square or a plan deeper than wide
    // gives 0, and every slope meets in one point. The plan must be centred on the origin and have
    // at least one corner.
    const float ridge = std::max(reach - std::ranges::max(eaves, {}, &Vec2::y).y, 0.0f);
    const auto foot = [z](Vec2 corner) { return Vec3{corner.x, corner.y, z}; };
    const auto head = [&](Vec2 corner) {
        return Vec3{std::copysign(ridge, corner.x), 0, z + rise};
    };
    Mesh slopes;
    // The extra 0.01 keeps the ridge piece from having no length when the roof comes to a point.
    Mesh caps = limb({-ridge, 0, z + rise}, {ridge + 0.01f, 0, z + rise}, 0.11f, 0.11f);
    for (std::size_t i = 0; i < eaves.size(); ++i) {
        const Vec2 from = eaves[i], to = eaves[(i + 1) % eaves.size()];
        slopes.append(polygon({foot(from), foot(to), head(to), head(from)}));
        caps.append(rod(foot(from), head(from), eaves.size() > 4 ? kCapRadius / 2 : kCapRadius));
    }
    return Model()
        .add(std::move(slopes), covering)
        .add(std::move(caps), capping(covering))
        .add(extrusion(grown(eaves, -0.03f), z - 0.13f, z - 0.01f), timber());
}

Model gableRoof(Vec2 walls, float z, float rise, const Material& covering, const Material& gable) {
    constexpr float kOverhang = 0.25f;
    const float half = walls.y / 2, x = walls.x / 2 + kOverhang, top = z + rise + 0.08f;
    // Carries the slope on past the wall at the same pitch, so walls.y must not be 0. On the well,
    // top is 2.73 and low 2.73 - 0.3 * 0.55 / 0.3 = 2.18; over the wall itself the covering clears
    // the gable by 0.08.
    const float low = top - rise * (half + kOverhang) / half;
    Model roof;
    // One plate as thick as the house is long closes both ends at once.
    roof.add(plate({{-half, z}, {half, z}, {0, z + rise}}, walls.x), gable, turnZ(90));
    for (const float y : {-half - kOverhang, half + kOverhang}) {
        roof.add(polygon({{-x, y, low}, {x, y, low}, {x, 0, top}, {-x, 0, top}}), covering);
        roof.add(beam({-x, y, low - 0.07f}, {x, y, low - 0.07f}, 0.08f, 0.12f), timber());
        for (const float end : {-x, x}) {
            roof.add(rod({end, y, low}, {end, 0, top}, kCapRadius), capping(covering));
        }
    }
    return roof.add(rod({-x, 0, top}, {x, 0, top}, 0.11f), capping(covering));
}

Model thatchedRoof(Vec2 eaves, float z, float rise, Colour straw) {
    const float ridge = (eaves.x - eaves.y) / 2 + 0.25f;
    const auto surface = [=](float u, float v) {
        // Pushes the circle out towards a rectangle with rounded corners: 0.5 becomes about 0.82,
        // while 0 and 1 stay put.
        const auto squared = [](float value) { return std::tanh(2.2f * value) / std::tanh(2.2f); };
        const Vec3 way{squared(-sine(360 * u)), squared(cosine(360 * u)), 0};
        const Vec3 point = mix(way * Vec3{eaves.x / 2, eaves.y / 2, 0}, kRight * way.x * ridge, v);
        const float lumps = 0.16f * noise(point * 1.3f);
        // The added term makes the slopes bulge: halfway up, the height is 0.5875 of the rise. It
        // vanishes at eaves and ridge.
        return point + kUp * (z + rise * (v + 0.35f * v * (1 - v)) + lumps);
    };
    Model roof;
    roof.add(sheet(surface, 64, 10), thatch(straw, 0.55f));
    // Loose bundles break up the slopes and fray the eaves.
    Dice dice(11);
    for (int i = 0; i < 1500; ++i) {
        const float u = dice.roll();
        // Five tiers, at 0, 0.2 and so on to 0.8, each blurred by 0.04. Tips lie 0.03 lower, so
        // those of the first tier hang below the eaves, and roots reach at most 0.99, just short
        // of the ridge.
        const float v = std::floor(dice.roll(0, 5)) / 5 + dice.roll(0, 0.04f);
        const Vec3 tip = surface(u, v - 0.03f) + kUp * dice.roll(0.02f, 0.12f);
        roof.add(rod(tip, surface(u, v + 0.15f), 0.045f, 0.03f),
                 matt(straw * dice.roll(0.5f, 1.2f)));
    }
    const float top = z + rise + 0.1f;
    roof.add(limb({-ridge, 0, top}, {ridge, 0, top}, 0.2f, 0.2f), thatch(straw * 0.6f));
    const int ties = countAlong(2 * ridge, 0.6f);
    for (int i = 0; i < ties; ++i) {
        const float x = mix(-ridge, ridge, middleOf(i, ties));
        for (const float way : {-1.0f, 1.0f}) {
            roof.add(rod({x, way * 0.6f, top - 0.25f}, {x, -way * 0.25f, top + 0.42f}, 0.045f),
                     timber());
        }
    }
    return roof;
}

Model dome(float radius, float z, float rise, const Material& covering) {
    Outline profile;
    std::vector<Vec3> rib;
    // Steps of 10 are exact in a float, so 90 is reached and the profile closes on the axis. The
    // rib follows the same points and lies on the surface.
    for (float angle = 0; angle <= 90; angle += 10) {
        profile.push_back({radius * cosine(angle), z + rise * sine(angle)});
        rib.emplace_back(profile.back().x, 0, profile.back().y);
    }
    Model model;
    model.add(lathe(profile, 32), covering).add(ring(radius, 0.07f, z + 0.03f), capping(covering));
    const Model roll = Model().add(cord(rib, 0.03f), capping(covering));
    const int rolls = countAlong(2 * kPi * radius, 0.62f);
    for (int i = 0; i < rolls; ++i) {
        model.add(roll, turnZ(360 * middleOf(i, rolls)));
    }
    return model;
}

Model cupola(Side side, float radius, float z, float drum) {
    const bool ottoman = side == Side::Ottoman;
    // The dome starts where the drum ends, and the drum is 6 percent wider to give it a ledge.
    const float top = z + drum;
    return Storey(regular(8, radius * 1.06f), z, top, ottoman ? ashlar(side) : brick())
        .row(archedWindow(side, radius * 0.24f, drum * 0.55f), z + drum * 0.16f, 9)
        .course(top - 0.1f, 0.14f, 0.1f, dressedStone(side))
        .add(dome(radius, top, radius * (ottoman ? 0.95f : 0.7f), roofing(side)));
}

Model finial(Vec3 foot, float height) {
    const Outline profile = curved({{0.16f, 0},
                                    {0.05f, 0.14f},
                                    {0.15f, 0.3f},
                                    {0.04f, 0.46f},
                                    {0.09f, 0.6f},
                                    {0.03f, 0.74f},
                                    {0, 1}});
    // The profile is 1 high, so scaling thickens it too: at a height of 0.9 the foot is 0.144 in
    // radius.
    return Model().add(lathe(profile, 12), gold(), at(foot) * scaled(height));
}

Model chimney(Vec3 foot, float height, const Material& material) {
    // The dark block ends 0.01 above the walls, so it shows as the flue instead of coinciding with
    // their top.
    return Storey(rectangle(0.55f, 0.55f), 0, height, material)
        .course(height - 0.2f, 0.18f, 0.07f, fieldstone())
        .add(block(0.34f, 0.34f, height + 0.01f), darkness())
        .placed(at(foot));
}

}  // namespace sancak::art::buildings
