// A text of one or more lines in any script, anchored at its centre and as large as its text.
// It is drawn at the size that it has on screen, so it stays sharp when scaled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/text_style.h"

namespace sancak {

class TextLine;

// How shorter lines sit beside the longest. A right-to-left text swaps Left and Right.
enum class Align { Left, Centre, Right };

class Label : public Node {
public:
    // The font is "arial", for the system's sans-serif, or the name of a font file in the assets.
    Label(std::string_view text, std::string_view font, float fontSize);
    ~Label() override;

    const std::string& text() const { return text_; }
    // Cheap when nothing asks for the size: the text is laid out when first needed.
    void setText(std::string_view text);
    void setAlignment(Align align) { align_ = align; }

    // The letters' own colour; Node::setColour tints letters and outline alike.
    void setTextColour(Colour colour);
    void setOutline(Colour colour, float width);
    void setShadow(Colour colour, Vec2 offset);
    void setGlow(Colour colour);

    Size size() const override;

protected:
    void draw(Painter& painter, const Transform& place) override;

private:
    void layOut() const;
    float alignmentShare() const;

    std::string text_;
    TextStyle style_;
    Align align_ = Align::Left;
    // Empty until the text is laid out.
    mutable std::vector<std::unique_ptr<TextLine>> lines_;
    mutable Size textSize_;
};

}  // namespace sancak
