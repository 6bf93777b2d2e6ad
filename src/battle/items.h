// The player's two weapons that sharpen the soldiers who carry them. The armours, which act when a
// blow lands, are the units' own business.
#pragma once

namespace sancak {

class OttomanSwordsman;

inline constexpr float kItemFactor = 2;

// For foot soldiers and horsemen.
void applyYatagan(OttomanSwordsman& unit, float factor);
// For archers.
void applyBow(OttomanSwordsman& unit, float factor);

// Arms a new soldier of the player's own lines with his item, if it is switched on.
void applyItemBonus(OttomanSwordsman& unit);

}  // namespace sancak
