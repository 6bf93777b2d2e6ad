// The seigniory's name: its button, the field in which it is typed, and the codes hidden in it.

#include "engine/engine.h"
#include "engine/text_field.h"
#include "menu/menu_scene.h"

namespace sancak {
namespace {

// A request to play must fit into one datagram with the name and an address.
constexpr size_t kLongestName = 60;
// Begins with a capital, so onTextFieldDetachWithIME keeps it unchanged as the name, and
// buildNameEntry turns the statistics on again whenever it finds that name.
constexpr const char* kDebugCode = "QKTm";

Vec2 namePlace() {
    return onScreen(0.5f, 0.95f);
}

Vec2 parkedFieldPlace() {
    return onScreen(0.5f, 1.25f);
}

// Strings compare as unsigned bytes, so an empty one also counts as a control, while "é", the
// bytes C3 A9, does not. The last range is U+0080 to U+009F in UTF-8.
bool isControl(std::string_view character) {
    return character < " " || character == "\x7F" ||
           (character >= "\xC2\x80" && character <= "\xC2\x9F");
}

}  // namespace

void MenuScene::buildNameEntry() {
    if (seignioryName == kDebugCode) engine().showFrameStatistics(true);

    nameButton = addFitted(topBarLayer, "buttonframeLong.png", {0.5f, 1.15f}, {0.4f, 0.1f}, 1);
    setCaption(nameButton, seignioryName);
    // Until a name is given the prompt itself stands in seignioryName, and the button then stops
    // in mid-screen rather than at the top.
    const bool isPrompt = seignioryName == TheGame::getString_EnterSeignioryName();
    nameButton->run(
        moveTo(2.6f, isPrompt ? onScreen(0.5f, 0.5f) : namePlace(), easeElasticInOut()));

    nameTextField = topBarLayer->add(std::make_unique<TextField>(seignioryName, "arial", 34), 3);
    nameTextField->setPosition(parkedFieldPlace());
    nameTextField->setSize({0.5f * TheGame::screenSize.width, 0.2f * TheGame::screenSize.height});
    nameTextField->setColours(kWhite, kGreen);
    nameTextField->refuses = [this](std::string_view character) {
        return onTextFieldInsertText(character);
    };
    nameTextField->onClosed = [this] { onTextFieldDetachWithIME(); };
}

void MenuScene::openNameField() {
    // A second call while the player is typing would otherwise replace the text typed so far.
    if (nameTextField->isOpen()) return;
    showScreen(nullptr, nullptr);

    const bool isPrompt = seignioryName == TheGame::getString_EnterSeignioryName();
    nameTextField->setText(isPrompt || TheGame::isWindows ? "" : seignioryName);
    nameTextField->setPosition(namePlace());
    nameTextField->open();

    // The empty button is the field's frame.
    nameButton->removeChildren();
    // The entrance lasts 2.6 seconds and may still be running, and it would compete with the next
    // move for the button's position.
    nameButton->stopAllActions();
    nameButton->run(moveTo(0.6f, namePlace(), easeInOut(2)));
}

// True turns the character away: "%" ends a value in the save, and "$" a field on the wire.
bool MenuScene::onTextFieldInsertText(std::string_view character) const {
    // Sizes are in bytes, not letters: after 59 bytes "a" still fits, but "é" would make 61 and is
    // refused.
    return character == "%" || character == "$" || isControl(character) ||
           nameTextField->text().size() + character.size() > kLongestName;
}

void MenuScene::onTextFieldDetachWithIME() {
    nameTextField->setPosition(parkedFieldPlace());
    std::string name = nameTextField->text();
    // The caption went when the field opened, so it is put back here even though the old name
    // stays. One byte is too short, yet a single "é" has two and is accepted.
    if (name.size() <= 1 || isLeavingScene) return setCaption(nameButton, seignioryName);

    // Codes are compared before the capital is set, so "rx*-" is recognised although it is saved
    // as "Rx*-".
    applyNameCodes(name);
    if (name[0] >= 'a' && name[0] <= 'z') name[0] += 'A' - 'a';
    seignioryName = name;
    TheGame::setValueForKeyDB("SeignioryName", name);

    setCaption(nameButton, name);
    showScreen(sideChoiceLayer, nullptr);
    updateHeroLabelOverview();
    showCommunityName(TheGame::currentAge);
}

void MenuScene::applyNameCodes(const std::string& name) {
    if (name == "ru*-" || name == "Ru*-") {
        TheGame::isTesterActive = true;
    } else if (name == "wo*-" || name == "Wo*-") {
        TheGame::isTesterActive = true;
        TheGame::isNesterActive = true;
    } else if (name == "rx*-") {
        TheGame::isTesterActive = false;
    } else if (name == "QKVm") {
        increaseGold(1000);
        arrangeBeylikSprites();
    } else if (name == "QKPm") {
        TheGame::isCheatingActive = true;
    } else if (name == kDebugCode) {
        TheGame::debug = true;
        engine().showFrameStatistics(true);
    }
}

}  // namespace sancak
