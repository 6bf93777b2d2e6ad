#include "units/unit_art.h"

namespace sancak {

const Frames& UnitArt::frames(Motion motion, Direction direction) const {
    Frames& frames = frames_[static_cast<std::size_t>(motion)][static_cast<std::size_t>(direction)];
    if (frames.empty()) {
        for (const Drawing& picture : clip(motion, direction)) {
            frames.emplace_back(picture.file, picture.size, picture.origin);
        }
    }
    return frames;
}

void UnitArt::preload(Motion motion, FacingRule facing) const {
    for (int code = 1; code <= lastDirectionCode(facing); ++code) {
        preloadFrames(frames(motion, Direction{code}));
    }
}

}  // namespace sancak
