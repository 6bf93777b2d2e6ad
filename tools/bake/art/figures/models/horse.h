// The one horse, which every rider sits on and which draws the wagon: his coat, his harness and
// his paces. He stands on the origin and faces +y.
#pragma once

#include <array>

#include "bake/art/figures/models/figure.h"

namespace sancak::art {

struct Tack {
    Colour coat;
    Colour mane;
    Colour stockings;
    Material straps;
    std::optional<Drape> saddlecloth;  // without one he wears no saddle
    std::optional<Drape> trapper;      // over his hindquarters and breast
    Model onHead;                      // its origin is between the ears
};

struct Pace {
    float rise = 0;
    float pitch = 0;  // degrees that the forehand is up
    float roll = 0;   // degrees that he has keeled over to the left
    float neck = 0;   // degrees that it is stretched down
    float tail = 0;   // 0 hangs and 1 streams
    // From where they stand at rest: fore left, fore right, hind left, hind right.
    std::array<Vec3, 4> hooves{};
};

// Cycles run from 0 to 1.
Pace galloping(float phase);
Pace trotting(float phase);
// From standing still at 0 to the forehand off the ground at 1.
Pace rearing(float share);
Pace collapsing(float time);

class Horse {
public:
    explicit Horse(Tack tack, Detail detail = Detail::Battle);

    Model posed(const Pace& pace) const;
    // Where a rider's hips go.
    static Transform seat(const Pace& pace);

private:
    Model leg(const Pace& pace, int index) const;

    Tack tack_;
    Material hide_;
    Model body_;
    Model neck_;
};

}  // namespace sancak::art
