/*
 * Builds each part by adding simple solids and sheets, every one with its material, to a Model
 * that is returned by value; callers then place it. One curve, onArch, shapes the outline of an
 * opening as well as the wedges and jambs round it, so doors and windows fit their frames. Flags
 * and hangings share the emblem from arms, and flags and pennants share the cloth and pole from
 * flying. Whatever is to be mirrored is paired in a model of its own, or before the rest is added,
 * so that nothing else is doubled. Chance comes from dice with fixed seeds, which keeps a part the
 * same from call to call.
 */
#include "bake/art/buildings/models/fittings.h"

#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/storey.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

// Odd, so that one wedge sits across the crown and both end wedges get the same colour.
constexpr int kWedges = 7;

// A point of an arch's curve, `share` of the way from its right shoulder to its left.
Vec2 onArch(Side side, float width, float height, float share) {
    const float radius = width / 2, angle = 180 * share;
    // The height is that of the crown, and the extra drop grows towards the shoulders, which
    // leaves a kink at the top. For an opening 1 wide and 1.9 high the shoulders lie at 1.4, or at
    // 1.225 when pointed. A pointed arch must therefore be higher than 0.675 of its width, or its
    // shoulders sink below its foot.
    const float point = side == Side::Ottoman ? 0.35f * radius : 0;
    return {radius * cosine(angle),
            height - radius * (1 - sine(angle)) - point * std::abs(cosine(angle))};
}

// The side's colours, with the emblem about `centre` and `size` metres in radius.
Material arms(Side side, Vec2 centre, float size) {
    // Scaled so that the emblem has radius 1. The crescent is the unit disc less a disc of 0.78
    // shifted by 0.42, which leaves it open on one side. The cross has arms that widen from 0.14
    // either side of the axis at the middle to 0.34 at the ends.
    const auto isEmblem = [=](const Spot& spot) {
        const Vec2 p = (spot.uv - centre) * (1 / size);
        const float x = std::abs(p.x), y = std::abs(p.y);
        return side == Side::Ottoman
                   ? length(p) < 1 && length(p - Vec2{0.42f, 0}) > 0.78f
                   : std::max(x, y) < 1 && std::min(x, y) < 0.14f + 0.2f * std::max(x, y);
    };
    const auto dyed = [](Colour colour) { return plain({.colour = colour, .glow = 0.2f}); };
    return either(isEmblem, dyed(side == Side::Ottoman ? kLinen : kYellow), dyed(livery(side)));
}

// Cloth in the wind, on a pole; it narrows to `taper` of its height.
Model flying(const Material& material, Vec3 foot, float pole, Vec2 size, float taper) {
    // Here u runs from the pole to the free end and v from the lower edge to the upper. The root
    // of u makes the ripple nothing at the pole, where the cloth is held, and the last term lets
    // the free end droop.
    const auto surface = [=](float u, float v) {
        const float ripple = 0.13f * size.x * std::sqrt(u) * sine(500 * u + 70 * v);
        return Vec3{size.x * u * 0.95f, ripple * 0.6f,
                    pole - size.y * (0.5f + (0.5f - v) * mix(1.0f, taper, u)) - 0.12f * u * u};
    };
    return Model()
        .add(sheet(surface, 20, 6), material)
        .add(rod({}, kUp * (pole + 0.1f), 0.04f), timber())
        .add(sphere(kUp * (pole + 0.15f), 0.085f), gold())
        .placed(at(foot) * turnZ(18));
}

}  // namespace

Outline arch(Side side, float width, float height) {
    Outline outline{{-width / 2, 0}, {width / 2, 0}};
    // Nine points from the right shoulder to the left close the loop that the two feet began. The
    // fifth, at a share of 0.5, is exactly the crown, so a pointed arch keeps its tip.
    for (float step = 0; step <= 8; ++step) {
        outline.push_back(onArch(side, width, height, step / 8));
    }
    return outline;
}

Model archway(Side side, float width, float height) {
    const float rim = 0.07f + 0.15f * width;
    const auto inner = [&](float share) { return onArch(side, width, height, share); };
    // Widening by two rims and raising by one keeps a round arch's shoulders at the same level
    // outside as inside, so the band is equally thick all round.
    const auto outer = [&](float share) {
        return onArch(side, width + 2 * rim, height + rim, share);
    };
    Model model;
    for (int i = 0; i < kWedges; ++i) {
        const float from = static_cast<float>(i) / kWedges, to = from + 1.0f / kWedges;
        model.add(plate({inner(from), outer(from), outer(to), inner(to)}, 0.2f),
                  i % 2 == 0 ? stone(rgb(0xa8523a)) : dressedStone(side));
    }
    const Mesh jamb = box({width / 2, -0.09f, 0}, {width / 2 + rim * 0.8f, 0, inner(0).y});
    return model.add(Model().add(jamb, dressedStone(side)).paired());
}

// The opening is a dark plate only 0.03 deep, and looks sunk because the wedges stand out 0.2. The
// sill lies below the origin, from -0.08 to 0.
Model archedWindow(Side side, float width, float height) {
    return archway(side, width, height)
        .add(plate(arch(side, width, height), 0.03f), darkness())
        .add(block(width * 1.5f, 0.26f, 0.08f), dressedStone(side), at(0, 0, -0.08f));
}

// Each layer stands a little further out than the one it covers, or it would not show: leaf 0.1,
// dark slit 0.12, iron bands 0.13, wedges 0.2. The bands are as wide as the door, so they must
// stay below the arch's shoulders: at 1.9 high the upper one ends at 1.135, under 1.225.
Model archedDoor(Side side, float width, float height) {
    Model door = archway(side, width, height);
    door.add(plate(arch(side, width, height), 0.1f), planks(rgb(0x6a4224), 0.17f));
    door.add(block(0.04f, 0.12f, height - 0.05f), darkness());
    for (const float share : {0.2f, 0.55f}) {
        door.add(block(width, 0.13f, 0.09f), iron(), at(0, 0, height * share));
    }
    return door;
}

Model plankDoor() {
    return Model()
        .add(block(0.85f, 0.2f, 1.6f), planks(rgb(0x6f4526), 0.17f))
        .add(Model().add(beam({0.48f, 0, 0}, {0.48f, 0, 1.6f}, 0.13f, 0.28f), timber()).paired())
        .add(beam({-0.65f, 0, 1.65f}, {0.65f, 0, 1.65f}, 0.3f, 0.15f), timber())
        .add(sphere({0.26f, -0.12f, 0.8f}, 0.05f), brass())
        .add(box({-0.6f, -0.5f, 0}, {0.6f, 0, 0.12f}, 0.04f), stone());
}

Model shutteredWindow(Colour paint) {
    // The box starts at x = 0, its hinge, so the turn swings the free edge away from the wall
    // before the shutter is moved to the side of the opening.
    const Mesh shutter = box({0, -0.04f, 0}, {0.22f, 0, 0.75f});
    return Model()
        .add(block(0.44f, 0.15f, 0.75f), darkness())
        .add(block(0.045f, 0.18f, 0.75f), boards())
        .add(block(0.44f, 0.18f, 0.05f), boards(), at(0, 0, 0.4f))
        .add(block(0.62f, 0.28f, 0.07f), timber(), at(0, 0, -0.07f))
        .add(Model().add(shutter, wood(paint), at(0.22f, -0.07f, 0) * turnZ(-15)).paired());
}

Model arrowSlit() {
    return Model()
        .add(block(0.36f, 0.06f, 0.95f), dressedStone(Side::Byzantine), at(0, 0, -0.1f))
        .add(block(0.14f, 0.08f, 0.75f), darkness());
}

Model steps(float width, int count) {
    Model flight;
    for (int i = 0; i < count; ++i) {
        // Every step is solid back to the wall, so the lowest is the deepest: two steps have
        // depths of 0.56 and 0.28 and tops at 0.17 and 0.34.
        const float tread = 0.28f * static_cast<float>(count - i);
        const float z = 0.17f * static_cast<float>(i);
        flight.add(box({-width / 2, -tread, z}, {width / 2, 0, z + 0.17f}, 0.025f),
                   stone(rgb(0xb3aa97)));
    }
    return flight;
}

Model awning(Colour colour, float width) {
    constexpr float kReach = 1.1f, kHigh = 2.2f, kLow = 1.75f;
    const auto surface = [=](float u, float v) {
        const float sag = 0.12f * sine(180 * v) + 0.08f * v * sine(180 * u);
        return Vec3{(u - 0.5f) * width, -kReach * v, mix(kHigh, kLow, v) - sag};
    };
    // The sag is nothing at the outer corners, where the cloth is at kLow, so the posts meet it
    // there and stand 0.15 above it.
    const Vec3 foot{width / 2, -kReach, 0};
    return Model()
        .add(sheet(surface), striped(cloth(colour), cloth(kLinen), width / 7))
        .add(Model().add(rod(foot, foot + kUp * (kLow + 0.15f), 0.045f), timber()).paired());
}

// Made lying flat and then tipped by 80 degrees rather than 90, so that its face looks slightly
// upwards.
Model shield(Side side) {
    return Model()
        .add(ellipsoid({}, {0.3f, 0.3f, 0.08f}), leather(livery(side)))
        .add(ring(0.3f, 0.03f), brass())
        .add(sphere(kUp * 0.05f, 0.08f), brass())
        .placed(at(0, -0.1f, 0) * turnX(80));
}

Model hanging(Side side, float width, float drop) {
    const auto surface = [=](float u, float v) {
        // The corners end higher than the middle, by 0.315 for a width of 0.9, which gives the
        // cloth a pointed foot. This and the folds fade to nothing at the rod, where v is 1.
        const float point = 0.7f * width * std::abs(u - 0.5f) * (1 - v);
        return Vec3{(u - 0.5f) * width, -0.17f + 0.04f * sine(800 * u) * (1 - v),
                    drop * (v - 1) + point};
    };
    const auto isHem = [=](const Spot& spot) {
        return std::abs(spot.uv.x / width - 0.52f) > 0.43f;
    };
    const Material field = arms(side, {width / 2, drop * 0.58f}, width * 0.32f);
    return Model()
        .add(sheet(surface), either(isHem, cloth(kYellow), field))
        .add(rod({-width * 0.65f, -0.17f, 0}, {width * 0.65f, -0.17f, 0}, 0.045f), brass());
}

Model flag(Side side, Vec3 foot, float pole, float fly) {
    const Vec2 size{fly, fly * 0.75f};
    return flying(arms(side, {fly * 0.45f, size.y * 0.46f}, fly * 0.23f), foot, pole, size, 0.8f);
}

Model pennant(Colour colour, Vec3 foot, float pole) {
    return flying(plain({.colour = colour, .glow = 0.25f}), foot, pole, {1.05f, 0.55f}, 0.05f);
}

Model tug(Vec3 foot, float pole) {
    Model tail;
    Dice dice(1);
    // The 24 locks start from one point, bulge and then fall, with their tips drawn to the right
    // as if by wind. The red cone added below hides the point where they meet.
    for (float bearing = 0; bearing < 360; bearing += 15) {
        const Vec3 tip = around(bearing, 0.24f, -dice.roll(0.8f, 1.3f)) + kRight * 0.12f;
        const Material hair = matt(rgb(0xe2d8c2) * dice.roll(0.45f, 1));
        tail.add(tube({{{}, 0.04f}, {around(bearing, 0.15f, -0.3f), 0.04f}, {tip, 0.01f}}), hair);
    }
    return Model()
        .add(rod({}, kUp * pole, 0.04f), wood(kRed))
        .add(tail, at(0, 0, pole - 0.15f))
        .add(rod(kUp * (pole - 0.4f), kUp * pole, 0.19f, 0.06f), cloth(kRed))
        .add(sphere(kUp * (pole + 0.08f), 0.11f), gold())
        .placed(at(foot));
}

Model flanking(const Model& model, Vec3 right) {
    return model.placed(at(right)).add(model, at(-right.x, right.y, right.z));
}

Model ladder(Vec3 foot, Vec3 head) {
    const float span = length(head - foot);
    const Material pale = wood(rgb(0xa88254));
    Model model = Model().add(rod({0.27f, 0, 0}, {0.27f, 0, span}, 0.05f), pale).paired();
    for (float z = 0.3f; z < span; z += 0.42f) {
        model.add(rod({-0.33f, 0, z}, {0.33f, 0, z}, 0.04f), pale);
    }
    return model.placed(aimed(foot, head - foot, kUp));
}

Model palisade(float radius, float height, float from, float to) {
    constexpr float kStake = 0.14f;
    // Stakes are 0.28 thick but set about 0.266 apart, so that neighbours overlap and leave no
    // chinks. An arc of 298 degrees at 3.75 is 19.5 long and takes about 73.
    const int count = countAlong(radians(to - from) * radius, 1.9f * kStake);
    Dice dice(count);
    Model fence;
    std::vector<Vec3> lashing;
    for (int i = 0; i < count; ++i) {
        const float bearing = mix(from, to, middleOf(i, count));
        const Vec3 top = around(bearing, radius + 0.06f, height * dice.roll(0.74f, 0.88f));
        const float shade = dice.roll(0.6f, 1.25f);
        fence.add(rod(around(bearing, radius), top, kStake), wood(rgb(0x80593a) * shade));
        fence.add(rod(top, top + kUp * 0.38f, kStake, 0.01f), wood(rgb(0xc9a672) * shade));
        lashing.push_back(around(bearing, radius + kStake + 0.04f, height * 0.52f));
    }
    return fence.add(cord(lashing, 0.045f), timber());
}

Model barrel() {
    const Outline staves = curved({{0.3f, 0}, {0.37f, 0.28f}, {0.37f, 0.62f}, {0.3f, 0.9f}});
    Model cask;
    cask.add(lathe(staves), planks(rgb(0x9a6a3a), 0.13f));
    // The lid ends at 0.86, a little below the rim at 0.9, so the staves stand up round it.
    cask.add(extrusion(regular(16, 0.3f), 0, 0.86f), planks(rgb(0xa87c4a), 0.13f));
    for (const Vec2 hoop : {Vec2{0.32f, 0.08f}, {0.37f, 0.3f}, {0.37f, 0.6f}, {0.31f, 0.85f}}) {
        cask.add(ring(hoop.x, 0.022f, hoop.y), iron());
    }
    return cask;
}

Model crate() {
    // Made about twice too large and then shrunk, frame and all, to about 0.62 wide and 0.6 high.
    return Storey(rectangle(1.2f, 1.2f), 0, 1.15f, boards()).timbered(9).placed(scaled(0.52f));
}

Model jar() {
    const Outline profile =
        curved({{0.12f, 0}, {0.28f, 0.35f}, {0.24f, 0.6f}, {0.11f, 0.74f}, {0.16f, 0.85f}});
    return Model().add(lathe(profile), plaster(rgb(0xbb6c40)));
}

Model stores() {
    const Model sack =
        Model()
            .add(ellipsoid({0, 0, 0.24f}, {0.28f, 0.25f, 0.32f}), cloth(rgb(0xb59c6c)))
            .add(rod(kUp * 0.5f, kUp * 0.68f, 0.05f, 0.11f), cloth(rgb(0xb8a070)));
    return barrel()
        .add(crate(), at(0.74f, 0.05f, 0) * turnZ(14))
        .add(sack, at(0.3f, -0.52f, 0) * turnY(12))
        .add(sack, at(-0.52f, -0.2f, 0) * turnX(15));
}

Model woodpile() {
    Model pile;
    for (float layer = 0; layer < 3; ++layer) {
        for (float log = 0; log < 5 - layer; ++log) {
            // Layers hold five, four and three logs, each shifted by half a log to lie in the
            // hollows of the one below. Logs are 0.26 thick, so a rise of 0.22 lets them touch.
            const Vec3 centre{(log + layer / 2 - 2) * 0.26f, 0, 0.13f + 0.22f * layer};
            const Vec3 half = kAway * (0.36f + 0.06f * sine(140 * (log + 3 * layer)));
            pile.add(rod(centre - half, centre + half, 0.13f), timber());
            // A pale core, thinner and 3 percent longer than the log, shows as the cut wood at
            // both ends.
            pile.add(rod(centre - half * 1.03f, centre + half * 1.03f, 0.1f), wood(rgb(0xd5b27a)));
        }
    }
    return pile;
}

}  // namespace sancak::art::buildings
