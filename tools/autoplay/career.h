// A player's way through the campaign: which battle next, and what the gold is spent on. It goes
// by the menu's own rules and prices, and by nothing but the save.
#pragma once

#include <string>

#include "autoplay/options.h"

namespace sancak {
class Windowless;
}

namespace sancak::autoplay {

// Fights until every battle is won. False, with a line in the log, when that cannot be done.
bool playCampaign(Windowless& game, const Options& options);

// Leaves the save as it stands before this battle when every earlier one was won at the first try.
void fastForwardTo(const std::string& battleKey, Policy policy);

}  // namespace sancak::autoplay
