#include <gtest/gtest.h>

#include "engine/bitmap.h"
#include "menu/campaign_table.h"
#include "support/test_engine.h"

namespace sancak {
namespace {

// Parchment is warm and the sea is cool; the mean lets a river or a road pass under an icon.
bool isLand(const Bitmap& chart, Vec2 place) {
    constexpr int kReach = 12;
    const int x = static_cast<int>(place.x * static_cast<float>(chart.width()));
    const int y = static_cast<int>((1 - place.y) * static_cast<float>(chart.height()));
    int warmth = 0;
    for (int down = -kReach; down <= kReach; ++down) {
        for (int across = -kReach; across <= kReach; ++across) {
            const Colour colour = chart.at(x + across, y + down);
            warmth += colour.r - colour.b;
        }
    }
    return warmth > 0;
}

TEST(InterfaceArt, EveryBattleStandsOnLandOnAChartThatFillsTheScreen) {
    const TestEngine engine;
    for (const Age& age : createAges(false)) {
        SCOPED_TRACE(age.mapImage);
        const auto chart = Bitmap::load(age.mapImage);
        ASSERT_TRUE(chart);
        EXPECT_GE(chart->width(), 2.75 * chart->height());
        for (const Battle& battle : age.battles) {
            EXPECT_TRUE(isLand(*chart, battle.iconPosition)) << battle.mapFile;
        }
    }
}

// The menu lays the pictures of a group into one sprite, which keeps the scale of the first.
TEST(InterfaceArt, PicturesThatReplaceEachOtherAreOfOneSize) {
    const TestEngine engine;
    const std::vector<std::vector<std::string>> groups{
        {"age0mapBG.jpg", "age1mapBG.jpg", "age2mapBG.jpg", "age3mapBG.jpg", "age4mapBG.jpg"},
        {"middle0.png", "middle1.png", "middle2.png", "middle3.png"},
        {"head_ott.png", "head_byz.png"},
        {"chargeIcon.png", "chargeIconEur.png"},
        {"healIcon.png", "healIconEur.png"},
    };
    for (const auto& group : groups) {
        const auto first = Bitmap::measure(group.front());
        ASSERT_TRUE(first) << group.front();
        for (const std::string& name : group) EXPECT_EQ(Bitmap::measure(name), first) << name;
    }
}

}  // namespace
}  // namespace sancak
