/*
 * Drives one scene at a time through steps, painting and touches, and changes scenes behind a
 * black veil. A step moves the fade on and swaps the scenes at full darkness; the next painting
 * then builds a fresh painter for the newcomer. Touches reach a scene only through fingers it has
 * claimed, and an open text field takes new ones first.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/frame_statistics.h"
#include "engine/painter.h"
#include "engine/scene.h"
#include "engine/text_field.h"

namespace sancak {
namespace {

Engine* running = nullptr;

}  // namespace

Engine& engine() {
    return *running;
}

Audio& audio() {
    return engine().audio();
}

Engine::Engine() {
    running = this;
    Image::forgetSizes();
    Gallery::forgetWishes();
}

Engine::~Engine() {
    running = nullptr;
}

// Belongs before the destructor, which clears `running` before the members go: a scene destroyed
// that late could no longer reach engine(). Scenes go first, while the painter still stands.
void Engine::shutDown() {
    next_.reset();
    scene_.reset();
    statistics_.reset();
    painter_.reset();
}

bool Engine::openView(std::string_view title, Size size, float zoom) {
    if (!createView(title, {size.width * zoom, size.height * zoom})) return false;
    // Set only on success, since hasView() reads it.
    visibleSize_ = size;
    return true;
}

void Engine::showFrameStatistics(bool shown) {
    if (shown == areFrameStatisticsShown()) return;
    statistics_ = shown ? std::make_unique<FrameStatistics>() : nullptr;
}

void Engine::replaceScene(std::unique_ptr<Scene> next, float fadeSeconds) {
    if (next == nullptr) return;
    // A scene still waiting here is dropped without ever coming on.
    next_ = std::move(next);
    halfFade_ = scene_ != nullptr ? fadeSeconds / 2 : 0;
    if (scene_ != nullptr) scene_->freeze();
    // The old scene hears no end for these touches.
    fingers_.clear();
}

void Engine::step(float seconds) {
    advanceFade(seconds);
    // Tested after the fade, so a scene that has just come on advances in this same step.
    if (scene_ != nullptr && next_ == nullptr && !paused_) scene_->advance(seconds);
}

void Engine::advanceFade(float seconds) {
    // A fade of 1 second has halves of 0.5, so a step of 0.1 changes the darkness by 0.2. Clamping
    // makes the darkness exactly 1, which the test below relies on.
    const float change = halfFade_ > 0 ? seconds / halfFade_ : 1;
    darkness_ = std::clamp(darkness_ + (next_ != nullptr ? change : -change), 0.0f, 1.0f);
    if (next_ != nullptr && darkness_ == 1) bringOnNextScene();
}

void Engine::bringOnNextScene() {
    scene_ = std::move(next_);
    sceneIsNew_ = true;
    // Without a fade, the first picture would otherwise be wholly black.
    if (halfFade_ <= 0) darkness_ = 0;
}

void Engine::paint(Canvas& canvas) {
    if (scene_ == nullptr) return;
    // The screen is black just now, which hides the wait for the new scene's pictures.
    if (std::exchange(sceneIsNew_, false)) {
        painter_.reset();
        painter_ = std::make_unique<Painter>(canvas, visibleSize_);
        scene_->preloadPictures();
    }
    if (next_ == nullptr) painter_->gallery().loadWishes();

    painter_->beginFrame();
    scene_->paint(*painter_);
    if (darkness_ > 0) {
        const Colour veil{0, 0, 0, static_cast<std::uint8_t>(255 * darkness_)};
        painter_->draw(painter_->gallery().solid(), painter_->view(), {}, veil);
    }
    if (statistics_ != nullptr) statistics_->countAndPaint(*painter_);
    painter_->endFrame();
}

void Engine::touchDown(int finger, Vec2 location) {
    if (scene_ == nullptr || next_ != nullptr) return;
    if (field_ != nullptr) {
        const Rect box{{0, 0}, field_->size().at(1, 1)};
        if (!box.contains(field_->toLocal(location))) field_->close();
        return;
    }
    // The scene may ask for its own replacement during the call, which clears the fingers;
    // claiming this one afterwards would send moves to a frozen scene.
    if (scene_->touchBegan({finger, location, location}) && next_ == nullptr) {
        fingers_[finger] = location;
    }
}

void Engine::touchMove(int finger, Vec2 location) {
    const auto claimed = fingers_.find(finger);
    if (claimed == fingers_.end() || claimed->second == location) return;
    scene_->touchMoved({finger, location, std::exchange(claimed->second, location)});
}

void Engine::touchUp(int finger, Vec2 location) {
    // Taken out before the scene is told, so a call back into the engine no longer finds this
    // finger.
    if (const auto claimed = fingers_.extract(finger)) {
        scene_->touchEnded({finger, location, claimed.mapped()});
    }
}

void Engine::endAllTouches() {
    while (!fingers_.empty()) touchUp(fingers_.begin()->first, fingers_.begin()->second);
}

void Engine::giveKeyboardTo(TextField* field) {
    field_ = field;
    showKeyboard(field != nullptr);
}

}  // namespace sancak
