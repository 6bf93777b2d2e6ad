/*
 * Pictures a soldier at one moment of his drill. A man on foot is simply his posed figure. A rider
 * goes through riding or, when he dies, through thrown, and both join a horse in some pace to a
 * man in some pose. While he rides, one pace shapes the horse and its seat alike, so he follows
 * its back.
 */
#include "bake/art/figures/models/soldier.h"

namespace sancak::art {
namespace {

constexpr Transform kHipsToOrigin = at(0, 0, -kHipHeight);

}  // namespace

Soldier::Soldier(Outfit outfit, Drill drill)
    : figure_(std::move(outfit)), drill_(std::move(drill)) {}

Soldier::Soldier(const Outfit& outfit, Drill drill, Tack tack)
    : figure_(outfit), drill_(std::move(drill)), horse_(Horse(std::move(tack), outfit.detail)) {}

Model Soldier::at(Moment moment) const {
    if (!horse_) return figure_.posed(poseOnFoot(drill_, moment));
    return moment.action == Action::Die ? thrown(moment.time) : riding(moment);
}

Model Soldier::riding(Moment moment) const {
    Pace pace = rearing(0);
    Pose pose = drill_.guard;
    if (moment.action == Action::Rest) {
        pace.neck = 7 * moment.time;
        pace.tail = 0.15f * moment.time;
        pose = resting(pose, moment.time);
    } else if (moment.action == Action::Attack) {
        // Rears and comes down once: highest at 0.55, level again from 1.1.
        pace = rearing(0.8f * sine(180 * saturate(moment.time / 1.1f)));
        pose = poseAt(drill_.attack, moment.time);
    } else {
        pace = galloping(moment.time);
        pose.lean = 12;
        pose.right.aim.y += 0.45f;
        pose.hips.z += 0.03f + 0.025f * sine(360 * moment.time);
        pose.wind = 0.9f;
        pose.flutter = 360 * moment.time;
    }
    // He keeps his balance while the horse pitches under him.
    pose.lean += pace.pitch * 0.8f;
    pose.wind = std::max(pose.wind, 0.35f);
    return horse_->posed(pace).add(figure_.posed(pose), Horse::seat(pace) * kHipsToOrigin);
}

// The horse goes down to the left and the rider lands on his back beside it.
Model Soldier::thrown(float time) const {
    const Pace pace = collapsing(time);
    // The seat is followed only up to 0.3, just after the flight begins at 0.25; then he falls on
    // his own. Halfway, at 0.55, he still has 1 - 0.25 = 0.75 of his height.
    const Vec3 saddle = (Horse::seat(collapsing(std::min(time, 0.3f))) * kHipsToOrigin).origin;
    const float flight = saturate((time - 0.25f) / 0.6f);
    const Vec3 place{-1.0f * flight, mix(saddle.y, -0.2f, flight),
                     saddle.z * (1 - flight * flight)};
    // Inside the class, the member at hides the free function, hence the art:: before it.
    return horse_->posed(pace)
        .add(figure_.posed(dying(drill_.guard, time)), art::at(place) * turnZ(-25 * flight))
        .placed(art::at(0.3f * flight, 0, 0));
}

}  // namespace sancak::art
