// The campaign's rules: what the saved victories unlock, which battle may be fought in the mode
// being played, and what starting one settles. Nothing here needs a scene.
#pragma once

#include "menu/campaign_table.h"

namespace sancak {

inline constexpr int kLastNetworkAge = 2;

// Marks what the save unlocks and completes, shrinks the rewards of battles already won, and sets
// TheGame's ages. The table must be fresh, or its rewards would shrink twice.
void markUnlockedBattles(Ages& ages);

// Null when the campaign has no such battle.
const Battle* findBattle(const Ages& ages, int age, int number);

bool isSideMission(const Battle& battle);

// What the host of a duel can order, whatever its save holds: a battle of the first ages, and of
// the last of them only a main mission. The guest follows no other order.
bool isOfferedInADuel(int age, const Battle& battle);

// In the mode being played: network, crazy or normal.
bool isPlayable(const Battle& battle);
bool isWon(const Battle& battle);
int rewardOf(const Battle& battle);

// Crazy mode is for the ages that the player has left behind, and for all once the war is won.
bool isCrazyModeOffered();

// Makes it the battle that the next battle scene plays.
void chooseBattle(const Battle& battle, int age, int number);

// What the player must buy before the battle may be started.
enum class Need { Nothing, Archers, Horsemen, Heal };
Need firstMissingNeed(const Battle& battle);

// Settles the start of the chosen battle on this device. True when its story is to be told first.
bool prepareChosenBattle();

}  // namespace sancak
