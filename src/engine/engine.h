// The engine as the game sees it: the view, the scene that is on, pausing and quitting. There is
// one at a time: a Desktop for players, a Windowless for tests and tools.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace sancak {

class Audio;
class Canvas;
class FrameStatistics;
class Painter;
class Scene;
class TextField;

// Bits a pixel.
struct SurfaceFormat {
    int red, green, blue, alpha, depth, stencil;
};

// The hooks through which the engine calls the game.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    // Returning false ends the program.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

class Engine {
public:
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- The device

    bool hasView() const { return visibleSize_.width > 0; }
    // The window is `zoom` times `size` pixels large. False, and a log line, without a display.
    bool openView(std::string_view title, Size size, float zoom);
    // What the view was opened with, however the window is resized. Its origin is (0, 0).
    Size visibleSize() const { return visibleSize_; }
    // Two letters: "tr", "en", ...
    virtual std::string deviceLanguage() const = 0;
    virtual Audio& audio() = 0;
    // A box of its own on the desktop, with the text and one button, which waits for the player
    // to close it. Without a desktop, nothing.
    virtual void showMessage(const std::string& /*title*/, const std::string& /*text*/,
                             const std::string& /*button*/) {}

    // ---- Scenes

    // The scene that is on stands still and fades to black in the first half of `fadeSeconds`; then
    // it is destroyed and the next one comes on and fades in. Without a scene on, or without a
    // fade, the change comes with the next frame. A null scene changes nothing.
    void replaceScene(std::unique_ptr<Scene> next, float fadeSeconds = 0);
    // Null before the first scene has come on.
    Scene* scene() const { return scene_.get(); }
    bool isChangingScene() const { return next_ != nullptr; }

    // Pausing stops timers and actions; drawing and touches go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    void showFrameStatistics(bool shown);
    bool areFrameStatisticsShown() const { return statistics_ != nullptr; }

protected:
    Engine();

    virtual bool createView(std::string_view title, Size pixels) = 0;
    virtual void showKeyboard(bool /*shown*/) {}

    void step(float seconds);
    void paint(Canvas& canvas);
    // Lets go of everything that lives on the canvas, before the canvas goes.
    void shutDown();

    // ---- Input, in screen coordinates
    void touchDown(int finger, Vec2 location);
    void touchMove(int finger, Vec2 location);
    void touchUp(int finger, Vec2 location);
    void endAllTouches();
    TextField* openField() const { return field_; }

private:
    friend class TextField;

    void giveKeyboardTo(TextField* field);
    void advanceFade(float seconds);
    void bringOnNextScene();

    Size visibleSize_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<FrameStatistics> statistics_;

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> next_;
    bool sceneIsNew_ = false;
    float halfFade_ = 0;
    float darkness_ = 0;
    bool paused_ = false;
    bool quitting_ = false;

    // Where each claimed finger was last seen.
    std::map<int, Vec2> fingers_;
    TextField* field_ = nullptr;
};

// The running engine. There must be one.
Engine& engine();

}  // namespace sancak
