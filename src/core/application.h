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

private:
    bool wasPaused_ = false;
};

}  // namespace sancak
