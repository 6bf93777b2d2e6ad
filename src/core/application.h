// The game as the engine sees it: what happens at launch, and when the game goes to the background
// and comes back.
#pragma once

#include "engine/engine.h"

namespace sancak {

class GameApplication : public Application {
public:
    SurfaceFormat surfaceFormat() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // All of the launch but its first scene: language, window, screen size and texts.
    // For tests and tools too. False when there is no display.
    static bool prepare();

    // Takes the save for this program until it ends, before anything reads it. False when another
    // program holds it: nothing of it is then read or written, and the log and a box on the
    // desktop say so, with the way to keep this game's progress elsewhere.
    static bool holdSave();

private:
    bool wasPaused_ = false;
};

}  // namespace sancak
