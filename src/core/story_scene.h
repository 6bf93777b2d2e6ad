// Tells `TheGame::storyText` as a slowly rising crawl that the player can drag. Its button leads on
// to the chosen battle or, after the closing story, back to the menu.
#pragma once

#include <memory>

#include "core/layout.h"

namespace sancak {

class StoryScene : public Scene {
public:
    enum class Sequel { Battle, Menu };

    // For the final battle this is the closing story, which the menu follows.
    static std::unique_ptr<Scene> createScene();
    // A story told before its battle, even the final one.
    static std::unique_ptr<Scene> createPrologue();
    explicit StoryScene(Sequel sequel);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    void singleTap(const Touch& touch);
    void skipToNextScene();

    Label* storyLabel = nullptr;
    Sprite* skipButton = nullptr;

private:
    void goOn() const;

    Sequel sequel_;
    TouchTravel touchTravel;
    bool isLeavingScene = false;
};

}  // namespace sancak
