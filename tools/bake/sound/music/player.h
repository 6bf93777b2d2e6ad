// What a musician makes of a score. All play the one melody, each with the ornaments of their own
// instrument and none exactly on time, and that is what gives this music its texture.
#pragma once

#include <vector>

#include "bake/sound/music/score.h"

namespace sancak::sound {

// Times are in seconds.
struct PlayedNote {
    double start = 0;
    double length = 0;
    double key = 0;    // a MIDI key with a fraction
    double force = 0;  // from 0 to 1
    double slide = 0;  // semitones from which the note is reached
};

// In the order of their starts; empty for an instrument that the piece does not use.
std::vector<PlayedNote> perform(const Score& score, const Instrument& instrument);

}  // namespace sancak::sound
