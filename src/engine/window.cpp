/*
 * Shows a picture of fixed shape through an SDL renderer, centred in a window of any shape.
 * findDisplay starts SDL's video subsystem, so it comes before open. Each frame then goes from
 * beginFrame, which measures the window and sets picture_, through drawQuads to present. Textures
 * belong to the renderer that made them.
 */
#include "engine/window.h"

#include <algorithm>
#include <string>

#include "engine/log.h"

namespace sancak {
namespace {

// Colours arrive already multiplied by their alpha, so only what lies beneath is dimmed.
// Half-transparent white, stored as 128 in all four channels, gives 128 over black; multiplied
// again it would be 64.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

struct WindowTexture : Texture {
    void write(int x, int y, const Bitmap& pixels) override {
        const SDL_Rect area{x, y, pixels.width(), pixels.height()};
        SDL_UpdateTexture(handle.get(), &area, &pixels.at(0, 0),
                          pixels.width() * static_cast<int>(sizeof(Colour)));
    }

    Handle<SDL_Texture, SDL_DestroyTexture> handle;
};

Size fittedToDisplay(Size pixels) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return pixels;
    // Taking the smaller share keeps the shape, and 1 forbids enlarging. For 1920 by 1080 where
    // 1600 by 810 is usable, 0.75 wins over 0.83 and gives 1440 by 810.
    const float share = std::min({1.0f, display.w / pixels.width, display.h / pixels.height});
    return {pixels.width * share, pixels.height * share};
}

}  // namespace

bool Window::findDisplay() {
    if (hasDisplay()) return true;
    logLine("sancak: there is no display to open a window on");
    return false;
}

// Left to itself, SDL falls back to drawing where nobody can see it.
bool Window::hasDisplay() {
    // Wayland's library would complain aloud that it has nowhere to look.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

std::unique_ptr<Window> Window::open(std::string_view title, Size pixels, bool isResizable) {
    auto window = std::make_unique<Window>();
    window->aspect_ = pixels.width / pixels.height;
    pixels = fittedToDisplay(pixels);
    window->window_.reset(SDL_CreateWindow(
        std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height)),
        SDL_WINDOW_OPENGL | (isResizable ? SDL_WINDOW_RESIZABLE : 0) | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window->window_) {
        window->renderer_.reset(SDL_CreateRenderer(
            window->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    // Without a window no renderer was tried, so this one test catches both failures.
    if (!window->renderer_) {
        logLine("sancak: cannot open an OpenGL window: %s", SDL_GetError());
        return nullptr;
    }
    return window;
}

// With an aspect of 2 in 1000 by 1000, across is clamped from 2000 to 1000 and up is 500, leaving
// bars of 250. The lower limit of 1 keeps shareOfPicture from dividing by zero.
SDL_Rect Window::pictureIn(int width, int height) const {
    const int across =
        std::clamp(static_cast<int>(std::lround(height * aspect_)), 1, std::max(width, 1));
    const int up =
        std::clamp(static_cast<int>(std::lround(width / aspect_)), 1, std::max(height, 1));
    return {(width - across) / 2, (height - up) / 2, across, up};
}

void Window::beginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    picture_ = pictureIn(width, height);
    SDL_RenderSetViewport(renderer_.get(), &picture_);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so this blackens the bars as well.
    SDL_RenderClear(renderer_.get());
}

void Window::present() {
    SDL_RenderPresent(renderer_.get());
}

int Window::refreshRate() const {
    constexpr int kUsual = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // An unknown rate stays 0 and comes out as 60.
    return std::max(mode.refresh_rate, kUsual);
}

Size Window::pointerArea() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::shareOfPicture(Vec2 pointer) const {
    const Size area = pointerArea();
    // Worked out anew in pointer units, because picture_ counts output pixels, which may be
    // denser. A pointer over a black bar gives a share below 0 or above 1.
    const SDL_Rect picture = pictureIn(static_cast<int>(area.width), static_cast<int>(area.height));
    return {(pointer.x - picture.x) / picture.w, 1 - (pointer.y - picture.y) / picture.h};
}

Size Window::pixelSize() const {
    // As of the last beginFrame; 0 by 0 before the first.
    return {static_cast<float>(picture_.w), static_cast<float>(picture_.h)};
}

std::unique_ptr<Texture> Window::makeTexture(int width, int height) {
    auto texture = std::make_unique<WindowTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureBlendMode(texture->handle.get(), premultipliedBlending());
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void Window::drawQuads(const Texture& texture, std::span<const Vertex> vertices) {
    // The cast is unchecked, so only textures from makeTexture may come here. One that SDL failed
    // to create draws nothing.
    SDL_Texture* handle = static_cast<const WindowTexture&>(texture).handle.get();
    if (handle == nullptr) return;

    // Two triangles per quad: 8 vertices need 12 indices. The pattern never changes, so indices_
    // only grows; its second quad starts at 6 / 6 * 4 = 4 and adds 4, 5, 6, 4, 6, 7.
    const std::size_t indexCount = vertices.size() / 4 * 6;
    while (indices_.size() < indexCount) {
        const auto first = static_cast<int>(indices_.size() / 6 * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
    // The vertices are reinterpreted in place, which needs the same order of fields too, not just
    // the same size.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(
        renderer_.get(), handle, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
        static_cast<int>(vertices.size()), indices_.data(), static_cast<int>(indexCount));
}

}  // namespace sancak
