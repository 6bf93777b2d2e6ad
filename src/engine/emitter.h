// Particles. Take a preset, change what differs and add an emitter:
//
//     ParticleStyle burst = fireParticles();
//     burst.duration = 0.2f;
//     healthBar->make<Emitter>(burst)->setScale(0.4f);
#pragma once

#include <limits>
#include <vector>

#include "engine/node.h"
#include "engine/random.h"

namespace sancak {

// A value that differs from particle to particle, by up to `variance` either way.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

enum class ParticleMode {
    Gravity,  // thrown at an angle and a speed, then pulled by gravity
    Radius,   // carried from the start radius to the end radius
};

enum class ParticlePosition {
    Free,      // left behind where they were born, in the space of the emitter's parent
    Relative,  // follow the emitter when it is moved
    Grouped,   // likewise, as one body with it
};

struct ParticleStyle {
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    // How long new particles come.
    float duration = kEndless;
    bool removeWhenFinished = false;
    // The most that live at once, and how many are born in a second.
    int count = 0;
    float rate = 0;
    Varying<float> life;

    ParticlePosition position = ParticlePosition::Free;
    // How far from the emitter they may be born.
    Vec2 spread;
    // Degrees from the right, anticlockwise: 90 is up.
    Varying<float> angle;

    ParticleMode mode = ParticleMode::Gravity;
    Varying<float> speed;
    Vec2 gravity;
    Varying<float> startRadius;
    Varying<float> endRadius;
    // Degrees a second round the emitter, in radius mode.
    float swirl = 0;

    Varying<float> startSize;
    Varying<float> endSize;
    Varying<ColourF> startColour;
    Varying<ColourF> endColour;
    // Glowing particles add more light than they hide.
    bool glows = false;
};

ParticleStyle fireParticles();
ParticleStyle smokeParticles();
ParticleStyle explosionParticles();
ParticleStyle galaxyParticles();
// These two are born along a line as wide as the screen.
ParticleStyle rainParticles();
ParticleStyle snowParticles();

class Emitter : public Node {
public:
    // Starts emitting at once.
    explicit Emitter(const ParticleStyle& style);
    ~Emitter() override;

    const ParticleStyle& style() const { return style_; }

    // Starts afresh.
    void start();
    // The living particles burn out; after that the emitter costs nothing.
    void stop();
    bool isEmitting() const { return age_ < emitsUntil_; }

protected:
    void draw(Painter& painter, const Transform& place) override;

private:
    struct Particle;

    bool grow(float seconds);
    float longestLife() const;
    float reach() const;
    float birthRate() const;
    void catchUp();
    Particle bear(double birth, Vec2 birthplace);

    ParticleStyle style_;
    double age_ = 0;
    double emitsUntil_ = 0;

    // Particles exist only to be seen, so they are born when the emitter is drawn.
    std::vector<Particle> particles_;
    Dice dice_;
    double nextBirth_ = 0;
    double drawnAt_ = 0;
    Vec2 drawnPosition_;
};

}  // namespace sancak
