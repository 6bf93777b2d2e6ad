// What is laid over the screens: the six ability dialogs, opened from their icons on the overview,
// and the message window.

#include <algorithm>

#include "engine/engine.h"
#include "menu/ability_shop.h"
#include "menu/menu_scene.h"

namespace sancak {
namespace {

constexpr Vec2 kParkedDialog{1.35f, 0.4f};
constexpr Vec2 kParkedWindow{0.5f, -0.5f};
constexpr Tag kWindowImageTag = 1360213;
// What the message's text leaves free at its sides, in heights of the window.
constexpr float kRoomForCloseButton = 0.25f;
constexpr float kRoomForPicture = 0.4f;
constexpr Colour kSoldOut = grey(100);
// The button of charge already looks sold out after buying this level.
constexpr int kDearChargeLevel = 3;

Sprite* addCloseButton(Sprite* frame, int z) {
    const float height = frame->size().height;
    Sprite* button = addSprite(frame, "closeButton.png", {height / 8, 7 * height / 8}, z);
    fitToHeight(button, height / 6);
    return button;
}

int levelOf(Ability ability) {
    return *offerOf(ability).level;
}

}  // namespace

void MenuScene::buildAbilityIcons() {
    const auto [width, height] = TheGame::screenSize;
    const float iconWidth = width / 12;
    // High enough for the level to show, however wide the screen.
    const float up = std::max(height / 14, 0.55f * iconWidth);
    float across = 0.1f;
    for (const AbilityOffer& offer : abilityOffers()) {
        AbilityView& view = abilityViews[indexOf(offer.ability)];
        view.icon = addSprite(rocksLayer, offer.icon, {across * width, up});
        fitToWidth(view.icon, iconWidth);
        view.levelLabel = addLabel(view.icon, "", 44, view.icon->size().at(0.8f, 0.2f));
        view.levelLabel->setOutline(kBlack, 2);
        view.levelLabel->setScale(1.4f);
        across += 0.3f;
    }
    updateAbilityLevelLabels();
    updateAbilityIcons();
}

void MenuScene::buildAbilityDialogs() {
    for (const AbilityOffer& offer : abilityOffers()) {
        AbilityView& view = abilityViews[indexOf(offer.ability)];
        view.dialog = addFitted(this, "messageFrame.png", kParkedDialog, {0.7f, 0.7f}, 5);
        const Size frame = view.dialog->size();

        view.closeButton = addCloseButton(view.dialog, 5);
        fitToHeight(addSprite(view.dialog, offer.icon, frame.at(8.0f / 9, 5.0f / 6), 1),
                    frame.height / 4);
        view.dialogLabel = addLabel(view.dialog, "", 50, frame.centre(), 2);
        view.dialogLabel->setOutline(kBlack, 1);
        view.upgradeButton =
            addButtonOfWidth(view.dialog, "", frame.at(0.75f, 0.125f), frame.width / 3, 3);
    }
}

void MenuScene::updateAbilityCurrentLevels() {
    loadAbilityLevels();
}

void MenuScene::updateAbilityLevelLabels() {
    for (const Ability ability : kAllAbilities) {
        abilityViews[indexOf(ability)].levelLabel->setText(
            TheGame::integerToString(levelOf(ability)));
    }
}

void MenuScene::updateAbilityIcons() {
    for (const AbilityOffer& offer : abilityOffers()) {
        const AbilityView& view = abilityViews[indexOf(offer.ability)];
        view.icon->setImage(TheGame::isEuropean ? offer.europeanIcon : offer.icon);
    }
}

void MenuScene::updateAbilityBadges() {
    bool isAnyAffordable = false;
    for (const Ability ability : kAllAbilities) {
        const bool isAffordable = levelOf(ability) < kTopAbilityLevel && canBuyAbility(ability);
        setNotification(abilityViews[indexOf(ability)].icon, isAffordable);
        isAnyAffordable |= isAffordable;
    }
    setNotification(overviewButton, isAnyAffordable);
}

void MenuScene::updateAbilityDialog(Ability ability) {
    const AbilityView& view = abilityViews[indexOf(ability)];
    const Size frame = view.dialog->size();
    view.dialogLabel->setText(abilityDialogText(ability));
    fitInto(view.dialogLabel, 0.6f * frame.width, 0.8f * frame.height);

    const int level = levelOf(ability);
    setCaption(view.upgradeButton,
               level == 0 ? TheGame::getString_Achieve() : TheGame::getString_Upgrade());
    view.upgradeButton->setColour(level < kTopAbilityLevel ? kWhite : kSoldOut);
}

void MenuScene::bringOnDialog(Ability ability) {
    updateAbilityDialog(ability);
    Sprite* dialog = abilityViews[indexOf(ability)].dialog;
    dialog->stopAllActions();
    dialog->run(moveTo(0.35f, onScreen(0.5f, 0.45f), easeBackOut()));
}

void MenuScene::putAwayDialog(Ability ability) {
    Sprite* dialog = abilityViews[indexOf(ability)].dialog;
    dialog->stopAllActions();
    dialog->run(moveTo(0.35f, onScreen(kParkedDialog.x, kParkedDialog.y)));
}

void MenuScene::putAwayAllDialogs() {
    for (const Ability ability : kAllAbilities) putAwayDialog(ability);
}

void MenuScene::buyAbility(Ability ability) {
    if (!upgradeAbilityIfPossible(ability)) return;
    celebratePurchase();
    updateAbilityLevelLabels();
    updateAbilityDialog(ability);
    if (ability == Ability::Charge && levelOf(ability) >= kDearChargeLevel) {
        abilityViews[indexOf(ability)].upgradeButton->setColour(kSoldOut);
    }
}

void MenuScene::buildMessageWindow() {
    messageWindow = addFitted(this, "messageFrame.png", kParkedWindow, {0.75f, 0.75f}, 20);
    const Size frame = messageWindow->size();
    messageWindowLabel = addLabel(messageWindow, "", 44, {});
    messageWindowOkButton = addButtonOfWidth(messageWindow, TheGame::getString_OK(),
                                             frame.at(0.75f, 1.0f / 6), frame.width / 3, 0);
    messageWindowCloseButton = addCloseButton(messageWindow, 0);
}

void MenuScene::fitMessageText(float rightMargin) {
    const auto [width, height] = messageWindow->size();
    const float left = kRoomForCloseButton * height;
    const float right = width - rightMargin * height;
    messageWindowLabel->setPosition({(left + right) / 2, 0.6f * height});
    fitInto(messageWindowLabel, right - left, 0.65f * height);
}

void MenuScene::bringOnTheMessageWindow(const std::string& text, bool noPause) {
    if (std::exchange(isMessageWindowShown, true)) return;
    if (Node* image = messageWindow->child(kWindowImageTag)) image->removeFromParent();

    messageWindowLabel->setText(text);
    fitMessageText(kRoomForCloseButton);

    messageWindow->stopAllActions();
    const auto arrive = [this] { return moveTo(0.3f, onScreen(0.5f, 0.5f), easeBackOut()); };
    if (noPause) {
        messageWindow->run(arrive());
    } else {
        messageWindow->run(sequence(arrive(), wait(0.25f), call([] { engine().pause(); })));
    }
}

void MenuScene::bringOnTheMessageWindowWithImage(const std::string& text,
                                                 const std::string& image) {
    if (isMessageWindowShown) return;
    bringOnTheMessageWindow(text);

    const auto [width, height] = messageWindow->size();
    Sprite* picture = addSprite(messageWindow, image, {width - height / 4.5f, 0.75f * height});
    picture->setTag(kWindowImageTag);
    fitInto(picture, height / 3.2f, height / 3.2f);
    fitMessageText(kRoomForPicture);
}

// Whichever deed found that the save could not be written, a purchase, a reward or the battle
// just fought, the player hears of it once, as soon as the window is free. A menu that is leaving
// would send the window away unread, so the next scene tells it. The menu does not stand still
// behind this notice: what was under way, the homeland sliding in or the flames of a purchase,
// comes to rest as he reads, and he finds it as he would have without the notice.
void MenuScene::tellOfUnsavedProgress() {
    if (isMessageWindowShown || isLeavingScene) return;
    const std::string notice = TheGame::takeUnsavedProgressNotice();
    if (!notice.empty()) bringOnTheMessageWindow(notice, true);
}

void MenuScene::putAwayTheMessageWindow() {
    isMessageWindowShown = false;
    isGoldVideoQuestionShown = false;
    // A window that is closed quickly must not pause the engine after it has gone.
    messageWindow->stopAllActions();
    messageWindow->run(moveTo(0.3f, onScreen(kParkedWindow.x, kParkedWindow.y)));
    engine().resume();
}

}  // namespace sancak
