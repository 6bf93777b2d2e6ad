#include "bake/art/interface/realms.h"

#include <array>
#include <cmath>
#include <map>

#include "bake/art/buildings/models/debris.h"
#include "bake/art/buildings/models/models.h"
#include "bake/art/figures/models/vehicles.h"
#include "bake/art/interface/models/skyline.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/paint/noise.h"
#include "bake/art/interface/photograph.h"
#include "bake/art/interface/terrain.h"

namespace sancak::paint {
namespace {

using namespace art::buildings;
using Maker = art::Model (*)();

// Wide enough for the menu to slide from the count of battles to the last ability.
constexpr int kWidth = 3120, kHeight = 720, kDepth = 1000;
// The middle of the opening view is at 1080; the realm's name is written over 1404.
constexpr double kTownX = 1330, kTownZ = 740;
constexpr art::Lighting kLowSun{
    .towardsSun = {-0.75f, -0.42f, 0.5f}, .exposure = 1.15f, .occlusion = 10, .samples = 3};

struct Landmark {
    Maker model;
    double x, z, size = 1;
};

struct Realm {
    // Half the water's breadth, and half the town's.
    double water, spread;
    int homeCount;
    bool walled;
    std::vector<Maker> homes;
    std::vector<Landmark> landmarks;
};

art::Model ship() {
    return art::galleon().placed(art::turnZ(70));
}

const std::array<Realm, kRealmCount> kRealms{{
    {36,
     430,
     34,
     false,
     {feltYurt, bandedYurt, feltYurt, bandedYurt, greenPavilion},
     {{beysTent, 1290, 690, 1.9},
      {woodenWatchtower, 1660, 640, 1.3},
      {woodenWatchtower, 990, 650, 1.3}}},
    {44,
     400,
     46,
     true,
     {farmhouse, byzantineHouse, byzantineHut, farmhouse},
     {{byzantineCitadel, 1280, 790, 1.45},
      {byzantineTreasury, 1530, 740, 1.3},
      {stoneWatchtower, 2480, 800, 1.2}}},
    {52,
     500,
     80,
     true,
     {ottomanTownHouse, ottomanCottage, ottomanTownHouse, farmhouse, ottomanBarracks},
     {{townMosque, 1170, 770, 1.15},
      {ottomanKeep, 1420, 800, 1.2},
      {townMosque, 1660, 740, 0.85},
      {kumbet, 980, 720}}},
    {150,
     800,
     190,
     true,
     {ottomanTownHouse, ottomanTownHouse, byzantineHouse, farmhouse, ottomanBarracks},
     {{imperialMosque, 1140, 800, 1.05},
      {ottomanCitadel, 1560, 800, 1.15},
      {townMosque, 1830, 780},
      {townMosque, 760, 760, 0.9},
      {ship, 1010, 380},
      {ship, 1530, 430, 0.9},
      {ship, 2150, 370},
      {ship, 420, 400}}},
}};

Prop propOf(const art::Model& model, float scale) {
    const art::Camera camera = framing(model, scale, 14, static_cast<int>(scale * 0.4f));
    // Room on the right for the evening's long shadow.
    art::Camera wide = camera;
    wide.width += camera.height;
    return {photograph(model, wide, kLowSun), static_cast<int>(camera.anchor.x),
            static_cast<int>(camera.anchor.y)};
}

class RealmPainter {
public:
    explicit RealmPainter(const Realm& realm) : realm_(realm) {}

    Picture paint() {
        for (const auto& [model, x, z, size] : realm_.landmarks) place(model, x, z, size);
        if (realm_.walled) buildWall();
        buildHomes();
        plantTrees();
        return paintTerrain(kWidth, kHeight,
                            {.nearRow = kHeight + 12,
                             .farRow = 474,
                             .depth = kDepth,
                             .height = [this](double x, double z) { return heightAt(x, z); },
                             .colour = [this](const Ground& ground) { return turf(ground); },
                             .haze = seenAs(0xb8a484),
                             .farHaze = 0.36,
                             .mist = 0.06},
                            props_);
    }

private:
    static constexpr double kWallZ = 590;

    static double pixelsPerMetre(double z) { return 17 / (1 + 1.1 * z / kDepth); }

    // 1 in the heart of the town and 0 beyond its edge.
    double townAt(double x, double z) const {
        return ease(1.25, 0.7, std::hypot((x - kTownX) / realm_.spread, (z - kTownZ) / 190));
    }

    // How far a place lies from the water's edge.
    double ashore(double x, double z) const {
        const double bends =
            90 * noise(x / 520, 0.4) * ease(0.6, 1.4, std::abs(x - kTownX) / realm_.spread);
        const double river = 530 - realm_.water + bends + 16 * std::sin(x / 150);
        return std::abs(z - river) - realm_.water + 14 * fractal(x / 90, z / 50, 3);
    }

    double heightAt(double x, double z) const {
        const double shore = ashore(x, z);
        if (shore < 0) return shore / 10;
        const double hills =
            (0.45 + 0.6 * fractal(x / 420, z / 330, 5)) * mix(20.0, 70.0, ease(450, 950, z));
        const double town = 52 * ease(kWallZ - 10, 900, z);
        return std::max(
            0.1, mix(hills, town, townAt(x, z)) * ease(0, 150, shore) + 2.5 * ease(0, 8, shore));
    }

    static double woods(double x, double z) { return fractal(x / 260 + 7, z / 210, 3); }

    Colour turf(const Ground& ground) const {
        const double x = ground.x, z = ground.z;
        Colour colour =
            mix(rgb(0x56783c), rgb(0xa3a558), ease(-0.45, 0.45, fractal(x / 170, z / 110, 5)));
        colour = mix(colour, rgb(0x35522e), 0.7 * ease(0.05, 0.4, woods(x, z)));
        colour = mix(colour, rgb(0xb09a6c),
                     0.7 * townAt(x, z) * ease(-0.3, 0.3, fractal(x / 50, z / 40, 3)));
        colour = mix(colour, rgb(0xb9a67c), ease(9, 2, ashore(x, z)));
        return colour * (1 + 0.13 * noise(x * 0.4, z * 0.16));
    }

    // Each model is photographed once, at the largest size that it is needed in.
    void place(Maker model, double x, double z, double size = 1) {
        constexpr float kLargest = 18;
        if (!photographs_.contains(model)) photographs_.emplace(model, propOf(model(), kLargest));
        const Prop& large = photographs_.at(model);
        const double factor = kLargest / (pixelsPerMetre(z) * size);
        props_.push_back({shrunk(large.picture, factor), static_cast<int>(large.footX / factor),
                          static_cast<int>(large.footY / factor), x, z});
    }

    void buildWall() {
        const double step = 7 * pixelsPerMetre(kWallZ);
        const int reach = static_cast<int>(realm_.spread / step) + 1;
        for (int i = reach; i >= -reach; --i) place(rampart, kTownX + i * step, kWallZ + 5);
        place(cityGate, kTownX + step / 2, kWallZ - 6);
    }

    bool crowded(double x, double z, double room) const {
        return std::ranges::any_of(
            props_, [=](const Prop& other) { return std::hypot(other.x - x, other.z - z) < room; });
    }

    void buildHomes() {
        const double size = realm_.walled ? 0.72 : 1.05;
        for (int i = 0, built = 0; built < realm_.homeCount && i < 4000; ++i) {
            const double x = kWidth * chance(i, 1), z = kWallZ + 20 + 300 * chance(i, 2);
            const bool hamlet = std::abs(x - 330) < 110 || std::abs(x - 2600) < 170;
            if (chance(i, 3) > townAt(x, z) + (hamlet ? 0.15 : 0) || ashore(x, z) < 25 ||
                crowded(x, z, 50 * size))
                continue;
            place(realm_.homes[i % realm_.homes.size()], x, z, size * (0.9 + 0.25 * chance(i, 4)));
            ++built;
        }
    }

    void plantTrees() {
        constexpr std::array<Maker, 7> kWild{oak, oak, pine, planeTree, pine, autumnBeech, cypress};
        for (int i = 0; i < 3600; ++i) {
            const double x = kWidth * chance(i, 11), z = 40 + 950 * std::sqrt(chance(i, 12));
            const bool inTown = townAt(x, z) > 0.2;
            const bool hidesTown =
                z < kWallZ + 20 && z > 170 && std::abs(x - kTownX) < realm_.spread;
            const double likelihood = inTown      ? 0.3
                                      : hidesTown ? 0.01
                                                  : 0.03 + ease(0.1, 0.4, woods(x, z));
            if (chance(i, 13) > likelihood || ashore(x, z) < 12 || crowded(x, z, 15)) continue;
            place(inTown && i % 3 != 0 ? cypress : kWild[i % kWild.size()], x, z,
                  0.45 + 0.3 * chance(i, 14));
        }
    }

    const Realm& realm_;
    std::map<Maker, Prop> photographs_;
    std::vector<Prop> props_;
};

// The menu lays three ledges side by side with a twentieth of overlap, so the ledge repeats.
constexpr int kLedgeWidth = 1800, kLedgePeriod = kLedgeWidth * 19 / 20;

double ledgeNoise(double x, double z, double size, int octaves) {
    const double along = std::fmod(x, kLedgePeriod);
    return mix(fractal(along / size, z / size, octaves),
               fractal((along - kLedgePeriod) / size, z / size, octaves),
               ease(kLedgePeriod - 250, kLedgePeriod, along));
}

Prop boulders(int seed, float size) {
    art::Dice dice(seed);
    art::Model model;
    for (int i = 0; i < 4; ++i) {
        const float radius = i == 0 ? 1 : dice.roll(0.3f, 0.65f);
        const art::Vec3 place{i == 0 ? 0 : dice.roll(-1.5f, 1.5f), i == 0 ? 0 : -0.6f,
                              radius * 0.35f};
        model.add(rock(art::Vec3{1.25f, 0.9f, 1} * radius, seed + i),
                  art::stone(art::rgb(0x8a8484), 0.3f), art::at(place));
    }
    return propOf(model, size);
}

Prop tuft(int seed) {
    Relief r(50, 60);
    r.put({0, 28}, [&](Relief& plant) {
        for (int blade = 0; blade < 9; ++blade) {
            const Place place{14 * chance(seed, blade) - 7, 0, 0.3 + 0.4 * chance(blade, seed),
                              9.0 * blade - 34, blade < 4};
            plant.wash(outline("M-2.5 0 Q-3 -30 8 -52 Q1 -28 2.5 0 Z").at(place),
                       mix(rgb(0x2f4c26), rgb(0x93a04c), chance(seed + 9, blade)));
        }
        if (seed % 7 != 0) return;
        plant.wash(stroke("M0 0 Q-2 -20 1 -36", 1.4), rgb(0x4d7434));
        plant.raise(tulip().at({1, -40, 0.15, 6}), kCoral.in(rgb(0xd8281e)), 3);
    });
    return {r.finish(), 25, 58};
}

}  // namespace

Picture realm(int stage) {
    return RealmPainter(kRealms[stage]).paint();
}

Picture ledge() {
    std::vector<Prop> props;
    const auto plant = [&](Prop prop, double x, double z) {
        prop.z = z;
        for (const double shift : {-kLedgePeriod, 0, kLedgePeriod}) {
            prop.x = x + shift;
            if (prop.x > -300 && prop.x < kLedgeWidth + 300) props.push_back(prop);
        }
    };
    for (int i = 0; i < 6; ++i) {
        plant(boulders(20 * i + 3, static_cast<float>(34 + 34 * chance(i, 5))),
              150 + 285 * i + 90 * chance(i), 100 + 40 * chance(i, 6));
    }
    for (int i = 0; i < 520; ++i)
        plant(tuft(i), kLedgePeriod * chance(i, 7), 160 * std::sqrt(chance(i, 8)));

    const auto height = [](double x, double z) {
        return 30 + 34 * ledgeNoise(x, z, 260, 5) * ease(-40, 120, z);
    };
    const auto turf = [](const Ground& ground) {
        return mix(rgb(0x33492a), rgb(0x6e6a40),
                   ease(-0.2, 0.5, ledgeNoise(ground.x, 2 * ground.z, 60, 5)));
    };
    const Picture picture = paintTerrain(kLedgeWidth, kHeight,
                                         {.nearRow = kHeight + 34,
                                          .farRow = kHeight - 46,
                                          .depth = 170,
                                          .height = height,
                                          .colour = turf},
                                         props);
    return recoloured(picture, [](Colour colour, int, int y) {
        return lit(colour, mix(0.95, 0.55, ease(600, kHeight, y)));
    });
}

}  // namespace sancak::paint
