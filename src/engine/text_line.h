// One line of a label: shaped by Pango, and painted by Cairo at the size that it has on screen.
#pragma once

#include <memory>
#include <string_view>

#include "engine/canvas.h"
#include "engine/text_style.h"

namespace sancak {

class Painter;

class TextLine {
public:
    // Bytes that are not UTF-8 show as replacement marks.
    TextLine(std::string_view text, const TextStyle& style);
    ~TextLine();

    // Finds the fonts, which takes a while the first time. May run on a thread of its own, as long
    // as no line is made meanwhile.
    static void warmUp();

    float width() const { return width_; }
    bool isRightToLeft() const { return rightToLeft_; }
    // A line of dots or digits has no direction of its own.
    bool hasLetters() const { return hasLetters_; }

    // `place` leads from the start of the baseline to the canvas.
    void draw(Painter& painter, const Transform& place, const TextStyle& style, Colour tint);

private:
    struct Layout;

    Rect paintedArea(const TextStyle& style) const;
    bool needsRepainting(float magnification);
    Bitmap paint(const TextStyle& style) const;

    std::unique_ptr<Layout> layout_;
    float width_ = 0;
    bool rightToLeft_ = false;
    bool hasLetters_ = false;
    Rect ink_;

    std::unique_ptr<Texture> texture_;
    // Where the texture lies, in its own pixels from the start of the baseline.
    Rect pixels_;
    float paintedAt_ = 0;
    float lastShownAt_ = 0;
};

}  // namespace sancak
