#include "units/facing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace sancak {
namespace {

using enum Direction;

// Runs counter-clockwise from the end of the sector before it, or from east.
struct Sector {
    double endDegrees;
    Direction direction;
};

constexpr double kDegree = std::numbers::pi / 180;  // in radians

// Ends a sector that holds only the bearing due east, which is also that of a zero vector.
constexpr double kDueEast = 0;
constexpr double kJustAboveEast = 0.0625 / kDegree;

constexpr Sector kEven[]{{22.5, Right},   {67.5, UpRight},    {112.5, Up},
                         {157.5, UpLeft}, {202.5, Left},      {247.5, DownLeft},
                         {292.5, Down},   {337.5, DownRight}, {360, Right}};

constexpr Sector kNarrow[]{{kDueEast, DownRight}, {15, Right}, {60, UpRight},   {120, Up},
                           {165, UpLeft},         {195, Left}, {240, DownLeft}, {300, Down},
                           {345, DownRight},      {360, Right}};

constexpr Sector kObliqueAttack[]{{kDueEast, DownRight}, {45, UpRight},         {90, SteepUpRight},
                                  {135, SteepUpLeft},    {180, UpLeft},         {225, DownLeft},
                                  {270, SteepDownLeft},  {315, SteepDownRight}, {360, DownRight}};

// A nearly level walk shows the face, not the back.
constexpr Sector kObliqueTravel[]{
    {kJustAboveEast, DownRight}, {45, UpRight},         {90, SteepUpRight},
    {135, SteepUpLeft},          {174.375, UpLeft},     {225, DownLeft},
    {270, SteepDownLeft},        {315, SteepDownRight}, {360, DownRight}};

// Where each heading of the ring ends.
constexpr std::array<double, kHeadingCount> kHeadingEnds{4.5,   16.5,  36,    73.5,  106.5, 144,
                                                         163.5, 175.5, 184.5, 196.5, 216,   253.5,
                                                         286.5, 324,   343.5, 355.5};

// Rounded to single precision on purpose: that moves the axes and diagonals a hair off the
// sector bounds, and so decides which sector they belong to.
double angleOf(Vec2 bearing) {
    const float angle = std::atan2(bearing.y, bearing.x);
    return angle < 0 ? static_cast<float>(angle + 2 * std::numbers::pi) : angle;
}

Direction sectorOf(std::span<const Sector> sectors, Vec2 bearing) {
    const double angle = angleOf(bearing);
    for (const Sector& sector : sectors) {
        if (angle <= sector.endDegrees * kDegree) return sector.direction;
    }
    return sectors.back().direction;
}

Direction headingOf(Vec2 bearing, int placesClockwise) {
    const double angle = angleOf(bearing);
    const auto place =
        std::ranges::count_if(kHeadingEnds, [angle](double end) { return angle > end * kDegree; });
    return kHeadingRing[(place + kHeadingCount - placesClockwise) % kHeadingCount];
}

}  // namespace

Direction directionOfTravel(FacingRule rule, Vec2 bearing) {
    switch (rule) {
    case FacingRule::Narrow: return sectorOf(kNarrow, bearing);
    case FacingRule::Oblique: return sectorOf(kObliqueTravel, bearing);
    case FacingRule::Ship: return headingOf(bearing, 0);
    case FacingRule::Even: break;
    }
    return sectorOf(kEven, bearing);
}

Direction directionOfAttack(FacingRule rule, Vec2 bearing) {
    if (rule == FacingRule::Oblique) return sectorOf(kObliqueAttack, bearing);
    if (rule == FacingRule::Ship) return headingOf(bearing, kHeadingCount / 4);
    return directionOfTravel(rule, bearing);
}

int lastDirectionCode(FacingRule rule) {
    if (rule == FacingRule::Oblique) return static_cast<int>(SteepDownLeft);
    return rule == FacingRule::Ship ? kHeadingCount : kCompassPoints;
}

}  // namespace sancak
