// Snow and rain, which fall only where the camera looks, and the decoration that slow devices
// can do without.
#include <algorithm>

#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"
#include "engine/emitter.h"
#include "engine/tile_map.h"

namespace sancak {
namespace {

// The screen width at which flakes and drops have the sizes given below.
constexpr float kReferenceWidth = 1240;
// The scene's rate is a multiple of this: a rate of 3 gives 30 births a second.
constexpr float kBirthsPerSecond = 10;
constexpr float kFall = -15;

constexpr std::array kDecorationLayers{
    "lando", "waterBottom", "stoneRoad", "grassDetail1", "grassDetail2", "snow", "buildingTabans"};
// About this many trees stay in the low-detail view, however many the map has.
constexpr std::size_t kFewProps = 20;

// Everything in which snow and rain differ, so that the same functions can build and place both.
struct Weather {
    ParticleStyle (*preset)();
    Varying<float> startSize;
    Varying<float> endSize;
    ColourF colour;  // at birth; it turns opaque as it falls
    float life;
    float windFactor;
    int firstRow;  // the emitters lie in rows, counted up from the screen's lower edge
    float stretch;
};

constexpr Weather kSnow{.preset = snowParticles,
                        .startSize = {12, 6},
                        .endSize = {2, 1},
                        .colour = {1, 1, 1, 0.07f},
                        .life = 4,
                        .windFactor = 1,
                        .firstRow = 1,
                        .stretch = 1};
// Drops live a quarter as long as flakes, lean ten times as much with the wind and are drawn out
// to four times their height.
constexpr Weather kRain{.preset = rainParticles,
                        .startSize = {5, 2},
                        .endSize = {4, 1.5f},
                        .colour = {0.8f, 0.8f, 1, 0.2f},
                        .life = 1,
                        .windFactor = 10,
                        .firstRow = 16,
                        .stretch = 4};

using Emitters = decltype(BattleScene::snowEmitters);

// Sizes grow with the screen: at a width of 620 and a size of 1 the scale is 0.5, and flakes start
// at 6 with a variance of 3. The map node owns the emitters; the returned array merely points to
// them.
Emitters addEmitters(BattleScene& scene, const Weather& weather, float rate, float size) {
    const float scale = size * TheGame::screenSize.width / kReferenceWidth;
    ParticleStyle style = weather.preset();
    style.position = ParticlePosition::Relative;
    style.rate = rate * kBirthsPerSecond;
    style.startSize = {weather.startSize.mean * scale, weather.startSize.variance * scale};
    style.endSize = {weather.endSize.mean * scale, weather.endSize.variance * scale};
    style.startColour.mean = style.endColour.mean = weather.colour;
    // Must follow the line above, which gives both ends the faint colour of birth.
    style.endColour.mean.a = 1;
    style.life = {weather.life, 0};
    style.gravity = {weather.windFactor * scene.wind, kFall};

    Emitters emitters;
    for (Emitter*& emitter : emitters) {
        emitter = scene.mapNode->add(std::make_unique<Emitter>(style), kFrontZ);
    }
    return emitters;
}

// Rows are counted in fractions of the screen's height. With ten emitters, say, snow would lie
// from 0.1 to 1.0 and rain from 1.6 to 2.5, so the rain starts above the visible part. The
// emitters hang on the map, so this holds until the map moves or zooms.
void placeOnView(const Emitters& emitters, const Weather& weather, const Node& map) {
    int row = weather.firstRow;
    for (Emitter* emitter : emitters) {
        // An empty slot means that this weather was not built.
        if (emitter == nullptr) return;
        const float height = static_cast<float>(row++) / static_cast<float>(emitters.size());
        emitter->setPosition(map.toLocal(onScreen(0.5f, height)));
        // Dividing by the map's scale cancels its zoom, so the weather keeps its size on the
        // screen.
        emitter->setScale(1 / map.scaleX(), weather.stretch / map.scaleY());
    }
}

void setEmitting(const Emitters& emitters, bool isEmitting) {
    for (Emitter* emitter : emitters) {
        if (emitter == nullptr) return;
        if (isEmitting) {
            emitter->start();
        } else {
            emitter->stop();
        }
    }
}

void setDetailsShown(BattleScene& scene, bool isShown) {
    // Every stride-th prop stays: 100 props give a stride of 5 and keep 20, while 59 give 2 and
    // keep 30. Below 20 the division yields 0, which the remainder further down could not take,
    // hence the minimum of 1; then all stay.
    const std::size_t stride = std::max<std::size_t>(scene.props.size() / kFewProps, 1);
    for (std::size_t i = 0; i < scene.props.size(); ++i) {
        if (Sprite* body = scene.props[i]->sprite) body->setVisible(isShown || i % stride == 0);
    }
    for (Sprite* cloud : scene.cloudShadows) cloud->setVisible(isShown);
    for (const char* name : kDecorationLayers) {
        // A map need not have all of these layers; missing ones are skipped.
        if (TileLayer* layer = scene.mapNode->layer(name)) layer->setVisible(isShown);
    }
    setEmitting(scene.snowEmitters, isShown);
    setEmitting(scene.rainEmitters, isShown);
}

}  // namespace

// The emitters must exist before they can be arranged. beginBattle calls this before hideDetails
// for a similar reason: emitters built afterwards would not be stopped.
void buildWeather(BattleScene& scene) {
    if (scene.snowOn) {
        scene.snowEmitters = addEmitters(scene, kSnow, scene.snowRate, scene.snowSize);
    }
    if (scene.rainOn) {
        scene.rainEmitters = addEmitters(scene, kRain, scene.rainRate, scene.rainSize);
    }
    scene.arrangeParticleGenerators();
}

void BattleScene::arrangeParticleGenerators() {
    placeOnView(snowEmitters, kSnow, *mapNode);
    placeOnView(rainEmitters, kRain, *mapNode);
}

void BattleScene::hideDetails() {
    setDetailsShown(*this, false);
}

void BattleScene::showDetails() {
    setDetailsShown(*this, true);
}

}  // namespace sancak
