// The player's two weapons that sharpen the soldiers who carry them. The armours, which act when a
// blow lands, are the units' own business.
#pragma once

namespace sancak {

class OttomanSwordsman;

inline constexpr float kItemFactor = 2;

// Foot soldiers and horsemen carry the yatagan, archers the bow. Anybody else stays as he is.
void applyYatagan(OttomanSwordsman& unit, float factor);
void applyBow(OttomanSwordsman& unit, float factor);

// Arms a new soldier of the player's own lines with his item, if it is switched on.
void applyItemBonus(OttomanSwordsman& unit);

}  // namespace sancak
