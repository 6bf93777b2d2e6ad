// How long the player waits between choosing the campaign's largest battle and seeing it.

#include <benchmark/benchmark.h>

#include <string>

#include "battle/battle_scene.h"
#include "core/the_game.h"
#include "engine/files.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

struct CampaignMap {
    std::string file;
    int age = 0;
    std::size_t objects = 0;
};

CampaignMap largestMap() {
    const TestEngine engine;
    CampaignMap largest;
    for (int age = 0; age < kLastAge; ++age) {
        for (int number = 0;; ++number) {
            const std::string file = battleFileStem(age, number) + ".tmx";
            const auto map = readAsset(file) ? TileMap::load(file) : nullptr;
            if (!map) break;
            const std::size_t objects = map->objects("objects").size();
            if (objects > largest.objects) largest = {file, age, objects};
        }
    }
    return largest;
}

// Every run has a new engine, so every picture is read and decoded as in a session's first battle.
void LoadLargestMap(benchmark::State& state) {
    const CampaignMap map = largestMap();
    if (map.file.empty()) state.SkipWithError("the maps are not baked");
    state.SetLabel(map.file + ", " + std::to_string(map.objects) + " objects");
    for (auto _ : state) {
        state.PauseTiming();
        {
            FreshGame game;
            TheGame::currentAge = map.age;
            TheGame::currentlySelectedBattle.mapFile = map.file;
            state.ResumeTiming();
            game.show(BattleScene::createScene());
            benchmark::DoNotOptimize(game.picture());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(LoadLargestMap)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace sancak
