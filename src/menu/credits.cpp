// The credits: a strip of pictures with captions that drifts slowly to the left.

#include <algorithm>

#include "menu/menu_scene.h"

namespace sancak {
namespace {

constexpr const char* kSpacer = "ghost.png";
constexpr float kSlotWidth = 0.25f;
constexpr float kLargestScale = 2;

}  // namespace

// The order of the calls is the order on the strip, from left to right. Buttons and flags
// elsewhere don't matter here, but a call put in or taken out moves all that come after it by one
// slot.
void MenuScene::buildCredits() {
    creditsLayer = addScreen(this);
    addCredit("LOGO.png", TheGame::getString_Credit_Vek());
    addCredit("arma.png", TheGame::getString_GameName());
    addCredit("tatarexample.png", TheGame::getString_Credit_Brinto());
    addCredit("hero_melik.png", TheGame::getString_Credit_Dorvik());
    addCredit("kemanexample.png", TheGame::getString_Credit_Rendal());
    addCredit("hero_byz_1.png", TheGame::getString_Credit_Halvet());
    addCredit("serdengecti/varnelserd 1007.png", TheGame::getString_Credit_Varnel());
    addCredit("hero_bey.png", TheGame::getString_Credit_DorvikMus());
    addCredit("hero_reis.png", TheGame::getString_Credit_RendalSes());
    // These three slots push the rest of the strip 0.75 of a screen to the right.
    if (TheGame::isLanguageTurkish) {
        addCredit(kSpacer, " ");
        addCredit("dedication.png", "15 Temmuz\nŞehitlerimize Minnettarız.");
        addCredit(kSpacer, " ");
    }
    addCredit(kSpacer, " ");
    addCredit("engineLogo.png", TheGame::getString_Credit_Engine());
    addCredit("tiled-logo-white.png", TheGame::getString_Credit_Tiled());
    addCredit(kSpacer, " ");
}

Label* MenuScene::addCredit(const std::string& image, const std::string& text) {
    // The count goes up first, so the first credit stands at 0.25, the fourth at 1.0, the right
    // edge, and later ones start beyond it.
    const float across = kSlotWidth * ++creditCount;
    Sprite* picture = addFitted(creditsLayer, image, {across, 0.5f}, {0.2f, 0.25f});
    // Fitting may have enlarged a small picture; this caps its scale at 2 and leaves smaller
    // scales alone.
    picture->setScale(std::min(picture->scale(), kLargestScale));

    Label* caption = addLabel(creditsLayer, text, 34, onScreen(across, 1.0f / 6));
    caption->setAlignment(Align::Centre);
    fitToScreenRatio(caption, 0.2f, 0.25f);
    return caption;
}

// Without a picture, a caption takes two slots.
void MenuScene::addTextCredit(const std::string& text) {
    ++creditCount;
    Label* caption = addCredit(kSpacer, text);
    // The count has gone up twice by now: from 4 it is 6, which puts the caption at 1.5.
    caption->setPosition(onScreen(kSlotWidth * creditCount, 1.0f / 3));
    fitToScreenRatio(caption, 0.4f, 0.5f);
}

void MenuScene::showCredits() {
    showScreen(creditsLayer, creditsButton);
    // Twenty screen widths in 900 seconds is one screen in 45 seconds, or a slot in 11.25.
    creditsLayer->run(sequence(wait(2.7f), moveBy(900, onScreen(-20, 0))));
}

}  // namespace sancak
