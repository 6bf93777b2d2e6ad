/*
 * Assembles a dressed body in a given pose. The constructor builds the parts that do not bend,
 * such as head, chest, hands and feet, once in their own space. For each pose a skeleton is then
 * set up from the hips, the limbs are solved from it, their sleeves are shaped anew and the stiff
 * parts are placed on them. Skirts and cloak come next because they hang from the solved legs and
 * chest, and the fall is applied to the finished whole.
 */
#include "bake/art/figures/models/figure.h"

#include "bake/art/figures/models/drapery.h"
#include "bake/art/figures/models/weapons.h"
#include "bake/art/studio/clay.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

constexpr float kThigh = 0.43f, kShin = 0.41f;
constexpr float kUpperArm = 0.29f, kForearm = 0.33f;  // the forearm reaches to the grip
constexpr float kWaist = 0.1f;                        // above the hips
// The right shoulder, measured from the waist in the chest's space; the left one flips its x.
constexpr Vec3 kShoulder{0.222f, 0, 0.372f};
constexpr Vec3 kNeck{0, 0.005f, 0.5f};

// Heads and hands are larger than life, the more so the smaller the picture.
float headSize(Detail detail) {
    return detail == Detail::Portrait ? 1.2f : 1.42f;
}

// Half the trunk's width at a height above the waist.
float trunkRadius(float z) {
    const float chest = mix(0.182f, 0.232f, smoothStep(0, 0.3f, z));
    const float slope = saturate((z - 0.33f) / 0.185f);
    // The slope runs from 0 at a height of 0.33 to 1 at 0.515, where the root of 0.06 leaves a
    // neck of about 0.057. As the slope is clamped, the root cannot turn negative.
    return chest * std::sqrt(1 - std::pow(slope, 1.7f) * 0.94f);
}

Mesh boot(Detail detail) {
    return Clay()
        .add(roll({0, -0.01f, 0.03f}, {0, -0.02f, -0.045f}, 0.056f, 0.054f), 0.01f)
        .add(roll({0, 0.02f, -0.04f}, {0, 0.14f, -0.062f}, 0.052f, 0.034f, 1.25f), 0.04f)
        .add(roll({0, 0.15f, -0.06f}, {0, 0.205f, -0.05f}, 0.026f, 0.012f), 0.02f)
        .mesh(detail == Detail::Portrait ? 0.007f : 0.026f);
}

// A limb's clothing, from a profile of radii and shares of the limb's length. Only a portrait is
// large enough to show it wrinkle.
Mesh sleeve(Vec3 from, Vec3 to, const Outline& radii, float fullness, Detail detail) {
    const bool wrinkled = detail == Detail::Portrait;
    const float span = length(to - from);
    Outline profile = curved(radii, wrinkled ? 14 : 2);
    // A smoothed curve can swing past the axis where the profile closes, so the radius is held at
    // 0 or more.
    for (Vec2& point : profile) point = {std::max(point.x, 0.0f) * fullness, point.y * span};
    Mesh shape = lathe(profile, wrinkled ? 36 : 12);
    if (wrinkled) {
        shape = warped(shape, [span](Vec3 point) {
            // Only x and y swell, so the limb keeps its length. The wrinkles fade in from its
            // start, which leaves the upper joint smooth.
            const float wrinkle = noise(point * Vec3{13, 13, 42} + kUp * (point.x * 22)) - 0.5f;
            const float swell = 1 + 0.2f * wrinkle * smoothStep(0, 0.7f, point.z / span);
            return point * Vec3{swell, swell, 1};
        });
    }
    Mesh mesh;
    mesh.append(shape, aimed(from, to - from));
    return mesh;
}

// Lays a falling man on the ground with his waist over the place where he stood.
Transform toppled(float fall) {
    // Turning back about the feet would lay him wholly behind his place. At 90 degrees the shift
    // of 0.85 brings the point that stood 0.85 high back over it. A fall of 0 changes nothing.
    return at(0, 0.85f * smoothStep(10, 90, fall), 0.14f * smoothStep(20, 90, fall)) * turnX(fall);
}

}  // namespace

Vec3 onTrunk(float degrees, float z, float ease) {
    // Angle 0 is the front and 90 his right. The ease is added after the depth is cut to 0.74 of
    // the width, so clothing clears front and sides alike; near the top it lifts the cloth off the
    // shoulders too.
    const float radius = trunkRadius(z);
    return {sine(degrees) * (radius + ease), cosine(degrees) * (radius * 0.74f + ease),
            z + ease * smoothStep(0.33f, 0.5f, z)};
}

Mesh trunk(float from, float to, float ease) {
    // Starting at -180 puts the seam at the back. The chest's span of 0.575 gets 18 rows.
    return sheet([=](float u, float v) { return onTrunk(360 * u - 180, mix(from, to, v), ease); },
                 28, 2 + static_cast<int>((to - from) * 28));
}

struct Figure::Skeleton {
    Transform shoulders;  // stands on the hips and only swivels; the hands are placed in it
    Transform pelvis;
    // The chest is built from the shoulders and the head from the chest, and members are
    // initialised in the order declared here, so this order must stay.
    Transform chest;
    Transform head;

    // The pelvis takes 0.4 of the twist, 16 degrees of 40. The head follows the neck's place but
    // not the twist, so the face keeps its direction while the trunk winds up.
    Skeleton(const Pose& pose, float breadth)
        : shoulders(at(pose.hips) * turnZ(pose.swivel)),
          pelvis(at(pose.hips) * turnZ(pose.twist * 0.4f + pose.swivel * 0.25f)),
          chest(shoulders * at(0, 0, kWaist) * turnX(-pose.lean) * turnZ(pose.twist) *
                scaled(breadth, breadth, 1)),
          head(at(chest(kNeck)) * turnZ(pose.swivel + pose.look) *
               turnX(-pose.nod - pose.lean * 0.35f)) {}

    Joints leg(float side, const Foot& foot, float size) const {
        const Vec3 kneeCap = turnZ(foot.splay).y + kRight * (side * std::abs(foot.ankle.x));
        // The ankle is not in the pelvis's space, so a planted foot stays put while the hips move.
        // The knee bends the way the foot points, and further outward the wider he stands.
        return reach(pelvis({side * 0.1f, 0, 0}), foot.ankle, kThigh * size, kShin * size, kneeCap);
    }

    Joints arm(float side, Vec3 hand) const {
        const Vec3 shoulder = chest(kShoulder * Vec3{side, 1, 1});
        // A hand well below the shoulder has the elbow point down and back. One 0.15 or more above
        // it swings the elbow out to the side and almost level.
        const float raised = smoothStep(-0.15f, 0.15f, hand.z - shoulder.z);
        return reach(
            shoulder, hand, kUpperArm, kForearm,
            chest.direction({side * (0.6f + raised), raised * 0.6f - 0.7f, raised * 0.5f - 0.6f}));
    }
};

Figure::Figure(Outfit outfit) : outfit_(std::move(outfit)) {
    // The parameter has been moved from, so everything here must read outfit_.
    const float size = headSize(outfit_.detail);
    head_.add(head(outfit_.face, outfit_.detail).add(outfit_.headgear),
              scaled(size) * at(0, 0.018f, 0.118f));
    chest_.add(trunk(-0.06f, 0.515f, 0), outfit_.torso).add(outfit_.onChest);
    hand_.add(fist(outfit_.detail), outfit_.gloves.value_or(skin(outfit_.face.complexion)),
              scaled(size * 0.84f));
    foot_.add(boot(outfit_.detail), outfit_.boots);
}

void Figure::addLeg(Model& model, const Joints& leg, const Foot& foot) const {
    static const Outline thigh{{0, -0.2f}, {0.092f, 0}, {0.1f, 0.55f}, {0.08f, 1}, {0, 1.17f}};
    static const Outline bootLeg{
        {0.066f, 0}, {0.083f, 0.02f}, {0.074f, 0.4f}, {0.056f, 0.85f}, {0.055f, 1}};
    // The boot takes over 0.28 of the way down the shin, and the trousers cover the rest up to the
    // knee. Bagginess widens the trousers alone.
    const Vec3 bootTop = mix(leg.middle, leg.end, 0.28f);
    model.add(sleeve(leg.root, leg.middle, thigh, outfit_.bagginess, outfit_.detail),
              outfit_.trousers);
    model.add(limb(leg.middle, bootTop, 0.079f * outfit_.bagginess, 0.066f), outfit_.trousers);
    model.add(sleeve(bootTop, leg.end, bootLeg, 1, outfit_.detail), outfit_.boots);
    model.add(foot_, at(leg.end) * turnZ(foot.splay) * turnX(-foot.heel));
    // Aimed along the line from ankle to hip, the knee piece sits midway between thigh and shin
    // when the leg bends.
    model.add(outfit_.onKnee, aimed(leg.middle, leg.root - leg.end, turnZ(foot.splay).y));
}

void Figure::addArm(Model& model, const Joints& arm, const Transform& grip, const Transform& chest,
                    float side) const {
    static const Outline upperArm{
        {0, -0.26f}, {0.062f, -0.14f}, {0.08f, 0.25f}, {0.069f, 0.95f}, {0, 1.22f}};
    static const Outline forearm{
        {0, -0.24f}, {0.064f, 0}, {0.064f, 0.35f}, {0.048f, 0.97f}, {0.03f, 1}};
    const Vec3 wrist = mix(arm.middle, arm.end, 0.8f);
    // A side of -1 flips x, so one hand and one shoulder piece serve both arms.
    const Transform mirror = scaled(side, 1, 1) * scaled(outfit_.breadth);
    model.add(sleeve(arm.root, arm.middle, upperArm, outfit_.breadth, outfit_.detail),
              outfit_.sleeves);
    model.add(sleeve(arm.middle, wrist, forearm, outfit_.breadth, outfit_.detail),
              outfit_.forearms);
    if (outfit_.cuffs)
        model.add(rod(mix(arm.middle, wrist, 0.8f), wrist, 0.06f, 0.055f), *outfit_.cuffs);
    model.add(hand_, grip * mirror);
    model.add(outfit_.onShoulder,
              aimed(arm.root, unit(arm.root - arm.middle) + chest.z * 0.3f, chest.y) * mirror);
}

void Figure::addArms(Model& model, const Pose& pose, const Skeleton& skeleton) const {
    const Transform& space = skeleton.shoulders;
    const Vec3 rightAim = unit(space.direction(pose.right.aim));
    const Vec3 leftAim = unit(space.direction(pose.left.aim));
    // The right arm is solved first because the left hand may have to hold the same shaft, 0.36
    // further along the aim. Values of bothHands between 0 and 1 slide it there from its own
    // place.
    const Joints right = skeleton.arm(1, space(pose.right.place));
    const Joints left =
        skeleton.arm(-1, mix(space(pose.left.place), right.end + rightAim * 0.36f, pose.bothHands));
    const Transform rightGrip = aimed(right.end, rightAim, right.end - right.middle);
    const Transform leftGrip =
        aimed(left.end, mix(kUp, rightAim, pose.bothHands), left.end - left.middle);
    addArm(model, right, rightGrip, skeleton.chest, 1);
    addArm(model, left, leftGrip, skeleton.chest, -1);

    // The edge leads the swing, which keeps to the plane in front of the shoulder.
    model.add(outfit_.weapon,
              aimed(right.end, rightAim, cross(rightAim, space.x) + rightGrip.y * 0.4f));
    model.add(outfit_.shield, aimed(left.end + leftAim * 0.085f, leftAim, kUp));
    if (outfit_.bow) {
        // Without a nock point the string is not tied to the hand.
        const std::optional<Vec3> nock = pose.draw > 0 ? std::optional(right.end) : std::nullopt;
        model.add(strungBow(*outfit_.bow, aimed(left.end, leftAim, kUp + space.x * 0.22f), nock));
    }
}

Model Figure::posed(const Pose& pose) const {
    const Skeleton skeleton(pose, outfit_.breadth);
    const Joints leftLeg = skeleton.leg(-1, pose.leftFoot, outfit_.legLength);
    const Joints rightLeg = skeleton.leg(1, pose.rightFoot, outfit_.legLength);
    Model model;
    model.add(head_, skeleton.head).add(chest_, skeleton.chest);
    model.add(outfit_.onHips, skeleton.pelvis * at(0, 0, kWaist));
    addLeg(model, leftLeg, pose.leftFoot);
    addLeg(model, rightLeg, pose.rightFoot);
    addArms(model, pose, skeleton);
    // Skirts are listed from the innermost out, as each further layer stands off by another 0.022.
    for (int layer = 0; const Drape& drape : outfit_.skirts) {
        model.add(skirt(drape, layer++, skeleton.pelvis, leftLeg, rightLeg, outfit_.detail));
    }
    if (outfit_.cloak) model.add(cloak(*outfit_.cloak, skeleton.chest, pose, outfit_.detail));
    return model.placed(toppled(pose.fall));
}

}  // namespace sancak::art
