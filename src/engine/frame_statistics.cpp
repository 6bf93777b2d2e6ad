/*
 * Tallies frames and, once at least a second has passed, writes the average rate, the longest gap
 * and the painter's counts into the label, which is painted every frame.
 */
#include "engine/frame_statistics.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/label.h"
#include "engine/painter.h"

namespace sancak {

FrameStatistics::FrameStatistics() : label_(make<Label>("", "arial", 20)) {
    label_->setAnchor({0, 0});
    label_->setPosition({4, 0});
    label_->setOutline(kBlack, 2);
}

void FrameStatistics::countAndPaint(Painter& painter) {
    using Seconds = std::chrono::duration<double>;
    const auto now = Clock::now();
    longestFrame_ = std::max(longestFrame_, now - std::exchange(lastFrame_, now));
    ++frames_;

    // Divides by the time really elapsed, so 61 frames in 1.02 seconds show 59.8. The counts are
    // those of this one frame, read before the label is painted.
    if (const double seconds = Seconds(now - since_).count(); seconds >= 1) {
        std::array<char, 96> line{};
        std::snprintf(line.data(), line.size(), "%.1f fps, longest %.0f ms, %d quads in %d batches",
                      frames_ / seconds, 1000 * Seconds(longestFrame_).count(), painter.quadCount(),
                      painter.batchCount());
        label_->setText(line.data());
        since_ = now;
        longestFrame_ = {};
        frames_ = 0;
    }
    paint(painter);
}

}  // namespace sancak
