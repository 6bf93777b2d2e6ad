/*
 * Measures the live heap in the menu after a battle of each age, fights on in the same process and
 * measures again at the same point. What is loaded once is already in the first figure, so growth
 * beyond the slack means that battles leave memory behind.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>

#include "battle/battle_scene.h"
#include "faults/trial.h"
#include "menu/campaign_table.h"

namespace sancak {
namespace {

// Handed out and not given back, whoever asked: the libraries count too.
std::ptrdiff_t liveHeapBytes() {
    // uordblks counts the blocks cut from the heap, hblkhd the large ones that malloc maps on
    // their own. Without the second, a big buffer left behind would not show.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
}

std::ptrdiff_t heapAfterABattleOfEachAge(Trial& trial) {
    for (int age = 0; age <= kLastAge; ++age) {
        trial.openBattle(createAges(false)[age].battles[1].mapFile, age);
        BattleScene& battle = *BattleScene::current();
        battle.selectAllMobileAttackers();
        battle.moveAllSelectedMobilesToMapLocation(battle.mapNode->size().centre(), true);
        trial.fight(30);
        trial.draw();
        battle.completeTheBattle();
        trial.fight(3);
        trial.openMenu();
    }
    trial.draw();
    trial.game.sounds().clear();
    return liveHeapBytes();
}

TEST(Memory, AfterFiftyBattlesIsWhatItWasAfterFive) {
    // The allocator counts as live the small blocks that it keeps at hand.
    constexpr std::ptrdiff_t kSlack = 200'000;
    Trial trial;
    trial.launch({{"SeignioryName", "Kayı"}});
    const std::ptrdiff_t afterFive = heapAfterABattleOfEachAge(trial);
    // Under a replaced malloc both figures could stay at zero, and their difference would pass
    // with nothing measured.
    ASSERT_GT(afterFive, 0) << "another allocator is at work";
    std::ptrdiff_t afterFifty = 0;
    // Nine more rounds of five: 5 + 9 * 5 = 50.
    for (int fought = 5; fought < 50; fought += 5) afterFifty = heapAfterABattleOfEachAge(trial);
    std::printf("%td bytes after five battles, %td after fifty\n", afterFive, afterFifty);
    EXPECT_LT(afterFifty - afterFive, kSlack);
}

}  // namespace
}  // namespace sancak
