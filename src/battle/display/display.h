// What the files of the battle's display ask of one another. The rest of the game reaches the
// display through `BattleScene` alone.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_scene.h"

namespace sancak {

// buttons.cpp
// Does what the first button under the touch stands for. False when there is none.
bool pressButtonAt(BattleScene& scene, const Touch& touch);
// Makes the settings, the pace button and the item icons show the game's present state.
void showSettings(BattleScene& scene);

// windows.cpp
void buildWindows(BattleScene& scene);
void setOkButtonInReach(BattleScene& scene, bool isInReach);

// tutorials.cpp and results.cpp: the layouts that fill a stage inside the message window.
void playSelectionTutorial(BattleScene& scene, Node& stage);
void playAttackingTutorial(BattleScene& scene, Node& stage);
void playAreaSelectionTutorial(BattleScene& scene, Node& stage);
void playChargeTutorial(BattleScene& scene, Node& stage);
void playVictory(BattleScene& scene, Node& stage);
void playDefeat(BattleScene& scene, Node& stage);

// notifications.cpp
void buildNotificationBanner(BattleScene& scene);
void sendNotificationAway(BattleScene& scene);

// orders.cpp
// The pointer's countdown over an enemy that has just been ordered attacked.
const Frames& attackPointerFrames();

// weather.cpp
void buildWeather(BattleScene& scene);

// voices.cpp
void preloadBattleSounds();

}  // namespace sancak
