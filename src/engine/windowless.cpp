/*
 * Drives the engine by hand: time passes only in advance, and touches and keys come straight from
 * the caller. Sounds land in the Recorder's list, and picture paints the current state onto a
 * software canvas. The constructor sets up folders, random numbers and the view; show then puts on
 * a scene.
 */
#include "engine/windowless.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/software_canvas.h"
#include "engine/text_field.h"

namespace sancak {

class Windowless::Recorder : public Audio {
public:
    void preloadEffect(std::string_view /*file*/) override {}
    void playEffect(std::string_view file) override { played.emplace_back(file); }
    void stopEffects() override {}

    void playMusic(std::string_view file, bool /*loop*/) override {
        played.emplace_back(file);
        musicOn_ = true;
        musicPaused_ = false;
    }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    void stopMusic() override { musicOn_ = false; }
    // Pausing leaves musicOn_ set, so resuming restores the music, but resuming after a stop does
    // not.
    bool isMusicPlaying() const override { return musicOn_ && !musicPaused_; }

    std::vector<std::string> played;

private:
    bool musicOn_ = false;
    bool musicPaused_ = false;
};

Windowless::Windowless(const WindowlessOptions& options)
    : language_(options.language),
      recorder_(std::make_unique<Recorder>()),
      canvas_(std::make_unique<SoftwareCanvas>()) {
    setFolders(options.assets, options.saveFolder);
    seedRandom(options.seed);
    if (options.view) openView("", *options.view, 1);
}

Windowless::~Windowless() {
    // Done here and not left to the base destructor, while the recorder, the canvas and this
    // class's audio() still exist.
    shutDown();
}

Audio& Windowless::audio() {
    return *recorder_;
}

std::vector<std::string>& Windowless::sounds() {
    return recorder_->played;
}

void Windowless::show(std::unique_ptr<Scene> scene) {
    replaceScene(std::move(scene));
    step(0);
}

void Windowless::advance(float seconds, float frame) {
    // 1 second in frames of 1/60 makes 60 steps; 0 seconds still makes one.
    for (long left = std::max(std::lround(seconds / frame), 1L); left > 0; --left) step(frame);
}

void Windowless::tap(Vec2 location) {
    touchDown(0, location);
    touchUp(0, location);
}

void Windowless::drag(Vec2 from, Vec2 to) {
    touchDown(0, from);
    touchMove(0, to);
    touchUp(0, to);
}

void Windowless::type(std::string_view keys) {
    // The field is asked for anew each round because Enter can close it, and the keys after that
    // are dropped. "ab\n" types "ab", then closes.
    while (!keys.empty() && openField() != nullptr) {
        const std::size_t letters = std::min(keys.find_first_of("\n\b"), keys.size());
        if (letters > 0) {
            openField()->type(keys.substr(0, letters));
        } else if (keys.front() == '\n') {
            openField()->close();
        } else {
            openField()->deleteBackward();
        }
        keys.remove_prefix(std::max<std::size_t>(letters, 1));
    }
}

const Bitmap& Windowless::picture(float zoom) {
    // The canvas is reused, so the returned picture holds only until the next call.
    canvas_->clear(static_cast<int>(visibleSize().width * zoom),
                   static_cast<int>(visibleSize().height * zoom));
    paint(*canvas_);
    return canvas_->pixels();
}

bool Windowless::saveScreenshot(const std::string& pngFile, float zoom) {
    return picture(zoom).savePng(pngFile);
}

}  // namespace sancak
