// The fourteen lines of soldiers that gold buys, seven a side, and the rules of buying them.
// Every step has an upgrade id: a line's own id unlocks it, and the ids after it are its levels.
#pragma once

#include <span>

namespace sancak {

inline constexpr int kNotOwned = -1;

struct UnitLine {
    int id;
    int* level;
    const char* saveKey;
    int unlockPrice = 0;  // none for a line that is owned from the start
    int firstLevelPrice;
    int topLevel = 3;
    int firstAge = 0;
    int follows = -1;  // the id of the line that must first reach its top level

    bool isEuropean() const;
    // The id of the step after the line's present level.
    int nextStep() const { return id + *level + 1; }
};

std::span<const UnitLine> unitLines();
// Null for an id of no line.
const UnitLine* lineOfUpgrade(int id);

bool isUpgradeBought(int id);
// It is its line's next step, and the gold suffices.
bool canBuyUpgrade(int id);

// Buys the next step of the id's line, or of the line that it follows while that one has steps
// left. False when gold or age do not allow it.
bool upgradeLineIfPossible(int id);

}  // namespace sancak
