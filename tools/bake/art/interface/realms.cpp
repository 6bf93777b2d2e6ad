/*
 * Paints the player's realm at one of its stages from a table of landmarks, homes and sizes.
 * RealmPainter describes the land through functions of x and z, which give its height, its colour
 * and its distance from the water, and gathers models as props standing on it. The same functions
 * decide where homes and trees may stand, so a change to the river or the town moves ground,
 * houses and woods together. Props are placed in the order landmarks, wall, homes, trees, because
 * homes and trees look for room among what already stands. paintCountryside then turns land and
 * props into the picture.
 */
#include <array>
#include <cmath>
#include <map>

#include "bake/art/buildings/models/models.h"
#include "bake/art/figures/models/soldier.h"
#include "bake/art/figures/models/vehicles.h"
#include "bake/art/interface/countryside.h"
#include "bake/art/interface/models/skyline.h"
#include "bake/art/interface/paint/noise.h"
#include "bake/art/interface/planes.h"

namespace sancak::paint {
namespace {

using namespace art::buildings;
using Maker = art::Model (*)();

// Wide enough for the menu to slide from the count of battles to the last ability.
constexpr int kWidth = 3120, kHeight = 720, kDepth = 1000;
// The middle of the opening view is at 1080; the realm's name is written over 1404.
constexpr double kTownX = 1330, kTownZ = 740;

// `x` runs along the picture's width, and `z` away from the viewer. `size` multiplies the scale
// that the distance gives.
struct Landmark {
    Maker model;
    double x, z, size = 1;
};

struct Realm {
    // Half the water's breadth, and half the town's.
    double water, spread;
    // The most homes to build. Fewer stand if the tries run out before enough room is found.
    int homeCount;
    bool walled = false;
    std::vector<Maker> homes;
    std::vector<Landmark> landmarks;
};

art::Model ship() {
    return art::galleon().placed(art::turnZ(70));
}

art::Model rider() {
    return art::tarkan().at({art::Action::Walk, 0.3f}).placed(art::turnZ(-100));
}

// A maker listed more than once among the homes is chosen more often: feltYurt fills three of the
// camp's seven places. No list of homes may be empty, since buildHomes divides by its length.
const std::array<Realm, kRealmCount> kRealms{{
    {.water = 40,
     .spread = 430,
     .homeCount = 36,
     .homes = {feltYurt, bandedYurt, feltYurt, bandedYurt, feltYurt, bandedYurt, greenPavilion},
     .landmarks = {{beysTent, 1290, 720, 1.7},
                   {woodenWatchtower, 1660, 660, 1.3},
                   {woodenWatchtower, 990, 670, 1.3},
                   {rider, 1060, 575},
                   {rider, 1100, 590},
                   {rider, 1135, 570},
                   {rider, 1180, 585},
                   {rider, 1440, 570}}},
    // Both sides live in this one, so it flies the flag of neither.
    {.water = 44,
     .spread = 400,
     .homeCount = 46,
     .walled = true,
     .homes = {farmhouse, townHouse, cottage, townHouse},
     .landmarks = {{castle, 1240, 790, 1.2},
                   {stoneWatchtower, 1580, 780, 1.3},
                   {stoneWatchtower, 2480, 800, 1.2}}},
    {.water = 56,
     .spread = 500,
     .homeCount = 80,
     .walled = true,
     .homes = {ottomanTownHouse, ottomanCottage, ottomanTownHouse, townHouse, ottomanBarracks},
     .landmarks = {{townMosque, 1170, 770, 1.3},
                   {ottomanKeep, 1420, 820, 1.3},
                   {townMosque, 1660, 740, 0.9},
                   {kumbet, 980, 720}}},
    {.water = 170,
     .spread = 800,
     .homeCount = 190,
     .walled = true,
     .homes = {ottomanTownHouse, ottomanTownHouse, townHouse, cottage, ottomanBarracks},
     .landmarks = {{imperialMosque, 1140, 800, 1.05},
                   {ottomanCitadel, 1560, 800, 1.15},
                   {townMosque, 1830, 780},
                   {townMosque, 760, 760, 0.9},
                   {ship, 1010, 340, 0.7},
                   {ship, 1560, 410, 0.6},
                   {ship, 2150, 370, 0.7},
                   {ship, 330, 400, 0.7}}},
}};

// Paints one picture: paint adds to props_ and never empties it, so each picture needs a painter
// of its own.
class RealmPainter {
public:
    explicit RealmPainter(const Realm& realm) : realm_(realm) {}

    Picture paint() {
        // Landmarks go first and are not tested for room; whatever is scattered later keeps clear
        // of them.
        for (const auto& [model, x, z, size] : realm_.landmarks) place(model, x, z, size);
        if (realm_.walled) buildWall();
        buildHomes();
        plantTrees();
        return paintCountryside(kWidth, kHeight,
                                {.nearRow = kHeight + 12,
                                 .farRow = 474,
                                 .depth = kDepth,
                                 .height = [this](double x, double z) { return heightAt(x, z); },
                                 .colour = [this](const Ground& ground) { return turf(ground); },
                                 .haze = seenAs(0xb8a484),
                                 .farHaze = 0.27},
                                props_);
    }

private:
    // The line of the town wall. It lies behind the river, whose far bank runs near 530, and the
    // homes begin 20 beyond it.
    static constexpr double kWallZ = 590;

    // The scale shrinks with distance: 17 at z = 0, about 10.3 at the wall and 8.1 at the full
    // depth.
    static double pixelsPerMetre(double z) { return 17 / (1 + 1.1 * z / kDepth); }

    // 1 in the heart of the town and 0 beyond its edge.
    double townAt(double x, double z) const {
        // An oval. With a spread of 430 the town is whole to 301 on either side of its middle and
        // gone by about 538.
        return smoothStep(1.25, 0.7, std::hypot((x - kTownX) / realm_.spread, (z - kTownZ) / 190));
    }

    // How far a place lies from the water's edge.
    double ashore(double x, double z) const {
        // The wide bends fade out before the town, so that the river cannot wander into its wall.
        const double bends =
            90 * noise(x / 520, 0.4) * smoothStep(0.6, 1.4, std::abs(x - kTownX) / realm_.spread);
        // Taking the half breadth from 530 holds the far bank in place while the near one moves: a
        // half breadth of 40 gives water from 450 to 530, and 170 gives it from 190 to 530, before
        // the bends.
        const double river = 530 - realm_.water + bends + 16 * std::sin(x / 150);
        // Negative in the water and positive on both banks.
        return std::abs(z - river) - realm_.water + 14 * fractal(x / 90, z / 50, 3);
    }

    double heightAt(double x, double z) const {
        const double shore = ashore(x, z);
        // The bed sinks by a tenth of the distance from the bank.
        if (shore < 0) return shore / 10;
        const double hills =
            (0.45 + 0.6 * fractal(x / 420, z / 330, 5)) * mix(20.0, 70.0, smoothStep(450, 950, z));
        // The town climbs away from the viewer, so that the farther houses rise above the nearer:
        // 26 at z = 740, and 52 from 900 on.
        const double town = 52 * smoothStep(kWallZ - 10, 900, z);
        // Hills flatten towards the water and a low bank of 2.5 rises at its edge. The 0.1 keeps
        // dry land above the water where the noise would dig below it.
        return std::max(0.1, mix(hills, town, townAt(x, z)) * smoothStep(0, 150, shore) +
                                 2.5 * smoothStep(0, 8, shore));
    }

    // Shared by turf and woodedness, so that the dark ground lies under the trees.
    static double woods(double x, double z) { return fractal(x / 260 + 7, z / 210, 3); }

    Colour turf(const Ground& ground) const {
        const double x = ground.x, z = ground.z;
        Colour colour = mix(rgb(0x56783c), rgb(0xa3a558),
                            smoothStep(-0.45, 0.45, fractal(x / 170, z / 110, 5)));
        colour = mix(colour, rgb(0x35522e), 0.7 * smoothStep(0.05, 0.4, woods(x, z)));
        colour = mix(colour, rgb(0xb09a6c),
                     0.7 * townAt(x, z) * smoothStep(-0.3, 0.3, fractal(x / 50, z / 40, 3)));
        // Last, so that the sandy shore covers grass, woods and town alike. It is full within 2 of
        // the water and gone at 9.
        colour = mix(colour, rgb(0xb9a67c), smoothStep(9, 2, ashore(x, z)));
        return colour * (1 + 0.13 * noise(x * 0.4, z * 0.16));
    }

    // Each model is photographed once, at the largest size that it is needed in.
    void place(Maker model, double x, double z, double size = 1) {
        constexpr float kLargest = 18;
        if (!photographs_.contains(model)) photographs_.emplace(model, propOf(model(), kLargest));
        const Prop& large = photographs_.at(model);
        // This must stay above 1, or the photograph would have to be enlarged. The nearest case is
        // beysTent: 9.5 pixels to a metre at z = 720, times 1.7, is 16.1, and 18 / 16.1 is about
        // 1.12.
        const double factor = kLargest / (pixelsPerMetre(z) * size);
        props_.push_back({shrunk(large.picture, factor), static_cast<int>(large.footX / factor),
                          static_cast<int>(large.footY / factor), x, z});
    }

    void buildWall() {
        // Seven metres at the wall's distance, about 72 pixels. A spread of 400 gives a reach of
        // 6, and so 13 lengths of rampart.
        const double step = 7 * pixelsPerMetre(kWallZ);
        const int reach = static_cast<int>(realm_.spread / step) + 1;
        for (int i = reach; i >= -reach; --i) place(rampart, kTownX + i * step, kWallZ + 5);
        // The gate stands over the joint between two ramparts, and 11 nearer than they are.
        place(cityGate, kTownX + step / 2, kWallZ - 6);
        place(bastion, kTownX - (reach + 0.5) * step, kWallZ - 4);
    }

    bool crowded(double x, double z, double room) const {
        return std::ranges::any_of(
            props_, [=](const Prop& other) { return std::hypot(other.x - x, other.z - z) < room; });
    }

    void buildHomes() {
        const double size = realm_.walled ? 0.72 : 1.05;
        // The limit on tries ends the loop when the town is too full or too narrow for all its
        // homes.
        for (int i = 0, built = 0; built < realm_.homeCount && i < 4000; ++i) {
            const double x = kWidth * chance(i, 1), z = kWallZ + 20 + 300 * chance(i, 2);
            // Two hamlets outside the town, where a home has a small chance even though townAt is
            // 0.
            const bool hamlet = std::abs(x - 330) < 110 || std::abs(x - 2600) < 170;
            if (chance(i, 3) > townAt(x, z) + (hamlet ? 0.15 : 0) || ashore(x, z) < 25 ||
                crowded(x, z, 50 * size))
                continue;
            place(realm_.homes[i % realm_.homes.size()], x, z, size * (0.9 + 0.25 * chance(i, 4)));
            ++built;
        }
    }

    // Nothing may grow between the viewer and the town.
    double woodedness(double x, double z) const {
        // Covers the ground up to 30 behind the wall, and 60 past the town's spread on either
        // side.
        if (z < kWallZ + 30 && std::abs(x - kTownX) < realm_.spread + 60) return 0;
        if (townAt(x, z) > 0.2) return realm_.walled ? 0.16 : 0.03;
        return 0.015 + smoothStep(0.05, 0.3, woods(x, z));
    }

    void plantTrees() {
        constexpr std::array<Maker, 7> kWild{oak, oak, pine, planeTree, pine, planeTree, cypress};
        for (int i = 0; i < 7000; ++i) {
            // The root draws trees towards the distance: half of the tries fall beyond z = 712.
            const double x = kWidth * chance(i, 11), z = 40 + 950 * std::sqrt(chance(i, 12));
            if (chance(i, 13) > woodedness(x, z) || ashore(x, z) < 12 || crowded(x, z, 13))
                continue;
            const bool inTown = realm_.walled && townAt(x, z) > 0.2;
            // In a walled town two tries in three give a cypress.
            place(inTown && i % 3 != 0 ? cypress : kWild[i % kWild.size()], x, z,
                  0.45 + 0.3 * chance(i, 14));
        }
    }

    const Realm& realm_;
    // Keyed by the maker function, so that the 13 ramparts share one photograph.
    std::map<Maker, Prop> photographs_;
    std::vector<Prop> props_;
};

}  // namespace

Picture realm(int stage) {
    // `stage` runs from 0 to kRealmCount - 1; the array does not check it.
    return RealmPainter(kRealms[stage]).paint();
}

}  // namespace sancak::paint
