// Records a score: every player alone through FluidSynth, then all mixed in one hall.
#pragma once

#include "bake/sound/music/score.h"
#include "bake/sound/space.h"

namespace sancak::sound {

std::optional<Stereo> record(const Score& score, const std::string& soundfont);

}  // namespace sancak::sound
