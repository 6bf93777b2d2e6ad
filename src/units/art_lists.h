// The shorthand in which the unit tables name their pictures: runs of numbered poses,
// figures drawn in eight directions, and things that only ever stand or lie in ruins.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "units/unit_art.h"

namespace sancak {

struct PoseRun {
    PoseRun(int pose) : first(pose), last(pose) {}  // NOLINT: a table names one pose by its number

    int first;
    int last;
    int step = 1;
    int hold = 1;
    int digits = 4;
};
using Poses = std::vector<PoseRun>;

PoseRun poses(int first, int last, int step = 1);
// One pose shown for several frames in a row.
PoseRun held(int pose, int frames);
// Poses whose file names are padded to another width than four digits.
PoseRun padded(int digits, PoseRun run);

// The files named stem + number + ".png".
Clip numbered(std::string_view stem, const Poses& runs, Size size);

// Files are named folder + direction ("R", "UL", ...) + pose number.
struct Figure {
    std::string_view folder;
    float size = 200;
    Poses move{};
    Poses idle{};
    Poses attack{};
    Poses die{};
    int attackTurn = 0;           // eighths of a turn, counter-clockwise, of the attack pictures
    bool fallsDiagonally = true;  // there are death pictures for the four diagonals only
};
UnitArt eightWayArt(Figure figure);

// One picture standing and one in ruins. Whatever else is asked for is borrowed from `rest`.
struct Still {
    Drawing picture{};
    std::optional<Drawing> ruin{};
    bool shoots = false;
    const UnitArt* rest = nullptr;
};
UnitArt stillArt(Still still);

}  // namespace sancak
