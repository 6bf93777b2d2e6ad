/*
 * Stands in for a video service: `showVideo` tells the listener at once that a video has started,
 * and `update` counts its time down and then reports it finished.
 */
#include "menu/advertising.h"

#include <optional>

namespace sancak {
namespace {

constexpr float kVideoSeconds = 1;

class BuiltInAdvertising : public Advertising {
public:
    void setListener(VideoListener* listener) override { listener_ = listener; }

    void showVideo(const std::string& zoneName) override {
        // A request that comes during a video is dropped, not queued.
        if (listener_ == nullptr || playing_) return;
        playing_ = VideoInfo{zoneName};
        secondsLeft_ = kVideoSeconds;
        listener_->onVideoStarted(*playing_);
    }

    void update(float seconds) override {
        if (!playing_) return;
        secondsLeft_ -= seconds;
        if (secondsLeft_ > 0) return;
        // The video still counts as playing during this call, so a `showVideo` made from within it
        // is dropped.
        listener_->onVideoFinished(*playing_);
        playing_.reset();
    }

private:
    VideoListener* listener_ = nullptr;
    std::optional<VideoInfo> playing_;
    float secondsLeft_ = 0;
};

}  // namespace

Advertising& advertising() {
    static BuiltInAdvertising builtIn;
    return builtIn;
}

}  // namespace sancak
