// What the scene graph costs on top of the drawing itself.

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "engine/painter.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/test_engine.h"
#include "units/foot.h"

namespace sancak {
namespace {

constexpr float kZoom = 0.64f;

// Soldiers in the game's own art who walk to and fro, every one of them in view.
class Parade {
public:
    Parade(Canvas& canvas, int count) : painter_(canvas, game_.visibleSize()) {
        scene_.setScale(kZoom);
        const Size ground = game_.visibleSize();
        // The scene is drawn at kZoom, so dividing by it lets the positions fill the whole view: a
        // point 512 across becomes 800 in the scene and is drawn at 800 * 0.64 = 512.
        const auto anywhere = [&] { return ground.at(randomFraction(), randomFraction()) / kZoom; };
        for (int i = 0; i < count; ++i) {
            Tatar model({});
            const Frames& walk = model.getMoveFrames();
            preloadFrames(walk);
            auto* soldier = soldiers_.emplace_back(scene_.make<Sprite>(walk.front()));
            soldier->setScale(model.sprite->scale());
            soldier->setPosition(anywhere());
            soldier->run(forever(animate(walk, 0.05f)));
            // Both ends are picked once, when the action is built, so after the first leg a
            // soldier shuttles between the same two points.
            soldier->run(forever(sequence(moveTo(9, anywhere()), moveTo(9, anywhere()))));
        }
        painter_.gallery().loadWishes();
    }

    void showFrame() {
        scene_.advance(Windowless::kFrame);
        // Walking changes y, so z is set anew after each advance: a soldier at y 300.7 gets -300
        // and one at y 120 gets -120, the higher of the two.
        for (Sprite* soldier : soldiers_) soldier->setZ(-static_cast<int>(soldier->position().y));
        painter_.beginFrame();
        scene_.paint(painter_);
        painter_.endFrame();
    }

private:
    // Must stay ahead of painter_, whose initialiser calls game_.visibleSize().
    TestEngine game_;
    Painter painter_;
    Scene scene_;
    std::vector<Sprite*> soldiers_;
};

// Keeps a frame's quads instead of drawing them.
struct QuadCatcher : Canvas {
    explicit QuadCatcher(Window& window) : window(window) {}

    Size pixelSize() const override { return window.pixelSize(); }
    std::unique_ptr<Texture> makeTexture(int width, int height) override {
        return window.makeTexture(width, height);
    }
    // The vertices of successive calls pile up but only the last texture is kept, so replaying
    // them in one call relies on the frame using a single texture.
    void drawQuads(const Texture& used, std::span<const Vertex> quads) override {
        texture = &used;
        vertices.insert(vertices.end(), quads.begin(), quads.end());
    }

    Window& window;
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
};

template <class Drawing>
void timeFrames(benchmark::State& state, Window& window, Drawing drawing) {
    for ([[maybe_unused]] auto frame : state) {
        window.beginFrame();
        drawing();
        window.present();
    }
}

void Draw(benchmark::State& state) {
    const auto window = openWindow(state);
    if (window == nullptr) return;
    Parade parade(*window, static_cast<int>(state.range()));
    timeFrames(state, *window, [&] { parade.showFrame(); });
}

// One frame of the same parade, handed to SDL in a single call.
void DrawFloor(benchmark::State& state) {
    const auto window = openWindow(state);
    if (window == nullptr) return;
    QuadCatcher caught(*window);
    Parade parade(caught, static_cast<int>(state.range()));
    window->beginFrame();
    // Fills the catcher before the timing starts; the timed loop then neither moves the soldiers
    // nor paints the scene.
    parade.showFrame();
    timeFrames(state, *window, [&] { window->drawQuads(*caught.texture, caught.vertices); });
}

// Both benchmarks need the same count, for the difference between their times is the result.
BENCHMARK(Draw)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFloor)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sancak
