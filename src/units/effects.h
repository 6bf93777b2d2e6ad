// The fire, blood and light that units give off, and the shadow of those whose art has none.
// None of it touches the rules.
#pragma once

#include <string_view>

#include "engine/emitter.h"

namespace sancak {

class OttomanSwordsman;
class Sprite;

// The same with larger particles that fly further.
ParticleStyle enlarged(ParticleStyle style, float factor);

// Coloured flames that rise round a unit for a moment and then remove themselves.
ParticleStyle burstParticles(float duration, float life, ColourF start, ColourF end);
void showBurst(OttomanSwordsman& unit, const ParticleStyle& style);

void spillBlood(OttomanSwordsman& unit);

// A gun's flash or a powder barrel's, at a point of the body. It plays `pace` times as fast.
void showFlash(Sprite& body, Vec2 point, float scale, float pace);

// An emitter that burns at a point of the body, and moves with it, until it is stopped.
Emitter* addEmitter(Sprite& body, ParticleStyle style, Vec2 point, float scale, int z);

// The scale is that on the map, whatever the body's.
Sprite* addShadow(Sprite& body, float scale);

// Plays stem + 1 to `variants`, chosen at random, + ".mp3".
void playOneOf(std::string_view stem, int variants);

}  // namespace sancak
