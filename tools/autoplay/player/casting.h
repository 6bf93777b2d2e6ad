// When and where a sensible player casts his abilities: on the thickest knot of those who need
// them, as soon as that is worth the cooldown.
#pragma once

#include "autoplay/player/mission.h"

namespace sancak::autoplay {

void castAbilities(BattleScene& battle, const Mission& mission);

// The first of the plainer abilities that is needed. False when none was.
bool castOneAbility(BattleScene& battle, const Mission& mission);

}  // namespace sancak::autoplay
