/*
 * Runs an application in a desktop window through SDL. Each turn of the loop first hands over
 * waiting events, then advances the game by the time that has passed, draws it, and sleeps until
 * the next frame is due. Mouse and touch screen both end up as numbered fingers at positions in
 * the visible scene, so the application need not tell them apart.
 */
#include "engine/desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/random.h"
#include "engine/text_field.h"
#include "engine/text_line.h"
#include "engine/window.h"

namespace sancak {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall the game goes on from where it stood instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr int kMouseFinger = 0;
// Marks a free place in fingerNames_.
constexpr std::int64_t kLifted = INT64_MIN;

// SDL heeds these attributes only when a window is created, so this has to come before the window
// is opened.
void askFor(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

}  // namespace

Desktop::Desktop(std::string assets, std::string saveFolder) : mixer_(std::make_unique<Mixer>()) {
    setFolders(std::move(assets), std::move(saveFolder));
    seedRandom(std::random_device()());
    // Otherwise SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // From here on SIGINT and SIGTERM arrive as requests to quit.
    SDL_Init(SDL_INIT_EVENTS);
}

// The mixer and the window are released by hand because members are otherwise destroyed after this
// body, when SDL has already quit.
Desktop::~Desktop() {
    shutDown();
    mixer_.reset();
    window_.reset();
    SDL_Quit();
}

std::string Desktop::deviceLanguage() const {
    // The first variable that is set and not empty decides. "tr_TR.UTF-8" gives "tr", while
    // "C.UTF-8" is cut to "C" and becomes "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

bool Desktop::run(Application& application, std::string_view title, std::optional<Size> phone) {
    // Stored first, because createView reads it when the window is made.
    format_ = application.surfaceFormat();
    if (phone && !openView(title, *phone, 1)) return false;
    // Without a phone size no view is open yet, so launch must open one or the run ends here.
    if (!application.launch() || !hasView()) return false;
    loop(application);
    return true;
}

bool Desktop::findDisplay() {
    return Window::findDisplay();
}

void Desktop::showMessage(const std::string& title, const std::string& text,
                          const std::string& button) {
    runMessageBox(title, text, button);
}

bool Desktop::createView(std::string_view title, Size pixels) {
    // Warms up the fonts while the window opens. A jthread joins when it goes out of scope, so the
    // work is over on each way out of this function.
    const std::jthread fonts(TextLine::warmUp);
    if (!Window::findDisplay()) return false;
    if (format_) askFor(*format_);
    window_ = Window::open(title, pixels);
    showKeyboard(false);
    return window_ != nullptr;
}

void Desktop::showKeyboard(bool shown) {
    shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Desktop::loop(Application& application) {
    const auto period = Clock::duration(std::chrono::seconds(1)) / window_->refreshRate();
    auto last = Clock::now();
    auto due = last;
    while (!isQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, application);

        const auto now = Clock::now();
        // The exchange also stores the new time, so drawing and sleeping count towards the next
        // frame.
        const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
        showFrame(std::min(elapsed.count(), kLongestFrame));

        // Where presenting has waited for the display, nothing is left to sleep.
        due = std::max(due + period, Clock::now() - period);
        // After a stall `due` lies at most one period in the past, so the loop does not race
        // through a burst of frames to catch up. A time already past returns at once.
        std::this_thread::sleep_until(due);
    }
}

void Desktop::showFrame(float seconds) {
    // Comes before the check, so a minimised game still advances and merely is not drawn.
    step(seconds);
    if (minimised_) return;
    window_->beginFrame();
    paint(*window_);
    window_->present();
}

void Desktop::handle(const SDL_Event& event, Application& application) {
    // The event is a union, so this means something only for the mouse button events, whose cases
    // are the ones that use it.
    const bool leftButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
    case SDL_QUIT: quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window.event, application); break;
    case SDL_MOUSEBUTTONDOWN:
        if (leftButton) touchDown(kMouseFinger, onScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: touchMove(kMouseFinger, onScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (leftButton) touchUp(kMouseFinger, onScreen(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event); break;
    case SDL_KEYDOWN: handleKey(event.key.keysym.sym); break;
    case SDL_TEXTINPUT:
        if (openField() != nullptr) openField()->type(event.text.text);
        break;
    default: break;
    }
}

void Desktop::handleWindow(int change, Application& application) {
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window and never arrive here. With the names cleared,
        // later motion from those fingers is not found and is ignored.
        endAllTouches();
        fingerNames_.clear();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The exchange lets each change through once, so maximising a window that was not
        // minimised does not report a return to the foreground.
        if (!std::exchange(minimised_, true)) application.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (std::exchange(minimised_, false)) application.enterForeground();
        break;
    default: break;
    }
}

// A new finger takes the lowest number that is free.
void Desktop::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Leaves out trackpads, whose positions are not places on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives touches as shares from 0 to 1; this turns them into the units of the mouse, so
    // that both go through onScreen.
    const Vec2 pointer = window_->pointerArea().at(touch.x, touch.y);
    const Vec2 location = onScreen(pointer.x, pointer.y);

    // A new finger looks for a free place, any other for its own name. If fingers 0 and 1 are down
    // and 0 lifts, the next to land becomes 0 again.
    const std::int64_t sought = event.type == SDL_FINGERDOWN ? kLifted : touch.fingerId;
    const auto finger =
        static_cast<int>(std::ranges::find(fingerNames_, sought) - fingerNames_.begin());
    const bool found = finger < std::ssize(fingerNames_);

    if (event.type == SDL_FINGERDOWN) {
        (found ? fingerNames_[finger] : fingerNames_.emplace_back()) = touch.fingerId;
        touchDown(finger, location);
    } else if (found && event.type == SDL_FINGERMOTION) {
        touchMove(finger, location);
    } else if (found) {
        // The place is marked and not erased, as erasing would renumber the fingers after it.
        fingerNames_[finger] = kLifted;
        touchUp(finger, location);
    }
}

// Handles only the keys that stand for no text; typed characters arrive as SDL_TEXTINPUT.
void Desktop::handleKey(int key) {
    if (openField() == nullptr) return;
    if (key == SDLK_BACKSPACE) openField()->deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) openField()->close();
}

// Goes by way of the share of the picture, so the result does not depend on how large the window
// shows the scene.
Vec2 Desktop::onScreen(float x, float y) const {
    const Vec2 share = window_->shareOfPicture({x, y});
    return visibleSize().at(share.x, share.y);
}

}  // namespace sancak
