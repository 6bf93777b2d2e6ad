/*
 * Leads from the logo through the splash to the menu. In both pictures a timer and a touch end in
 * the same `skipToNextScene`, where `isLeavingScene` lets only the first caller replace the scene.
 * `EmptyScene` has no timer and enters this chain at a tap.
 */
#include "core/intro_scenes.h"

#include <utility>

#include "core/scenes.h"
#include "engine/engine.h"

namespace sancak {
namespace {

struct Timing {
    float logo;
    float splash;
    float fade;
};

constexpr Timing kDesktopTiming{.logo = 0.2f, .splash = 0.3f, .fade = 0.2f};
constexpr Timing kPhoneTiming{.logo = 5, .splash = 5, .fade = 1};

Timing timing() {
    return TheGame::isWindows ? kDesktopTiming : kPhoneTiming;
}

// The fit sets the final height to 9% of the screen, whatever `size` is.
void addCaption(Scene* scene, const std::string& text, int size, const std::string& font) {
    fitToHeight(addLabel(scene, text, size, onScreen(0.5f, 0.15f), 1, font),
                0.09f * TheGame::screenSize.height);
}

void addPicture(Scene* scene, const char* image, float heightRatio) {
    fitToHeight(addSprite(scene, image, onScreen(0.5f, 0.5f)),
                heightRatio * TheGame::screenSize.height);
}

}  // namespace

CompanyLogoScene::CompanyLogoScene() {
    addCaption(this, TheGame::getString_CompanyName(), 44, TheGame::fontFile);
    addPicture(this, "LOGO.png", 0.4f);
    startTimer(timing().logo, [this] { updateTimer(); });
}

bool CompanyLogoScene::touchBegan(const Touch& /*touch*/) {
    skipToNextScene();
    return false;
}

void CompanyLogoScene::skipToNextScene() {
    // `exchange` sets the flag and returns its old value, so a touch's end after its beginning
    // changes nothing.
    if (std::exchange(isLeavingScene, true)) return;
    stopTimer();
    engine().replaceScene(SplashScene::createScene(), timing().fade);
}

SplashScene::SplashScene() {
    fitToWidth(addLabel(this, TheGame::getString_GameName(), 64, onScreen(0.5f, 0.1f), 1),
               TheGame::screenSize.width / 3);
    addPicture(this, "splash.png", 0.6f);
    startTimer(timing().splash, [this] { updateTimer(); });
}

bool SplashScene::touchBegan(const Touch& /*touch*/) {
    fitToWidth(addLabel(this, TheGame::getString_Loading(), 44, onScreen(0.5f, 0.9f), 2),
               TheGame::screenSize.width / 7);
    // The wait lets the label be drawn before the menu is built. The splash timer keeps running
    // meanwhile and may get there first.
    run(sequence(wait(kLoadingNoticeSeconds), call([this] { skipToNextScene(); })));
    return false;
}

void SplashScene::skipToNextScene() {
    stopTimer();
    if (std::exchange(isLeavingScene, true)) return;
    engine().replaceScene(Scenes::menu(), timing().fade);
}

void SplashScene::menuCloseCallback() {
    engine().quit();
}

EmptyScene::EmptyScene() {
    addCaption(this, "NABER", 24, kLatinFont);
}

bool EmptyScene::touchBegan(const Touch& /*touch*/) {
    touchTravel.reset();
    return true;
}

void EmptyScene::touchEnded(const Touch& /*touch*/) {
    if (touchTravel.isTap()) {
        // The phone's fade of 1 is used here on the desktop too.
        engine().replaceScene(CompanyLogoScene::createScene(), kPhoneTiming.fade);
    }
    touchTravel.reset();
}

}  // namespace sancak
