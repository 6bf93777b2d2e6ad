// A test engine on which the game has just been launched: TheGame as at program load, with the
// language chosen, the screen measured and the texts read, but no scene on.
#pragma once

#include "support/test_engine.h"

namespace sancak {

// Puts every static of TheGame back to its first value.
void resetTheGame();

class FreshGame : public TestEngine {
public:
    explicit FreshGame(WindowlessOptions options = {});
    ~FreshGame() override;

    // As if the player had quit and started again: only the save file is left.
    void relaunch();
};

}  // namespace sancak
