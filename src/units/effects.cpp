/*
 * Builds particle styles and hangs the emitters that play them, along with shadows, on a unit's
 * body or health bar. Styles travel by value: a preset is copied, recoloured, retimed or enlarged,
 * and then given to an emitter. Blood reads the game's pace directly, while the flash takes its
 * pace from the caller.
 */
#include "units/effects.h"

#include <string>

#include "core/the_game.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "units/ottoman_swordsman.h"

namespace sancak {
namespace {

// Varies the alpha alone, so the red, green and blue of the end colour stay exact.
constexpr ColourF kFadeVariance{0, 0, 0, 1.5f};
constexpr float kFlashSize = 2.6f;

// Particles that fly outwards from a point, some of them much further than the rest.
ParticleStyle splash(Varying<float> radius, Varying<float> life, ColourF start, ColourF end) {
    ParticleStyle style = explosionParticles();
    style.mode = ParticleMode::Radius;
    // A zero start radius lets every particle leave from the centre itself.
    style.startRadius = {};
    style.endRadius = radius;
    style.life = life;
    style.startColour = {start};
    style.endColour = {end, kFadeVariance};
    style.removeWhenFinished = true;
    return style;
}

// The bar is the one node whose size and scale are the same on every unit, so effects that
// should look alike on all of them hang from it.
Vec2 belowBar(const OttomanSwordsman& unit, float barHeights) {
    // Needs a unit with a bar. With a bar 8 high, 10 bar heights give a point 80 below it, at the
    // middle of its width.
    return unit.healthBarBg->size().at(0.5f, -barHeights);
}

}  // namespace

ParticleStyle enlarged(ParticleStyle style, float factor) {
    style.spread = style.spread * factor;
    // Mean and variance grow together, which keeps the proportions: 10 with variance 4 becomes 26
    // with 10.4 at a factor of 2.6. Radii, life and colours stay as they were.
    for (Varying<float>* measure : {&style.speed, &style.startSize, &style.endSize}) {
        *measure = {measure->mean * factor, measure->variance * factor};
    }
    return style;
}

ParticleStyle burstParticles(float duration, float life, ColourF start, ColourF end) {
    ParticleStyle style = fireParticles();
    style.position = ParticlePosition::Relative;
    style.duration = duration;
    // Only the mean is replaced; the variance is still that of the fire preset.
    style.life.mean = life;
    style.startColour = {start};
    style.endColour = {end, kFadeVariance};
    style.removeWhenFinished = true;
    return style;
}

void showBurst(OttomanSwordsman& unit, const ParticleStyle& style) {
    // A unit without a bar shows no burst.
    if (unit.healthBarBg) unit.healthBarBg->make<Emitter>(style)->setPosition(belowBar(unit, 10));
}

void spillBlood(OttomanSwordsman& unit) {
    const float pace = TheGame::pace;
    ParticleStyle style =
        splash({40, 120}, {0.1f / pace, 0.5f / pace}, {255, 0, 0, 255}, {255, 0, 0, 0});
    style.position = ParticlePosition::Grouped;
    Emitter* blood = unit.healthBarBg->add(std::make_unique<Emitter>(style), -1);
    blood->setPosition(belowBar(unit, 4));
    // Time shrinks with the pace but the distance does not: at pace 2 the blood falls the same two
    // unit heights in 0.25 seconds.
    blood->run(moveBy(0.5f / pace, {0, -2 * unit.height}, easeIn(2)));
}

void showFlash(Sprite& body, Vec2 point, float scale, float pace) {
    const ParticleStyle sparks =
        splash({50, 150}, {0.1f / pace, 1.5f / pace}, {55, 0, 0, 255}, {255, 155, 0, 0});
    addEmitter(body, enlarged(sparks, kFlashSize), point, scale, 0);

    ParticleStyle flames = enlarged(fireParticles(), kFlashSize);
    // 180 degrees to either side of the mean makes a full circle.
    flames.angle.variance = 180;
    flames.life = {0.7f / pace, 0.3f / pace};
    flames.duration = 0.5f / pace;
    flames.removeWhenFinished = true;
    addEmitter(body, flames, point, scale, 0);
}

Emitter* addEmitter(Sprite& body, ParticleStyle style, Vec2 point, float scale, int z) {
    // Overrides whatever position mode the caller's style had.
    style.position = ParticlePosition::Relative;
    Emitter* emitter = body.add(std::make_unique<Emitter>(style), z);
    emitter->setPosition(point);
    emitter->setScale(scale);
    return emitter;
}

Sprite* addShadow(Sprite& body, float scale) {
    Sprite* shadow = body.add(std::make_unique<Sprite>("shadow.png"), -1);
    // Undoes the scale inherited from the body: a shadow of 1.2 on a body of 1.5 gets 0.8. The
    // body must therefore have its final, non-zero scale before this call.
    shadow->setScale(scale / body.scale());
    return shadow;
}

void playOneOf(std::string_view stem, int variants) {
    // The remainder runs from 0, hence the + 1. `variants` must not be 0, as that would divide by
    // zero.
    audio().playEffect(std::string(stem) + std::to_string(randomInt() % variants + 1) + ".mp3");
}

}  // namespace sancak
