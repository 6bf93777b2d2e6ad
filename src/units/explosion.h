// Gunpowder going up: a flash and a bang at once, and a moment later rings of knock-back and of
// damage that spare neither side.
#pragma once

#include <array>

namespace sancak {

class OttomanSwordsman;

struct Blast {
    // In multiples of the unit's `range`. The rings of damage are measured by the last.
    std::array<float, 3> pushRings;
};

// For a unit that has just died in a running battle. Its `damage` sets the force.
void explode(OttomanSwordsman& unit, const Blast& blast);

}  // namespace sancak
