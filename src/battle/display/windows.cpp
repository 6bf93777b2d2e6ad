// The battle's two windows, which wait below the screen: the pause menu, and the message window
// for the map's story, the tutorials and the result.
#include <algorithm>
#include <string>
#include <string_view>

#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"
#include "engine/engine.h"

namespace sancak {
namespace {

constexpr float kScreenShare = 0.75f;
constexpr float kArrivalSeconds = 0.1f;
constexpr float kSecondsBeforePause = 0.4f;
constexpr float kLeavingSeconds = 0.3f;

// Widths and places are fractions of the window.
constexpr std::string_view kGreenButton = "buttonframeGreen.png";
constexpr std::string_view kPlainButton = "buttonframe.png";
constexpr float kMessageHeight = 0.6f;
constexpr float kTextWidth = 0.8f;
constexpr float kTallestText = 0.7f;
constexpr float kMainButtonWidth = 1.f / 3;
constexpr Vec2 kMainButtonPlace{0.75f, 1.f / 6};

// The image keys that name a living layout instead of a picture.
struct Layout {
    std::string_view key;
    void (*play)(BattleScene&, Node& stage);
    // A lesson's text keeps to the top, out of the way of its little film. A result's text is
    // mostly blank lines, which already leave the middle of the window free.
    bool isLesson = true;
    bool holdsOkBack = true;  // until the layout has been seen
};

constexpr Layout kLayouts[]{
    {"selectionTutorial", playSelectionTutorial},
    {"attackingTutorial", playAttackingTutorial},
    {"areaSelectionTutorial", playAreaSelectionTutorial},
    {"chargeTutorial", playChargeTutorial},
    {"victoryImage", playVictory, false},
    {.key = "defeatImage", .play = playDefeat, .isLesson = false, .holdsOkBack = false},
};

Vec2 restingPlace() {
    return onScreen(0.5f, -0.5f);
}

Sprite* addButton(Sprite& window, std::string_view image, const std::string& text, Vec2 place,
                  float width, int z = 1) {
    Sprite* button = addSprite(&window, image, window.size().at(place.x, place.y), z);
    fitToWidth(button, width * window.size().width);
    TheGame::pasteLabelToButtonAsChild(button, text);
    return button;
}

Label* addText(Sprite& window, const std::string& text, float heightShare) {
    Label* label = addLabel(&window, text, kWindowFontSize, window.size().at(0.5f, heightShare), 1);
    label->setOutline(kBlack, 1);
    return label;
}

void buildPauseMenu(BattleScene& scene) {
    scene.closeWindow = addFrame(*scene.hudLayer, kScreenShare, restingPlace(), 10);
    Sprite& window = *scene.closeWindow;

    Label* heading = addText(window, TheGame::getString_ExitBattleQuestion(), 0.85f);
    heading->setAlignment(Align::Centre);
    fitIntoParent(heading, 0.6f, 0.15f);

    const auto addWayOut = [&window](const std::string& text, float up) {
        return addButton(window, kPlainButton, text, {1 / 4.5f, up}, 0.7f * kMainButtonWidth);
    };
    scene.exitButton = addWayOut(TheGame::getString_YesExit(), 1.f / 6);
    scene.continueButton = addButton(window, kGreenButton, TheGame::getString_NoContinue(),
                                     kMainButtonPlace, kMainButtonWidth);
    scene.restartButton = addWayOut(TheGame::getString_Restart(), 1 / 3.5f);

    const auto addToggle = [&window](const std::string& text, Vec2 place) {
        return addButton(window, kGreenButton, text, place, 1 / 3.5f, 0);
    };
    scene.musicToggle = addToggle(TheGame::getString_Music(), {0.5f, 0.65f});
    scene.speechToggle = addToggle(TheGame::getString_Speech(), {0.5f, 0.5f});
    scene.bloodToggle = addToggle(TheGame::getString_Blood(), {0.79f, 0.65f});
    scene.paceButton = addToggle(TheGame::getString_PaceNormal(), {0.21f, 0.65f});
    scene.detailsToggle = addToggle(TheGame::getString_Details(), {0.79f, 0.5f});
}

void buildMessageWindow(BattleScene& scene) {
    scene.pausingWindow = addFrame(*scene.hudLayer, kScreenShare, restingPlace(), 9);
    scene.pausingWindowLabel = addText(*scene.pausingWindow, "...", kMessageHeight);
    scene.pausingWindowOkButton =
        addButton(*scene.pausingWindow, kGreenButton, TheGame::getString_OK(), kMainButtonPlace,
                  kMainButtonWidth);
}

void placeMessage(Label* message, float across, float width) {
    message->setPosition(message->parent()->size().at(across, kMessageHeight));
    fitIntoParent(message, width, kTallestText);
}

// A result comes padded with spaces that balance a headline of one line. A reason for a defeat
// takes two, and the padding would push each of them its own way, so the lines are centred bare.
void centreResult(Label& message) {
    std::string bare;
    std::string_view rest = message.text();
    while (true) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            bare += line.substr(first, line.find_last_not_of(' ') + 1 - first);
        }
        if (end == rest.size()) break;
        bare += '\n';
        rest.remove_prefix(end + 1);
    }
    message.setText(bare);
    message.setAlignment(Align::Centre);
}

// Just below the frame's border, leaving the middle of the window to a lesson or a result.
void hangFromTheTop(Label* message, float tallest) {
    constexpr float kGap = 0.02f;
    fitIntoParent(message, kTextWidth, tallest);
    const float halfHeight = message->size().height * message->scale() / 2;
    message->setPosition(message->parent()->size().at(0.5f, 1 - kFrameBorder - kGap) -
                         Vec2{0, halfHeight});
}

// The pause is part of the slide, so a window that is sent away in time never pauses the battle.
void bringOn(BattleScene& scene, Sprite& window, bool pauses) {
    const auto pause = [&scene, pauses] {
        if (pauses && !scene.leavingScene) engine().pause();
    };
    slide(window, sequence(moveTo(kArrivalSeconds, onScreen(0.5f, 0.5f), easeOut(1)),
                           wait(kSecondsBeforePause), call(pause)));
}

void putAway(Sprite& window) {
    engine().resume();
    slide(window, moveTo(kLeavingSeconds, restingPlace()));
}

}  // namespace

void buildWindows(BattleScene& scene) {
    buildPauseMenu(scene);
    buildMessageWindow(scene);
}

void setOkButtonInReach(BattleScene& scene, bool isInReach) {
    const Size window = scene.pausingWindow->size();
    scene.pausingWindowOkButton->setPosition(
        isInReach ? window.at(kMainButtonPlace.x, kMainButtonPlace.y) : Vec2{0, -3 * window.width});
}

void BattleScene::bringOnPauserMessage(const std::string& text, bool noPause) {
    removeFramePicture(*pausingWindow);
    // A tutorial that was cut short never got to bring the button back.
    setOkButtonInReach(*this, true);
    pausingWindowUp = true;
    pausingWindowLabel->setText(text);
    pausingWindowLabel->setAlignment(Align::Left);
    placeMessage(pausingWindowLabel, 0.5f, kTextWidth);
    bringOn(*this, *pausingWindow, !noPause);
}

void BattleScene::bringOnPauserMessageWithImage(const std::string& text,
                                                const std::string& imageKey) {
    const Layout* layout = std::ranges::find(kLayouts, imageKey, &Layout::key);
    if (layout == std::end(kLayouts)) {
        bringOnPauserMessage(text, false);
        addFramePicture(*pausingWindow, imageKey, 0.75f);
        placeMessage(pausingWindowLabel, 0.41f, 0.66f);  // clear of the picture
        return;
    }
    // A layout needs the engine running, so the armies are halted instead.
    stopEverybody();
    bringOnPauserMessage(text, true);
    constexpr float kTallestLesson = 0.25f;
    if (layout->isLesson) {
        hangFromTheTop(pausingWindowLabel, kTallestLesson);
    } else {
        centreResult(*pausingWindowLabel);
        hangFromTheTop(pausingWindowLabel, kTallestText);
    }
    setOkButtonInReach(*this, !layout->holdsOkBack);

    // A lesson's film plays beneath its text, which the widened circle would otherwise veil.
    constexpr int kUnderTheText = 0;
    constexpr int kOverTheText = 2;
    Node* stage = pausingWindow->add(std::make_unique<Node>(),
                                     layout->isLesson ? kUnderTheText : kOverTheText);
    stage->setSize(pausingWindow->size());
    stage->setTag(windowImageTag);
    layout->play(*this, *stage);
}

void BattleScene::dismissThePauserMessage() {
    pausingWindowUp = false;
    putAway(*pausingWindow);
}

// The other player's battle cannot be paused from here.
void BattleScene::bringOnTheCloseMessage() {
    closeWindowUp = true;
    bringOn(*this, *closeWindow, !TheGame::isMultiplayer);
}

void BattleScene::dismissTheCloseMessage() {
    closeWindowUp = false;
    putAway(*closeWindow);
}

}  // namespace sancak
