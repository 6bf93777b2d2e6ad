// The line in the lower left corner that tells how fast frames come and what they draw.
#pragma once

#include <chrono>

#include "engine/scene.h"

namespace sancak {

class Label;

class FrameStatistics : public Scene {
public:
    FrameStatistics();

    // Counts the frame that the painter has drawn so far, and draws the line on top of it.
    void countAndPaint(Painter& painter);

private:
    using Clock = std::chrono::steady_clock;

    Label* label_;
    Clock::time_point since_ = Clock::now();
    Clock::time_point lastFrame_ = since_;
    Clock::duration longestFrame_{};
    int frames_ = 0;
};

}  // namespace sancak
