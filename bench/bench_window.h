// The game's default window, for the benchmarks that draw. They need a display:
// xvfb-run -s '-screen 0 1280x720x24' build/bench
#pragma once

#include <benchmark/benchmark.h>

#include "engine/window.h"

namespace sancak {

// Null, and the benchmark skipped, without a display. It does not wait for the display's refresh.
inline std::unique_ptr<Window> openWindow(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    auto window = Window::findDisplay() ? Window::open("Sancak", {1024, 576}) : nullptr;
    if (window == nullptr) state.SkipWithError("no display");
    return window;
}

}  // namespace sancak
