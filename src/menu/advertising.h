// The service that shows rewarded videos. A port to a phone puts its own behind this interface.
// The built-in one contacts nobody: its videos are a moment of nothing.
#pragma once

#include <string>

#include "core/rewarded_video.h"

namespace sancak {

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual void setListener(VideoListener* listener) = 0;
    virtual void showVideo(const std::string& zoneName) = 0;
    // The listener is called from here and from `showVideo`, so always on the main thread.
    virtual void update(float seconds) = 0;
};

Advertising& advertising();

}  // namespace sancak
