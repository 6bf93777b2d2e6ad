/*
 * Simulates particles lazily: the action that runs each frame only moves a clock on, and drawing
 * makes the particles that were due since the last drawing. A particle's random values are rolled
 * once, and its place, size and colour are then worked out from its age, so nothing is updated
 * between drawings. An emitter out of view therefore costs little more than its clock. Starting
 * again resets clock, births and particles together, since they are all measured on the same time
 * line.
 */
#include "engine/emitter.h"

#include <algorithm>

#include "engine/painter.h"

namespace sancak {
namespace {

// Marks the clock's action, so that a restart can stop the old one and drawing can ask whether it
// still runs.
constexpr Tag kGrowing = -2;

// No two emitters flicker alike.
std::uint64_t nextSeed = 0;

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

// A bound on the size whatever the sign: -3 give or take 1 yields 4.
float largest(Varying<float> value) {
    return std::abs(value.mean) + std::abs(value.variance);
}

Colour vertexColour(ColourF from, ColourF to, float share, bool glows) {
    // A single spark at full strength would hide the soldier whose aura it is.
    constexpr float kGlowStrength = 0.55f;
    // Pure light would vanish on snow, and red light on a red coat.
    constexpr float kGlowCover = 0.38f;
    const float alpha = 255 * mix(from.a, to.a, share) * (glows ? kGlowStrength : 1);
    const auto part = [&](float ColourF::*component) {
        return static_cast<std::uint8_t>(mix(from.*component, to.*component, share) * alpha);
    };
    // The parts are already multiplied by alpha. Opaque white that glows gives 140 for each colour
    // but only 53 for alpha, so it adds more than it covers.
    return {part(&ColourF::r), part(&ColourF::g), part(&ColourF::b),
            static_cast<std::uint8_t>(glows ? alpha * kGlowCover : alpha)};
}

}  // namespace

// Everything about a particle is settled at its birth; where it is follows from its age.
struct Emitter::Particle {
    double birth;
    float life;
    // Where the emitter stood, in its parent.
    Vec2 birthplace;
    Vec2 start;
    float angle;
    Vec2 velocity;
    float startRadius, endRadius;
    float startSize, endSize;
    ColourF startColour, endColour;

    Vec2 placeAt(float age, const ParticleStyle& style) const {
        if (style.mode == ParticleMode::Gravity) {
            // A speed of 100 up against a gravity of 50 down gives 200 - 100 = 100 up after two
            // seconds.
            return start + velocity * age + style.gravity * (age * age / 2);
        }
        const float turned = angle + style.swirl * age * kRadiansPerDegree;
        const float radius = mix(startRadius, endRadius, age / life);
        return start + Vec2{std::cos(turned), std::sin(turned)} * radius;
    }
};

Emitter::Emitter(const ParticleStyle& style) : style_(style), dice_(++nextSeed << 32) {
    start();
}

Emitter::~Emitter() = default;

void Emitter::start() {
    age_ = nextBirth_ = drawnAt_ = 0;
    emitsUntil_ = style_.duration;
    particles_.clear();
    // Without this a restart would leave two clocks running, and the emitter would age twice as
    // fast.
    stopActions(kGrowing);
    run(eachFrame([this](float seconds) { return grow(seconds); }), kGrowing);
}

void Emitter::stop() {
    // The smaller of the two, so that a late or second stop cannot prolong the emission.
    emitsUntil_ = std::min(emitsUntil_, age_);
}

bool Emitter::grow(float seconds) {
    // The constructor runs before the owner can place the emitter, so the first step notes where
    // it stands; otherwise the first births would trail in from the origin.
    if (age_ == 0) drawnPosition_ = position();
    age_ += seconds;
    if (emitsUntil_ > 0 && age_ < emitsUntil_ + longestLife()) return true;
    particles_ = {};
    // Nothing of the emitter is touched after this.
    if (style_.removeWhenFinished) removeFromParent();
    return false;
}

float Emitter::longestLife() const {
    return largest(style_.life);
}

float Emitter::reach() const {
    const float life = longestLife();
    // Speed and gravity are taken as if they pulled the same way: speed 100 give or take 20,
    // gravity 50 and a life of 2 give (120 + 50) * 2 = 340.
    const float travel = style_.mode == ParticleMode::Gravity
                             ? (largest(style_.speed) + style_.gravity.length() * life / 2) * life
                             : std::max(largest(style_.startRadius), largest(style_.endRadius));
    return style_.spread.length() + travel +
           std::max(largest(style_.startSize), largest(style_.endSize));
}

// With few particles to spend, they come evenly instead of in puffs.
float Emitter::birthRate() const {
    // A count of 20 with a mean life of 2 seconds allows 10 births a second, even where the rate
    // asks for 50.
    return std::min(style_.rate, style_.count / std::min(style_.life.mean, style_.duration));
}

void Emitter::catchUp() {
    std::erase_if(particles_, [this](const Particle& old) { return old.birth + old.life <= age_; });

    const float rate = birthRate();
    // Anything born earlier would be dead by now, so a long time out of view is skipped instead of
    // replayed.
    nextBirth_ = std::max(nextBirth_, age_ - longestLife());
    // The cap bounds the work of one drawing; a rate of 0 must not reach the division.
    for (int born = 0; rate > 0 && born <= 2 * style_.count; ++born, nextBirth_ += 1 / rate) {
        if (nextBirth_ >= std::min(age_, emitsUntil_)) break;
        // Places a birth along the emitter's path since the last drawing: due at 1.05 between
        // drawings at 1.0 and 1.1, it lies halfway. The tiny floor avoids dividing by zero when no
        // time has passed.
        const double share = std::max(nextBirth_ - drawnAt_, 0.0) / std::max(age_ - drawnAt_, 1e-6);
        const Vec2 birthplace =
            drawnPosition_ + (position() - drawnPosition_) * static_cast<float>(share);
        const Particle particle = bear(nextBirth_, birthplace);
        // A short roll of life may have ended before this drawing.
        if (particle.birth + particle.life > age_) particles_.push_back(particle);
    }
    drawnAt_ = age_;
    drawnPosition_ = position();
}

Emitter::Particle Emitter::bear(double birth, Vec2 birthplace) {
    const auto roll = [this](Varying<float> value) {
        return value.mean + value.variance * (2 * dice_.fraction() - 1);
    };
    const auto rollColour = [&](const Varying<ColourF>& colour) {
        const auto part = [&](float ColourF::*component) {
            // Kept within 0 to 1 so that the later conversion to bytes cannot overflow.
            return std::clamp(roll({colour.mean.*component, colour.variance.*component}), 0.0f,
                              1.0f);
        };
        return ColourF{part(&ColourF::r), part(&ColourF::g), part(&ColourF::b), part(&ColourF::a)};
    };
    const float angle = roll(style_.angle) * kRadiansPerDegree;
    return {.birth = birth,
            .life = roll(style_.life),
            .birthplace = birthplace,
            .start = {roll({0, style_.spread.x}), roll({0, style_.spread.y})},
            .angle = angle,
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(style_.speed),
            .startRadius = roll(style_.startRadius),
            .endRadius = roll(style_.endRadius),
            .startSize = roll(style_.startSize),
            .endSize = roll(style_.endSize),
            .startColour = rollColour(style_.startColour),
            .endColour = rollColour(style_.endColour)};
}

void Emitter::draw(Painter& painter, const Transform& place) {
    // A scale of 0 would also be divided by below.
    if (!isRunning(kGrowing) || scaleX() == 0 || scaleY() == 0) return;
    const float extent = reach();
    if (!painter.sees({{-extent, -extent}, {extent, extent}}, place)) return;
    catchUp();

    const Patch& spark = painter.gallery().spark();
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(age_ - particle.birth);
        const float share = std::min(age / particle.life, 1.0f);
        Vec2 centre = particle.placeAt(age, style_);
        if (style_.position == ParticlePosition::Free) {
            // The painter applies the emitter's own place and scale, so both are taken out first:
            // 10 behind at scale 0.4 becomes 25 here, and 10 again on screen.
            const Vec2 behind = particle.birthplace - position();
            centre += {behind.x / scaleX(), behind.y / scaleY()};
        }
        const Vec2 half = Vec2{0.5f, 0.5f} * mix(particle.startSize, particle.endSize, share);
        painter.draw(spark, {centre - half, centre + half}, place,
                     vertexColour(particle.startColour, particle.endColour, share, style_.glows));
    }
}

}  // namespace sancak
