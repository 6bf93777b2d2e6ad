// Everything that moves: troops in their formations, waves, and the armies of a network battle.
#include <cstdlib>
#include <functional>

#include "bake/art/studio/noise.h"
#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

constexpr float kFileGap = 22;
// Bounds the search where much of the ground is taken: 40 ranks over all of a line's kinds, or 40
// * 40 = 1600 points of a crowd's spiral.
constexpr int kMostRanks = 40;
// The least distance between the two musters of a network battle. Each army stays within half of
// it, so that their places cannot overlap.
constexpr float kShortestDuel = 1800;

using SlotTest = std::function<bool(Point, const Kind&)>;

struct Slot {
    const Kind* kind;
    Point point;
};

// The spacing suits the largest kind: with radii of 20 and 30 the points lie 100 apart. The spiral
// runs on from one kind to the next and past points that are taken, so no point is used twice.
// Fewer slots than men come back when the points run out, and formUp checks for that.
std::vector<Slot> formCrowd(const Line& line, Point anchor, const SlotTest& isFree) {
    std::vector<Slot> slots;
    float room = 0;
    for (const Troop& troop : line.troops) room = std::max(room, troop.kind->radius * 2 + 40);
    int n = 0;
    for (const auto& [kind, count] : line.troops) {
        for (int placed = 0; placed < count && n < kMostRanks * kMostRanks; ++n) {
            const Point point = spiralPoint(anchor, n, room);
            if (!isFree(point, *kind)) continue;
            slots.push_back({kind, point});
            ++placed;
        }
    }
    return slots;
}

// Each kind stands in ranks of its own behind the one before. A rank fills from its middle and
// leaves out the places that are taken.
std::vector<Slot> formRanks(const Line& line, Point anchor, Point foe, const SlotTest& isFree) {
    const Point ahead = bearing(anchor, foe);
    const Point aside{-ahead.y, ahead.x};
    const float men = static_cast<float>(line.headcount());
    // Allows 82 to a man and makes the front about three times the depth: 12 men give the root of
    // 36, so six abreast and two deep, 492 wide. A column has a fixed width instead.
    const float frontage = line.says("column") ? 250 : 82 * std::ceil(std::sqrt(men * 3));

    std::vector<Slot> slots;
    // Starts the first rank ahead of the anchor so that a deep formation straddles it. The 12 men
    // above are two deep and start 45 ahead; the most is 360.
    float forward = std::min(men * 82 / frontage - 1, 8.0f) * 45;
    int rank = 0;
    for (const auto& [kind, count] : line.troops) {
        const float room = kind->radius * 2 + kFileGap;
        const int widest = std::max(1, static_cast<int>(frontage / room));
        // Shares the men out over the fewest ranks that hold them, so that the last is not left
        // with a straggler. With 13 men and room for 6, three ranks are needed and each gets (13 +
        // 2) / 3 = 5 files.
        const int even = (count + (count - 1) / widest) / ((count - 1) / widest + 1);
        // Rank and distance carry on from kind to kind, which puts each kind behind the last and
        // lets a wedge keep widening through all of them.
        for (int left = count; left > 0 && rank < kMostRanks; ++rank, forward -= room + 12) {
            const int files = line.says("wedge") ? rank + 1
                              : left < count     ? std::min(even, left + 1)
                                                 : even;
            for (int file = 0; file < files && left > 0; ++file) {
                // Files go 0, -1, 1, -2, 2 from the middle. An even number has no middle file, so
                // the rank shifts by half a place: 0.5, -0.5, 1.5, -1.5.
                const int out = (file + 1) / 2 * (file % 2 == 0 ? 1 : -1);
                const float across = (out + (files % 2 == 0 ? 0.5f : 0)) * room;
                const float slouch = 14 * art::chance(file, rank);
                const Point point = anchor + slanted(ahead * (forward + slouch) + aside * across);
                // A taken place uses up its file but not the man, who moves on to the next free
                // file or rank.
                if (!isFree(point, *kind)) continue;
                slots.push_back({kind, point});
                --left;
            }
        }
    }
    return slots;
}

std::vector<Slot> formUp(Draft& draft, const Line& line, Point anchor, Point foe,
                         const SlotTest& isFree) {
    const auto isComplete = [&](const auto& slots) {
        return std::ssize(slots) == line.headcount();
    };
    std::vector<Slot> slots;
    // A lone man needs no ranks and goes straight to the crowd, whose search starts at the anchor.
    if (!line.says("crowd") && line.headcount() > 1) slots = formRanks(line, anchor, foe, isFree);
    // A crowd replaces incomplete ranks altogether. If it falls short as well, the line is
    // refused, yet the slots found are still returned, so a caller that must not use them has to
    // look at the plan's faults.
    if (!isComplete(slots)) slots = formCrowd(line, anchor, isFree);
    if (!isComplete(slots)) draft.plan.refuse(line, "there is no room for all of these");
    return slots;
}

void enlist(Draft& draft, Slot slot, Keys keys) {
    draft.objects.push_back(
        {std::string(slot.kind->name), slot.point, std::move(keys), {}, slot.kind->radius});
}

// Waves and crazy mode's copies take no keys, so instead of strengthening each enemy, a plan's
// strength weakens the player's soldiers by as much.
Keys weighed(Keys keys, Strength strength) {
    for (const auto& [key, divisor] :
         {std::pair{"healthFactor", strength.blows}, std::pair{"damageFactor", strength.stamina}}) {
        // A key that is not set counts as 1, so a healthFactor of 1.5 against blows of 2 becomes
        // 0.75.
        const float own = keys.contains(key) ? std::strtof(keys[key].c_str(), nullptr) : 1;
        // A divisor of 1 leaves the key as it was written, or absent. Zero and below are passed
        // over, since they cannot divide.
        if (divisor != 1 && divisor > 0) keys[key] = written(own / divisor);
    }
    return keys;
}

void deployTroop(Draft& draft, const Line& line, Point anchor, Strength strength) {
    // The first troop decides for the whole line whether it is tested against water or land.
    const bool afloat = line.troops.front().kind->role == Role::Ship;
    if (!afloat) {
        draft.requireReach(line, anchor);
    } else if (!draft.land.fits(anchor, 0, Cover::Fairway)) {
        draft.plan.refuse(line, "a ship needs deeper water");
    }
    // All slots are chosen before the first is enlisted, so men of one line are kept apart by the
    // formation's own gaps and not by this test.
    const auto isFree = [&](Point point, const Kind& kind) {
        return draft.hasRoom(point, kind.radius, 5, afloat ? Cover::Fairway : Cover::Open) &&
               (afloat || draft.reach[tileAt(point)] != 0);
    };

    Keys keys = line.keys;
    keys["team"] = line.side();
    // Naming the key creates it with no value. Its presence is what counts: deployDuel ignores
    // objects that have it.
    keys["notForMulti"];
    const Point foe = line.side() == "enemy" ? draft.muster : draft.enemyCentre;
    for (const Slot slot : formUp(draft, line, anchor, foe, isFree)) {
        enlist(draft, slot, slot.kind->role == Role::Levelled ? weighed(keys, strength) : keys);
    }
}

// A producer makes one of each kind at a time, so a wave is as many unseen producers as its
// largest troop has men.
void sendWaves(Draft& draft, const Line& line, Point source) {
    draft.requireReach(line, source);
    Keys keys = line.keys;
    // insert leaves keys that are already there, so what the line itself sets wins over these.
    keys.insert({{"team", std::string(line.side())},
                 {"behaviour", "raid"},
                 {"productionBegins", written(line.numbers[0])},
                 {"productionEnds", written(line.numbers[1])}});
    const int largest = std::ranges::max(line.troops, {}, &Troop::count).count;
    // The word "crowd" sends formUp past the ranks, which is why the foe can be left blank below.
    // The line's number is kept so that a refusal still belongs to the plan's own line.
    const Line ghosts{
        .number = line.number, .troops = {{findKind("ghost"), largest}}, .words = {"crowd"}};
    const auto isFree = [&](Point point, const Kind&) { return draft.hasRoom(point, 40, 0); };
    int index = 0;
    for (const Slot slot : formUp(draft, ghosts, source, {}, isFree)) {
        Object& ghost = draft.objects.emplace_back(Object{"ghost", slot.point, keys});
        for (const auto& [kind, count] : line.troops) {
            // With three men of one kind and one of another there are three ghosts: the first
            // makes both kinds, the other two only the first kind.
            if (index < count) ghost.keys[std::string(kind->name)] = written(line.numbers[2]);
        }
        ++index;
    }
}

void setRallyPoint(Keys& keys, Point point) {
    keys["rallyPointX"] = written(point.x);
    keys["rallyPointY"] = written(point.y);
}

void rallyProducers(Draft& draft, const Line& line) {
    constexpr float kNear = 150;
    draft.requireReach(line, line.points[1]);
    for (Object& object : draft.objects) {
        // Takes in whatever already stands within 150 of the first point, whichever side it is on.
        if (distance(object.point, line.points[0]) < kNear)
            setRallyPoint(object.keys, line.points[1]);
    }
}

}  // namespace

void deployArmies(Draft& draft, Strength strength) {
    // Waves come first so that the rally lines find their ghosts. Troops come last and so get no
    // rally point from those lines.
    for (const Line* line : draft.plan.all("waves")) {
        for (const Point source : line->points) sendWaves(draft, *line, source);
    }
    for (const Line* line : draft.plan.all("rally")) rallyProducers(draft, *line);
    for (const Line* line : draft.plan.all("player enemy ally neutral")) {
        const Kind& leader = *line->troops.front().kind;
        if (!leader.walks() && leader.role != Role::Ship) continue;
        for (const Point anchor : line->points) deployTroop(draft, *line, anchor, strength);
    }
}

// The last age fights the same map with other strengths on both sides, and veterans even the odds.
// The one kind that exists in that age alone is a ship: shrunk out of sight, it makes them. The
// player's then turns ally so that it cannot be selected.
void sendVeterans(Draft& draft, const Line& line) {
    // Whole numbers throughout, so 90 gives 60 and 100 gives 66.
    const int seconds = static_cast<int>(line.numbers[0]) * 2 / 3;
    const bool areEnemies = line.side() == "enemy";
    // 300 behind the muster, on the side away from the enemy.
    const Point rear = draft.muster - slanted(bearing(draft.muster, draft.enemyCentre)) * 300;
    const auto source = draft.siteNear(areEnemies ? draft.enemyCentre : rear, 40, 20);
    if (!source) return draft.plan.refuse(line, "there is no room for the veterans");

    Keys keys{{"nonAttackable", ""},     {"spirit", ""},
              {"scaleFactor", "0.001"},  {"radiusFactor", "0.01"},
              {"productionBegins", "1"}, {"productionEnds", std::to_string(seconds)}};
    if (areEnemies) {
        keys.insert({{"team", "enemy"}, {"behaviour", "raid"}, {"knight", "1"}, {"archer", "2"}});
    } else {
        // The change of side comes one later than the end of production, so the ship has finished
        // its work by then.
        keys.insert({{"swordy", "1"}, {"archy", "2"}, {"allyTime", std::to_string(seconds + 1)}});
    }
    draft.objects.push_back({"galleonForAge4", *source, std::move(keys)});
}

// Man for man, the guest's army is the host's turned about the middle of the map.
void deployDuel(Draft& draft, const Line& army) {
    const Line& player = *draft.plan.army();
    // A half turn about the middle: on a map of 6000 by 4000, (1000, 500) becomes (5000, 3500).
    const auto mirrored = [&](Point point) { return draft.plan.size() - point; };
    if (distance(draft.muster, mirrored(draft.muster)) < kShortestDuel) {
        return draft.plan.refuse(player, "so near the middle, two network armies would touch");
    }
    const auto isClear = [&](Point point, float radius) {
        return draft.land.fits(point, radius + 20) && draft.reach[tileAt(point)] != 0 &&
               std::ranges::none_of(draft.objects, [&](const Object& object) {
                   // Objects marked notForMulti do not stand in the way of a network army, so it
                   // may be placed on top of them.
                   return !object.keys.contains("notForMulti") &&
                          distance(object.point, point) < object.radius + radius;
               });
    };
    // A place is taken only if its mirror image is clear too, so that the guest gets the same men
    // in the same formation.
    const auto isFree = [&](Point point, const Kind& kind) {
        return distance(point, draft.muster) < kShortestDuel / 2 && isClear(point, kind.radius) &&
               isClear(mirrored(point), kind.radius);
    };

    const std::size_t faults = draft.plan.faults.size();
    const auto slots = formUp(draft, army, draft.muster, mirrored(draft.muster), isFree);
    // formUp adds at most one fault, and adds it to the army line. It is swapped for one on the
    // player's line that names the real cause, and the return keeps half an army from being
    // enlisted.
    if (draft.plan.faults.size() > faults) {
        draft.plan.faults.pop_back();
        draft.plan.refuse(player, "the guest of a network battle has no room opposite this army");
    }
    for (const Slot slot : slots) {
        enlist(draft, slot, {{"justForMulti", ""}, {"team", "player"}, {"kizil", ""}});
        enlist(draft, {slot.kind, mirrored(slot.point)},
               {{"justForMulti", ""}, {"team", "enemy"}, {"blue", ""}});
    }
}

}  // namespace sancak::maps
