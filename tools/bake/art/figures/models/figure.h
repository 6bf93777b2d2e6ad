// The one jointed figure that every soldier, rider and commander is made from, and the outfit that
// dresses him. Stiff pieces are models that ride on a joint; what hangs is cut anew for each pose.
#pragma once

#include <optional>

#include "bake/art/figures/models/head.h"
#include "bake/art/figures/models/pose.h"

namespace sancak::art {

// A skirt hangs from the waist and a cloak from the shoulders.
struct Drape {
    Material field;
    Material border;
    float length = 0.5f;
    float opening = 0;  // degrees that a skirt parts at the front, to each side
};

struct Bow {
    Material material;
    float reach = 0.6f;  // from the grip to a tip
    float recurve = 0;   // how far the tips sweep forward again
};

struct Outfit {
    Detail detail = Detail::Battle;
    float breadth = 1;  // of the shoulders and arms
    float legLength = 1;
    Face face;
    Model headgear;
    Material torso;
    Material sleeves;
    Material forearms;
    std::optional<Material> cuffs;
    std::optional<Material> gloves;
    Material trousers;
    Material boots;
    float bagginess = 1;        // of the trousers
    std::vector<Drape> skirts;  // the innermost first
    std::optional<Drape> cloak;
    Model onChest;     // its origin is the waist
    Model onHips;      // from the same origin, but it does not lean with him
    Model onShoulder;  // the right one: z runs up the arm and x outwards
    Model onKnee;
    Model weapon;  // its origin is the grip, its point towards z and its edge towards y
    Model shield;  // its face is towards z and its top towards y
    std::optional<Bow> bow;
};

class Figure {
public:
    explicit Figure(Outfit outfit);

    // He stands on the origin and faces +y.
    Model posed(const Pose& pose) const;

private:
    struct Skeleton;

    void addLeg(Model& model, const Joints& leg, const Foot& foot) const;
    void addArm(Model& model, const Joints& arm, const Transform& grip, const Transform& chest,
                float side) const;
    void addArms(Model& model, const Pose& pose, const Skeleton& skeleton) const;

    Outfit outfit_;
    Model head_;
    Model chest_;
    Model hand_;
    Model foot_;
};

// The trunk between two heights above the waist, `ease` metres wider all round than the body.
Mesh trunk(float from, float to, float ease);
// A point on that surface, `degrees` to the right of the breastbone.
Vec3 onTrunk(float degrees, float z, float ease);

}  // namespace sancak::art
