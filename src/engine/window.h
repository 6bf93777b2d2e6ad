// A window on the desktop, as a canvas. The picture keeps its shape when the window is resized,
// with black bars where it does not reach.
#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "engine/handle.h"

namespace sancak {

class Window : public Canvas {
public:
    // Says nothing where there is none.
    static bool hasDisplay();
    // In this order. Each says in the log why it fails.
    static bool findDisplay();
    static std::unique_ptr<Window> open(std::string_view title, Size pixels,
                                        bool isResizable = true);

    void beginFrame();
    void present();
    int refreshRate() const;

    // The window's size in the units that pointer events come in.
    Size pointerArea() const;
    // From those units to fractions of the picture, counted from its lower left corner.
    Vec2 shareOfPicture(Vec2 pointer) const;

    Size pixelSize() const override;
    std::unique_ptr<Texture> makeTexture(int width, int height) override;
    void drawQuads(const Texture& texture, std::span<const Vertex> vertices) override;

private:
    SDL_Rect pictureIn(int width, int height) const;

    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    float aspect_ = 1;
    SDL_Rect picture_{};
    std::vector<int> indices_;
};

}  // namespace sancak
