// Bakes the pictures of every building, wall, tree, prop and projectile.
#include <functional>
#include <string>
#include <utility>

#include "bake/art/buildings/models/palette.h"
#include "bake/art/buildings/pictures/picture.h"
#include "bake/art/studio/camera.h"
#include "bake/common/bakery.h"

namespace sancak::art::buildings {
namespace {

// Pairs each picture's file name with a way to paint it and registers the pair with a bakery,
// which main runs last. Catalogue turns a painter into a job that saves the image or reports
// failure, and its building method covers the usual case of a model standing on the ground.
// Lengths of wall, trees and projectiles need other painters and so go to add directly.
constexpr Frame kCastle{700, 600, {0.5f, 0.35f}, 1.1f};
// The anchor is a share of the frame from its bottom left: 0.5 and 0.2769 of 500 by 484 is a point
// 250 across and 134 up. A bodyScale of 1.1 draws the model at 1/1.1 of kUnitsPerMetre.
constexpr Frame kTall{500, 484, {0.5f, 0.2769f}, 1.1f};
constexpr Frame kKumbet{300, 337, {0.5f, 0.2769f}, 1.1f};
constexpr Frame kWatchtower{250, 250, {0.5f, 0.16f}, 1.1f};
constexpr Frame kStockade{250, 256, {0.5f, 0.2805f}, 1.1f};
constexpr Frame kHut{400, 343, {0.5f, 0.4f}};
constexpr Frame kHome{400, 317, {0.415f, 0.2808f}};
constexpr Frame kTent1{300, 226, {0.4167f, 0.3789f}, 0.86f};
constexpr Frame kTent2{200, 200, {0.5f, 0.5f}, 1.2f};
constexpr Frame kTent3{400, 300, {0.4375f, 0.2833f}};
constexpr Frame kTent4{300, 210, {0.4833f, 0.381f}, 1.3f};
constexpr Frame kTent5{260, 205, {0.4615f, 0.2683f}, 1.1f};
constexpr Frame kTent7{310, 224, {0.4839f, 0.4f}, 1.3f};
constexpr Frame kHaystack{200, 141, {0.5f, 0.5f}, 1.4f};
constexpr Frame kWall{200, 250, {0.5f, 0.28f}};
constexpr Frame kDiagonalWall{222, 280, {0.5f, 0.352f}};
constexpr Frame kWell{150, 162, {0.38f, 0.1667f}, 0.8f};
constexpr Frame kFence{100, 100, {0.5f, 0.35f}, 1.5f};
constexpr Frame kBarrel{100, 90, {0.5f, 0.1667f}, 0.7f};
constexpr Frame kFire{140, 140, {0.5f, 0.5f}};
constexpr float kTreeScale = 1.6f;

constexpr Stain trodden(float radius) {
    return {radius, {0.47f, 0.38f, 0.25f}};
}
constexpr Stain soot(float radius) {
    return {radius, {0.13f, 0.11f, 0.09f}};
}

class Catalogue {
public:
    explicit Catalogue(bake::Bakery& bakery) : bakery_(bakery) {}

    // A painter that gives nothing makes the job return false before any file is written. Painters
    // that return a plain Image fit too, since it converts to an optional that holds a value.
    void add(std::string name, std::function<std::optional<Image>()> paint) {
        // The job owns its painter, as add may have returned by the time it runs.
        bakery_.add(std::move(name), [paint = std::move(paint)](const std::string& path) {
            const std::optional<Image> image = paint();
            return image && image->savePng(path);
        });
    }

    // "buildings/<name>.png": the model that `build(arguments...)` gives, standing in the frame.
    template <typename Build, typename... Arguments>
    void building(const std::string& name, Frame frame, Stain stain, Build build,
                  Arguments... arguments) {
        // Copies everything, because the frame, the stain and the arguments are parameters that
        // are gone once this method returns, and the job may run later.
        add("buildings/" + name + ".png",
            [=] { return standing(build(arguments...), frame, stain); });
    }

private:
    // Borrowed, so the bakery has to outlive the catalogue; main declares it first, which destroys
    // it last.
    bake::Bakery& bakery_;
};

void addTownCentres(Catalogue& all) {
    all.building("ottomanTC3", kCastle, trodden(7), ottomanCitadel);
    all.building("byzantineTC3", kCastle, trodden(7), byzantineCitadel);
    all.building("ottomanTC2", kCastle, trodden(5.8f), ottomanKeep);
    all.building("byzantineTC2", kCastle, trodden(6.5f), byzantineKeep);
    all.building("tc2_dead", kCastle, soot(6.8f), ruinedCitadel);
    all.building("ottomanTC1", kTall, trodden(4.8f), ottomanHall);
    all.building("byzantineTC1", kTall, trodden(4.8f), byzantineHall);
    all.building("ottomanTC1_dead", kTall, soot(4.4f), ruinedHall);
}

void addOutposts(Catalogue& all) {
    for (const Side side : {Side::Ottoman, Side::Byzantine}) {
        const std::string outpost = side == Side::Ottoman ? "ottomanOutpost" : "byzantineOutpost";
        all.building(outpost + "3", kTall, trodden(3), greatTower, side);
        all.building(outpost + "2", kTall, trodden(2.9f), stoneTower, side);
        all.building(outpost + "1", kTall, trodden(2.7f), timberTower, side);
        all.building(outpost + "0", kStockade, trodden(2.6f), stockade, side);
        all.building(outpost + "0_dead", kStockade, soot(2.5f), ruinedStockade, side);
    }
    // Outside the loop because this ruin is baked once, under the Ottoman name only. The numbers
    // after the model go straight to it as arguments.
    all.building("ottomanOutpost1_dead", kTall, soot(3), ruinedTower, 2.6f, 15);
    all.building("outpost1", kWatchtower, trodden(1.7f), woodenWatchtower);
    all.building("outpost1_destroyed", kWatchtower, soot(1.8f), burntTimber, 1.25f, 3);
    all.building("outpost2", kWatchtower, trodden(1.8f), stoneWatchtower);
    all.building("outpost2_dead", kWatchtower, soot(1.8f), ruinedWatchtower);
    // The cart centres its load just below the health bar, well above its own deck.
    all.add("buildings/outpost1_packed.png", [] {
        // Goes round building, which can only stand a model on the ground; airborne draws neither
        // ground nor shadow.
        return airborne(packedWatchtower(), {140, 250, {0.5f, 0.135f}}, kGameElevation);
    });
}

void addHouses(Catalogue& all) {
    all.building("ottomanBuilding3", kTall, trodden(3.1f), ottomanTreasury);
    all.building("byzantineBuilding3", kTall, trodden(3.1f), byzantineTreasury);
    // Goes to add because its file lies outside the buildings folder. With no stain given, the
    // radius is 0 and the ground stays clear.
    all.add("kumbet.png", [] { return standing(kumbet(), kKumbet); });
    all.building("ottomanBuilding2", kHut, trodden(3.8f), ottomanBarracks);
    all.building("byzantineBuilding2", kHut, trodden(3.5f), byzantineHouse);
    all.building("hut1", kHut, trodden(3.7f), ottomanCottage);
    all.building("hut1_dead", kHut, soot(3.5f), ruinedCottage);
    all.building("hut2", kHut, trodden(3.2f), byzantineHut);
    all.building("hut2_dead", kHut, soot(3.3f), ruinedHouse, 4.0f, 2.9f, 6);
    all.building("home1", kHome, trodden(3.4f), ottomanTownHouse);
    all.building("home1_dead", kHome, soot(3.3f), ruinedHouse, 4.2f, 3.0f, 7);
    all.building("house1", {300, 255, {0.5f, 0.3922f}, 1.6f}, trodden(4.4f), farmhouse);
}

void addTents(Catalogue& all) {
    all.building("tent1", kTent1, trodden(2.7f), feltYurt);
    // A ruined tent takes the frame of its standing one, so the two pictures have the same size
    // and anchor. The last number handed to fallenTent is different for each of them.
    all.building("tent1_dead", kTent1, soot(2.6f), fallenTent, 2.5f, rgb(0xb3a283), rgb(0x8c7c60),
                 1);
    all.building("tent2", kTent2, trodden(2.9f), bellTent);
    all.building("tent2_dead", kTent2, soot(2.7f), fallenTent, 2.5f, kLinen, kBlue, 2);
    all.building("tent3", kTent3, trodden(3.8f), beysTent);
    all.building("tent3_dead", kTent3, soot(3.3f), fallenTent, 3.0f, kRed, kRed * 0.5f, 3);
    all.building("tent4", kTent4, trodden(3.7f), marquee);
    all.building("tent4_dead", kTent4, soot(3.3f), fallenTent, 3.1f, kBlue, kLinen, 4);
    all.building("tent5", kTent5, trodden(2.9f), bandedYurt);
    all.building("tent5_dead", kTent5, soot(2.6f), fallenTent, 2.2f, kLinen, kRed, 5);
    all.building("tent7", kTent7, trodden(3.6f), greenPavilion);
    all.building("tent7_dead", kTent7, soot(3.3f), fallenTent, 3.1f, kGreen, kGreen * 1.6f, 7);
}

void addWalls(Catalogue& all) {
    // Three more pieces on either side make a run of seven, so the middle one receives its
    // neighbours' shadows.
    constexpr int kNeighbours = 3;
    const auto crossing = [&](const std::string& name, Frame frame, float rise) {
        all.add("buildings/" + name + ".png", [=] {
            // A rise of 0 runs the wall straight across, and 1 or -1 along one diagonal or the
            // other. No frame check happens on this path, so a model that is too big is not
            // reported.
            return cutFromRun(curtainWall({1, rise}, kNeighbours), frame);
        });
    };
    const auto flank = [&](const std::string& name, float outwards, bool buttressed) {
        all.add("buildings/" + name + ".png", [=] {
            // outwards mirrors the buttress and has no effect without one. The ground shadow comes
            // from the plain run, so a buttress adds none to it.
            return stoodInRun(flankWall(outwards, buttressed), curtainWall({0, 1}, kNeighbours),
                              kWall);
        });
    };
    crossing("stoneWallH", kWall, 0);
    crossing("stoneWallD1", kDiagonalWall, 1);
    crossing("stoneWallD2", kDiagonalWall, -1);
    flank("stoneWallLU", -1, false);
    flank("stoneWallLD", -1, true);
    flank("stoneWallRU", 1, false);
    flank("stoneWallRD", 1, true);
    // Towers stand alone, so they are checked against the frame and cast their own shadow; the
    // empty stain leaves the ground unpainted.
    all.building("stoneWallUL", kWall, {}, wallTower, true, 1);
    all.building("stoneWallUR", kWall, {}, wallTower, true, 2);
    all.building("stoneWallDL", kWall, {}, wallTower, false, 1);
    all.building("stoneWallDR", kWall, {}, wallTower, false, 2);
    all.building("stoneWall_dead", kWall, {1.9f, {0.4f, 0.38f, 0.35f}}, breach);
}

void addTrees(Catalogue& all) {
    const auto tree = [&](const std::string& name, int width, Vec2 anchor, Model (*grow)()) {
        all.add("trees/" + name + ".png", [=] {
            // At a fixed height of 150 these count as small frames and get 5 samples. For the oak
            // the anchor lands at 0.4818 of 110, or 53 across, and 0.12 of 150, or 18 up.
            return planted(grow(), {width, 150, anchor, kTreeScale});
        });
    };
    tree("tree1", 110, {0.4818f, 0.12f}, oak);
    tree("tree2", 97, {0.4639f, 0.1333f}, pine);
    tree("tree3", 95, {0.4211f, 0.06f}, cypress);
    tree("tree4", 149, {0.4733f, 0.2333f}, planeTree);
    tree("tree5", 131, {0.4962f, 0.1667f}, autumnBeech);
}

void addProps(Catalogue& all) {
    all.building("haystack", kHaystack, {}, haystack);
    all.building("haystack_dead", kHaystack, soot(2.3f), burntHay);
    all.building("well1", kWell, trodden(1.1f), well);
    all.building("well1_dead", kWell, trodden(1.1f), ruinedWell);
    // The fence's two pictures differ only by the sign handed to the model.
    all.building("fence", kFence, {}, fence, 1.0f);
    all.building("fence_f", kFence, {}, fence, -1.0f);
    all.building("leather", {100, 105, {0.4f, 0.15f}}, {}, hideRack);
    all.building("barrel", kBarrel, {}, powderKeg);
    all.building("barrel_dead", kBarrel, soot(0.8f), burstKeg);
    all.building("boiler", kFire, trodden(1.4f), boiler);
    all.building("campFire", kFire, trodden(1.5f), campFire);
}

void addProjectiles(Catalogue& all) {
    constexpr Vec2 kCentre{0.5f, 0.5f};
    // Stones and balls fly at 0.3 of their size, and the menu shows them larger.
    constexpr Frame kShot{96, 96, kCentre, 0.9f};
    // As long as a forearm beside the archer who looses it.
    all.add("arrow.png", [=] { return airborne(arrow(), {46, 12, kCentre, 1.45f}, 0); });
    all.add("stone.png", [=] { return airborne(catapultStone(), kShot, kGameElevation); });
    all.add("cannonball.png", [=] { return airborne(cannonBall(), kShot, kGameElevation); });
}

}  // namespace
}  // namespace sancak::art::buildings

int main(int argc, char** argv) {
    using namespace sancak::art::buildings;
    sancak::bake::Bakery bakery("buildings", argc, argv);
    Catalogue all(bakery);
    addTownCentres(all);
    addOutposts(all);
    addHouses(all);
    addTents(all);
    addWalls(all);
    addTrees(all);
    addProps(all);
    addProjectiles(all);
    // What run returns becomes the exit status of the tool.
    return bakery.run();
}
