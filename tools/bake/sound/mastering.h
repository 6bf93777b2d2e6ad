// The last steps of every sound: brought to its loudness, kept clear of clipping, freed of silence
// and clicks at both ends, and written as MP3. Loudness is in decibels below full scale.
#pragma once

#include <string>

#include "bake/sound/space.h"

namespace sancak::sound {

// The average over the stretches in which something sounds, weighted as the ear hears it.
double loudnessOf(const Wave& wave);

// A short sound, judged by its loudest moment.
bool writeEffect(const std::string& path, Wave wave, double loudness);
// Music, judged by its average.
bool writeBackground(const std::string& path, Stereo mix, double loudness);
// An ambience whose end runs on into its beginning, faded only as much as keeps a click from its
// first start and last stop, so that the game can play it over and over without a gap.
bool writeLoop(const std::string& path, Stereo mix, double loudness);

}  // namespace sancak::sound
