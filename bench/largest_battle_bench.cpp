// The campaign's largest battle in the real window: how long it takes to come on, and how it runs.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "autoplay/player/commander.h"
#include "battle/battle_scene.h"
#include "bench_window.h"
#include "core/the_game.h"
#include "engine/files.h"
#include "engine/gallery.h"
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

// A game of its own, so every picture is read and decoded anew.
class GameInWindow : public FreshGame {
public:
    GameInWindow(Window& window, const CampaignMap& map) : window_(window) {
        TheGame::currentAge = map.age;
        TheGame::currentlySelectedBattle.mapFile = map.file;
        // The army that a player has by then.
        TheGame::serdenCurrentLevel = TheGame::serdenArcherCurrentLevel = 4;
        TheGame::tatarHorsemanCurrentLevel = TheGame::cannonCurrentLevel = 4;
        TheGame::chargeCurrentLevelInt = TheGame::healCurrentLevelInt = 4;
    }

    BattleScene& openBattle() {
        show(BattleScene::createScene());
        showFrame();
        return *BattleScene::current();
    }

    // As from the menu: the battle comes on behind a fade through black, and goes on under it.
    BattleScene& enterBattle() {
        show(std::make_unique<Scene>());
        replaceScene(BattleScene::createScene(), kFadeSeconds);
        while (isChangingScene()) showFrame();
        showFrame();
        return *BattleScene::current();
    }

    void showFrame() {
        step(kFrame);
        window_.beginFrame();
        paint(window_);
        window_.present();
    }

private:
    static constexpr float kFadeSeconds = 1;

    Window& window_;
};

void LoadLargestMap(benchmark::State& state) {
    const CampaignMap map = largestMap();
    const auto window = openWindow(state);
    if (window == nullptr) return;
    state.SetLabel(map.file + ", " + std::to_string(map.objects) + " objects");
    std::optional<GameInWindow> game;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        game.emplace(*window, map);
        state.ResumeTiming();
        game->openBattle();
    }
}

void watchTheFighting(BattleScene& battle) {
    for (const OttomanSwordsman* unit : battle.units) {
        if (unit->team == Team::Player && unit->animState == AnimState::Attacking) {
            return battle.lookAtTheMapPoint(unit->position(), true);
        }
    }
}

// Each iteration is one frame, fought by autoplay's commander, at the starting zoom or from afar.
// late_pictures counts the pictures that held a frame up because they were not ready, such as a
// soldier's first step in a new direction.
void showLargestBattle(benchmark::State& state, bool fromAfar) {
    using Clock = std::chrono::steady_clock;
    const CampaignMap map = largestMap();
    const auto window = openWindow(state);
    if (window == nullptr) return;
    GameInWindow game(*window, map);
    BattleScene& battle = game.enterBattle();
    const int lateBefore = Gallery::lateArrivals();
    if (fromAfar) battle.zoom(1.001f * battle.minZoom / battle.mapNode->scale());
    autoplay::Commander commander(battle);

    std::chrono::duration<double, std::milli> worst{};
    int lateFrames = 0;
    for ([[maybe_unused]] auto frame : state) {
        const int second = battle.tickCount;
        const auto start = Clock::now();
        game.showFrame();
        const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
        worst = std::max(worst, taken);
        lateFrames += taken.count() > 1000 * Windowless::kFrame ? 1 : 0;
        if (battle.tickCount == second) continue;

        state.PauseTiming();
        if (battle.pausingWindowUp) battle.dismissThePauserMessage();
        commander.command();
        watchTheFighting(battle);
        state.ResumeTiming();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["worst_ms"] = worst.count();
    state.counters["late_frames"] = lateFrames;
    state.counters["late_pictures"] = Gallery::lateArrivals() - lateBefore;
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["fallen"] = battle.enemyDeathCount + battle.playerDeathCount;
}

void ShowLargestBattle(benchmark::State& state) {
    showLargestBattle(state, false);
}

void ShowLargestBattleFromAfar(benchmark::State& state) {
    showLargestBattle(state, true);
}

constexpr int kNinetySeconds = 90 * 60;

BENCHMARK(LoadLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLargestBattle)->Unit(benchmark::kMillisecond)->Iterations(kNinetySeconds);
BENCHMARK(ShowLargestBattleFromAfar)->Unit(benchmark::kMillisecond)->Iterations(kNinetySeconds);

}  // namespace
}  // namespace sancak
