/*
 * Builds ready-made particle styles, each a fresh value that the caller may change. Fields that a
 * preset does not name keep the defaults of ParticleStyle, and the named ones must stay in the
 * order of their declaration there. Rain and snow also read the engine's visible size.
 */
#include "engine/emitter.h"
#include "engine/engine.h"

namespace sancak {

// Ends at an alpha of 0.4, not 0, so the colour alone does not fade it out completely.
ParticleStyle fireParticles() {
    return {.count = 160,
            .rate = 56,
            .life = {2.6f, 0.3f},
            .spread = {36, 16},
            .angle = {90, 5},
            .speed = {64, 22},
            .startSize = {84, 16},
            .endSize = {26, 12},
            .startColour = {{1, 0.44f, 0.12f, 1}, {0, 0.12f, 0.04f, 0}},
            .endColour = {{0.6f, 0.04f, 0, 0.4f}},
            .glows = true};
}

// Grows from 70 to 150 while its alpha goes from 0.6 to 0.
ParticleStyle smokeParticles() {
    return {.count = 90,
            .rate = 20,
            .life = {4, 1},
            .spread = {18, 4},
            .angle = {90, 8},
            .speed = {34, 10},
            .gravity = {4, 2},
            .startSize = {70, 14},
            .endSize = {150, 30},
            .startColour = {{0.24f, 0.23f, 0.22f, 0.6f}, {0.01f, 0.01f, 0.01f, 0.1f}},
            .endColour = {{0.45f, 0.45f, 0.45f, 0}}};
}

// The numbers hang together: a duration of 0.1 at a rate of 1400 makes 140, which is the count.
// Change one and the others need another look.
ParticleStyle explosionParticles() {
    return {.duration = 0.1f,
            .count = 140,
            .rate = 1400,
            .life = {2, 1},
            .angle = {90, 180},
            .speed = {80, 45},
            .startSize = {22, 12},
            .endSize = {16, 8},
            .startColour = {{0.9f, 0.35f, 0.1f, 1}, {0.1f, 0.15f, 0.05f, 0}},
            .endColour = {{0.4f, 0.35f, 0.3f, 0}}};
}

// The radius mode takes radii and a swirl here in place of a speed.
ParticleStyle galaxyParticles() {
    return {.count = 110,
            .rate = 36,
            .life = {3, 0.8f},
            .angle = {90, 180},
            .mode = ParticleMode::Radius,
            .startRadius = {8, 8},
            .endRadius = {130, 40},
            .swirl = 70,
            .startSize = {58, 16},
            .endSize = {22, 10},
            .startColour = {{1, 0.9f, 0.6f, 1}, {0, 0.1f, 0.3f, 0}},
            .endColour = {{1, 0.7f, 0.2f, 0.6f}},
            .glows = true};
}

// The width is read at the call, so the engine must be ready by then, and a later change of size
// does not reach a style already made.
ParticleStyle rainParticles() {
    return {.count = 1000,
            .rate = 20,
            .life = {4, 0},
            .spread = {engine().visibleSize().width / 2, 0},
            .angle = {-90, 4},
            .speed = {135, 30},
            .gravity = {8, -10},
            .startSize = {5, 2},
            .endSize = {5, 2},
            .startColour = {{0.75f, 0.8f, 1, 1}},
            .endColour = {{0.75f, 0.8f, 1, 0.5f}}};
}

// Takes the width at the call, as rain does, but ends fully transparent.
ParticleStyle snowParticles() {
    return {.count = 700,
            .rate = 10,
            .life = {30, 10},
            .spread = {engine().visibleSize().width / 2, 0},
            .angle = {-90, 40},
            .speed = {12, 6},
            .gravity = {0, -1},
            .startSize = {11, 5},
            .endSize = {11, 5},
            .startColour = {{1, 1, 1, 1}},
            .endColour = {{1, 1, 1, 0}}};
}

}  // namespace sancak
