// A new player's first evening, and the next.
#include "e2e/player.h"

namespace sancak::e2e {
namespace {

using FirstStart = EndToEnd;

TEST_F(FirstStart, TheFirstBattleIsWonAndStaysWon) {
    Player osman("Osman");
    osman.launch();
    ASSERT_TRUE(osman.enterName());
    ASSERT_TRUE(osman.sideWithTheOttomans());
    ASSERT_TRUE(osman.pickNewestBattle("a0b0"));
    ASSERT_TRUE(osman.press(kGreenButton, "the button to go", no(osman.sees(kGreenButton))));

    // The next green button is the story's, which lasts minutes unless it is skipped.
    ASSERT_TRUE(osman.press(kGreenButton, "the battle", osman.sees(kPauseButton)));

    const Condition isWon = osman.hasSaved("CompletedBattle_0_0=true");
    ASSERT_TRUE(osman.finds(kTheirArcher.post, speedLine(kTheirArcher)));
    EXPECT_FALSE(isWon());
    ASSERT_TRUE(osman.commandArchers(kTheirArcher.post, isWon));
    ASSERT_TRUE(osman.waitUntil("the treasure", osman.sees(kVictory)));
    ASSERT_TRUE(osman.press(kGreenButton, "the menu", osman.sees(kQuitButton)));
    ASSERT_TRUE(osman.quit());

    // No name is asked for, and the second battle is open.
    osman.launch();
    ASSERT_TRUE(osman.pickNewestBattle("a0b1"));
    ASSERT_TRUE(osman.waitUntil("the way into it", osman.sees(kGreenButton)));
    ASSERT_TRUE(osman.quit());
    EXPECT_TRUE(osman.hasSaved("SeignioryName=Osman")());
    EXPECT_TRUE(osman.hasSaved("Gold=400")()) << "300 to begin with, and 100 won";
}

}  // namespace
}  // namespace sancak::e2e
