// Stone walls: one piece to a tile, with a turret at every bend and end, and a gate wherever a
// road or track passes through.
#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

// Serves as the distance from a gate's point and as the distance from the edge of the traffic.
constexpr float kGateReach = 215;
constexpr float kWallRadius = 80;
// On a long straight run every sixth piece is a turret, with five curtains between.
constexpr int kTurretSpacing = 6;

int sign(int value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

// A town's walls are a box with its corners cut off.
std::vector<Tile> bendsOf(const Line& line) {
    std::vector<Tile> bends;
    for (const Point point : line.points) bends.push_back(tileAt(point));
    // An open wall keeps its points as they are. Below, the first point must be the upper left
    // corner and the second the lower right.
    if (line.verb == "wall") return bends;

    const auto [left, top] = bends[0];
    const auto [right, bottom] = bends[1];
    // At most a quarter of either side, so two cuts never meet: a box of 12 by 40 tiles gets
    // min(4, 3, 10) = 3. The first bend is repeated at the end to close the ring.
    const int cut = std::min({4, (right - left) / 4, (bottom - top) / 4});
    return {{left + cut, top},     {right - cut, top},    {right, top + cut},
            {right, bottom - cut}, {right - cut, bottom}, {left + cut, bottom},
            {left, bottom - cut},  {left, top + cut},     {left + cut, top}};
}

// From bend to bend, first slantwise and then straight.
std::vector<Tile> courseOf(const Line& line) {
    const std::vector<Tile> bends = bendsOf(line);
    std::vector<Tile> course{bends.front()};
    for (const Tile bend : bends) {
        // Each step moves one tile on every axis that still differs: from 0,0 to 5,2 it goes
        // through 1,1 and 2,2 and then straight along. The first bend, or a repeated one, adds
        // nothing.
        while (course.back() != bend) {
            const Tile at = course.back();
            course.push_back(at + Tile{sign(bend.x - at.x), sign(bend.y - at.y)});
        }
    }
    return course;
}

bool isGate(const Draft& draft, Point point) {
    for (const Line* gate : draft.plan.all("gate")) {
        for (const Point middle : gate->points) {
            if (distance(middle, point) < kGateReach) return true;
        }
    }
    // Depth is negative outside the traffic, so this takes in the road itself and a strip of
    // kGateReach beside it.
    return draft.land.traffic.depthAt(point) > -kGateReach;
}

std::string turret(Point fromMiddle, bool roofed) {
    return std::string("stoneWall") + (roofed ? 'U' : 'D') + (fromMiddle.x < 0 ? 'L' : 'R');
}

std::string curtain(Tile step, Point fromMiddle, bool buttressed) {
    if (step.y == 0) return "stoneWall";
    // Slants that run down to the right and up to the left share a piece, as their steps have
    // equal signs; the other diagonal has its own.
    if (step.x != 0) return step.x == step.y ? "stoneWallD2" : "stoneWallD1";
    return std::string("stoneWall") + (fromMiddle.x < 0 ? 'L' : 'R') + (buttressed ? 'D' : 'U');
}

// The middle of what the wall shelters.
Point middleOf(const Draft& draft, const Line& line) {
    const Point middle = art::mix(line.points.front(), line.points.back(), 0.5f);
    if (line.verb == "walls") return middle;
    // An open wall shelters no box, so its middle is pushed 3000 away from the foe. Left, right
    // and the gateposts' side all follow from that point.
    const Point foe = line.side() == "enemy" ? draft.muster : draft.enemyCentre;
    return middle + slanted(bearing(foe, middle)) * 3000;
}

// Returns the places beside the gates where towers belong.
Path raiseWall(Draft& draft, const Line& line) {
    const std::vector<Tile> course = courseOf(line);
    const Point middle = middleOf(draft, line);
    // Settled for the whole course before any piece goes up, because the loop below changes the
    // cover that isOpen looks at.
    std::vector<char> stands;
    stands.reserve(course.size());
    for (const Tile tile : course) {
        stands.push_back(draft.land.isOpen(tile) && !isGate(draft, centreOf(tile)) ? 1 : 0);
    }
    Keys keys = line.keys;
    keys["team"] = line.side();
    // Looking the key up is enough to add it, with an empty value.
    keys["notForMulti"];

    Path gateposts;
    const int last = static_cast<int>(course.size()) - 1;
    for (int index = 0, run = 0; index <= last; ++index) {
        const Tile tile = course[index];
        // The second test sees what this wall has covered already, so the tile that closes a ring
        // gets no second piece.
        if (stands[index] == 0 || !draft.land.isOpen(tile)) continue;
        const int before = std::max(index - 1, 0);
        const int after = std::min(index + 1, last);
        const Tile step{course[after].x - tile.x, course[after].y - tile.y};
        const Point point = centreOf(tile);
        const Point fromMiddle = point - middle;

        const bool ends = stands[before] == 0 || stands[after] == 0;
        // True where the way in differs from the way out, and also at both ends of the course,
        // where a clamped neighbour is the tile itself.
        const bool bends = course[before] + step != tile || before == after;
        // The next piece will be a turret at a gap, so the count must not put another right before
        // it.
        const bool nearsTheEnd = stands[std::min(index + 2, last)] == 0;
        // Zero means a turret. After one, run goes 1 to 5, and the sixth piece returns to 0 unless
        // a gap is two tiles on. Piece 3, halfway, is the buttressed one.
        run = ends || bends ? 0 : run + 1 < kTurretSpacing || nearsTheEnd ? run + 1 : 0;
        draft.objects.push_back({run == 0 ? turret(fromMiddle, bends && !ends)
                                          : curtain(step, fromMiddle, run == kTurretSpacing / 2),
                                 point,
                                 keys,
                                 {},
                                 kWallRadius});
        draft.land.cover[tile] = Cover::Wall;
        draft.land.yards.add({point}, 75, 30, draft.plan.seed());

        // Only gaps made by gates give posts, not those left by closed ground. A post lies 260
        // from the piece towards the middle.
        if (isGate(draft, centreOf(course[before])) || isGate(draft, centreOf(course[after]))) {
            gateposts.push_back(point + slanted(bearing(point, middle)) * 260);
        }
    }
    return gateposts;
}

}  // namespace

void raiseWalls(Draft& draft) {
    for (const Line* line : draft.plan.all("wall walls")) {
        const Path gateposts = raiseWall(draft, *line);
        if (line->troops.empty()) continue;
        // Only the first kind is used, and its count is ignored: the gateposts decide how many
        // towers there are.
        const Kind& tower = *line->troops.front().kind;
        for (const Point post : gateposts) {
            if (const auto site = draft.siteNear(post, tower.radius, 30)) {
                draft.build(tower, *site, line->side());
            }
        }
    }
    // Worked out anew after the last wall, so that later steps such as filling the towns see what
    // the walls cut off.
    draft.reach = draft.land.reachFrom(draft.muster);
}

}  // namespace sancak::maps
