// What each button of the display and of its two windows does.
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "battle/items.h"
#include "core/the_game.h"
#include "engine/audio.h"
#include "lan/tcp_server.h"

namespace sancak {
namespace {

// ---- Windows

void leaveBattle(BattleScene& scene) {
    // The peer is told before this side starts to leave.
    if (TheGame::isMultiplayer) TCPServer::sendData({OrderType::SkipSceneOrderMessage});
    scene.skipToNextScene();
}

void continueBattle(BattleScene& scene) {
    scene.dismissTheCloseMessage();
}

void exitBattle(BattleScene& scene) {
    scene.dismissTheCloseMessage();
    leaveBattle(scene);
}

void restartBattle(BattleScene& scene) {
    scene.dismissTheCloseMessage();
    scene.restartScene();
}

void acknowledgeMessage(BattleScene& scene) {
    scene.dismissThePauserMessage();
    // The same button closes messages in mid-battle and the one after the end; only a decided
    // battle is left here.
    if (scene.isDecided()) leaveBattle(scene);
}

// With no window up this opens the pause menu and returns at once, or the lines below would close
// it again. Otherwise it closes whatever is up and, like the message's own button, leaves a battle
// that is decided.
void togglePause(BattleScene& scene) {
    if (!scene.closeWindowUp && !scene.pausingWindowUp) {
        scene.bringOnTheCloseMessage();
        return;
    }
    if (scene.closeWindowUp) scene.dismissTheCloseMessage();
    if (scene.pausingWindowUp) scene.dismissThePauserMessage();
    if (scene.isDecided()) leaveBattle(scene);
}

// ---- Settings

template <typename Flag>
void flipSetting(BattleScene& scene, Flag& isOff, const char* saveKey) {
    // Only 1 counts as off: 1 turns into 0, while 0 or any other value turns into 1. showSettings
    // reads the same flags, so it must come after the change.
    isOff = isOff != 1;
    TheGame::setIntValueForKeyDB(saveKey, isOff);
    showSettings(scene);
}

void toggleBlood(BattleScene& scene) {
    flipSetting(scene, TheGame::isBloodOff, "IsBloodOff");
}

void toggleSpeech(BattleScene& scene) {
    flipSetting(scene, TheGame::isSpeechOff, "IsSpeechOff");
}

// Once it is on again, the tick brings the music back.
void toggleMusic(BattleScene& scene) {
    flipSetting(scene, TheGame::isMusicOff, "IsMusicOff");
    audio().stopMusic();
}

void toggleDetails(BattleScene& scene) {
    flipSetting(scene, TheGame::isDetailsOff, "IsDetailsOff");
    // The flag has been flipped by now, so this is the new state.
    if (TheGame::isDetailsOff) {
        scene.hideDetails();
    } else {
        scene.showDetails();
    }
}

// Every pace that the button steps through, from the slowest.
constexpr std::array kEveryPace{0.5f, 1.f, 2.f, 4.f, 10.f};

// From 1 the button goes to 2, 0.5 and back to 1; where racing is allowed it goes 1, 2, 4, 10,
// 0.5, 1. Any pace outside the cycle returns to 1. Comparing floats with == works because all
// these values are exact in binary.
float nextPace(float pace) {
    const bool mayRace = TheGame::isTesterActive || TheGame::isWindows;
    if (pace == 1) return 2;
    if (pace == 2) return mayRace ? 4 : 0.5f;
    if (pace == 4) return 10;
    return pace == 10 ? 0.5f : 1;
}

// Each limit lies just under a pace of the cycle, so 4 passes 3.9 and 2 passes 1.9, with no test
// for equality.
std::string paceName(float pace) {
    if (pace > 5.9f) return "Yuh";
    if (pace > 3.9f) return TheGame::getString_PaceVeryFast();
    if (pace > 1.9f) return TheGame::getString_PaceFast();
    return pace > 0.9f ? TheGame::getString_PaceNormal() : TheGame::getString_PaceSlow();
}

// Each text would be fitted to its button alone, so that the pace's long names came out smaller
// than the other settings. They all take one size: as large as the button lets the shortest of them
// be, if the longest still fits between the ornaments at the button's ends.
void evenSettingTexts(BattleScene& scene) {
    constexpr float kBetweenTheOrnaments = 0.55f;
    const float room = kBetweenTheOrnaments * scene.paceButton->size().width;
    float tallest = 0;
    float widest = std::numeric_limits<float>::infinity();
    // Collects the largest scale in use and the smallest scale at which some text fills the room.
    // With a room of 110, texts 100 and 220 wide allow 1.1 and 0.5, so widest ends at 0.5.
    const auto measure = [&](const Node& text) {
        tallest = std::max(tallest, text.scale());
        widest = std::min(widest, room / text.size().width);
    };
    // Every pace's name is measured on a throwaway button with the same picture, not just the name
    // on show, so the common size does not jump as the player steps through the paces.
    for (const float pace : kEveryPace) {
        Sprite button(scene.paceButton->image().name());
        TheGame::pasteLabelToButtonAsChild(&button, paceName(pace));
        measure(*button.children().front());
    }
    const std::array toggles{scene.musicToggle, scene.speechToggle, scene.bloodToggle,
                             scene.detailsToggle, scene.paceButton};
    for (const Sprite* toggle : toggles) {
        for (const auto& text : toggle->children()) measure(*text);
    }
    for (Sprite* toggle : toggles) {
        // Scales of up to 0.8 with a widest of 0.5 give 0.5 to every text; with a widest of 0.9
        // they would all get 0.8.
        for (const auto& text : toggle->children()) text->setScale(std::min(tallest, widest));
    }
}

void cyclePace(BattleScene& scene) {
    TheGame::pace = nextPace(TheGame::pace);
    // The label is written from TheGame::pace, so the new pace has to be set first.
    showSettings(scene);
    for (OttomanSwordsman* unit : scene.units) unit->restartWalk = true;
    scene.updateHudButtons();
}

// ---- Commands. Pressing a group's button once more takes the camera to it.

void selectAllSoldiers(BattleScene& scene) {
    if (scene.isAllMobileAttackersSelected()) return scene.lookAtSelected();
    // Without this, units picked earlier would stay in the selection beside the new ones.
    scene.deselectAllUnits();
    scene.selectAllMobileAttackers();
}

template <UnitType type>
void selectKind(BattleScene& scene) {
    if (scene.isAllSelectedWithType(type)) return scene.lookAtSelected();
    scene.deselectAllUnits();
    scene.selectAllUnitsWithType(type);
}

void standGuard(BattleScene& scene) {
    scene.stopAllSelectedMobiles(true);
}

void deployCarts(BattleScene& scene) {
    // A copy, since a cart leaves the list as its building joins it.
    for (OttomanSwordsman* unit : std::vector(scene.units)) {
        // A cart that has left the list can still be read through the copy, because the scene's
        // roster_ keeps every unit alive.
        if (unit->unitType == UnitType::Cart && unit->selected && !unit->dead &&
            unit->team == Team::Player) {
            unit->deploy();
        }
    }
}

// ---- Items

struct Item {
    // A pointer to member lets the table be a constant: it names the icon's field, and the scene
    // is supplied on use.
    Sprite* BattleScene::*icon;
    bool* isDisabled;
    std::string_view image;
    // What a weapon does to those who carry it. An armour is consulted when a blow lands.
    void (*sharpen)(OttomanSwordsman&, float factor) = nullptr;
};

// With no sharpen function, toggling an armour changes its flag and icon but touches no unit.
constexpr Item kArmour{&BattleScene::armourIcon, &TheGame::isArmorDisabled, "armor"};
constexpr Item kLeatherArmour{&BattleScene::leatherArmourIcon, &TheGame::isLeatherArmorDisabled,
                              "leatherarmor"};
constexpr Item kBow{&BattleScene::bowIcon, &TheGame::isOttomanBowDisabled, "ottomanbow", applyBow};
constexpr Item kYatagan{&BattleScene::yataganIcon, &TheGame::isBursaYataganDisabled, "bursayatagan",
                        applyYatagan};

// The item is a template argument, so each toggleItem<...> is a plain function that fits
// Button::press.
template <const Item& item>
void toggleItem(BattleScene& scene) {
    *item.isDisabled = !*item.isDisabled;
    showSettings(scene);
    if (item.sharpen != nullptr) {
        // The flag is already the new one. Switching on multiplies and switching off uses the
        // reciprocal, so a factor of 1.25, say, would be undone by 0.8.
        const float factor = *item.isDisabled ? 1 / kItemFactor : kItemFactor;
        for (OttomanSwordsman* unit : scene.units) {
            if (!unit->dead && unit->team == Team::Player) item.sharpen(*unit, factor);
        }
    }
}

// ---- All of them. Where two overlap, the earlier one takes the tap.

struct Button {
    Sprite* BattleScene::*sprite;
    void (*press)(BattleScene&);
    bool isSinglePlayOnly = false;
};

constexpr bool kSinglePlayOnly = true;

// Continue and exit come first, so either wins the tap from any button it covers. A new button's
// place in this list decides the same for it.
constexpr Button kButtons[]{
    {&BattleScene::continueButton, continueBattle},
    {&BattleScene::exitButton, exitBattle},
    {&BattleScene::restartButton, restartBattle, kSinglePlayOnly},
    {&BattleScene::bloodToggle, toggleBlood},
    {&BattleScene::detailsToggle, toggleDetails},
    {&BattleScene::musicToggle, toggleMusic},
    {&BattleScene::speechToggle, toggleSpeech},
    {&BattleScene::allSoldiersButton, selectAllSoldiers},
    {&BattleScene::stopButton, standGuard},
    {&BattleScene::deployButton, deployCarts},
    {&BattleScene::archerButton, selectKind<UnitType::Archy>},
    {&BattleScene::swordyButton, selectKind<UnitType::Swordy>},
    {&BattleScene::horseButton, selectKind<UnitType::Horsy>},
    {&BattleScene::siegeButton, selectKind<UnitType::Siegy>},
    {&BattleScene::notificationFrame, sendNotificationAway},
    {&BattleScene::paceButton, cyclePace, kSinglePlayOnly},
    {&BattleScene::pausingWindowOkButton, acknowledgeMessage},
    {&BattleScene::pauseButton, togglePause},
    {kArmour.icon, toggleItem<kArmour>, kSinglePlayOnly},
    {kLeatherArmour.icon, toggleItem<kLeatherArmour>, kSinglePlayOnly},
    {kBow.icon, toggleItem<kBow>, kSinglePlayOnly},
    {kYatagan.icon, toggleItem<kYatagan>, kSinglePlayOnly},
};

}  // namespace

bool pressButtonAt(BattleScene& scene, const Touch& touch) {
    for (const Button& button : kButtons) {
        // Skipped, not swallowed: in a network battle the tap can still reach a later button, or
        // give false.
        if (button.isSinglePlayOnly && TheGame::isMultiplayer) continue;
        if (TheGame::touchesSprite(touch, scene.*button.sprite)) {
            // At most one button is pressed for a touch, and the scene is not used again here,
            // since the press may have started leaving it.
            button.press(scene);
            return true;
        }
    }
    return false;
}

void showSettings(BattleScene& scene) {
    // Tested against 1, as flipSetting does, so that a switch shows the state which the next press
    // will change.
    showSwitch(scene.musicToggle, TheGame::isMusicOff != 1);
    showSwitch(scene.speechToggle, TheGame::isSpeechOff != 1);
    showSwitch(scene.bloodToggle, TheGame::isBloodOff != 1);
    showSwitch(scene.detailsToggle, !TheGame::isDetailsOff);
    showSwitch(scene.restartButton, !TheGame::isMultiplayer);
    showSwitch(scene.paceButton, !TheGame::isMultiplayer);

    // Old labels go first, or each call would lay another name over the last. The evening of sizes
    // comes after the paste because it must also scale the new label.
    scene.paceButton->removeChildren();
    TheGame::pasteLabelToButtonAsChild(scene.paceButton, paceName(TheGame::pace));
    evenSettingTexts(scene);

    for (const Item& item : {kArmour, kLeatherArmour, kBow, kYatagan}) {
        Sprite* icon = scene.*item.icon;
        // For the armour this gives "armor_s.png" when enabled and "armor_inactive_s.png" when
        // disabled. The width is fitted after the picture is set, so it is the new picture that
        // gets fitted.
        icon->setImage(std::string(item.image) + (*item.isDisabled ? "_inactive_s.png" : "_s.png"));
        fitToWidth(icon, kTopButtonWidth * TheGame::screenSize.width);
    }
}

}  // namespace sancak
