// Holds the winter sheets of the terrain's pieces against the summer ones that they stand in for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/bitmap.h"
#include "support/test_engine.h"

namespace sancak {
namespace {

struct Look {
    int solid = 0;
    float greenness = 0;  // how far green rises above red and blue, on the mean
    float snow = 0;       // the share of the solid pixels that are all but white
};

Look lookOf(const Bitmap& sheet) {
    Look look;
    float green = 0;
    int white = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const Colour pixel = sheet.at(x, y);
            if (pixel.a < 200) continue;
            ++look.solid;
            green += pixel.g - std::max(pixel.r, pixel.b);
            white += std::min({pixel.r, pixel.g, pixel.b}) > 200;
        }
    }
    if (look.solid == 0) return look;
    look.greenness = green / look.solid;
    look.snow = static_cast<float>(white) / look.solid;
    return look;
}

struct WinterSheet {
    std::string name;
    bool grows = false;  // so its green fades
    bool snowy = true;   // under snow, not only rime
};

TEST(BakedTerrainArt, WinterSheetsFitTheSummerLayoutUnderSnowAndWithoutTheirGreen) {
    const TestEngine engine;
    const std::array<WinterSheet, 10> kSheets{{{"peak"},
                                               {"crag"},
                                               {"boulder"},
                                               {"stones"},
                                               {"thicket", true},
                                               {"bushes", true},
                                               {"bush", true},
                                               {"scrub", true},
                                               {"meadow", true, false},
                                               {"rock"}}};
    for (const auto& [name, grows, snowy] : kSheets) {
        SCOPED_TRACE(name);
        const auto summer = Bitmap::load("terrain/" + name + ".png");
        const auto winter = Bitmap::load("terrain/" + name + "_winter.png");
        ASSERT_TRUE(summer && winter);
        ASSERT_EQ(winter->width(), summer->width());
        ASSERT_EQ(winter->height(), summer->height());
        const Look warm = lookOf(*summer), cold = lookOf(*winter);
        // Bare shrubs have less to them than leafy ones, but must still be seen as an obstacle.
        EXPECT_GT(cold.solid, warm.solid / 4);
        if (snowy) {
            EXPECT_GT(cold.snow, warm.snow + 0.03f);
        }
        if (grows) {
            EXPECT_LT(cold.greenness, warm.greenness - 1);
        }
    }
}

}  // namespace
}  // namespace sancak
