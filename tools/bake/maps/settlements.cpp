// Everything that is built: single buildings first, then camps, villages and towns round them.
#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

// Wide enough for a horseman, since nobody plans a path round a building.
constexpr float kLane = 100;

// A row serves each verb and side named in its two lists. Every name in dwellings and props has to
// be one that findKind knows, because the builders below dereference its answer without a check.
struct Style {
    std::string_view verb;
    std::string_view sides;
    // Taken in turn and begun again after the sixth, so a name that is repeated here turns up more
    // often: the first row gives four tent5 to two tent7.
    std::array<std::string_view, 6> dwellings;
    std::array<std::string_view, 4> props;  // the first stands in the middle
};

// A kind turns into its other side's counterpart when the player is European, all but tent1 and
// tent3, which are left to the nomads.
constexpr std::array kStyles{
    Style{"camp",
          "player ally",
          {"tent7", "tent5", "tent5", "tent5", "tent7", "tent5"},
          {"campFire", "leather", "haystack", "campFire"}},
    Style{"camp",
          "enemy",
          {"tent4", "tent2", "tent2", "tent4", "tent2", "tent4"},
          {"campFire", "leather", "haystack", "campFire"}},
    Style{"camp",
          "neutral",
          {"tent3", "tent1", "tent1", "tent1", "tent3", "tent1"},
          {"campFire", "leather", "leather", "haystack"}},
    Style{"village",
          "player ally",
          {"hut1", "home1", "hut1", "hut1", "home1", "hut1"},
          {"well", "haystack", "leather", "haystack"}},
    Style{"village",
          "enemy",
          {"hut2", "hut2", "byzantineBuilding2", "hut2", "hut2", "hut2"},
          {"well", "haystack", "leather", "haystack"}},
    Style{"village town",
          "neutral",
          {"house", "house", "house", "house", "house", "house"},
          {"well", "haystack", "haystack", "leather"}},
    Style{"town",
          "player ally",
          {"home1", "ottomanBuilding2", "ottomanBuilding3", "home1", "hut1", "home1"},
          {"well", "tree3", "tree4", "tree3"}},
    Style{"town",
          "enemy",
          {"byzantineBuilding2", "byzantineBuilding2", "byzantineBuilding3", "hut2", "hut2",
           "byzantineBuilding2"},
          {"well", "tree3", "tree4", "tree3"}},
};

// Each point starts afresh. The first building there stands on the very point with no search for
// room, and later ones, of the same kind or another, go to the nearest site that siteNear offers.
// One that finds no site is left out without a refusal.
void buildSingles(Draft& draft, const Line& line) {
    for (const Point point : line.points) {
        bool first = true;
        for (const auto& [kind, count] : line.troops) {
            // Skipped before requireReach, so a line with nothing but soldiers or ships demands
            // nothing of its points here.
            if (kind->walks() || kind->role == Role::Ship) continue;
            draft.requireReach(line, point);
            for (int index = 0; index < count; ++index, first = false) {
                const auto site = first ? point : draft.siteNear(point, kind->radius, 10);
                if (site) draft.build(*kind, *site, line.side(), line.keys);
            }
        }
    }
}

// The result of the search is dereferenced unchecked, so the table must keep a row for each of
// camp, village and town with each of player, ally, enemy and neutral.
const Style& styleOf(std::string_view verb, std::string_view side) {
    return *std::ranges::find_if(kStyles, [&](const Style& row) {
        return isAmong(verb, row.verb) && isAmong(side, row.sides);
    });
}

// Needs a point and a number in the line. The number counts dwellings; the props follow from it.
void buildSettlement(Draft& draft, const Line& line) {
    const Style& style = styleOf(line.verb, line.side());
    const Point centre = line.points[0];
    const int count = static_cast<int>(line.numbers[0]);
    const auto addProp = [&](int index) {
        // The index wraps round the four props, so index 4 is the middle prop's kind again. A prop
        // without a site is dropped, unlike a dwelling.
        const Kind& prop = *findKind(style.props[index % style.props.size()]);
        if (const auto site = draft.siteNear(centre, prop.radius, 75)) {
            draft.build(prop, *site, "neutral");
        }
    };

    draft.requireReach(line, centre);
    addProp(0);
    for (int index = 0; index < count; ++index) {
        const Kind& dwelling = *findKind(style.dwellings[index % style.dwellings.size()]);
        // The third argument runs through 100, 125 and 150, so neighbouring dwellings are not all
        // spaced alike.
        const auto site = draft.siteNear(centre, dwelling.radius, kLane + (index % 3) * 25);
        // Leaves at once: the other props and the paving are skipped, while what has been built so
        // far stays in the draft.
        if (!site) return draft.plan.refuse(line, "there is no room for so large a " + line.verb);
        draft.build(dwelling, *site, line.side(), line.keys);
        draft.land.yards.add({centre, *site}, 45, 25, draft.plan.seed());
    }
    // Seven dwellings bring 7 / 2 + 1 = 4 more props, which makes five with the middle one.
    for (int index = 1; index <= count / 2 + 1; ++index) addProp(index);
    if (line.verb == "town") draft.land.paving.add({centre}, 290, 60, draft.plan.seed());
}

// Tries the points of a grid inside the box, whose first corner has to be the upper left and whose
// second the lower right. The margin is taken off both ends, so a box no more than 660 wide or 520
// high gets no houses.
void fillTown(Draft& draft, const Line& walls) {
    constexpr float kStride = 70;
    const Style& style = styleOf("town", walls.side());
    const Point margin{330, 260};
    const Point from = walls.points[0] + margin;
    const Point to = walls.points[1] - margin;
    // Counts the houses that were built, not the points tried, so a rejected point does not use up
    // a turn in the list of dwellings.
    std::size_t built = 0;
    for (Point site = from; site.y < to.y; site.y += kStride) {
        for (site.x = from.x; site.x < to.x; site.x += kStride) {
            // Every other dwelling, which leaves out the church or mosque.
            const Kind& dwelling =
                *findKind(style.dwellings[(built * 2 + 1) % style.dwellings.size()]);
            const Point spot = site + Point{0, 45 * swell(site, 200, draft.plan.seed())};
            // The 70 step is finer than the 190 lane, so points close to a new house fail until
            // the grid has moved on. Depth is negative outside the traffic, so -330 keeps houses
            // that far from roads. The reach is the one that raiseWalls works out last, so the
            // walls have to be up before this runs.
            if (!draft.hasRoom(spot, dwelling.radius, kLane * 1.9f) ||
                draft.reach[tileAt(spot)] == 0 || draft.land.traffic.depthAt(spot) > -330) {
                continue;
            }
            draft.build(dwelling, spot, walls.side());
            draft.land.yards.add({spot + Point{30, 70}}, 150, 70, draft.plan.seed());
            ++built;
        }
    }
}

}  // namespace

// Houses take the room that is left inside the walls once the garrison has its places.
void fillTowns(Draft& draft) {
    for (const Line* walls : draft.plan.all("walls")) {
        if (!walls->says("ruined")) fillTown(draft, *walls);
    }
}

void buildSettlements(Draft& draft) {
    // Singles come first because the first of them takes its point unsearched; settlements look
    // for room and can give way.
    for (const Line* line : draft.plan.all("player enemy ally neutral")) buildSingles(draft, *line);
    for (const Line* line : draft.plan.all("camp village town")) buildSettlement(draft, *line);
}

}  // namespace sancak::maps
