/*
 * Edits a UTF-8 string and mirrors it in a label with a blinking caret. Whether the field is open
 * is not stored here but asked of the engine, which knows the field that has the keyboard. Each
 * change of text or colours ends in show, which brings the labels up to date.
 */
#include "engine/text_field.h"

#include "engine/engine.h"
#include "engine/label.h"

namespace sancak {
namespace {

constexpr float kBlink = 0.5f;

// Bytes after the first of a UTF-8 character look like 10xxxxxx: in c3 a9, only a9 matches.
bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

TextField::TextField(std::string placeholder, std::string_view font, float fontSize)
    : placeholder_(std::move(placeholder)),
      label_(make<Label>("", font, fontSize)),
      caret_(make<Label>("|", font, fontSize)) {
    setAnchor({0.5f, 0.5f});
    label_->setOutline(kBlack, 2);
    caret_->setVisible(false);
    show();
}

TextField::~TextField() {
    // The engine would otherwise be left pointing at a destroyed field. onClosed is not called
    // here.
    if (isOpen()) engine().giveKeyboardTo(nullptr);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    show();
}

void TextField::setColours(Colour text, Colour placeholder) {
    textColour_ = text;
    placeholderColour_ = placeholder;
    show();
}

void TextField::open() {
    // A second blink would toggle the caret against the first.
    if (isOpen()) return;
    engine().giveKeyboardTo(this);
    show();
    const auto blink = [this] { caret_->setVisible(!caret_->isVisible()); };
    caret_->run(forever(sequence(call(blink), wait(kBlink))));
}

void TextField::close() {
    if (!isOpen()) return;
    engine().giveKeyboardTo(nullptr);
    caret_->stopAllActions();
    caret_->setVisible(false);
    // Comes last, when the caret has already been put away.
    if (onClosed) onClosed();
}

bool TextField::isOpen() const {
    return engine().openField() == this;
}

void TextField::type(std::string_view utf8) {
    while (!utf8.empty()) {
        std::size_t length = 1;
        while (length < utf8.size() && continuesCharacter(utf8[length])) ++length;
        const std::string_view character = utf8.substr(0, length);
        // Only typing is filtered; setText takes its text as it is.
        if (!refuses || !refuses(character)) text_ += character;
        utf8.remove_prefix(length);
    }
    show();
}

void TextField::deleteBackward() {
    while (!text_.empty() && continuesCharacter(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
    show();
}

void TextField::show() {
    label_->setText(text_.empty() ? placeholder_ : text_);
    label_->setColour(text_.empty() ? placeholderColour_ : textColour_);
    label_->setPosition(size().centre());
    // The label is centred, so its end is half its width away: 60 wide puts the caret 34 right of
    // the centre.
    caret_->setPosition(size().centre() + Vec2{label_->size().width / 2 + 4, 0});
}

}  // namespace sancak
