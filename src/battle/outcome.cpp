// How a battle ends, and how it is left.
#include <utility>

#include "battle/battle_scene.h"
#include "core/scenes.h"
#include "core/story_scene.h"
#include "core/the_game.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/files.h"

namespace sancak {
namespace {

constexpr float kFadeSeconds = 1;

// The padding keeps the headline at the top of the window, clear of the counters. Beneath it
// stands the notice that the outcome could not be saved, if the player has not heard so yet.
std::string resultText(std::string headline) {
    if (const std::string notice = TheGame::takeUnsavedProgressNotice(); !notice.empty()) {
        headline += '\n' + notice;
    }
    return "       " + headline + "         \n \n \n \n \n \n";
}

void payReward() {
    TheGame::addGold(BattleScene::victoryReward());

    // Each new age is worth sharing again.
    if (TheGame::currentAge > 0 && TheGame::lastSelectedBattleNumber == 0) {
        TheGame::setIntValueForKeyDB("IsShareRewardAchieved", -1);
        TheGame::isShareRewardAchievedYet = false;
    }
}

std::unique_ptr<Scene> closingStory() {
    TheGame::storyText =
        readAsset(TheGame::isLanguageTurkish ? "maps/message.txt" : "maps/message_en.txt")
            .value_or("");
    return StoryScene::createScene();
}

}  // namespace

int BattleScene::victoryReward() {
    if (TheGame::isMultiplayer) return 0;
    const Battle& battle = TheGame::currentlySelectedBattle;
    return TheGame::crazyMode ? battle.crazyReward : battle.reward;
}

void BattleScene::recordAsCompleted() {
    TheGame::recordCompletedBattleDB(TheGame::currentAge, TheGame::lastSelectedBattleNumber);
}

void BattleScene::completeTheBattle() {
    if (isDecided()) return;
    battleWon = true;
    TheGame::aBattleFoughtYet = true;
    goldBeforeReward = TheGame::gold;
    {
        // Paid and not recorded, the battle would pay again.
        const TheGame::SaveTogether paidOnce;
        if (!TheGame::isMultiplayer) payReward();
        recordAsCompleted();
    }
    bringOnPauserMessageWithImage(resultText(TheGame::getString_VictoryIsOurs()), "victoryImage");
    audio().stopMusic();
}

void BattleScene::looseTheBattle() {
    if (isDecided()) return;
    battleLost = true;
    TheGame::aBattleFoughtYet = true;
    // Both players of a network battle go on to the next one.
    if (TheGame::isMultiplayer) recordAsCompleted();
    audio().stopMusic();
    bringOnPauserMessageWithImage(resultText(loseReason), "defeatImage");
}

void BattleScene::looseBecause(std::string reason) {
    if (isDecided()) return;
    loseReason = std::move(reason);
    looseTheBattle();
}

bool BattleScene::beginLeaving() {
    audio().stopMusic();
    audio().stopEffects();
    TheGame::aBattleFoughtYet = true;
    if (std::exchange(leavingScene, true)) return false;
    stopBeingTheBattle();
    return true;
}

void BattleScene::skipToNextScene() {
    if (!beginLeaving()) return;
    const bool endsTheCampaign =
        TheGame::currentlySelectedBattle.isFinalBattle && !TheGame::isMultiplayer;
    engine().replaceScene(endsTheCampaign ? closingStory() : Scenes::menu(), kFadeSeconds);
}

void BattleScene::restartScene() {
    if (!beginLeaving()) return;
    removeAllUnits();
    engine().replaceScene(createScene(), kFadeSeconds);
}

}  // namespace sancak
