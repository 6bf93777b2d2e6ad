/*
 * Works out the terrain from a plan in two stages. First the constructor shapes patches, whose
 * depth is positive inside and negative outside: features, then ways with their bridges and fords,
 * then clearings, after which the patches are trimmed against one another. Then it turns them into
 * one Cover per tile, opens the bridge decks and fills narrow gaps. The order matters, since ways
 * look for the water that the features laid, and the tiles are read from the trimmed patches.
 * `fits` and `reachFrom` answer from the cover alone.
 */
#include "bake/maps/land.h"

#include <span>

namespace sancak::maps {
namespace {

struct Feature {
    std::string_view verb;
    Patch Land::*patch;
    float roughness;  // as a share of the feature's width
    float beach = 0;
};

constexpr std::array kFeatures{
    Feature{"river", &Land::water, 0.17f, 45}, Feature{"lake", &Land::water, 0.15f, 70},
    Feature{"sea", &Land::water, 0.1f, 210},   Feature{"forest", &Land::forest, 0.22f},
    Feature{"grove", &Land::groves, 0.2f},     Feature{"rocks", &Land::rock, 0.2f},
    Feature{"earth", &Land::earth, 0.3f},      Feature{"sand", &Land::sand, 0.25f},
};

constexpr float kMostRoughness = 230;
constexpr float kRoadReach = 88;
constexpr float kTrackReach = 68;
constexpr float kSquareReach = 170;  // where a way ends
constexpr float kVerge = 260;        // kept clear on either side of a way's middle
constexpr float kFordReach = 270;
constexpr float kFairwayDepth = 270;

bool hasShips(const Plan& plan) {
    return std::ranges::any_of(plan.lines, [](const Line& line) {
        return !line.troops.empty() && line.troops.front().kind->role == Role::Ship;
    });
}

// No way is straight for long.
Path wandering(Path course, float stray, int seed) {
    // The shift depends on the point, the stray and the seed, so two courses that share a point
    // and are given the same stray and seed still meet there afterwards.
    for (Point& point : course) {
        point = point + slanted({swell(point, 1100, seed), swell(point, 1100, seed + 1)}) * stray;
    }
    return course;
}

// The middle of every stretch of a course that runs through water.
Path crossingsOf(const Path& course, const Patch& water) {
    Path crossings;
    const auto isWet = [&](Point point) { return water.depthAt(point) > 0; };
    for (auto bank = course.begin();;) {
        const auto in = std::find_if(bank, course.end(), isWet);
        bank = std::find_if_not(in, course.end(), isWet);
        // A course that ends in water has no far bank, so that stretch gives no crossing; nor does
        // one that begins in it. Points at x 100 dry, 200 and 300 wet and 400 dry give a crossing
        // at 250.
        if (bank == course.end()) return crossings;
        if (in != course.begin()) crossings.push_back(art::mix(*(in - 1), *bank, 0.5f));
    }
}

}  // namespace

// The other patches start as copies of `water` while it is still empty, so `water` must stay
// declared ahead of them.
Land::Land(const Plan& plan)
    : cover(plan.width, plan.height),
      water(plan.width, plan.height),
      fords(water),
      sand(water),
      forest(water),
      groves(water),
      rock(water),
      earth(water),
      paving(water),
      yards(water),
      wheat(water),
      furrows(water),
      traffic(water),
      seed_(plan.seed()) {
    layFeatures(plan);
    for (const Line* line : plan.all("road track")) layWay(*line);
    for (const Line* line : plan.all("ford")) {
        for (const Point point : line->points) addFord(point);
    }
    fellClearings(plan);

    // Rock gives way first, so the forest then keeps clear of the rock that is left and not of
    // what was cut.
    rock.avoid(water, 20);
    rock.avoid(traffic, kVerge);
    forest.avoid(water, 60);
    forest.avoid(rock, 0);
    forest.avoid(traffic, kVerge);
    paving.avoid(water, -60);
    for (Patch* field : {&wheat, &furrows}) {
        for (const Patch* other : {&water, &traffic, &forest, &rock}) field->avoid(*other, 150);
    }

    coverTiles(plan);
    // Must follow coverTiles, which would flood the decks again, and come before closeCracks,
    // which judges the final tiles. A deck is three or four tiles wide between its parapets, so it
    // isn't taken for a crack.
    openBridges();
    closeCracks();
}

void Land::layFeatures(const Plan& plan) {
    for (const Feature& feature : kFeatures) {
        for (const Line* line : plan.all(feature.verb)) {
            const float width = line->numbers[0] * kTileWidth;
            Patch patch(plan.width, plan.height);
            patch.add(wandering(curveThrough(line->points), 90, seed_ + 2), width / 2,
                      std::min(width * feature.roughness, kMostRoughness), seed_);
            (this->*feature.patch).add(patch, 0);
            if (feature.beach == 0) continue;
            // Done on the copy after the water has taken it, so the beach varies in breadth while
            // the shoreline stays put.
            for (const Tile corner : patch.depths.places()) {
                patch.depths[corner] += 70 * swell(cornerOf(corner), 700, seed_ + 4);
            }
            sand.add(patch, feature.beach);
        }
    }
    for (const Line* line : plan.all("wheat furrows")) {
        (line->verb == "wheat" ? wheat : furrows)
            .addBox(line->points[0], line->points[1], kFurrowClimb);
    }
}

void Land::layWay(const Line& line) {
    Path course = wandering(curveThrough(line.points), 55, seed_ + 5);
    if (line.verb == "road") {
        course = bridged(course);
        paving.add(course, kRoadReach, 10, seed_);
        earth.add(course, kRoadReach + 20, 45, seed_);
    } else {
        for (const Point crossing : crossingsOf(course, water)) addFord(crossing);
        earth.add(course, kTrackReach, 24, seed_);
    }
    for (const Point end : {course.front(), course.back()}) {
        // The cover is still open throughout at this point, so this asks just whether the end lies
        // well within the map: a way that runs off the edge gets no square.
        if (!fits(end, kVerge)) continue;
        earth.add({end}, kSquareReach, 60, seed_);
        if (line.verb == "road") paving.add({end}, kSquareReach, 25, seed_);
    }
    traffic.add(course, 0, 0, seed_);
    // Keeps a pointer into the plan, whose lines must stay where they are for as long as the ways
    // are used.
    ways.push_back({&line, course});
}

// Bridges run with the grid, so the road is bent to meet them.
Path Land::bridged(const Path& course) {
    Path bent = course;
    for (const Point crossing : crossingsOf(course, water)) {
        const Bridge bridge = bridges.emplace_back(bridgeAt(crossing));
        const Point middle = art::mix(centreOf(bridge.first), centreOf(bridge.last), 0.5f);
        const Point corner = centreOf(bridge.last) - middle;
        Point end = bridge.eastWest ? Point{corner.x + 120, 0} : Point{0, corner.y + 90};

        // A bridge that reaches 300 east and west of its middle gives an end 420 away, and the
        // first run of points within 680 makes room for the straight stretch.
        const auto isNear = [&](Point point) {
            return distance(point, middle) < distance(end, {}) + 260;
        };
        const auto from = std::ranges::find_if(bent, isNear);
        if (from == bent.end()) continue;
        if (distance(*from, middle + end) < distance(*from, middle - end)) end = end * -1;
        const auto gap = bent.erase(from, std::find_if_not(from, bent.end(), isNear));
        bent.insert(gap, {middle - end, middle, middle + end});
    }
    return bent;
}

Bridge Land::bridgeAt(Point point) const {
    // Goes on until the tile lies 25 clear of the water or one step off the map.
    const auto bank = [&](Tile tile, Tile step) {
        while (cover.holds(tile) && water.depthAt(centreOf(tile)) > -25) tile = tile + step;
        return tile;
    };
    const auto span = [&](bool eastWest) {
        const Tile middle = tileAt(point);
        Bridge bridge{middle + Tile{-2, -2}, middle + Tile{2, eastWest ? 3 : 2}, eastWest};
        for (int lane = -1; lane <= (eastWest ? 2 : 1); ++lane) {
            if (eastWest) {
                bridge.first.x = std::min(bridge.first.x, bank(middle + Tile{0, lane}, {-1, 0}).x);
                bridge.last.x = std::max(bridge.last.x, bank(middle + Tile{0, lane}, {1, 0}).x);
            } else {
                bridge.first.y = std::min(bridge.first.y, bank(middle + Tile{lane, 0}, {0, -1}).y);
                bridge.last.y = std::max(bridge.last.y, bank(middle + Tile{lane, 0}, {0, 1}).y);
            }
        }
        return bridge;
    };
    const Bridge across = span(true);
    const Bridge down = span(false);
    const float breadth = (across.last.x - across.first.x) * kTileWidth;
    const float depth = (down.last.y - down.first.y) * kTileHeight / art::kGroundDepth;
    return breadth <= depth ? across : down;
}

void Land::addFord(Point near) {
    // The shortest way over the water that lies nearest.
    Point middle = near;
    // Depth counts against half the distance: 200 deep at 300 away scores 50 and beats 40 deep at
    // 20 away, which scores 30. This draws the ford towards the middle of the water rather than
    // its rim.
    const auto appeal = [&](Point point) {
        return water.depthAt(point) - 0.5f * distance(point, near);
    };
    for (const Tile tile : cover.places()) {
        if (appeal(centreOf(tile)) > appeal(middle)) middle = centreOf(tile);
    }
    Path shortest;
    for (int degrees = 0; degrees < 180; degrees += 15) {
        const Point step = slanted({art::cosine(degrees), art::sine(degrees)}) * 30;
        Path banks{middle, middle};
        for (const int end : {0, 1}) {
            while (cover.holds(tileAt(banks[end])) && water.depthAt(banks[end]) > 0) {
                banks[end] = banks[end] + step * (end == 0 ? -1 : 1);
            }
        }
        if (shortest.empty() || distance(banks[0], banks[1]) < distance(shortest[0], shortest[1])) {
            shortest = banks;
        }
    }
    Patch ford(cover.width(), cover.height());
    ford.add(shortest, kFordReach, 25, seed_);
    sand.add(ford, -70);
    traffic.add(shortest, 0, 0, seed_);
    // Holds the ford to the water and 10 beyond its edge, the same margin within which coverTiles
    // treats a tile as water. The sand was added before this cut, so it can run on up the banks.
    for (const Tile corner : ford.depths.places()) {
        ford.depths[corner] = std::min(ford.depths[corner], water.depths[corner] + 10);
    }
    fords.add(ford, 0);
}

void Land::fellClearings(const Plan& plan) {
    Patch clearings(plan.width, plan.height);
    const auto fell = [&](Point point, float reach) { clearings.add({point}, reach, 50, seed_); };
    for (const Line* line : plan.all("player enemy ally neutral waves")) {
        const float radius = line->troops.front().kind->radius;
        for (const Point point : line->points) {
            // The ground that soldiers need grows with their number, hence the root: 16 of radius
            // 20 clear 170 + 20 + 180 = 370.
            fell(point, 170 + radius + 45 * std::sqrt(static_cast<float>(line->headcount())));
        }
    }
    for (const Line* line : plan.all("camp village town")) {
        fell(line->points[0], 260 + 190 * std::sqrt(line->numbers[0]));
    }
    for (const Line* line : plan.all("walls")) clearings.addBox(line->points[0], line->points[1]);
    const Point muster = plan.army()->points[0];
    for (const Point duellists : {muster, plan.size() - muster}) fell(duellists, 450);
    forest.avoid(clearings, 0);
}

void Land::coverTiles(const Plan& plan) {
    const bool sailed = hasShips(plan);
    for (const Tile tile : cover.places()) {
        const Point centre = centreOf(tile);
        const float depth = water.depthAt(centre);
        if (depth > -10) {
            // Near the bank the ford is no deeper than the water plus 10, so a fixed limit of 15
            // would leave a blocked strip there. At water depth 0 the limit is -5, at 100 it is
            // 15. A forded tile stays open.
            const bool forded = fords.depthAt(centre) > std::min(depth, 20.0f) - 5;
            if (!forded)
                cover[tile] = sailed && depth > kFairwayDepth ? Cover::Fairway : Cover::Water;
        } else if (rock.depthAt(centre) > 0) {
            cover[tile] = Cover::Rock;
        } else if (forest.depthAt(centre) > 0) {
            cover[tile] = Cover::Forest;
        }
    }
}

// Soldiers are thrown to and fro in a gap of one tile, so such gaps grow over.
void Land::closeCracks() {
    // Closing one tile can narrow the gap beside it, so the sweep repeats until nothing changes.
    // It comes to an end because tiles are closed here and not opened. What lies off the map
    // counts as blocked.
    for (bool closedAny = true; closedAny;) {
        closedAny = false;
        for (const Tile tile : cover.places()) {
            for (const Tile step : {Tile{1, 0}, Tile{0, 1}}) {
                const Tile before = tile + Tile{-step.x, -step.y};
                if (!isOpen(tile) || isOpen(before) || isOpen(tile + step)) continue;
                const bool stony =
                    cover[before] == Cover::Rock || cover[tile + step] == Cover::Rock;
                const bool wet = water.depthAt(centreOf(tile)) > -40;
                cover[tile] = wet ? Cover::Water : stony ? Cover::Rock : Cover::Forest;
                closedAny = true;
            }
        }
    }
}

// The deck is open and the parapets are not, even where they stand on the bank.
void Land::openBridges() {
    for (const Bridge& bridge : bridges) {
        for (int y = bridge.first.y; y <= bridge.last.y; ++y) {
            for (int x = bridge.first.x; x <= bridge.last.x; ++x) {
                const bool isParapet = bridge.eastWest ? y == bridge.first.y || y == bridge.last.y
                                                       : x == bridge.first.x || x == bridge.last.x;
                // A bridge may reach one tile past the map, where the grid would otherwise write
                // to its rim.
                if (cover.holds({x, y})) cover[{x, y}] = isParapet ? Cover::Water : Cover::Open;
            }
        }
    }
}

bool Land::fits(Point point, float radius, Cover wanted) const {
    const Point reach = slanted({radius, radius});
    const Tile first = tileAt(point - reach);
    const Tile last = tileAt(point + reach);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!cover.holds({x, y}) || cover[{x, y}] != wanted) return false;
        }
    }
    return true;
}

Grid<char> Land::reachFrom(Point point) const {
    Grid<char> reached(cover.width(), cover.height());
    std::vector<Tile> frontier{tileAt(point)};
    while (!frontier.empty()) {
        const Tile tile = frontier.back();
        frontier.pop_back();
        // isOpen comes first because it turns away tiles off the map, for which `reached` would
        // answer with its rim. A blocked start leaves the whole grid at 0.
        if (!isOpen(tile) || reached[tile] != 0) continue;
        reached[tile] = 1;
        // Straight steps alone, so that the flood doesn't slip diagonally between two blocked
        // tiles.
        for (const Tile step : std::span(kNeighbours).first(4)) frontier.push_back(tile + step);
    }
    return reached;
}

}  // namespace sancak::maps
