// Holds the baked pictures against what the unit classes ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

#include "engine/bitmap.h"
#include "support/test_engine.h"
#include "units/all_units.h"

namespace sancak {
namespace {

// Darker than any shadow, so it is the unit itself.
constexpr int kSolid = 200;

class BakedUnitArt : public testing::Test {
    TestEngine engine_;
};

Bitmap pictureOf(const Drawing& drawing) {
    const std::optional<Bitmap> file = Bitmap::load(drawing.file);
    if (!file) return {};
    return file->cut({static_cast<int>(drawing.origin.x), static_cast<int>(drawing.origin.y),
                      static_cast<int>(drawing.size.width), static_cast<int>(drawing.size.height)});
}

struct SolidPixels {
    int all = 0;
    int onTheEdge = 0;
};

SolidPixels countSolid(const Bitmap& picture) {
    SolidPixels count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).a < kSolid) continue;
            ++count.all;
            count.onTheEdge +=
                x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
        }
    }
    return count;
}

int outlineChange(const Bitmap& from, const Bitmap& to) {
    int change = 0;
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) change += std::abs(from.at(x, y).a - to.at(x, y).a);
    }
    return change;
}

TEST_F(BakedUnitArt, EveryFrameIsThereAtItsSizeAndNoMovingUnitIsCutOff) {
    // The tip of a blade may touch the edge; a head or a wheel may not.
    constexpr int kBladeWidth = 8;
    std::set<std::string> seen{std::string(kBlankImage)};
    for (const CatalogueEntry& entry : unitCatalogue()) {
        for (const Drawing& drawing : drawingsOf(*entry.unitClass)) {
            if (!seen.insert(drawing.file).second) continue;
            SCOPED_TRACE(drawing.file);
            const Size file = Bitmap::measure(drawing.file).value_or(Size{});
            EXPECT_EQ(file.width, drawing.origin.x + drawing.size.width);
            EXPECT_EQ(file.height, drawing.origin.y + drawing.size.height);
            if (!entry.unitClass->role.mobile) continue;
            const SolidPixels solid = countSolid(pictureOf(drawing));
            EXPECT_GT(solid.all, 0);
            EXPECT_LE(solid.onTheEdge, kBladeWidth);
        }
    }
}

// The walks' numbers have gaps, and a pose that followed its number would jump there.
TEST_F(BakedUnitArt, WalksCycleWithoutAHitch) {
    constexpr std::size_t kShortestWalk = 4;  // wheels turn in fewer frames
    for (const CatalogueEntry& entry : unitCatalogue()) {
        const Clip walk = entry.unitClass->art.clip(Motion::Move, Direction::Right);
        if (!entry.unitClass->role.mobile || walk.size() < kShortestWalk) continue;
        SCOPED_TRACE(entry.unitClass->description);
        std::vector<int> steps;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            steps.push_back(
                outlineChange(pictureOf(walk[i]), pictureOf(walk[(i + 1) % walk.size()])));
        }
        const double mean = std::accumulate(steps.begin(), steps.end(), 0.0) / steps.size();
        EXPECT_GT(std::ranges::min(steps), 0.4 * mean);
        // Legs pass each other at about one and a half times their mean speed.
        EXPECT_LT(std::ranges::max(steps), 1.75 * mean);
    }
}

// The game deals the damage on the hit frame, so the blade must be moving fastest about then, and
// a bow, held still at full draw, must be loosed on it.
TEST_F(BakedUnitArt, TheBlowOrTheReleaseFallsOnTheHitFrame) {
    constexpr int kLeeway = 3;  // frames of a swing on either side of the hit
    for (const CatalogueEntry& entry : unitCatalogue()) {
        const UnitClass& unitClass = *entry.unitClass;
        if (!unitClass.role.mobile) continue;
        for (int compassPoint = 1; compassPoint <= kCompassPoints; ++compassPoint) {
            const auto direction = static_cast<Direction>(compassPoint);
            const Clip attack = unitClass.art.clip(Motion::Attack, direction);
            const int hit = unitClass.timing.hitFrame;
            if (hit < kLeeway || hit + 1 >= static_cast<int>(attack.size())) continue;
            std::vector<int> steps;  // step i runs from frame i to frame i + 1
            for (std::size_t i = 1; i < attack.size(); ++i) {
                steps.push_back(outlineChange(pictureOf(attack[i - 1]), pictureOf(attack[i])));
            }
            // A gun's shot is its flash, which the battle draws.
            if (std::ranges::max(steps) == 0) continue;
            SCOPED_TRACE(std::string(unitClass.description) + " facing " +
                         std::to_string(compassPoint));
            if (unitClass.role.unitType == UnitType::Archy) {
                EXPECT_GT(steps[hit - 1], 2 * steps[hit - 2]) << "the string goes at the hit";
            } else {
                // Another step nearly as fast elsewhere, as a lance is lowered, may stand.
                const int fastest = std::ranges::max(steps);
                const int swing =
                    *std::max_element(steps.begin() + hit - kLeeway, steps.begin() + hit + 2);
                EXPECT_GE(10 * swing, 9 * fastest);
            }
        }
    }
}

// Soldiers stop at a building's radius, so its walls must stand about there: roofs, flags and
// ladders may reach a little beyond, and a tent's ropes fall a little short. A fence is a line
// and not a ring, and a hearth's radius is its fire, with the firewood stacked beside it.
TEST_F(BakedUnitArt, EveryBuildingStandsOnAFootprintThatFitsItsRadius) {
    const std::set<std::string_view> notRound{"Fence", "FenceF", "CampFire"};
    for (const CatalogueEntry& entry : unitCatalogue()) {
        const UnitClass& unitClass = *entry.unitClass;
        const UnitType type = unitClass.role.unitType;
        if (type != UnitType::Fort && type != UnitType::Structure) continue;
        if (notRound.contains(unitClass.description)) continue;
        SCOPED_TRACE(unitClass.description);
        const Bitmap picture = pictureOf(unitClass.art.clip(Motion::Idle, Direction::Right)[0]);
        int left = picture.width(), right = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.at(x, y).a < kSolid) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        const float share =
            static_cast<float>(right - left) * unitClass.look.scale / (2 * unitClass.body.radius);
        EXPECT_GT(share, 0.75f);
        EXPECT_LT(share, 1.5f);
    }
}

void expectPictures(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        EXPECT_FALSE(sprite->isMissing()) << sprite->image().name();
    }
    for (const auto& child : node.children()) expectPictures(*child);
}

TEST_F(BakedUnitArt, BarsShadowsAndLoadsAreThereAndTheBlankIsClear) {
    for (const CatalogueEntry& entry : unitCatalogue()) expectPictures(*entry.make({})->sprite);
    EXPECT_EQ(Bitmap::load(kBlankImage).value_or(Bitmap{}).inkedArea().width, 0);
}

}  // namespace
}  // namespace sancak
