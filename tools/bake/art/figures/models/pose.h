// How the jointed figure stands. He faces +y with his right hand towards +x; a pose says where his
// hands and feet are, and knees and elbows find their own way.
#pragma once

#include <vector>

#include "bake/art/studio/geometry.h"

namespace sancak::art {

constexpr float kHipHeight = 0.91f;
constexpr float kAnkleHeight = 0.09f;

struct Foot {
    Vec3 ankle;
    float splay = 0;  // degrees that the toes point to the left
    float heel = 0;   // degrees that the heel is raised
};

struct Hand {
    Vec3 place;  // from the hips
    Vec3 aim;    // where the blade points, the shield faces or the bow shoots
};

// Nothing but floats, so that two poses blend number by number.
struct Pose {
    Vec3 hips{0, 0, kHipHeight - 0.025f};
    float lean = 3;   // degrees forward
    float twist = 0;  // degrees that the chest turns to the left
    float nod = -7;
    float look = 0;
    Foot leftFoot{{-0.17f, 0.12f, kAnkleHeight}, 14};
    Foot rightFoot{{0.18f, -0.11f, kAnkleHeight}, -30};
    Hand right{{0.33f, 0.06f, -0.03f}, {0.1f, 1, 0.2f}};
    Hand left{{-0.33f, 0.06f, -0.03f}, {-1, 0.3f, 0}};
    float bothHands = 0;  // 1 puts the left hand on the weapon's shaft
    float draw = 0;       // above 0, the right hand holds the bowstring and an arrow
    float swivel = 0;     // degrees that all above the hips turns to the left
    float wind = 0;       // how far the cloak streams back
    float flutter = 0;    // the phase of its ripples, in degrees
    float fall = 0;       // degrees that he has toppled backwards
};

struct Key {
    float time;
    Pose pose;
};

Pose blend(const Pose& from, const Pose& to, float share);
// The pose at `time` on a smooth way through the keys.
Pose poseAt(const std::vector<Key>& keys, float time);

// A limb of two bones.
struct Joints {
    Vec3 root, middle, end;

    // The point `distance` down the limb.
    Vec3 along(float distance) const;
};

// Stretches a limb from `root` as near to `goal` as it gets, with its joint pointing to `bend`.
Joints reach(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend);

}  // namespace sancak::art
