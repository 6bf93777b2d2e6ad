/*
 * Answers where a unit can stand, who is in its way and where its next step leads, from a table of
 * blocked tiles and a coarser table of cells listing the units that touch them. rebuildCells
 * refills those lists and zeroes the attacker counts of the living; arrangeAllZOrders then counts
 * attackers afresh, so it has to come after the rebuild. Searches for free ground consult both
 * tables, but find only units listed at the last rebuild. Planned steps are remembered for each
 * pair of start and goal tiles.
 */
#include "battle/grid.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/battle_scene.h"
#include "engine/random.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr int kWidestSpaceSearch = 99;
// Wide enough to reach the shore from the middle of any water.
constexpr int kWidestFormation = 40;

bool isOpenGround(const BattleScene& battle, Vec2 point) {
    // The signs are tested first because tileOf cuts toward zero: x = -50 gives -0.5, which would
    // pass for tile 0.
    return point.x >= 0 && point.y >= 0 && !battle.isBlocked(tileOf(point));
}

// A unit yields to one that is at least as heavy or cannot move, but not to one that is walking
// and may soon be gone. Two idle units of equal weight would each yield to the other.
bool givesWayTo(const Unit& unit, const Unit& other) {
    return (other.weight >= unit.weight || !other.mobile) && other.animState != AnimState::Moving;
}

Vec2 sideStep(const BattleScene& battle, Vec2 from, Vec2 to) {
    // The order is fixed and takes no account of where the goal lies; the first free neighbour
    // wins, a whole tile away. If all four are blocked, the goal itself is returned.
    constexpr std::array<GridIndex, 4> kSteps{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    for (const GridIndex step : kSteps) {
        if (!battle.isBlocked(tileOf(from) + step)) return from + lengthOf(step);
    }
    return to;
}

}  // namespace

Vec2 randomOffset(int width, int height) {
    // For a random number of zero or more and a width of 100, the remainder is 0 to 99 and x runs
    // from -50 to 49. Neither size may be 0, as it is a divisor.
    const int x = randomInt() % width - width / 2;
    const int y = randomInt() % height - height / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 BattleScene::mapPositionToGridPosition(Vec2 position) {
    return position / kCellSize;
}

Vec2 BattleScene::mapPositionToTileGridPosition(Vec2 position) {
    return {position.x / kTileWidth, position.y / kTileHeight};
}

Vec2 BattleScene::mapPositionToCellCenterMapPosition(Vec2 position) {
    return (mapPositionToGridPosition(position) + Vec2{0.5f, 0.5f}) * kCellSize;
}

bool BattleScene::isBlocked(GridIndex tile) const {
    // Everything off the map counts as blocked, and testing that first keeps the table from being
    // read outside its bounds.
    return !tile.isWithin({tileCountX, tileCountY}) || blockedTiles[tile.x][tile.y] != 0;
}

void BattleScene::freeTileAt(Vec2 position) {
    // Just left of or below the map, the whole part is still tile 0, which is not this wall's.
    const GridIndex tile = tileOf(position);
    const bool onTheMap = position.x >= 0 && position.y >= 0 && tile.isWithin(kTileTableSize);
    if (onTheMap) blockedTiles[tile.x][tile.y] = 0;
}

GridIndex BattleScene::clampToCells(GridIndex cell) const {
    return {std::max(std::min(cell.x, cellCountX - 1), 0),
            std::max(std::min(cell.y, cellCountY - 1), 0)};
}

const Cell& BattleScene::cellNearest(Vec2 point) const {
    const GridIndex cell = clampToCells(cellOf(point));
    return cells[cell.x][cell.y];
}

CellRange BattleScene::cellsAround(Vec2 point, float radius) const {
    // A radius of 300 gives 300 / 200 + 1 = 2.5, so two cells each way. The added one covers a
    // point that lies near the edge of its own cell.
    const int reach = wholePart(radius / kCellSize + 1);
    const GridIndex middle = cellOf(point);
    return {
        {std::max(middle.x - reach, 0), std::max(middle.y - reach, 0)},
        {std::min(middle.x + reach, cellCountX - 1), std::min(middle.y + reach, cellCountY - 1)}};
}

void BattleScene::rebuildCells() {
    for (int x = 0; x < cellCountX; ++x) {
        for (int y = 0; y < cellCountY; ++y) {
            cells[x][y].units.clear();
            cells[x][y].sides = 0;
        }
    }
    for (Unit* unit : units) {
        if (unit->dead) continue;
        unit->attackerCount = 0;
        const Vec2 corner{unit->radius, unit->radius};
        // A unit is listed in every cell its square touches: at x = 190 with radius 30 it spans
        // 160 to 220, so columns 0 and 1. A search over several cells can therefore meet it more
        // than once. Clamping keeps a unit beyond the edge listed in a border cell.
        const GridIndex first = clampToCells(cellOf(unit->position() - corner));
        const GridIndex last = clampToCells(cellOf(unit->position() + corner));
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) {
                cells[x][y].units.push_back(unit);
                cells[x][y].sides |= sideBit(unit->team);
            }
        }
    }
}

void BattleScene::unregisterUnitFromCell(const Unit* unit, int cellX, int cellY) {
    std::erase(cells[cellX][cellY].units, unit);
}

// The unit may have moved since it was listed, so until the next step every cell may hold it.
void BattleScene::changeSide(Unit& unit, Team side) {
    if (unit.team == side) return;
    unit.team = side;
    for (auto& column : cells) {
        // The bit of the old side stays set, so a cell may claim too many sides until the next
        // rebuild but never too few.
        for (Cell& cell : column) cell.sides |= sideBit(side);
    }
}

void BattleScene::arrangeAllZOrders() {
    for (Unit* unit : units) {
        if (unit->mobile) unit->sprite->setZ(depthOf(unit->position()));
        Unit* target = unit->targetUnit;
        if (unit->attacker && unit->animState == AnimState::Attacking && fightsHandToHand(*unit) &&
            target != nullptr && !target->dead) {
            ++target->attackerCount;
        }
    }
}

// One cell is enough to look in, because units are listed wherever they reach. The occupant is
// written only when the result is true.
bool BattleScene::isLocationOccupiedByAUnit(Vec2 point, Unit*& occupant, const Unit* self) const {
    const GridIndex cell = cellOf(point);
    if (!cell.isWithin({cellCountX, cellCountY})) return false;
    for (Unit* unit : cells[cell.x][cell.y].units) {
        if (unit != self && !unit->dead &&
            distanceOfVectorsAtSlope(point, unit->position()) < unit->radius) {
            occupant = unit;
            return true;
        }
    }
    return false;
}

Vec2 BattleScene::findClosestEmptySpaceForUnit(const Unit* unit) const {
    if (unit == nullptr) return {};
    for (int ring = 1; ring <= kWidestSpaceSearch; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            // The inside of a square was found taken with the squares before it.
            const int stride = ring == 1 || std::abs(i) == ring ? 1 : 2 * ring;
            for (int j = -ring; j <= ring; j += stride) {
                const Vec2 place =
                    unit->position() +
                    Vec2{static_cast<float>(i), static_cast<float>(j)} * unit->radius;
                Unit* occupant = nullptr;
                if (isOpenGround(*this, place) &&
                    !isLocationOccupiedByAUnit(place, occupant, unit)) {
                    return place;
                }
            }
        }
    }
    // With no room found the unit is told to stay where it is.
    return unit->position();
}

// One unit a second, so that a crowd untangles without a burst of walks.
void BattleScene::moveOneIdleForSpace() {
    for (Unit* unit : units) {
        if (unit->dead || !unit->mobile || unit->animState != AnimState::Idle) continue;
        Unit* other = nullptr;
        if (isLocationOccupiedByAUnit(unit->position(), other, unit) && givesWayTo(*unit, *other)) {
            return unit->setTargetLocation(findClosestEmptySpaceForUnit(unit));
        }
    }
}

// Each square is taken whole, so an army stands thickest where it was sent.
std::vector<Vec2> BattleScene::findEmptyLocationsAroundPoint(Vec2 point, float spacing,
                                                             int count) const {
    std::vector<Vec2> slots;
    // Square 0 offers one slot and square 1 nine more, the middle again among them, so a request
    // for 5 on open ground returns 10. Callers get at least `count` slots, not exactly that many.
    for (int square = 0; square <= kWidestFormation && std::ssize(slots) < count; ++square) {
        for (int i = -square; i <= square; ++i) {
            for (int j = -square; j <= square; ++j) {
                // The remainder keeps its sign, so at a spacing of 60 row 1 shifts by 30 and row
                // -1 by -30.
                const float stagger = static_cast<float>(j % 2) * spacing / 2;
                const Vec2 slot = point + Vec2{static_cast<float>(i) * spacing + stagger,
                                               static_cast<float>(j) * spacing * kGroundSlope};
                if (isOpenGround(*this, slot)) slots.push_back(slot);
            }
        }
    }
    if (std::ssize(slots) < count) slots.resize(static_cast<std::size_t>(count), point);
    return slots;
}

Vec2 BattleScene::giveNextStepByPathPlanning(Vec2 from, Vec2 to) {
    const GridIndex start = tileOf(from);
    const GridIndex goal = tileOf(to);
    if (start == goal && !isBlocked(start)) return to;
    // This has to precede the cache, whose index is only valid for tiles inside the table.
    if (!start.isWithin(kTileTableSize) || !goal.isWithin(kTileTableSize)) return to;

    // Tile (2, 5) gets 2 * 166 + 5 = 337; no two tiles share a number because y stays below
    // kMaxTilesY.
    const auto numberOf = [](GridIndex tile) { return tile.x * kMaxTilesY + tile.y; };
    Vec2& cached = pathCache[numberOf(start) * kMaxTilesX * kMaxTilesY + numberOf(goal)];
    // A zero entry means that nothing has been stored for this pair yet.
    if (cached.x > 0 || cached.y > 0) return cached;

    const auto step = pathPlanner_.nextStep(blockedTiles, {tileCountX, tileCountY}, from, to);
    cached = step.value_or(to);
    // If the planner finds no step, only this call steps aside; the cache now holds `to` for later
    // calls.
    return step ? *step : sideStep(*this, from, to);
}

}  // namespace sancak
