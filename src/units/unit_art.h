// The pictures of one unit class, for every motion and direction.
// File names are worked out once; after that, starting an animation is a table look-up.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"
#include "units/facing.h"

namespace sancak {

// A clear picture, for what is not to be seen.
inline constexpr std::string_view kBlankImage = "ghost.png";

// Art without a run of its own answers with its walk.
enum class Motion { Move, Run, Idle, Attack, Die };
inline constexpr std::array kMotions{Motion::Move, Motion::Run, Motion::Idle, Motion::Attack,
                                     Motion::Die};

// A rectangle of an image file. The origin counts from the upper left corner.
struct Drawing {
    std::string file;
    Size size;
    Vec2 origin;

    bool operator==(const Drawing&) const = default;
};

// One picture a frame; a held pose is repeated.
using Clip = std::vector<Drawing>;

class UnitArt {
public:
    using Lister = std::function<Clip(Motion, Direction)>;

    explicit UnitArt(Lister lister) : lister_(std::move(lister)) {}

    Clip clip(Motion motion, Direction direction) const { return lister_(motion, direction); }
    // Never empty, and valid for as long as the process runs.
    const Frames& frames(Motion motion, Direction direction) const;
    void preload(Motion motion, FacingRule facing) const;

private:
    Lister lister_;
    mutable std::array<std::array<Frames, kHeadingCount + 1>, kMotions.size()> frames_;
};

}  // namespace sancak
