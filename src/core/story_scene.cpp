#include "core/story_scene.h"

#include <utility>

#include "core/scenes.h"
#include "engine/engine.h"

namespace sancak {
namespace {

constexpr float kCrawlSeconds = 240;
constexpr float kCrawlScreens = 12;
constexpr float kDragGain = 2;  // the text moves this many times as far as the finger
constexpr float kFadeSeconds = 1;
// Between the top of the button and the lowest line that can be read, as a fraction of the screen.
constexpr float kCurtainMargin = 0.02f;

// The lines rise from below the screen. Until they are clear of the button, a curtain as dark as
// the night behind them hides them, so that none passes behind the button half read.
void hideLinesBesideTheButton(Scene* scene, const Sprite* button) {
    const auto [width, height] = TheGame::screenSize;
    const float top = button->toScreen({0, button->size().height}).y + kCurtainMargin * height;
    Sprite* curtain = addSprite(scene, "whiteLight.jpg", {width / 2, top / 2}, 4);
    curtain->setScale(width / curtain->size().width, top / curtain->size().height);
    curtain->setColour(kBlack);
}

void fillInSeignioryName(std::string& story) {
    constexpr std::string_view kPlaceholder = "xyz";
    const std::string name = TheGame::getSeignioryNameDB();
    for (size_t at = story.find(kPlaceholder); at != story.npos;
         at = story.find(kPlaceholder, at + name.size())) {
        story.replace(at, kPlaceholder.size(), name);
    }
}

}  // namespace

std::unique_ptr<Scene> StoryScene::createScene() {
    const bool isWarOver = TheGame::currentlySelectedBattle.isFinalBattle;
    return std::make_unique<StoryScene>(isWarOver ? Sequel::Menu : Sequel::Battle);
}

std::unique_ptr<Scene> StoryScene::createPrologue() {
    return std::make_unique<StoryScene>(Sequel::Battle);
}

StoryScene::StoryScene(Sequel sequel) : sequel_(sequel) {
    fillInSeignioryName(TheGame::storyText);
    storyLabel = addLabel(this, TheGame::storyText, 64, {}, 1, kLatinFont);
    fitToWidth(storyLabel, 0.7f * TheGame::screenSize.width);
    const float shownHeight = storyLabel->size().height * storyLabel->scale();
    storyLabel->setPosition(onScreen(0.5f, 0.25f) - Vec2{0, shownHeight / 2});
    storyLabel->run(moveBy(kCrawlSeconds, onScreen(0, kCrawlScreens)));

    skipButton = addSprite(this, "buttonframeGreen.png", onScreen(5.0f / 6, 0.125f), 5);
    fitToScreenRatio(skipButton, 0.25f, 1.0f / 6);
    TheGame::pasteLabelToButtonAsChild(skipButton, TheGame::getString_Skip());
    hideLinesBesideTheButton(this, skipButton);
}

bool StoryScene::touchBegan(const Touch& /*touch*/) {
    touchTravel.reset();
    return true;
}

void StoryScene::touchMoved(const Touch& touch) {
    touchTravel.add(touch);
    storyLabel->setPosition(storyLabel->position() + Vec2{0, kDragGain * touch.delta().y});
}

void StoryScene::touchEnded(const Touch& touch) {
    if (touchTravel.isTap()) singleTap(touch);
    touchTravel.reset();
}

void StoryScene::singleTap(const Touch& touch) {
    if (TheGame::touchesSprite(touch, skipButton)) skipToNextScene();
}

void StoryScene::skipToNextScene() {
    if (std::exchange(isLeavingScene, true)) return;
    storyLabel->setPosition({0, -2 * (storyLabel->size().height + TheGame::screenSize.height)});
    fitToWidth(
        addLabel(this, TheGame::getString_Loading(), 44, onScreen(0.5f, 0.5f), 32, kLatinFont),
        TheGame::screenSize.width / 9);
    run(sequence(wait(kLoadingNoticeSeconds), call([this] { goOn(); })));
}

void StoryScene::goOn() const {
    engine().replaceScene(sequel_ == Sequel::Menu ? Scenes::menu() : Scenes::battle(),
                          kFadeSeconds);
}

}  // namespace sancak
