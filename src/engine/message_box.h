// A box on the desktop with a text and one button, in a small window of the program's own and in
// the colours of the game's windows. It belongs to the program, so it goes when the program does,
// however that ends.
#pragma once

#include <memory>
#include <string>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace sancak {

class Node;
class Scene;

// The button's face, by which it can be told on the screen.
inline constexpr Colour kMessageButtonFace{32, 150, 80};

// What the box shows, in its own units: the origin is its lower left corner.
struct MessagePanel {
    std::unique_ptr<Scene> scene;
    Size size;
    Rect button;
    // Tinted while it is held.
    Node* buttonFace = nullptr;
};

// A line too wide for the box is broken after a space or a slash, so that a long folder is seen
// whole.
MessagePanel layOutMessage(const std::string& text, const std::string& button);

// Waits until the player presses the button or closes the window. Without a display it returns at
// once.
void runMessageBox(const std::string& title, const std::string& text, const std::string& button);

}  // namespace sancak
