/*
 * Checks the rules of progress, prices and rewards by writing a save, loading it and reading what
 * the game makes of it. Most tests start with load(), then buy, win or change mode through the
 * same static state of TheGame that the menu uses. Since that state outlives a single call, flags
 * such as the mode or the side hold until something sets them back, and their place before or
 * after a load matters. The story test needs its own assets and language, so it builds its game
 * itself.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "core/the_game.h"
#include "menu/ability_shop.h"
#include "menu/progress.h"
#include "menu/unit_lines.h"
#include "support/fresh_game.h"
#include "support/open_field.h"
#include "support/save_writes.h"

namespace sancak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Rules : public testing::Test {
protected:
    // The pairs are dropped twice: first so that nothing old mixes with the new save, then so that
    // loadProgress() has to read what replaceDB() stored instead of what is still held in memory.
    static Ages load(const SavePairs& save) {
        TheGame::databasePairs.clear();
        TheGame::replaceDB(save);
        TheGame::databasePairs.clear();
        return loadProgress();
    }

    FreshGame game;
};

TEST_F(Rules, EveryBattleIsReachedByWinningWhatIsOpen) {
    int won = 0;
    std::set<std::string> maps;
    // Repeats until a round wins nothing new. A battle that could not be reached would leave the
    // total below 150 instead of making the loop endless.
    for (int before = -1; won != before;) {
        before = won;
        // A snapshot: what a win opens shows up only in the next round's load. That is why the
        // first round can win just one battle, the only one open in a new game.
        const Ages ages = loadProgress();
        for (int age = 0; age < std::ssize(ages); ++age) {
            for (int number = 0; const Battle& battle : ages[age].battles) {
                if (isPlayable(battle) && !isWon(battle)) {
                    EXPECT_TRUE(ages[age].isUnlocked);
                    TheGame::databasePairs["CompletedBattle_" + battleKey(age, number)] = "true";
                    maps.insert(battle.mapFile);
                    ++won;
                }
                ++number;
            }
        }
        if (before == 0) {
            EXPECT_EQ(won, 1);
        }
    }
    EXPECT_EQ(won, 150);
    // Fewer maps than battles, so some battles share a map.
    EXPECT_EQ(maps.size(), 100u);
    EXPECT_EQ(TheGame::lastUnlockedAge, 4);
    EXPECT_TRUE(TheGame::isTheLastBattleCompleted);
}

TEST_F(Rules, TheSecondAgeMirrorsTheFirst) {
    const Ages ages = createAges(false);
    const Battle& battle = ages[1].battles[3];
    EXPECT_EQ(battle.reward, 2850);
    EXPECT_EQ(battle.prerequisite, "1_2");
    EXPECT_EQ(battle.mapFile, "maps/a1b3.tmx");
    EXPECT_FLOAT_EQ(battle.iconPosition.x, 0.24f);
    EXPECT_TRUE(battle.needsArchers);
    // The same battle has two locks: in network play the second age's first battle is open from
    // the start, while in the player's own campaign it has yet to be earned.
    EXPECT_TRUE(ages[1].battles[0].isUnlockedInMulti);
    EXPECT_FALSE(ages[1].battles[0].isUnlocked);
}

TEST_F(Rules, RewardsShrinkInEachModeApart) {
    // The battles are copied, not bound by reference, because the Ages that load() returns is gone
    // at the end of this statement.
    const auto battles = load({{"CompletedBattle_0_0", "true"},
                               {"CompletedBattle_crz_0_1", "true"},
                               {"CompletedBattle_0_2", "1"}})[0]
                             .battles;
    // Battle 0 was won only in the ordinary mode and battle 1 only in the crazy one. So battle 0
    // shows its cut 20 beside a crazy reward of 100, and battle 1 its 300 beside a cut crazy
    // reward of 150.
    EXPECT_THAT((std::array{battles[0].reward, battles[1].reward, battles[2].reward}),
                ElementsAre(20, 300, 200));
    EXPECT_THAT((std::array{battles[0].crazyReward, battles[1].crazyReward}),
                ElementsAre(100, 150));
}

TEST_F(Rules, AgesOpenBySideAndMode) {
    // This victory was won under the key of the other side, so it opens nothing for a European.
    load({{"CompletedBattle_0_18", "true"}, {"IsEuropean", "1"}});
    EXPECT_EQ(TheGame::lastUnlockedAge, 0);

    // The mode is not part of the save and has to be set before the load. Although the third age's
    // last main mission is won here as well, network play stops at age 2.
    TheGame::isMultiplayer = true;
    load({{"CompletedBattle_mlt_1_18", "true"}, {"CompletedBattle_mlt_2_14", "true"}});
    EXPECT_EQ(TheGame::lastUnlockedAge, 2);

    TheGame::isMultiplayer = false;
    TheGame::crazyMode = true;
    TheGame::currentAgeForCrazyMode = 2;
    load({{"CompletedBattle_2_14", "true"}});
    // The ordinary victory opens age 3, yet the chart stays on the age remembered for the crazy
    // mode.
    EXPECT_EQ(TheGame::lastUnlockedAge, 3);
    EXPECT_EQ(TheGame::currentAge, 2);
}

TEST_F(Rules, ADamagedSaveLeavesEverythingInRange) {
    // In turn: too large for 64 bits, 2^32 - 1, which turns into -1 when cut to a signed 32-bit
    // number, a negative number, and no number at all.
    for (const char* value : {"99999999999999999999", "4294967295", "-7", "many"}) {
        SavePairs save{{"Gold", value}};
        for (const UnitLine& line : unitLines()) save[line.saveKey] = value;
        for (const AbilityOffer& offer : abilityOffers()) save[offer.saveKey] = value;
        load(save);

        EXPECT_GE(TheGame::gold, 0);
        EXPECT_GE(TheGame::tatarCurrentLevel, 0);
        for (const UnitLine& line : unitLines()) {
            EXPECT_TRUE(*line.level >= kNotOwned && *line.level <= line.topLevel) << value;
        }
        for (const AbilityOffer& offer : abilityOffers()) {
            // Buying from the damaged state must not carry a level over its limit either. Whether
            // the purchase succeeds does not matter here.
            upgradeAbilityIfPossible(offer.ability);
            EXPECT_TRUE(*offer.level >= offer.firstLevel && *offer.level <= 1000) << value;
        }
    }
}

TEST_F(Rules, ALadderIsClimbedAtItsPricesAndWaitsForItsAge) {
    load({{"Gold", "1499"}});
    EXPECT_FALSE(upgradeLineIfPossible(1));

    // Buys until refused and notes each price. Gold is refilled to 100,000 before every attempt,
    // so the dearest price below, 51,257, is within reach. The price is worked out from the saved
    // gold, which also shows that the purchase was stored.
    const auto climb = [](int id) {
        std::vector<int> prices;
        for (TheGame::gold = 100'000; upgradeLineIfPossible(id); TheGame::gold = 100'000) {
            prices.push_back(100'000 - TheGame::getIntValueForKeyDB("Gold"));
        }
        return prices;
    };
    EXPECT_THAT(climb(9), ElementsAre(1500, 2250, 3375));
    EXPECT_THAT(TheGame::getString_MySeignioryUpButtonDescription(8), HasSubstr("later age"));

    // Set directly, without a load: the descriptions and purchases below follow the new age at
    // once.
    TheGame::lastUnlockedAge = 1;
    EXPECT_THAT(TheGame::getString_MySeignioryUpButtonDescription(8), Not(HasSubstr("later age")));
    EXPECT_FALSE(canBuyUpgrade(12));
    EXPECT_THAT(climb(1), ElementsAre(6000, 12'000, 18'000, 27'000));
    // The first price buys the unit, and the upgrades start afresh at 2000 and grow by half.
    // Fractions are dropped from each price but kept for the next: 15,187.5 shows as 15,187 and
    // leads to 22,781.25, whereas 15,187 * 1.5 would give 22,780.
    EXPECT_THAT(climb(16),
                ElementsAre(3000, 2000, 3000, 4500, 6750, 10'125, 15'187, 22'781, 34'171, 51'257));
    EXPECT_THAT(climb(35), ElementsAre());
    EXPECT_EQ(TheGame::getIntValueForKeyDB("SerdenCurrentLevel"), 3);
}

TEST_F(Rules, TilesDescribeTheSoldierAsHeStands) {
    load({{"BanditArcherCurrentLevel", "3"}, {"TatarHorsemanCurrentLevel", "4"}});
    const std::string rule = std::string(68, '.') + '\n';
    // Whole texts are compared, so spacing counts too: the arrow shield line ends in a space, and
    // the archer's text ends in a line break while the others do not.
    const std::pair<int, std::string> cases[] = {
        {42, "Archer\n" + rule + "Endurance: 750\nAttack: 38\nSpeed: 120\n" + rule +
                 "Archer militia\n"},
        {21, "Sipahi\n" + rule + "Endurance: 2625\nAttack: 175\nSpeed: 225\nArrow shield: 50% \n" +
                 rule + "Armoured Ottoman cavalry.\nCost: 10125 gold"},
        {23, "Sipahi Level 2 Upgrade\n" + rule + "Endurance: +375\nAttack: +25\n" + rule +
                 "Cost: 22781 gold"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_EQ(TheGame::getString_MySeignioryUpButtonDescription(id), text);
    }
}

TEST_F(Rules, AbilitiesAreLearntBySideAndAge) {
    load({{"Gold", "100010000"}, {"HealCurrentLevel", "6"}, {"ChargeCurrentLevel", "6"}});
    EXPECT_FALSE(upgradeAbilityIfPossible(Ability::Resurrect));
    EXPECT_FALSE(upgradeAbilityIfPossible(Ability::Charge));
    EXPECT_TRUE(upgradeAbilityIfPossible(Ability::Heal));
    // The step from level 6 costs 100,000,000, which leaves 10,000 of the 100,010,000.
    EXPECT_EQ(TheGame::gold, 10'000);
    EXPECT_THAT(TheGame::getString_HealDialogString(), HasSubstr("(220%)\n\n(Highest level"));

    chooseSide(true);
    loadProgress();
    // The other side has its own purse and levels: neither the 10,000 gold nor the healing just
    // learnt comes along.
    EXPECT_EQ(TheGame::gold, 300);
    EXPECT_EQ(TheGame::healCurrentLevelInt, 0);
    EXPECT_EQ(TheGame::getIntValueForKeyDB("ChargeCurrentLevelEuropean"), 1);
}

// A kill between two writes would leave a level raised but not paid for, or a battle paid for
// but not recorded, so that it pays again.
TEST_F(Rules, APurchaseOrAVictoryReachesTheSaveInOneWrite) {
    const auto victory = [this](bool network, bool crazy) {
        // The flags are captured by value because this function runs after victory() has returned
        // and its parameters are gone.
        return [this, network, crazy] {
            TheGame::isMultiplayer = network;
            TheGame::crazyMode = crazy;
            TheGame::currentAge = 1;
            TheGame::lastSelectedBattleNumber = 0;
            TheGame::currentlySelectedBattle.reward = 850;
            TheGame::currentlySelectedBattle.crazyReward = 1700;
            showOpenField(game).completeTheBattle();
        };
    };
    const struct {
        const char* deed;
        std::function<void()> act;
        // A victory adds the reward of its mode, 850 or 1700, and a network victory adds nothing.
        std::int64_t goldAfter;
    } cases[] = {
        {"a unit line", [] { EXPECT_TRUE(upgradeLineIfPossible(9)); }, 20'000 - 1500},
        {"an ability", [] { EXPECT_TRUE(upgradeAbilityIfPossible(Ability::Heal)); }, 20'000 - 950},
        {"a victory that opens an age", victory(false, false), 20'000 + 850},
        {"a crazy victory", victory(false, true), 20'000 + 1700},
        {"a network victory", victory(true, false), 20'000},
    };
    for (const auto& [deed, act, goldAfter] : cases) {
        SCOPED_TRACE(deed);
        load({{"Gold", "20000"}, {"IsShareRewardAchieved", "1"}});
        // Created after the load, so that writing the starting save is not counted.
        SaveWrites writes;
        act();
        EXPECT_EQ(writes.count(), 1);

        const SavePairs held = TheGame::getAllKeyValuePairsDB();
        EXPECT_EQ(held.at("Gold"), std::to_string(goldAfter));
        game.show(std::make_unique<Scene>());
        // With the pairs in memory dropped, they are read back from storage, so the one write must
        // have held everything.
        TheGame::databasePairs.clear();
        EXPECT_EQ(TheGame::getAllKeyValuePairsDB(), held);
        // The next case shares this game, and a victory leaves its mode flags set.
        resetTheGame();
    }
}

TEST(Story, IsToldOnceInTheLanguageOfTheOtherTexts) {
    const TemporaryFolder assets;
    assets.write("maps/a0b0_story.txt", "Bir varmış");
    assets.write("maps/a0b0_story_en.txt", "Once upon a time");
    for (const auto& [language, story] :
         {std::pair{"tr", "Bir varmış"}, {"de", "Once upon a time"}}) {
        const FreshGame game({.assets = assets.path(), .language = language});
        // A European is told no story, and asking on his behalf does not use it up: the next call
        // still tells it.
        TheGame::isEuropean = true;
        EXPECT_FALSE(prepareChosenBattle());
        TheGame::isEuropean = false;
        EXPECT_TRUE(prepareChosenBattle());
        EXPECT_EQ(TheGame::storyText, story);
        EXPECT_FALSE(prepareChosenBattle());
    }
}

}  // namespace
}  // namespace sancak
