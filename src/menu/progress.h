// Loads the player's settings and progress from the save into TheGame. Whatever a damaged save
// holds, gold and levels come out within what the game can count and index.
#pragma once

#include "menu/campaign.h"

namespace sancak {

void loadSettings();  // the side among them
void loadGold();
void loadUnitLines();

// All of the above and the abilities. Returns the campaign as the save leaves it.
Ages loadProgress();

// Saves the side and makes it the one being played. Its progress is yet to be loaded.
void chooseSide(bool isEuropean);

}  // namespace sancak
