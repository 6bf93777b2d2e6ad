// The battle's script: areas, routes, escape points, messages and notifications.
#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

void addArea(Draft& draft, const Line& line) {
    const Point from = line.points[0];
    const Point size = line.points[1] - from;
    const auto isReached = [&](Tile tile) {
        const Point inside = centreOf(tile) - from;
        return draft.reach[tile] != 0 && inside.x > 0 && inside.y > 0 && inside.x < size.x &&
               inside.y < size.y;
    };
    // At least one reachable tile must have its centre strictly inside. The first place has to be
    // the upper left corner: otherwise a side of the size is negative, no tile fits and the area
    // is refused.
    if (std::ranges::none_of(draft.reach.places(), isReached)) {
        draft.plan.refuse(line, "no way leads from the player's army into this area");
    }
    draft.script.push_back({"guideArea", from, line.keys, size});
}

// A chain of areas, each of which sends whoever is in it a little further along. A unit heeds the
// first area that it stands in, so the chain is listed from its far end.
void addRoute(Draft& draft, const Line& line, const Path& course) {
    constexpr int kStride = 2;
    constexpr int kLookAhead = 5;
    const Point reach = slanted({280, 280});
    // Callers must make sure that there is a word. It also forms the key names, such as "enemyX"
    // and "enemyY".
    const std::string who = line.words.front();

    Path steps;
    // Steps that the unit cannot stand on are dropped, and the chain carries on from the next one
    // that fits.
    std::ranges::copy_if(course, std::back_inserter(steps), [&](Point point) {
        return draft.land.fits(point, 40, who == "ship" ? Cover::Fairway : Cover::Open);
    });
    if (steps.empty()) return draft.plan.refuse(line, "nobody can follow this route");
    if (who != "ship") draft.requireReach(line, steps.back());

    const int last = static_cast<int>(steps.size()) - 1;
    // Starts on a multiple of the stride so that the first step gets an area too. With ten steps,
    // the areas lie at 8, 6, 4, 2 and 0 and lead to 9, 9, 9, 7 and 5.
    for (int index = last - last % kStride; index >= 0; index -= kStride) {
        const Point goal = steps[std::min(index + kLookAhead, last)];
        draft.script.push_back({"guideArea",
                                steps[index] - reach,
                                {{who + 'X', written(goal.x)}, {who + 'Y', written(goal.y)}},
                                reach * 2});
    }
}

std::string pointerTowards(Point direction) {
    constexpr std::array kCompass{"e", "se", "s", "sw", "w", "nw", "n", "ne"};
    // Map y runs downwards, so the angle grows from east through south. Up and to the right is -45
    // degrees, or -1, which becomes 7, "ne"; both -4 and 4 give "w".
    const long eighths = std::lround(std::atan2(direction.y, direction.x) / art::radians(45));
    return std::string("pointer_") + kCompass[(eighths + kCompass.size()) % kCompass.size()];
}

void addMessage(Draft& draft, const Line& line) {
    const bool pauses = line.verb == "say";
    Keys keys{{"time", written(line.numbers[0])},
              {pauses ? "messageTextElement" : "notTextElement", line.words.front()}};
    if (line.words.size() > 1) keys[pauses ? "image" : "notImage"] = line.words[1];
    // Comes after the second word is read, so that a note with a place shows the pointer even if
    // it names an image.
    if (!line.points.empty()) keys["notImage"] = pointerTowards(line.points[0] - draft.muster);
    draft.script.push_back({pauses ? "timedMessage" : "timedNot", {}, std::move(keys)});
}

}  // namespace

void writeScript(Draft& draft) {
    // Since the first matching area counts, the plan's own areas go in before the routes and take
    // precedence where they overlap.
    for (const Line* line : draft.plan.all("area")) addArea(draft, *line);
    for (const Way& way : draft.land.ways) {
        // A road or track becomes a route only if it names a side; its course is already a curve,
        // while a route's places still have to be smoothed.
        if (!way.line->words.empty()) addRoute(draft, *way.line, way.course);
    }
    for (const Line* line : draft.plan.all("route")) {
        // The grammar refuses unknown words but not missing ones, and addRoute reads the first
        // word unchecked.
        if (line->words.empty()) {
            draft.plan.refuse(*line, "a route is for an enemy, an ally or a ship");
        } else {
            addRoute(draft, *line, curveThrough(line->points));
        }
    }
    for (const Line* line : draft.plan.all("escape")) {
        for (const Point point : line->points) {
            draft.requireReach(*line, point);
            draft.script.push_back({"escapePoint", point});
        }
    }
    for (const Line* line : draft.plan.all("say note")) addMessage(draft, *line);
}

}  // namespace sancak::maps
