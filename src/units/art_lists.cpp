/*
 * Turns the short pose lists of the unit tables into clips of picture files. eightWayArt and
 * stillArt each wrap their description in a function that UnitArt holds, and that function builds
 * a clip from a motion and a direction. For figures, prefixOf picks the view, posesOf picks the
 * runs and numbered spells out the file names.
 */
#include "units/art_lists.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sancak {
namespace {

constexpr int kFramesOfAShot = 3;

struct View {
    Direction direction;
    std::string_view prefix;
};

// Counter-clockwise from east, so the diagonals are at the odd places.
constexpr std::array<View, kCompassPoints> kViews{{
    {Direction::Right, "R"},
    {Direction::UpRight, "UR"},
    {Direction::Up, "U"},
    {Direction::UpLeft, "UL"},
    {Direction::Left, "L"},
    {Direction::DownLeft, "DL"},
    {Direction::Down, "D"},
    {Direction::DownRight, "DR"},
}};

// Places count eighths of a turn. With an attackTurn of 2, a figure facing Right goes from place 0
// to 2 and attacks with the "U" pictures. A death at an even place moves one eighth clockwise:
// Right becomes 0 + 7, "DR", and Up becomes 9, which wraps to 1, "UR". Adding 7 instead of taking
// 1 away keeps the place from going below zero.
std::string_view prefixOf(const Figure& figure, Motion motion, Direction direction) {
    auto place = std::ranges::find(kViews, direction, &View::direction) - kViews.begin();
    if (place == kCompassPoints) return "";
    if (motion == Motion::Attack) place += figure.attackTurn;
    if (motion == Motion::Die && figure.fallsDiagonally && place % 2 == 0) {
        place += kCompassPoints - 1;
    }
    return kViews[place % kCompassPoints].prefix;
}

const Poses& posesOf(const Figure& figure, Motion motion) {
    switch (motion) {
    case Motion::Idle: return figure.idle;
    case Motion::Attack: return figure.attack;
    case Motion::Die: return figure.die;
    // Run lands here too, so running figures reuse the walking poses.
    default: return figure.move;
    }
}

}  // namespace

PoseRun poses(int first, int last, int step) {
    PoseRun run(first);
    run.last = last;
    run.step = step;
    return run;
}

PoseRun held(int pose, int frames) {
    PoseRun run(pose);
    run.hold = frames;
    return run;
}

PoseRun padded(int digits, PoseRun run) {
    run.digits = digits;
    return run;
}

Clip numbered(std::string_view stem, const Poses& runs, Size size) {
    Clip clip;
    for (const PoseRun& run : runs) {
        // The step must be above zero or this loop would not end.
        for (int pose = run.first; pose <= run.last; pose += run.step) {
            std::string number = std::to_string(pose);
            // Pose 46 at four digits gets two zeros and becomes "0046". The size is made signed
            // and the count held at zero, so a number longer than its width is left as it is.
            number.insert(0, std::max(0, run.digits - static_cast<int>(number.size())), '0');
            clip.insert(clip.end(), run.hold, Drawing{std::string(stem) + number + ".png", size});
        }
    }
    return clip;
}

UnitArt eightWayArt(Figure figure) {
    return UnitArt([figure = std::move(figure)](Motion motion, Direction direction) {
        std::string stem(figure.folder);
        stem += prefixOf(figure, motion, direction);
        return numbered(stem, posesOf(figure, motion), {figure.size, figure.size});
    });
}

// The art behind rest is pointed to, not copied, so it must outlive this one. It must be set if a
// motion can fall through, such as Move, or Attack when shoots is false.
UnitArt stillArt(Still still) {
    return UnitArt([still = std::move(still)](Motion motion, Direction direction) {
        if (motion == Motion::Idle) return Clip{still.picture};
        if (motion == Motion::Attack && still.shoots) return Clip(kFramesOfAShot, still.picture);
        if (motion == Motion::Die && still.ruin) return Clip{*still.ruin};
        return still.rest->clip(motion, direction);
    });
}

}  // namespace sancak
