// The warship. It comes about one heading at a time, and its guns speak only once its
// broadside bears on the target.
#pragma once

#include "units/outpost.h"

namespace sancak {

class Galleon : public Outpost {
public:
    static const UnitClass kClass;
    explicit Galleon(Vec2 position);

    const Frames& getMoveFrames() override;
    const Frames& getIdleFrames() override;
    const Frames& getAttackFrames() override;
    const Frames& getDieFrames() override;
    void performHit(float blow) override;

    static constexpr const auto& headingRing = kHeadingRing;
    Direction shownHeading;
    bool cannonArmed = false;

private:
    const Frames& comeAbout();
};

}  // namespace sancak
