// The list of every picture of the interface, to which each room of the workshop adds its own.
// Sizes are chosen for a screen of 1280 by 720.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/art/interface/paint/relief.h"

namespace sancak::paint {

struct Commission {
    std::string file;
    std::function<Picture()> paint;
};
using Gallery = std::vector<Commission>;

inline Commission iconOf(const std::string& file, int size, const Relief::Motif& motif) {
    return {file, [=] { return icon(size, motif); }};
}

Gallery landscapes();
Gallery charts();
Gallery portraits();
Gallery backdrops();
Gallery frames();
Gallery emblems();
Gallery results();
Gallery abilityIcons();
Gallery battleIcons();
Gallery menuIcons();
Gallery flags();
Gallery markers();

}  // namespace sancak::paint
