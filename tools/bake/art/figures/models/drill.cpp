/*
 * Turns an action and a time into a pose. Attacks are lists of timed key poses that poseAt reads,
 * and so is dying, which starts from the drill's guard. Walking and running are computed from the
 * march pose, and resting from the guard. On foot, poseOnFoot chooses between these; the mounted
 * drills pass through a helper that adds the guard at both ends and puts the feet in place.
 */
#include "bake/art/figures/models/drill.h"

namespace sancak::art {
namespace {

// A foot is its ankle's place, then its splay and heel lift in degrees. A positive lift raises the
// heel and a negative one the toes, so the pushing foot stands on its ball while the lifted one
// tips its toes up.
constexpr Foot kLungingLeft{{-0.15f, 0.46f, kAnkleHeight}, 5};
constexpr Foot kLiftedLeft{{-0.16f, 0.24f, 0.19f}, 10, -10};
constexpr Foot kPushingRight{{0.18f, -0.15f, 0.13f}, -30, 25};
constexpr Hand kShieldGuard{{-0.29f, 0.27f, 0.2f}, {-0.62f, 0.78f, 0.16f}};
constexpr Hand kReins{{-0.17f, 0.3f, 0.2f}, {-1, 0.35f, 0.2f}};

// The stance is the share of the cycle a foot spends on the ground, and the lean is in degrees.
struct Gait {
    float stance, halfStride, lift, lean, armSwing, wind;
};

// A stance above one half makes the steps overlap: the left foot is down until 0.52 and the right
// lands at 0.5, so both are briefly on the ground.
constexpr Gait kWalk{.stance = 0.52f,
                     .halfStride = 0.36f,
                     .lift = 0.16f,
                     .lean = 5,
                     .armSwing = 0.13f,
                     .wind = 0.25f};
// A stance below one half leaves moments with both feet in the air, here from 0.36 to 0.5 and from
// 0.86 to 1.
constexpr Gait kRun{.stance = 0.36f,
                    .halfStride = 0.46f,
                    .lift = 0.38f,
                    .lean = 18,
                    .armSwing = 0.2f,
                    .wind = 0.7f};

Foot stepping(float side, float phase, const Gait& gait) {
    const Vec3 offset = stride(phase, gait.stance, gait.halfStride, gait.lift);
    // The heel rises by up to 48 degrees as the foot trails behind, and the toes tip up by up to
    // 16 as it reaches ahead.
    const float heel =
        48 * smoothStep(-0.08f, -0.42f, offset.y) - 16 * smoothStep(0.2f, 0.4f, offset.y);
    // The foot pitches about the ankle, so a raised heel would push the toes into the ground.
    // Lifting the ankle makes up for it, by 0.096 at 48 degrees.
    return {Vec3{side * 0.115f, -0.02f, kAnkleHeight + std::max(heel, 0.0f) * 0.002f} + offset,
            side * -7, heel};
}

Pose walking(Pose pose, float phase, const Gait& gait) {
    const float swing = cosine(360 * phase);  // 1 with the left foot forward
    // The hips sway over the planted foot, to the left at phase 0.25. They bob twice a cycle, once
    // for each step, and are lowest just after phase 0 and 0.5, when the legs are spread widest.
    pose.hips = {-0.018f * sine(360 * phase), 0,
                 kHipHeight - 0.032f - 0.038f * cosine(720 * phase - 15)};
    pose.lean = gait.lean;
    // The twist adds to the march's own, while the lean and the feet replace whatever it held. The
    // right shoulder and hand come forward with the left foot.
    pose.twist += 9 * swing;
    pose.leftFoot = stepping(-1, phase, gait);
    pose.rightFoot = stepping(1, phase + 0.5f, gait);
    pose.right.place += Vec3{0, 1, 0.25f} * (gait.armSwing * swing);
    pose.right.aim += Vec3{0, -0.1f, 0.14f} * swing;
    pose.left.place += Vec3{0, -0.8f, -0.1f} * (gait.armSwing * swing);
    pose.wind = gait.wind;
    // Two full turns a cycle, so the cloth at phase 1 meets the cloth at phase 0 and the loop
    // shows no jump.
    pose.flutter = 720 * phase;
    return pose;
}

// Puts a drill's poses in the saddle.
Drill mounted(const Pose& guard, std::vector<Key> blow) {
    // The caller lists just the keys between the guards, in order of time and strictly between 0
    // and kAttackTime.
    blow.insert(blow.begin(), {0, guard});
    blow.push_back({kAttackTime, guard});
    for (Key& key : blow) {
        key.pose.leftFoot = {{-0.4f, 0.16f, 0.27f}, 12, -8};
        key.pose.rightFoot = {{0.4f, 0.16f, 0.27f}, -12, -8};
    }
    // Guard and march are read back from the first key, not from the parameter, because the feet
    // were set on the keys alone.
    return {blow.front().pose, blow.front().pose, blow};
}

}  // namespace

Vec3 stride(float phase, float stance, float halfLength, float lift) {
    // The right foot arrives half a cycle ahead, so a phase may pass 1: 1.3 becomes 0.3.
    phase = fraction(phase);
    // The planted foot moves back at an even speed, so that it holds still on ground that passes
    // at the same pace.
    if (phase < stance) return {0, mix(halfLength, -halfLength, phase / stance), 0};
    const float swing = (phase - stance) / (1 - stance);
    // The sine term has the foot still moving back as it lifts and already moving back as it
    // lands, in line with the ground. The power brings the top of the lift forward, to about 0.4
    // of the swing. The lift is zero at both ends, where it meets the stance.
    return {0, -halfLength * (cosine(180 * swing) + 0.25f * sine(360 * swing)),
            lift * sine(180 * std::pow(swing, 0.75f))};
}

Drill swordDrill() {
    const Pose guard{
        .twist = -10, .right = {{0.42f, 0.16f, 0.06f}, {0.3f, 0.9f, -0.28f}}, .left = kShieldGuard};
    const Pose march{.right = {{0.4f, 0.18f, 0.14f}, {0.22f, 0.42f, 1}},
                     .left = {{-0.34f, 0.17f, 0.17f}, {-0.85f, 0.55f, 0.15f}}};
    // A negative twist draws the right shoulder back: the trunk winds up to -48 at 0.68 and
    // unwinds to 30 at the blow. Fields that a key leaves out take Pose's defaults, not the
    // previous key's values, so the lunge has to be named again in every key that holds it.
    const std::vector<Key> attack{
        {0, guard},
        {0.16f,
         {.twist = -18,
          .right = {{0.48f, 0.18f, 0.26f}, {0.35f, 0.75f, 0.5f}},
          .left = kShieldGuard}},
        {0.38f,
         {.hips = {0.02f, -0.04f, 0.87f},
          .lean = 0,
          .twist = -32,
          .right = {{0.46f, 0.06f, 0.42f}, {0.15f, -0.1f, 1}},
          .left = {{-0.2f, 0.36f, 0.27f}, {-0.3f, 1, 0.15f}}}},
        {0.68f,
         {.hips = {0.03f, -0.05f, 0.88f},
          .lean = -9,
          .twist = -48,
          .leftFoot = kLiftedLeft,
          .right = {{0.34f, -0.14f, 0.76f}, {-0.35f, -0.9f, 0.15f}},
          .left = {{-0.14f, 0.42f, 0.34f}, {-0.2f, 1, 0.2f}}}},
        {0.86f,
         {.hips = {0, 0.08f, 0.82f},
          .lean = 10,
          .twist = -8,
          .leftFoot = kLungingLeft,
          .right = {{0.3f, 0.3f, 0.68f}, {0.1f, -0.1f, 1}},
          .left = {{-0.33f, 0.3f, 0.26f}, {-0.6f, 0.8f, 0.15f}},
          .wind = 0.2f}},
        {1,
         {.hips = {0, 0.14f, 0.79f},
          .lean = 20,
          .twist = 30,
          .leftFoot = kLungingLeft,
          .rightFoot = kPushingRight,
          .right = {{0.14f, 0.66f, 0.36f}, {-0.2f, 1, -0.05f}},
          .left = {{-0.44f, 0.08f, 0.2f}, {-1, 0.25f, 0.2f}},
          .wind = 0.4f}},
        {1.3f,
         {.hips = {0, 0.14f, 0.78f},
          .lean = 23,
          .twist = 40,
          .leftFoot = kLungingLeft,
          .rightFoot = kPushingRight,
          .right = {{0, 0.52f, 0.08f}, {-0.4f, 0.65f, -0.6f}},
          .left = {{-0.44f, 0.02f, 0.2f}, {-1, 0.1f, 0.2f}},
          .wind = 0.25f}},
        {kAttackTime, guard},
    };
    return {guard, march, attack};
}

Drill halberdDrill() {
    const Pose guard{.twist = -8,
                     .right = {{0.5f, 0.12f, 0.14f}, {0.15f, -0.02f, 1}},
                     .left = {{-0.25f, 0.1f, 0.08f}, kAway}};
    const Pose march{.right = {{0.33f, 0.2f, 0.16f}, {0.08f, 0.42f, 1}}};
    // With bothHands at 1 the figure puts the left hand on the shaft, so these keys give it no
    // place of its own.
    const std::vector<Key> attack{
        {0, guard},
        {0.3f, {.twist = -35, .right = {{0.26f, 0.16f, 0.2f}, {-0.1f, 0.1f, 1}}, .bothHands = 1}},
        {0.66f,
         {.hips = {0.03f, -0.06f, 0.88f},
          .lean = -10,
          .twist = -55,
          .leftFoot = kLiftedLeft,
          .right = {{0.3f, 0.05f, 0.5f}, {0.05f, -0.62f, 0.8f}},
          .bothHands = 1}},
        {0.86f,
         {.hips = {0, 0.1f, 0.85f},
          .lean = 6,
          .twist = -30,
          .leftFoot = kLungingLeft,
          .right = {{0.2f, 0.25f, 0.42f}, {0, 0.5f, 0.85f}},
          .bothHands = 1}},
        {1,
         {.hips = {0, 0.22f, 0.78f},
          .lean = 20,
          .twist = -22,
          .leftFoot = kLungingLeft,
          .rightFoot = kPushingRight,
          .right = {{0.15f, 0.3f, 0.2f}, {-0.1f, 1, 0.1f}},
          .bothHands = 1,
          .wind = 0.4f}},
        {1.3f,
         {.hips = {0, 0.2f, 0.77f},
          .lean = 24,
          .twist = -15,
          .leftFoot = kLungingLeft,
          .rightFoot = kPushingRight,
          .right = {{0.16f, 0.24f, 0.12f}, {-0.22f, 1, -0.2f}},
          .bothHands = 1}},
        {kAttackTime, guard},
    };
    return {guard, march, attack};
}

Drill bowDrill() {
    constexpr Hand kBowRaised{{-0.05f, 0.78f, 0.64f}, {-0.04f, 1, 0.16f}};
    const Pose guard{.twist = -14,
                     .right = {{0.31f, 0.06f, 0.02f}, kAway},
                     .left = {{-0.42f, 0.26f, 0.16f}, {-0.8f, 0.6f, -0.2f}}};
    const Pose march{.left = {{-0.36f, 0.38f, 0.18f}, {-0.55f, 0.8f, -0.15f}}};
    // Drawn and loosed poses share the trunk and the raised bow, so that between them just the
    // right hand and the string change.
    const auto loosed = [&](Vec3 hand) {
        return Pose{.lean = -3, .twist = -72, .right = {hand, kAway}, .left = kBowRaised};
    };
    const auto drawn = [&](Vec3 hand) {
        Pose pose = loosed(hand);
        pose.draw = 1;
        return pose;
    };
    // The last drawn key stands at 0.98, so the string is let go within 0.02 of the blow. While
    // draw is above 0 the figure ties the string to the right hand.
    const std::vector<Key> attack{
        {0, guard},
        {0.22f,
         {.twist = -25,
          .right = {{0.27f, -0.12f, 0.72f}, kUp},
          .left = {{-0.22f, 0.42f, 0.26f}, {-0.25f, 0.9f, -0.3f}}}},
        {0.36f,
         {.lean = 6,
          .twist = -42,
          .nod = 8,
          .right = {{0.1f, 0.28f, 0.44f}, kAway},
          .left = {{-0.1f, 0.54f, 0.36f}, {-0.15f, 1, -0.15f}}}},
        {0.52f,
         {.twist = -58,
          .right = {{0.02f, 0.42f, 0.54f}, kAway},
          .left = {{-0.06f, 0.7f, 0.56f}, {-0.08f, 1, 0.1f}},
          .draw = 1}},
        {0.8f, drawn({0.09f, 0.04f, 0.6f})},
        {0.98f, drawn({0.1f, -0.02f, 0.6f})},
        {1, loosed({0.2f, -0.22f, 0.64f})},
        {1.3f, loosed({0.26f, -0.32f, 0.56f})},
        {kAttackTime, guard},
    };
    return {guard, march, attack};
}

// A negative swivel turns him to the right. He turns by a growing share of the bearing, 0.85 of it
// at the blow: for 45 degrees that is 38.25. The hands are placed in the turned space, so the
// reach goes round with him.
Drill mountedSabreDrill(float bearing) {
    const Pose guard{.right = {{0.44f, 0.22f, 0.36f}, {0.25f, 0.1f, 1}}, .left = kReins};
    const std::vector<Key> blow{
        {0.62f,
         {.hips = {0, 0, 0.95f},
          .lean = -8,
          .twist = -20,
          .right = {{0.34f, -0.15f, 0.95f}, {-0.1f, -0.8f, 0.55f}},
          .left = kReins,
          .swivel = -bearing * 0.45f}},
        {0.86f,
         {.hips = {0.03f, 0, 0.96f},
          .lean = 8,
          .twist = 8,
          .right = {{0.3f, 0.34f, 0.95f}, {0.05f, 0.25f, 1}},
          .left = kReins,
          .swivel = -bearing * 0.7f}},
        {1,
         {.hips = {0.06f, 0, 0.92f},
          .lean = 28,
          .twist = 32,
          .right = {{0.16f, 0.84f, 0.28f}, {0.1f, 1, -0.2f}},
          .left = kReins,
          .swivel = -bearing * 0.85f}},
        {1.5f,
         {.lean = 16,
          .twist = 15,
          .right = {{0.22f, 0.52f, 0.08f}, {0.1f, 0.9f, -0.25f}},
          .left = kReins,
          .swivel = -bearing * 0.5f}},
    };
    return mounted(guard, blow);
}

Drill mountedLanceDrill(float bearing) {
    // The lancer faces the full bearing in all these keys, so he turns between the guard and 0.4.
    // The rise is the upward part of the lance's aim, from 0.45 down to -0.2 at the blow.
    const auto levelled = [&](float lean, float twist, Vec3 hand, float rise) {
        return Pose{.hips = {0, 0, 0.92f},
                    .lean = lean,
                    .twist = twist,
                    .right = {hand, {-0.04f, 1, rise}},
                    .left = kReins,
                    .swivel = -bearing};
    };
    const Pose guard{.right = {{0.38f, 0.18f, 0.16f}, {0.08f, 0.3f, 1}}, .left = kReins};
    const std::vector<Key> blow{
        {0.4f, levelled(0, -20, {0.38f, -0.05f, 0.3f}, 0.45f)},
        {0.74f, levelled(-6, -40, {0.36f, -0.36f, 0.36f}, 0)},
        {1, levelled(24, 26, {0.27f, 0.72f, 0.28f}, -0.2f)},
        {1.5f, levelled(10, 0, {0.34f, 0.3f, 0.22f}, 0.4f)},
    };
    return mounted(guard, blow);
}

Pose dying(const Pose& guard, float time) {
    // Places are given as if he stood, since the whole figure is toppled afterwards; a hip height
    // of 0.89 here is a length along the ground.
    const Pose lying{.hips = {0, 0, 0.89f},
                     .lean = 0,
                     .twist = 6,
                     .nod = 0,
                     .look = 50,
                     .leftFoot = {{-0.3f, 0.02f, 0.1f}, 45, 30},
                     .rightFoot = {{0.17f, 0, 0.22f}, -40, 35},
                     .right = {{0.62f, -0.05f, 0.62f}, {0.25f, -0.03f, -1}},
                     .left = {{-0.66f, -0.04f, 0.2f}, {-0.2f, 1, 0}},
                     .wind = -0.2f,
                     .fall = 90};
    // He is already flat at 0.8. This copy differs in the trunk's lean, the head, the right foot
    // and the right arm, which settle by 1.
    Pose landing = lying;
    landing.lean = 14;
    landing.look = 15;
    landing.rightFoot.ankle.y = 0.3f;
    landing.right = {{0.58f, 0.2f, 0.62f}, {0.35f, 0.12f, -0.8f}};
    const std::vector<Key> keys{
        {0, guard},
        {0.2f,
         {.hips = {0, -0.03f, 0.87f},
          .lean = -20,
          .twist = 12,
          .nod = -28,
          .right = {{0.52f, 0.16f, 0.36f}, {0.4f, 0.7f, 0.4f}},
          .left = {{-0.46f, 0.2f, 0.36f}, {-0.8f, 0.5f, 0.3f}},
          .fall = 3}},
        {0.5f,
         {.hips = {0, -0.02f, 0.66f},
          .lean = -6,
          .twist = 16,
          .nod = -18,
          .look = 15,
          .right = {{0.56f, 0.24f, 0.5f}, {0.5f, 0.7f, -0.1f}},
          .left = {{-0.55f, 0.26f, 0.36f}, {-0.6f, 0.8f, 0.1f}},
          .fall = 28}},
        {0.8f, landing},
        {1, lying},
    };
    return poseAt(keys, time);
}

Pose resting(Pose guard, float sway) {
    // The offsets add to the guard, but the flutter replaces its value, so a sway of 0 gives the
    // guard with a flutter of 0.
    guard.hips += Vec3{0.018f, 0, -0.008f} * sway;
    guard.twist += 4 * sway;
    guard.look += 16 * sway;
    guard.right.place.z += 0.02f * sway;
    guard.flutter = 70 * sway;
    return guard;
}

Pose poseOnFoot(const Drill& drill, Moment moment) {
    switch (moment.action) {
    case Action::Walk: return walking(drill.march, moment.time, kWalk);
    case Action::Run: return walking(drill.march, moment.time, kRun);
    case Action::Attack: return poseAt(drill.attack, moment.time);
    case Action::Die: return dying(drill.guard, moment.time);
    // Rest leaves the switch and takes the moment's time as its sway.
    case Action::Rest: break;
    }
    return resting(drill.guard, moment.time);
}

}  // namespace sancak::art
