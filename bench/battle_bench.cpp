// What a battle costs, drawing apart: a frame of two armies fighting, and a path not yet known.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/log.h"
#include "support/fresh_game.h"
#include "support/open_field.h"
#include "support/plain_path.h"
#include "units/all_units.h"

namespace sancak {
namespace {

constexpr int kFramesOfAMinute = 3600;

// Twelve ranks deep, or more when the map is too narrow: foot in front, then horse, then archers.
void drawUp(BattleScene& battle, Team team, int soldiers) {
    constexpr std::array<UnitMaker, 4> kOttomans{makeUnit<Serdengecti>, makeUnit<Tatar>,
                                                 makeUnit<Sipahi>, makeUnit<SerdengectiArcher>};
    constexpr std::array<UnitMaker, 4> kEuropeans{makeUnit<TuscanKnight>, makeUnit<Hero>,
                                                  makeUnit<HeroHorse>, makeUnit<Archer>};
    const bool isOurs = team == Team::Player;
    const int files = std::min(soldiers / 12, 160);
    for (int i = 0; i < soldiers; ++i) {
        const int rank = i / files;
        const int file = i % files - files / 2;
        const auto back = static_cast<float>(700 + rank * 80);
        const auto aside = static_cast<float>(file * 56);
        auto soldier = (isOurs ? kOttomans : kEuropeans)[i * 4 / soldiers](
            {5000 + (isOurs ? -back : back), 4980 + aside});
        soldier->behaviour = Behaviour::Raid;
        soldier->preloadArt();
        battle.addUnit(std::move(soldier));
    }
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void battleFrame(benchmark::State& state) {
    const LogCapture log;
    FreshGame game;
    // Without the armour items the two armies are a match, and fight for the whole minute.
    TheGame::isArmorDisabled = TheGame::isLeatherArmorDisabled = true;
    BattleScene& battle = showOpenField(game, kTileTableSize);
    for (const Team team : {Team::Player, Team::Enemy}) {
        drawUp(battle, team, static_cast<int>(state.range(0)) / 2);
    }

    double worst = 0;
    for (auto _ : state) {
        const double start = threadMilliseconds();
        game.advance(Windowless::kFrame);
        worst = std::max(worst, threadMilliseconds() - start);
    }
    state.counters["worst_ms"] = worst;
    state.counters["fallen"] = battle.enemyDeathCount + battle.playerDeathCount;
}
BENCHMARK(battleFrame)
    ->Name("BattleFrame")
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(kFramesOfAMinute)
    ->Unit(benchmark::kMillisecond);

// From corner to corner of the largest map, there and back, and then the same with the start shut
// in, so that the wave covers the whole map in vain.
template <typename Plan>
void planTrips(benchmark::State& state, Plan plan) {
    Dice dice(3);
    TileTable open = randomObstacles(dice, kTileTableSize, 0.15f);
    const std::array<GridIndex, 2> corners{{{2, 2}, {kMaxTilesX - 3, kMaxTilesY - 3}}};
    for (const GridIndex corner : corners) {
        for (int x = -2; x <= 2; ++x) {
            for (int y = -2; y <= 2; ++y) open[corner.x + x][corner.y + y] = 0;
        }
    }
    std::array<TileTable, 2> shutIn{open, open};
    for (std::size_t end = 0; end < corners.size(); ++end) {
        for (const GridIndex side : {GridIndex{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            shutIn[end][corners[end].x + side.x][corners[end].y + side.y] = 1;
        }
    }

    std::size_t trip = 0;
    for (auto _ : state) {
        const std::size_t end = trip % 2;
        const bool isShutIn = trip++ % 4 >= 2;
        const auto step = plan(isShutIn ? shutIn[end] : open, centreOfTile(corners[end]),
                               centreOfTile(corners[1 - end]));
        if (step.has_value() == isShutIn) return state.SkipWithError("the wrong answer");
    }
}

void pathMiss(benchmark::State& state) {
    PathPlanner planner;
    planTrips(state, [&](const TileTable& blocked, Vec2 from, Vec2 to) {
        return planner.nextStep(blocked, kTileTableSize, from, to);
    });
}
BENCHMARK(pathMiss)->Name("PathMiss")->Unit(benchmark::kMillisecond);

void pathMissPlain(benchmark::State& state) {
    planTrips(state, [](const TileTable& blocked, Vec2 from, Vec2 to) {
        return PlainPath(blocked, kTileTableSize).nextStep(from, to);
    });
}
BENCHMARK(pathMissPlain)->Name("PathMissPlain")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sancak
