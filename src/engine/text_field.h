// One line of text that the player types, centred in the node's size. It takes the keyboard when
// opened and gives it back on Enter or a touch elsewhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace sancak {

class Label;

class TextField : public Node {
public:
    // The placeholder shows while the text is empty.
    TextField(std::string placeholder, std::string_view font, float fontSize);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setColours(Colour text, Colour placeholder);

    void open();
    void close();
    bool isOpen() const;

    // Asked for each typed character (whole UTF-8), before it is added. True turns it away.
    std::function<bool(std::string_view character)> refuses;
    std::function<void()> onClosed;

    // What the keyboard does.
    void type(std::string_view utf8);
    void deleteBackward();

private:
    void show();

    std::string text_;
    std::string placeholder_;
    Colour textColour_ = kWhite;
    Colour placeholderColour_{160, 160, 160};
    Label* label_;
    Label* caret_;
};

}  // namespace sancak
