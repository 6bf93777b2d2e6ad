// The engine without a window, for tests and tools: the caller drives the clock and the fingers,
// sounds are written down instead of played, and pictures are only drawn when asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap.h"
#include "engine/engine.h"

namespace sancak {

class SoftwareCanvas;

struct WindowlessOptions {
    std::string assets;
    std::string saveFolder;
    // Without one, the launch hook finds no view and takes its desktop paths.
    std::optional<Size> view = Size{1280, 720};
    std::uint64_t seed = 1;
    std::string language = "en";
};

class Windowless : public Engine {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Windowless(const WindowlessOptions& options);
    ~Windowless() override;

    std::string deviceLanguage() const override { return language_; }
    Audio& audio() override;

    // Puts the scene on at once.
    void show(std::unique_ptr<Scene> scene);
    // Runs as many frames of `frame` seconds as come nearest to `seconds`, and at least one.
    void advance(float seconds, float frame = kFrame);

    using Engine::touchDown;
    using Engine::touchMove;
    using Engine::touchUp;
    void tap(Vec2 location);
    void drag(Vec2 from, Vec2 to);
    // Types into the open text field: "\n" is Enter and "\b" Backspace.
    void type(std::string_view keys);

    // The effects and pieces of music played so far, by name. Music plays until it is stopped.
    std::vector<std::string>& sounds();

    // What the screen shows now; `zoom` times the visible size.
    const Bitmap& picture(float zoom = 1);
    bool saveScreenshot(const std::string& pngFile, float zoom = 1);

private:
    class Recorder;

    bool createView(std::string_view /*title*/, Size /*pixels*/) final { return true; }

    std::string language_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<SoftwareCanvas> canvas_;
};

}  // namespace sancak
