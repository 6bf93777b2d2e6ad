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
    // A battle opens with everybody standing and some marching off at once; the swings, deaths
    // and the rest can arrive while it fades in.
    const auto request =
        motion == Motion::Idle || motion == Motion::Move ? preloadFrames : preloadFramesSoon;
    for (int code = 1; code <= lastDirectionCode(facing); ++code) {
        request(frames(motion, Direction{code}));
    }
}

}  // namespace sancak
