// The siege engines: slow, far-reaching, and helpless against anything that stands close.
// Their shots fall where the target stood, and hurt whoever stands there by then.
#pragma once

#include "units/outpost.h"

namespace sancak {

class Catapult : public Outpost {
public:
    static const UnitClass kClass;
    explicit Catapult(Vec2 position, const UnitClass& row = kClass) : Outpost(position, row) {}

    void performHit(float blow) override;

    Sprite* cargo = nullptr;  // what a cart built on this carriage carries
};

class Cannon : public Outpost {
public:
    static const UnitClass kClass;
    explicit Cannon(Vec2 position);

    const Frames& getMoveFrames() override;
    const Frames& getIdleFrames() override;
    const Frames& getAttackFrames() override;
    void performHit(float blow) override;

    Sprite* shadow = nullptr;
};

}  // namespace sancak
