// Keeps units that walk or fight out of each other and off blocked ground. A unit walks straight
// at its goal until it is pushed back here; only then does it start to plan a path.
#pragma once

namespace sancak {

class BattleScene;
class OttomanSwordsman;

// For a living, mobile unit, once a step.
void keepDistance(BattleScene& battle, OttomanSwordsman& unit);

}  // namespace sancak
