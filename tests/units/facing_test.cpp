/*
 * Checks which Direction code the facing rules give for a bearing, first on the axes and diagonals
 * and then at shallow angles where the rules part. Travel and attack are asked separately, since
 * Oblique and Ship can answer them differently.
 */
#include "units/facing.h"

#include <gtest/gtest.h>

namespace sancak {
namespace {

// The axes and diagonals lie on sector bounds, where the angle's rounding decides.
TEST(Facing, AxesAndDiagonals) {
    struct Case {
        Vec2 bearing;
        int even, narrow, oblique, shipTravel, shipAttack;
    };
    // A zero bearing counts as one to the right. The last case lies a hair below the axis, and
    // that alone turns Narrow's answer from 8 to 1.
    for (const Case& c : std::initializer_list<Case>{{{0, 0}, 1, 8, 8, 1, 4},
                                                     {{9, 0}, 1, 8, 8, 1, 4},
                                                     {{9, 9}, 5, 5, 9, 9, 14},
                                                     {{0, 9}, 3, 3, 10, 3, 1},
                                                     {{-9, 9}, 7, 7, 7, 10, 13},
                                                     {{-9, 0}, 2, 2, 6, 2, 3},
                                                     {{-9, -9}, 6, 6, 6, 12, 15},
                                                     {{0, -9}, 4, 4, 11, 4, 2},
                                                     {{9, -9}, 8, 8, 11, 11, 16},
                                                     {{9, -1e-9f}, 1, 1, 8, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.bearing.x << ", " << c.bearing.y);
        EXPECT_EQ(directionOfTravel(FacingRule::Even, c.bearing), Direction{c.even});
        EXPECT_EQ(directionOfAttack(FacingRule::Narrow, c.bearing), Direction{c.narrow});
        EXPECT_EQ(directionOfTravel(FacingRule::Oblique, c.bearing), Direction{c.oblique});
        EXPECT_EQ(directionOfAttack(FacingRule::Oblique, c.bearing), Direction{c.oblique});
        EXPECT_EQ(directionOfTravel(FacingRule::Ship, c.bearing), Direction{c.shipTravel});
        // A ship attacks side on: for a target to the right it gets 4, the code Even gives for
        // straight down, a quarter turn clockwise from the bearing.
        EXPECT_EQ(directionOfAttack(FacingRule::Ship, c.bearing), Direction{c.shipAttack});
    }
}

TEST(Facing, TheRulesDifferNearTheHorizontal) {
    // {100, 35} rises about 19 degrees and {100, 20} about 11, so Narrow's bound for Right lies
    // between them.
    EXPECT_EQ(directionOfTravel(FacingRule::Even, {100, 35}), Direction::Right);
    EXPECT_EQ(directionOfTravel(FacingRule::Narrow, {100, 35}), Direction::UpRight);
    EXPECT_EQ(directionOfTravel(FacingRule::Narrow, {100, 20}), Direction::Right);

    EXPECT_EQ(directionOfAttack(FacingRule::Oblique, {100, 5}), Direction::UpRight);
    EXPECT_EQ(directionOfTravel(FacingRule::Oblique, {100, 5}), Direction::DownRight);
    EXPECT_EQ(directionOfAttack(FacingRule::Oblique, {-100, 5}), Direction::UpLeft);
    EXPECT_EQ(directionOfTravel(FacingRule::Oblique, {-100, 5}), Direction::DownLeft);
}

}  // namespace
}  // namespace sancak
