/*
 * Sets up the shared state of a bake and answers questions about room and reach. The constructor
 * lays the land and then floods it from the player's first army point, so that a place can be
 * judged by a look into `reach`. Sites are tried along a spiral, and what gets built joins
 * `objects`, which the next search for room checks in turn.
 */
#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

Point enemyCentreOf(const Plan& plan) {
    Point sum;
    int count = 0;
    for (const Line* line : plan.all("enemy waves")) {
        if (line->side() != "enemy") continue;
        for (const Point point : line->points) sum = sum + point;
        count += static_cast<int>(line->points.size());
    }
    return count > 0 ? sum * (1.0f / count) : plan.size() * 0.5f;
}

Keys rulesOf(const Plan& plan) {
    Keys rules;
    for (const Line* line : plan.all("weather rules")) {
        rules.insert(line->keys.begin(), line->keys.end());
    }
    return rules;
}

}  // namespace

// Members are initialised in the order of their declaration: the muster needs the plan, and the
// reach needs both land and muster. The plan must have an army.
Draft::Draft(Plan read)
    : plan(std::move(read)),
      land(plan),
      muster(plan.army()->points[0]),
      enemyCentre(enemyCentreOf(plan)),
      reach(land.reachFrom(muster)),
      rules(rulesOf(plan)) {}

bool Draft::hasRoom(Point point, float radius, float gap, Cover on) const {
    constexpr float kElbowRoom = 20;
    return land.fits(point, radius + kElbowRoom, on) &&
           std::ranges::none_of(objects, [&](const Object& object) {
               // Objects with no radius stand in nobody's way. Radii of 50 and 40 with a gap of 30
               // need 120 between the middles.
               return object.radius > 0 &&
                      distance(object.point, point) < object.radius + radius + gap;
           });
}

std::optional<Point> Draft::siteNear(Point centre, float radius, float gap) const {
    constexpr int kTries = 1500;
    constexpr float kRoadside = 110;
    const auto armies = plan.all("player enemy ally neutral waves");
    for (int n = 0; n < kTries; ++n) {
        // Starts at the centre itself; the last try lies 36 * sqrt(1499), or about 1394, away.
        const Point site = spiralPoint(centre, n, 60);
        const auto standsThere = [&](const Line* army) {
            return army->troops.front().kind->walks() &&
                   distance(army->points[0], site) < radius + 110;
        };
        if (hasRoom(site, radius, gap) && reach[tileAt(site)] != 0 &&
            land.traffic.depthAt(site) < -radius - kRoadside &&
            std::ranges::none_of(armies, standsThere)) {
            return site;
        }
    }
    return std::nullopt;
}

void Draft::build(const Kind& kind, Point point, std::string_view side, Keys keys) {
    // Leaves a team that the caller has set.
    keys.emplace("team", side);
    // Whatever takes part in the fight would favour one of two network players.
    if (kind.role == Role::Fort || kind.role == Role::Supply) keys["notForMulti"];
    objects.push_back({std::string(kind.name), point, std::move(keys), {}, kind.radius});

    if (kind.role == Role::Fort || kind.role == Role::Building || kind.name == "campFire") {
        land.yards.add({point}, kind.radius + 55, 35, plan.seed());
    }
}

void Draft::requireReach(const Line& line, Point point) {
    const std::string place =
        written(100 * point.x / plan.size().x) + ',' + written(100 * point.y / plan.size().y);
    // Asked first, since blocked ground has no reach either and would get the vaguer message.
    if (!land.isOpen(tileAt(point))) {
        plan.refuse(line, place + " is on blocked ground");
    } else if (reach[tileAt(point)] == 0) {
        plan.refuse(line, "no way leads from the player's army to " + place);
    }
}

Point spiralPoint(Point centre, int n, float spacing) {
    // The root gives the points equal shares of ground: with a spacing of 60, n = 4 lies 72 from
    // the centre and n = 100 lies 360.
    const Point direction{art::cosine(n * art::kGoldenAngle), art::sine(n * art::kGoldenAngle)};
    return centre + slanted(direction) * (0.6f * spacing * std::sqrt(static_cast<float>(n)));
}

}  // namespace sancak::maps
