// The sounds of things, each built the way that its cause makes it. Takes of one sound differ by
// their dice.
#pragma once

#include "bake/sound/space.h"

namespace sancak::sound {

// Metal
Wave swordClash(Dice& dice);
Wave swordParry(Dice& dice);
Wave swordGlance(Dice& dice);
Wave swordOnShield(Dice& dice);
Wave swordDrawn(Dice& dice);
Wave coinDropped(Dice& dice);
Wave coinsPoured(Dice& dice);

// Missiles
Wave bowShot(Dice& dice);
Wave catapultShot(Dice& dice);
Wave stoneImpact(Dice& dice);
Wave cannonShot(Dice& dice);
Wave explosion(Dice& dice);

// Horses. The battle starts the two steady gallops anew every second and a half.
Wave riderSetsOff(Dice& dice);
Wave riderDashesOff(Dice& dice);
Wave troopSetsOff(Dice& dice);
Wave riderGallops(Dice& dice);
Wave troopGallops(Dice& dice);
Wave longNeigh(Dice& dice);
Wave shortNeigh(Dice& dice);

// Signals
Wave drumTap(Dice& dice);
Wave warHorn(Dice& dice);

// The land. The battle starts the river anew every five seconds.
Wave river(Dice& dice);
Stereo rain(Dice& dice);
Stereo birds(Dice& dice);
Stereo night(Dice& dice);

}  // namespace sancak::sound
