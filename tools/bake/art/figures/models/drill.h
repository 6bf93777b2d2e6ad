// How soldiers move. A drill holds the poses of one way of fighting, on foot or in the saddle;
// walking, resting and dying are worked out from it.
#pragma once

#include "bake/art/figures/models/pose.h"

namespace sancak::art {

// An attack runs from the guard at time 0 through the blow at 1 back to the guard at 2.
constexpr float kBlowTime = 1;
constexpr float kAttackTime = 2;

struct Drill {
    Pose guard;
    Pose march;  // only what is above the hips counts
    std::vector<Key> attack;
};

Drill swordDrill();
Drill halberdDrill();
Drill bowDrill();
// A rider strikes `bearing` degrees to the right of where his horse is heading.
Drill mountedSabreDrill(float bearing);
Drill mountedLanceDrill(float bearing);

enum class Action { Rest, Walk, Run, Attack, Die };

// One instant of an action. The time of an attack is as above; the others run from 0 to 1.
struct Moment {
    Action action = Action::Rest;
    float time = 0;
};

Pose poseOnFoot(const Drill& drill, Moment moment);
// The sway of a man who stands ready: none at 0, most at 1.
Pose resting(Pose guard, float sway);
Pose dying(const Pose& guard, float time);

// Where a foot is in its stride, from where it would stand: it goes back along the ground for the
// share `stance` of the cycle and swings forward through the air for the rest.
Vec3 stride(float phase, float stance, float halfLength, float lift);

}  // namespace sancak::art
