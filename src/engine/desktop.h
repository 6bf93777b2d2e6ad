// The engine that players meet: a real window, the mouse, the keyboard and the touch screen, the
// sound device, and the loop that turns them into frames.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/mixer.h"

union SDL_Event;

namespace sancak {

class Window;

class Desktop : public Engine {
public:
    Desktop(std::string assets, std::string saveFolder);
    ~Desktop() override;

    std::string deviceLanguage() const override;
    Audio& audio() override { return *mixer_; }
    // At once where there is no display. A signal to quit meanwhile ends the program.
    void showMessage(const std::string& title, const std::string& text,
                     const std::string& button) override;

    // Whether the game's window can be opened here; the log says so when it cannot. A start that
    // cannot show the game asks this before it makes anything.
    static bool findDisplay();

    // Launches the application and runs it until it quits. With a phone's size, a view of that size
    // is there before the launch. False when it could not be started.
    bool run(Application& application, std::string_view title, std::optional<Size> phone);

private:
    bool createView(std::string_view title, Size pixels) override;
    void showKeyboard(bool shown) override;

    void loop(Application& application);
    void showFrame(float seconds);
    void handle(const SDL_Event& event, Application& application);
    void handleWindow(int change, Application& application);
    void handleFinger(const SDL_Event& event);
    void handleKey(int key);
    Vec2 onScreen(float x, float y) const;

    std::optional<SurfaceFormat> format_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Mixer> mixer_;
    bool minimised_ = false;
    // The touch screen's name for each finger that is down, by the finger's number.
    std::vector<std::int64_t> fingerNames_;
};

}  // namespace sancak
