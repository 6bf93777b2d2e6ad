// Says pronounced words again in a soldier's voice: pulse by pulse of the vocal folds, through the
// mouth shapes of the speech, with the tune, strain and long vowel of a man who calls out.
#pragma once

#include <string_view>

#include "bake/sound/voices/speech.h"
#include "bake/sound/wave.h"

namespace sancak::sound {

struct Throat {
    double pitch = 110;  // in hertz, at ease
    double size = 1;     // a larger one has darker vowels
    double rasp = 0;     // from 0 to 1
};

// Intervals are in semitones.
struct Manner {
    std::string_view name;
    double raised;          // the whole call above the voice at ease
    double peak;            // the accent above the call
    double fall;            // the end below the call
    double hold;            // seconds that the accent is drawn out
    double effort;          // from 0, spoken, to 1, screamed
    double lastBreath = 1;  // the strength that is left at the end
    int comrades = 0;       // who join in
    double loudness;
};

// `accent` counts the vowels from 0.
Wave voice(const Speech& speech, int accent, const Throat& throat, const Manner& manner,
           Dice& dice);

}  // namespace sancak::sound
