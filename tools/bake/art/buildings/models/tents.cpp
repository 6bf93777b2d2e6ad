// The camps: round felt yurts, and pavilions sewn from panels of canvas.
#include "bake/art/buildings/models/fittings.h"
#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/models/roofs.h"
#include "bake/art/buildings/models/storey.h"
#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

// A belt of woven stuff round a yurt.
Mesh belt(float radius, float z, float height) {
    return lathe({{radius, z}, {radius, z + height}}, 40);
}

Model yurt(float radius, const Material& wall, const Material& roof, Colour trim) {
    constexpr float kWall = 1.65f, kCrown = 0.42f;
    const float top = kWall + radius * 0.6f;
    // The eaves reach 0.05 beyond the wall and start 0.05 below its top, so the roof covers the
    // joint.
    const Outline slope = curved({{radius + 0.05f, kWall - 0.05f},
                                  {radius * 0.88f, mix(kWall, top, 0.27f)},
                                  {radius * 0.55f, mix(kWall, top, 0.7f)},
                                  {kCrown, top}});
    const auto lumpy = [](Vec3 point) { return point + kUp * (0.09f * (noise(point * 2) - 0.5f)); };
    Model model;
    model.add(belt(radius, 0, kWall), weathered(wall));
    model.add(warped(lathe(slope, 48), lumpy), aged(roof));
    model.add(belt(radius + 0.07f, 1.2f, 0.4f), kilim(trim, kLinen, 0.4f));
    model.add(ring(radius + 0.01f, 0.03f, 0.4f), timber())
        .add(ring(radius + 0.01f, 0.03f, 0.8f), timber());
    // This band is a stretch of the roof's own profile raised by 0.07, so it follows the curve.
    // The points are read unchecked, so curved has to give at least ten.
    model.add(
        lathe({slope[7] + Vec2{0, 0.07f}, slope[8] + Vec2{0, 0.07f}, slope[9] + Vec2{0, 0.07f}},
              40),
        kilim(trim, kYellow, 0.42f));
    model.add(rod(kUp * (top - 0.2f), kUp * top, kCrown), darkness());
    model.add(ring(kCrown, 0.07f, top + 0.03f), wood(trim));

    std::vector<Vec3> strap;
    // Every second point of the slope is enough for a strap. It floats 0.04 above the felt and
    // ends over the middle of the crown, where the ten straps meet.
    for (std::size_t i = 0; i < slope.size(); i += 2) {
        strap.emplace_back(slope[i].x, 0, slope[i].y + 0.04f);
    }
    strap.emplace_back(0, 0, top + 0.18f);
    for (float bearing = 15; bearing < 360; bearing += 36) {
        model.add(cord(strap, 0.025f), timber(), turnZ(bearing));
    }

    const Transform threshold = at(0, -radius - 0.02f, 0);
    model.add(block(1.15f, 0.3f, 1.62f, 0.03f), wood(trim), threshold);
    // Deeper than the frame by 0.02, so that the dark face does not fall in the same plane as the
    // wood.
    model.add(block(0.85f, 0.32f, 1.35f), darkness(), threshold);
    model.add(rod({-0.5f, -0.2f, 1.38f}, {0.5f, -0.2f, 1.38f}, 0.13f), kilim(kYellow, trim, 0.2f),
              threshold);
    return model.add(block(0.95f, 0.8f, 0.03f), kilim(trim, kYellow, 0.32f), threshold);
}

struct Pavilion {
    float radius = 0;
    float ridge = 0;  // half the distance between its two poles; 0 for one pole
    float wall = 0;
    float peak = 0;
    // Keep this even. The panels alternate by index, and an odd number would put two of the same
    // cloth side by side where the ring closes.
    int panels = 16;
    Material first, second;  // the panels, by turns
    Material valance;
    float pegs = 0.6f;  // how far out the guy ropes reach

    // Pulls a circle apart into two half rounds with straight runs between them. Within 60 degrees
    // of either end the clamp gives the full ridge; from 60 to 120 degrees the shift passes from
    // +ridge through 0 to -ridge. With a ridge of 0 the plan stays round.
    Vec3 point(float bearing, float reach, float z) const {
        return around(bearing, reach, z) +
               kRight * (ridge * std::clamp(2 * cosine(bearing), -1.0f, 1.0f));
    }
    void addPanel(Model& model, int index) const;
    Model pitched() const;
};

void Pavilion::addPanel(Model& model, int index) const {
    const float span = 360 / static_cast<float>(panels);
    // Panel 0 is centred on -90 degrees, the front, where the entrance goes.
    const float from = span * (static_cast<float>(index) - 0.5f) - 90;
    // Runs straight from seam to seam. The right edge of one panel is worked out at the same
    // bearing as the left edge of the next, so they meet.
    const auto across = [&](float u, float reach, float z) {
        return mix(point(from, reach, z), point(from + span, reach, z), u);
    };
    const auto roof = [&](float u, float v) {
        const float sag = 0.09f * sine(180 * u) * (1 - v);
        // The height lags behind the reach, which gives the roof its hollow line: half way in it
        // has climbed 0.36 of the way to the peak. The sag is greatest between the seams and gone
        // at the top.
        return across(u, radius * (1 - v) + 0.03f, mix(wall, peak, v * (0.45f + 0.55f * v)) - sag);
    };
    const auto side = [&](float u, float v) {
        // Five half waves across the panel, which come to zero at both seams, so neighbouring
        // walls join without a gap. The folds fade out towards the top.
        const float folds = 0.04f * sine(900 * u) * (1 - v);
        return across(u, radius * mix(1.04f, 0.92f, v) + folds, (wall - 0.08f) * v);
    };
    const auto fringe = [&](float u, float v) {
        const float scallop = 0.3f + 0.14f * std::abs(sine(360 * u));
        // At v = 1 both the reach and the height equal those of the roof's lower edge, sag
        // included, so the valance hangs from it without a gap. Below, it swings out to 0.08 and
        // ends in two scallops a panel.
        return across(u, radius + 0.08f - 0.05f * v,
                      wall - 0.09f * sine(180 * u) - scallop * (1 - v));
    };
    const Material canvas = aged(index % 2 == 0 ? first : second);
    model.add(sheet(roof, 6, 8), canvas).add(sheet(fringe, 12, 2), valance);
    model.add(sheet(side, 12, 4), weathered(canvas));
    // Only odd panels are roped, which leaves the entrance in panel 0 free.
    if (index % 2 == 1) {
        const Vec3 peg = point(from + span / 2, radius + pegs, 0);
        model.add(rod(across(0.5f, radius + 0.05f, wall - 0.1f), peg, 0.022f), rope());
        model.add(rod(peg, peg + kUp * 0.22f, 0.045f), timber());
    }
}

Model Pavilion::pitched() const {
    Model model;
    for (int i = 0; i < panels; ++i) {
        addPanel(model, i);
    }
    model.add(finial({ridge, 0, peak - 0.12f}, 0.7f)).add(finial({-ridge, 0, peak - 0.12f}, 0.7f));

    // The extra 0.01 keeps the ridge from having no length on a tent with one pole.
    model.add(limb({-ridge, 0, peak}, {ridge + 0.01f, 0, peak}, 0.09f, 0.09f), valance);

    // The way in, with its flaps tied back.
    const Transform entrance = at(0, -radius * 1.06f, 0) * turnX(-4);
    const float lintel = wall - 0.25f;
    // Narrowest at 0.35 of the height, where the flap is tied, and wider above and below. Only the
    // right one is built; paired adds the other.
    const Mesh flap = tube({{{0.1f, 0, lintel}, 0.09f},
                            {{0.42f, -0.03f, lintel * 0.6f}, 0.16f},
                            {{0.58f, 0, lintel * 0.35f}, 0.07f},
                            {{0.62f, 0, 0}, 0.15f}});
    model.add(plate({{-0.58f, 0}, {0.58f, 0}, {0.3f, lintel}, {-0.3f, lintel}}, 0.05f), darkness(),
              entrance);
    return model.add(Model().add(flap, second).paired(), entrance);
}

}  // namespace

Model feltYurt() {
    return yurt(2.15f, fur(rgb(0xa8977c), 0.2f), felt(rgb(0xb3a283)), rgb(0x8a3420))
        .add(jar(), at(1.25f, -2.15f, 0))
        .placed(turnZ(-22));
}

Model bandedYurt() {
    // The yurt is moved and turned before the rest is added, so the standard, the pennant and the
    // barrel are given in final positions. The pennant's y of 0.5 repeats the shift and has to
    // change with it.
    return yurt(2.15f, cloth(kLinen), felt(rgb(0xded3b8)), kRed)
        .placed(at(0, 0.5f, 0) * turnZ(-24))
        .add(tug({-2.5f, -0.5f, 0}, 3.6f))
        .add(pennant(kRed, {0, 0.5f, 2.9f}, 1.7f))
        .add(barrel(), at(2.2f, -0.8f, 0));
}

Model greenPavilion() {
    // Fields left out keep their defaults, which makes this a tent with one pole and 16 panels.
    // The same holds for bellTent, apart from its shorter ropes.
    const Pavilion tent{.radius = 2.55f,
                        .wall = 2,
                        .peak = 4.9f,
                        .first = cloth(kGreen),
                        .second = cloth(kGreen * 1.9f),
                        .valance = kilim(kRed, kYellow, 0.4f)};
    return tent.pitched()
        .add(pennant(kRed, kUp * 4.8f, 1.15f))
        .add(tug({-1.3f, -3, 0}, 3))
        .add(stores(), at(2.1f, -2.1f, 0) * turnZ(40))
        .placed(at(0, -0.2f, 0) * turnZ(-20));
}

Model beysTent() {
    const Pavilion tent{.radius = 2.2f,
                        .ridge = 1.1f,
                        .wall = 2.2f,
                        .peak = 5,
                        .panels = 24,
                        .first = brocade(kRed, kYellow, 0.6f),
                        .second = cloth(kRed),
                        .valance = kilim(kGreen, kYellow, 0.4f)};
    // The view turn comes last here, so awning, rug and standards are placed against the unturned
    // tent and stay in front of its door. The flag stands at x = 1.1, on the end of the ridge.
    return tent.pitched()
        .add(awning(kGreen, 1.9f), at(0, -2.1f, 0))
        .add(block(1.3f, 1.1f, 0.03f), kilim(kRed, kLinen, 0.42f), at(0, -2.7f, 0))
        .add(tug({1.7f, -2.5f, 0}, 3.2f).paired())
        .add(flag(Side::Ottoman, {1.1f, 0, 4.9f}, 2.1f, 1.3f))
        .placed(at(0, 0.5f, 0) * turnZ(-18));
}

Model bellTent() {
    const Pavilion tent{.radius = 2.05f,
                        .wall = 1.7f,
                        .peak = 3.95f,
                        .first = cloth(kLinen),
                        .second = cloth(kBlue),
                        .valance = cloth(kYellow),
                        .pegs = 0.5f};
    return tent.pitched()
        .add(shield(Side::Byzantine), at(1.1f, -2, 0.32f) * turnZ(28))
        .placed(at(0, -0.4f, 0) * turnZ(-20));
}

Model marquee() {
    const Pavilion tent{.radius = 2,
                        .ridge = 1.1f,
                        .wall = 1.9f,
                        .peak = 4.2f,
                        .panels = 24,
                        .first = cloth(kBlue),
                        .second = cloth(kLinen),
                        .valance = kilim(kBlue, kYellow, 0.4f)};
    // Flag and pennant stand at 1.1 and -1.1, over the two ends of the ridge, and start 0.1 below
    // the peak so that their feet are hidden in the cloth.
    return tent.pitched()
        .add(flag(Side::Byzantine, {1.1f, 0, 4.1f}, 1.85f, 1.2f))
        .add(pennant(kBlue, {-1.1f, 0, 4.1f}, 1.05f))
        .add(stores(), at(1.7f, -2.4f, 0))
        .placed(turnZ(-22));
}

}  // namespace sancak::art::buildings
