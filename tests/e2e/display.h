// A screen that nobody looks at (Xvfb), with a pointer and a keyboard (xdotool). Places on it are
// fractions of its width and height, counted from the lower left corner as in the game.
#pragma once

#include "e2e/process.h"
#include "e2e/waiting.h"
#include "engine/bitmap.h"

namespace sancak::e2e {

class Display {
public:
    // Smaller than the game's window, which therefore fills it.
    static constexpr Size kSize{640, 360};

    // Only programs in that network can reach it.
    explicit Display(const Network& network);

    // "DISPLAY=:12"
    std::string variable() const { return "DISPLAY=" + name_; }

    void xdotool(Words arguments) const;
    void tap(Vec2 place) const;
    void drag(Vec2 from, Vec2 to) const;

    Bitmap picture() const;
    // Holds once the picture has changed so often that the game must have dealt with all input so
    // far.
    Condition catchesUp() const;
    // The leftmost patch of a pure colour, which may be dimmed to a little over half.
    std::optional<Rect> find(Colour colour) const;

private:
    std::string dump() const { return contentsOf(memory_.path() + "/Xvfb_screen0"); }

    const Network& network_;
    std::string name_;
    TemporaryFolder memory_;
    Process server_;
};

}  // namespace sancak::e2e
