// Tells `TheGame::storyText` as a slowly rising crawl that the player can drag. Its button leads on
// to the chosen battle or, after the closing story, back to the menu.
#pragma once

#include <memory>

#include "core/layout.h"

namespace sancak {

class StoryScene : public Scene {
public:
    static std::unique_ptr<Scene> createScene() { return std::make_unique<StoryScene>(); }
    StoryScene();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void singleTap(const Touch& touch);
    void skipToNextScene();

    Label* storyLabel = nullptr;
    Sprite* skipButton = nullptr;

private:
    TouchTravel touchTravel;
    bool isLeavingScene = false;
};

}  // namespace sancak
