// The five ages and their 150 battles, as they stand before any progress is known.
// It needs nothing else of the game, so that the bake can draw the campaign maps from it.
#pragma once

#include <string>
#include <vector>

#include "core/battle_record.h"

namespace sancak {

inline constexpr const char* kMainMissionIcon = "mainMission.png";
inline constexpr const char* kSideMissionIcon = "sideMission.png";

struct Age {
    std::string overviewImage = "frame.png";
    std::string panoramaImage = "frame.png";
    std::string mapImage = "frame.png";
    std::vector<Battle> battles;
    bool reservedFlag = false;
    bool isUnlocked = false;
    std::string prerequisite = "none";

    int getCompletedBattleCount() const;
};

using Ages = std::vector<Age>;

// The side decides only the icon of the resting place at the end of the fourth age.
Ages createAges(bool isEuropean);

}  // namespace sancak
