/*
 * Prices the ground and finds the cheapest way over it. Terrain gives each tile a toll and notes
 * the attackable enemy wall that stands on or beside it. Route searches outward from all goals at
 * once until the travellers' tiles are settled, storing for each tile its cost, its length without
 * tolls and the next tile onward. legFrom follows those links to give a squad its next point, or
 * the wall it must break. Ask a Route only about its travellers' tiles, as others may be
 * unsettled.
 */
#include "autoplay/player/terrain.h"

#include <array>
#include <limits>
#include <queue>

namespace sancak::autoplay {
namespace {

constexpr int kEdgeToll = 40;  // keeps a column off the banks
constexpr int kBuildingToll = 250;
// Each tile of a sound wall costs as much as twelve steps of 100, so the army breaks through only
// when the way round is longer than that; at half health the toll is 600.
constexpr int kWallToll = 1200;
// Finite, so that a route still leads out for a unit that stands on such a tile; legFrom refuses
// to step onto one from passable ground.
constexpr int kImpassable = 200000;
constexpr int kUnknown = std::numeric_limits<int>::max();

// A soldier gets past a wall only this far outside its body.
constexpr float kElbowRoom = 10;
constexpr float kForbiddenMargin = 200;

struct Move {
    GridIndex step;
    int length;
};
// The diagonal follows from the other two: the root of 100 * 100 + 86 * 86 is about 132.
constexpr std::array<Move, 8> kMoves{{{{1, 0}, 100},
                                      {{-1, 0}, 100},
                                      {{0, 1}, 86},
                                      {{0, -1}, 86},
                                      {{1, 1}, 132},
                                      {{1, -1}, 132},
                                      {{-1, 1}, 132},
                                      {{-1, -1}, 132}}};

template <typename Visit>
void forEachTile(GridIndex first, GridIndex last, Visit visit) {
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) visit(GridIndex{x, y});
    }
}

}  // namespace

Terrain::Terrain(const BattleScene& battle)
    : size_{battle.tileCountX, battle.tileCountY},
      tolls_(static_cast<std::size_t>(size_.x * size_.y)),
      walls_(tolls_.size()) {
    forEachTile({}, size_ + GridIndex{-1, -1}, [&](GridIndex tile) {
        const auto isBlockedBeside = [&](Move move) { return battle.isBlocked(tile + move.step); };
        if (battle.isBlocked(tile)) {
            tolls_[placeOf(tile)] = kImpassable;
        } else if (std::ranges::any_of(kMoves, isBlockedBeside)) {
            tolls_[placeOf(tile)] = kEdgeToll;
        }
    });

    // Units come after the bare ground, and forbidden areas last: the reset to 0 below could
    // otherwise reopen a forbidden tile under a wall.
    for (Unit* unit : battle.units) {
        if (unit->mobile || unit->dead) continue;
        if (unit->unitType == UnitType::Wall && unit->team == Team::Enemy && unit->attackable &&
            !unit->immuneToPlayerDamage) {
            // addToll only raises a toll, so a blocked tile under the wall has to be cleared
            // first, or the way through it would stay impassable.
            tolls_[placeOf(tileAt(unit->position()))] = 0;
            // A battered wall draws the whole army to one breach.
            const int toll = wholePart(kWallToll * unit->health / unit->maxHealth);
            addToll(unit->position(), unit->radius + kElbowRoom, toll, unit);
        } else {
            addToll(unit->position(), unit->radius, kBuildingToll);
        }
    }
    for (const GuideArea& area : battle.guideAreas) {
        if (area.looseIfPlayerEnters) forbid(area);
    }
}

// Clamping gives points off the map the nearest border tile, so circles and margins may overhang
// the edge.
GridIndex Terrain::tileAt(Vec2 point) const {
    const GridIndex tile = tileOf(point);
    return {std::clamp(tile.x, 0, size_.x - 1), std::clamp(tile.y, 0, size_.y - 1)};
}

bool Terrain::isImpassable(GridIndex tile) const {
    return toll(tile) >= kImpassable;
}

void Terrain::addToll(Vec2 centre, float radius, int toll, Unit* wall) {
    const Vec2 corner{radius, radius};
    forEachTile(tileAt(centre - corner), tileAt(centre + corner), [&](GridIndex tile) {
        if (gap(centreOfTile(tile), centre) >= radius) return;
        const int place = placeOf(tile);
        tolls_[place] = std::max(tolls_[place], toll);
        // Where walls overlap the first keeps the tile, except for the tile under a wall's own
        // centre, which goes to that wall: isOpenBetween knows a wall by that tile.
        if (wall != nullptr && (walls_[place] == nullptr || tile == tileAt(centre))) {
            walls_[place] = wall;
        }
    });
}

void Terrain::forbid(const GuideArea& area) {
    const Vec2 margin{kForbiddenMargin, kForbiddenMargin};
    forEachTile(tileAt(area.origin - margin),
                tileAt(area.origin + Vec2{area.width, area.height} + margin),
                [&](GridIndex tile) { tolls_[placeOf(tile)] = kImpassable; });
}

bool Terrain::isOpenBetween(Vec2 from, Vec2 to) const {
    constexpr float kStride = 40;
    // A line of 100 gets 2 + 1 = 3 strides and is tested at one third and two thirds. The ends are
    // not tested, so a line shorter than 40 counts as open.
    const int strides = wholePart(distance(from, to) / kStride) + 1;
    for (int i = 1; i < strides; ++i) {
        const GridIndex tile =
            tileAt(from + (to - from) * (static_cast<float>(i) / static_cast<float>(strides)));
        const Unit* wall = wallAt(tile);
        if (isImpassable(tile) || (wall != nullptr && tileAt(wall->position()) == tile)) {
            return false;
        }
    }
    return true;
}

Route::Route(const Terrain& terrain, const std::vector<Vec2>& goals, const Troops& travellers)
    : terrain_(terrain),
      costs_(static_cast<std::size_t>(terrain.size().x * terrain.size().y), kUnknown),
      lengths_(costs_.size()),
      onward_(costs_.size()) {
    std::vector<bool> isAwaited(costs_.size());
    for (const Unit* unit : travellers) {
        // Travellers who share a tile count once, and a tile is settled once, so `awaited` reaches
        // 0 when the last of them is settled.
        isAwaited[terrain.placeOf(terrain.tileAt(unit->position()))] = true;
    }
    auto awaited = std::count(isAwaited.begin(), isAwaited.end(), true);

    using Entry = std::pair<int, int>;  // cost and place
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto offer = [&](GridIndex tile, int cost, int length, GridIndex onward) {
        const int place = terrain.placeOf(tile);
        if (cost >= costs_[place]) return;
        costs_[place] = cost;
        lengths_[place] = length;
        onward_[place] = onward;
        open.emplace(cost, place);
    };
    for (const Vec2 goal : goals) offer(terrain.tileAt(goal), 0, 0, terrain.tileAt(goal));

    while (!open.empty() && awaited > 0) {
        const auto [cost, place] = open.top();
        open.pop();
        if (cost > costs_[place]) continue;
        awaited -= isAwaited[place];
        const GridIndex tile{place / terrain.size().y, place % terrain.size().y};
        // The search runs against the march: a traveller goes from `next` to `tile`, so he pays
        // for the tile he enters and nothing for the one he starts on. A step along x onto a bank
        // tile costs 100 + 40, while its length stays 100.
        for (const auto& [step, length] : kMoves) {
            const GridIndex next = tile + step;
            if (!next.isWithin(terrain.size())) continue;
            // A diagonal brushes the two tiles beside it.
            const int toll = step.x == 0 || step.y == 0
                                 ? terrain.toll(tile)
                                 : std::max({terrain.toll(tile), terrain.toll({next.x, tile.y}),
                                             terrain.toll({tile.x, next.y})});
            offer(next, cost + length + toll, lengths_[place] + length, tile);
        }
    }
}

Route::Leg Route::legFrom(Vec2 point, float length) const {
    Leg leg{point};
    if (costs_[terrain_.placeOf(terrain_.tileAt(point))] == kUnknown) return leg;
    for (GridIndex tile = terrain_.tileAt(point); gap(centreOfTile(tile), point) < length;) {
        const GridIndex next = onward_[terrain_.placeOf(tile)];
        // A goal's onward tile is the goal itself, which ends the walk.
        if (next == tile || (terrain_.isImpassable(next) && !terrain_.isImpassable(tile))) break;
        tile = next;
        leg.wall = terrain_.wallAt(tile);
        if (leg.wall != nullptr) break;
        // The first step is taken unseen, so that a squad with no open line still moves; after
        // that the end advances only to tiles in a straight open line from the point.
        if (leg.end == point || terrain_.isOpenBetween(point, centreOfTile(tile))) {
            leg.end = centreOfTile(tile);
        }
    }
    return leg;
}

}  // namespace sancak::autoplay
