// The two pictures before the menu: the makers' logo and the game's splash. Each moves on at a
// touch or after a while, which on the desktop is only a moment.
#pragma once

#include <memory>

#include "core/layout.h"

namespace sancak {

class CompanyLogoScene : public Scene {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<CompanyLogoScene>(); }
    CompanyLogoScene();

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& /*touch*/) override { skipToNextScene(); }

private:
    void updateTimer() { skipToNextScene(); }
    void skipToNextScene();

    bool isLeavingScene = false;
};

class SplashScene : public Scene {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<SplashScene>(); }
    SplashScene();

    bool touchBegan(const Touch& touch) override;
    void menuCloseCallback();

private:
    void updateTimer() { skipToNextScene(); }
    void skipToNextScene();

    bool isLeavingScene = false;
};

// A bare scene to try things in. A tap starts the intro.
class EmptyScene : public Scene {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<EmptyScene>(); }
    EmptyScene();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { touchTravel.add(touch); }
    void touchEnded(const Touch& touch) override;

private:
    TouchTravel touchTravel;
};

}  // namespace sancak
