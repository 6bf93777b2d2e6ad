// Turns a battle plan into a map, or says line by line why it cannot.
#pragma once

#include "bake/maps/plan.h"

namespace sancak::maps {

struct BakedMap {
    std::string tmx;  // empty if there are faults
    std::vector<std::string> faults;
};

// `ages` holds what the battles of an age share: an "age" line, whose strength multiplies that of
// the plans named after the age and whose troops fight their network battles, and a "veterans"
// line that multiplies every plan's.
BakedMap bakeMap(Plan plan, const Plan& ages);

}  // namespace sancak::maps
