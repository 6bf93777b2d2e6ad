// One battle from loading to its result line: the real scene on a clock that runs as fast as it
// can.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "autoplay/options.h"

namespace sancak {
class BattleScene;
class Windowless;
}  // namespace sancak

namespace sancak::autoplay {

enum class Outcome { Won, Lost, Undecided };

// Puts the chosen battle on. Null, with one line in the log, when its map does not load; that
// line names the map as the player gave it when shownAs is not empty.
BattleScene* openBattle(Windowless& game, std::uint64_t seed, std::string_view shownAs = {});

void printUnits(const BattleScene& battle);

// Plays it out and prints its line. Nothing when a picture could not be saved, and neither line
// nor outcome for a battle that a stop broke off.
std::optional<Outcome> fight(Windowless& game, BattleScene& battle, const std::string& name,
                             const Options& options);

}  // namespace sancak::autoplay
