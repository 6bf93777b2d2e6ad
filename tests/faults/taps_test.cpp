/*
 * Lets the monkey loose from three starting points, as a phone and as a desktop: a first start,
 * the menu with a random save, and a battle. The round's chance makes the save and picks the
 * battle as well as the gestures, so a round's number brings back its whole setting.
 */
#include <gtest/gtest.h>

#include "battle/battle_scene.h"
#include "core/application.h"
#include "faults/monkey.h"
#include "menu/campaign_table.h"

namespace sancak {
namespace {

class RandomTaps : public testing::TestWithParam<Trial::Device> {};

TEST_P(RandomTaps, FromTheFirstStart) {
    playRounds(1, [](Mutator& chance) {
        Trial trial(GetParam());
        // Launched directly with no save handed over, whereas Trial::launch would replace the
        // stored one first.
        GameApplication().launch();
        Monkey(trial, chance).play(600);
    });
}

TEST_P(RandomTaps, InAVeteransMenu) {
    playRounds(2, [](Mutator& chance) {
        Trial trial(GetParam());
        trial.launch(Trial::someSave(chance));
        trial.openMenu();
        Monkey(trial, chance).play(400);
    });
}

TEST_P(RandomTaps, InAnyBattle) {
    playRounds(3, [](Mutator& chance) {
        Trial trial(GetParam());
        trial.launch(Trial::someSave(chance));
        const int age = chance.below(kLastAge + 1);
        TheGame::crazyMode = chance.oneIn(5);
        trial.openBattle(chance.pick(createAges(false)[age].battles).mapFile, age);
        // ASSERT leaves only this lambda; playRounds then sees the failure and starts no further
        // round.
        ASSERT_NE(BattleScene::current(), nullptr);
        Monkey(trial, chance).play(300);
    });
}

INSTANTIATE_TEST_SUITE_P(, RandomTaps,
                         testing::Values(Trial::Device::Phone, Trial::Device::Desktop),
                         [](const auto& test) {
                             return test.param == Trial::Device::Phone ? "Phone" : "Desktop";
                         });

}  // namespace
}  // namespace sancak
