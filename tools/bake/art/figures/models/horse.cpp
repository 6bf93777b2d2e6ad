/*
 * Builds the horse at rest in standing space and bends him into a pace. The constructor makes
 * trunk and neck once; each call of posed() turns these as rigid pieces and makes the tail and the
 * four legs afresh. The pace functions only fill in numbers: hooves are offsets from the resting
 * feet, while the other values move the trunk and what it carries. Feet therefore stay where the
 * pace puts them as the trunk moves above, and the roll comes last, over the whole animal. A rider
 * follows through seat(), which uses the same transforms.
 */
#include "bake/art/figures/models/horse.h"

#include "bake/art/figures/models/drapery.h"
#include "bake/art/figures/models/drill.h"
#include "bake/art/figures/models/palette.h"
#include "bake/art/studio/clay.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

constexpr Vec3 kMiddle{0, 0, 1.1f};
constexpr Vec3 kNeckRoot{0, 0.5f, 1.2f};
constexpr Vec3 kPoll{0, 1.0f, 1.86f};
constexpr Vec3 kMuzzle{0, 1.36f, 1.46f};
constexpr Vec3 kDock{0, -0.82f, 1.33f};
constexpr Vec3 kSeat{0, -0.02f, 1.53f};

// Read it from the right: the pivot goes to the origin, the turn happens there, and the pivot goes
// back.
Transform about(Vec3 pivot, const Transform& turn) {
    return at(pivot) * turn * at(-pivot);
}

// Standing space to the ground's: the whole horse keels over in this.
Transform keeled(const Pace& pace) {
    // Trunk and legs arrive already raised, so the pivot has to be kMiddle after the rise. At the
    // end of a collapse the rise is -0.83 and he rolls about a height of 0.27, close to the
    // barrel's half-width of 0.29, which brings his flank down to the ground.
    return at(0, 0, pace.rise) * about(kMiddle, turnY(-pace.roll)) * at(0, 0, -pace.rise);
}

Transform trunkOf(const Pace& pace) {
    return at(0, 0, pace.rise) * about(kMiddle, turnX(pace.pitch));
}

Mesh barrel(float cell) {
    return Clay()
        .add(egg({0, 0, 1.1f}, {0.29f, 0.6f, 0.3f}), 0.05f)
        .add(egg({0, 0.46f, 1.12f}, {0.24f, 0.3f, 0.33f}), 0.12f)
        .add(egg({0.07f, -0.55f, 1.16f}, {0.22f, 0.33f, 0.28f}), 0.1f)
        .add(roll({0.13f, 0.4f, 1.28f}, {0.15f, 0.58f, 1.0f}, 0.1f, 0.13f), 0.06f)
        .mesh(cell);
}

Mesh neckAndHead(float cell) {
    // The two neck pieces share a point and a radius where they meet, so no step shows. The cell
    // shrinks to 0.7 because these forms are thin: 0.055 becomes 0.0385, against 0.068 at the
    // muzzle.
    return Clay()
        .add(roll(kNeckRoot, {0, 0.76f, 1.6f}, 0.28f, 0.18f, 0.66f), 0.02f)
        .add(roll({0, 0.76f, 1.6f}, kPoll - kUp * 0.08f, 0.18f, 0.125f, 0.66f), 0.03f)
        .add(roll(kPoll + Vec3{0, 0.06f, -0.09f}, kMuzzle, 0.12f, 0.068f, 0.85f), 0.04f)
        .add(egg({0.03f, 1.07f, 1.66f}, {0.07f, 0.125f, 0.125f}), 0.04f)
        .add(egg(kMuzzle + Vec3{0, 0, -0.015f}, {0.072f, 0.085f, 0.08f}), 0.04f)
        .mesh(cell * 0.7f);
}

Material hide(const Tack& tack) {
    // The coat is copied into the material, which can then outlive the tack that was passed in.
    return {[coat = tack.coat](const Spot& spot) {
        const float dapple = 0.82f + 0.36f * noise(spot.point * 11);
        // The edges run from far to near, so the darkening is full within 8 cm of the muzzle and
        // gone beyond 20.
        const float muzzle = smoothStep(0.2f, 0.08f, length(spot.point - kMuzzle));
        return Finish{.colour = mix(coat * dapple, dye::kSoot, 0.8f * muzzle),
                      .gloss = 0.33f,
                      .sheen = 0.25f};
    }};
}

Model mane(Colour colour) {
    constexpr int kLocks = 13;
    Model model;
    // The bound is inclusive: 13 steps give 14 locks, and share reaches exactly 0 at one end and 1
    // at the other.
    for (int lock = 0; lock <= kLocks; ++lock) {
        const float share = static_cast<float>(lock) / kLocks;
        // The sine is 0 at both ends, so the arch of the crest lifts the middle of the mane
        // without shifting its first or last lock.
        const Vec3 root = mix(Vec3{0, 0.36f, 1.45f}, kPoll + kUp * 0.035f, share) +
                          Vec3{0, -0.07f, 0.07f} * sine(180 * share);
        const float side = lock % 2 == 0 ? 1 : -1;
        model.add(tube({{root, 0.045f},
                        {root + Vec3{0.06f * side, -0.07f, -0.005f}, 0.05f},
                        {root + Vec3{0.125f * side, -0.11f, -0.13f}, 0.012f}}),
                  fur(colour, 0.015f));
    }
    return model.add(tube({{kPoll + kUp * 0.03f, 0.04f},
                           {kPoll + Vec3{0, 0.12f, 0.02f}, 0.04f},
                           {kPoll + Vec3{0, 0.21f, -0.08f}, 0.01f}}),
                     fur(colour, 0.015f));
}

// One side of the head: ear, eye, bridle and rein.
Model cheek(const Tack& tack) {
    // Cheek strap, noseband, ring and rein share this point and so stay joined. The noseband ends
    // at x = 0, where its mirror image meets it.
    const Vec3 bit = kMuzzle + Vec3{0.072f, -0.06f, 0};
    return Model()
        .add(tube({{kPoll + Vec3{0.055f, 0.02f, -0.03f}, 0.03f},
                   {kPoll + Vec3{0.075f, 0.02f, 0.07f}, 0.032f},
                   {kPoll + Vec3{0.08f, 0.04f, 0.16f}, 0.005f}}),
             felt(tack.coat))
        .add(sphere(kPoll + Vec3{0.082f, 0.15f, -0.115f}, 0.021f), glaze({}))
        .add(cord({kPoll + Vec3{0.06f, -0.02f, 0}, kPoll + Vec3{0.108f, 0.08f, -0.19f}, bit},
                  0.014f),
             tack.straps)
        .add(cord({bit, kMuzzle + Vec3{0.06f, -0.03f, 0.09f}, kMuzzle + Vec3{0, -0.005f, 0.115f}},
                  0.015f),
             tack.straps)
        .add(sphere(bit, 0.025f), brass())
        .add(cord({bit, {0.17f, 0.8f, 1.47f}, {0.08f, 0.34f, 1.68f}}, 0.011f), tack.straps);
}

// Cloth that lies over the horse's back and hangs `length` down each flank.
Vec3 overBack(float across, float y, float length, float ease) {
    // Up to 0.5 `across` goes over the arch of the back, and the rest hangs. With an ease of 0.05
    // and a length of 0.16 the height is 1.485 at 0, 1.14 at 0.5 and 0.98 at 1. The ripple in the
    // width is scaled by `drop`, so the cloth lies smooth on the back.
    const float arch = 90 * std::clamp(across * 2, -1.0f, 1.0f);
    const float drop = std::max(std::abs(across) * 2 - 1, 0.0f);
    const float width = 0.32f + ease + drop * (0.03f + 0.018f * sine(y * 1900));
    return {sine(arch) * width, y, 1.14f + cosine(arch) * (0.295f + ease) - drop * length};
}

Model saddle(const Drape& cloth, const Material& straps, Detail detail) {
    const auto flank = [&](float u, float v) {
        return overBack(v, mix(-0.42f, 0.34f, u), cloth.length, 0.05f);
    };
    Model half = panel(flank, cloth, {0.76f, 0.45f + cloth.length}, detail);
    half.add(cord({{0.26f, 0.3f, 1.3f},
                   {0.265f, 0.62f, 1.14f},
                   {0.13f, 0.77f, 1.07f},
                   {0, 0.8f, 1.05f}},
                  0.026f),
             straps)
        .add(cord({{0.26f, -0.4f, 1.32f},
                   {0.305f, -0.62f, 1.2f},
                   {0.16f, -0.86f, 1.16f},
                   {0, -0.88f, 1.2f}},
                  0.02f),
             straps)
        .add(rod({0.2f, 0.75f, 0.9f}, {0.2f, 0.73f, 1.08f}, 0.045f, 0.012f), cloth.border);
    // The seat parts lie on the middle line, so they join after the mirroring; before it they
    // would be made twice.
    return half.paired()
        .add(ellipsoid({0, -0.02f, 1.43f}, {0.2f, 0.3f, 0.07f}), leather())
        .add(ellipsoid({0, -0.27f, 1.52f}, {0.17f, 0.045f, 0.13f}), leather())
        .add(ellipsoid({0, 0.24f, 1.52f}, {0.1f, 0.045f, 0.12f}), leather());
}

// From the saddle round the hindquarters, and from the saddle round the breast.
Model trapper(const Drape& cloth, Detail detail) {
    const auto end = [&](float middle, float reach) {
        const auto surface = [&](float u, float v) {
            // The cloth runs straight along the flank until u is about 0.41, and then turns
            // through 90 degrees to reach x = 0, where the mirrored half closes it. For the
            // hindquarters, halfway across, y goes from 0 to -0.62 and on to about -0.98.
            const float turn = 90 * saturate(u * 1.7f - 0.7f);
            // An ease of 0.026 against the saddlecloth's 0.05 keeps this layer underneath. The
            // folds follow u, not the bent y, so they carry on round the corner.
            const Vec3 side = overBack(v, u * 1.5f, cloth.length, 0.026f);
            const float y =
                middle * saturate(u * 2.4f) + std::copysign(side.x, middle) * reach * sine(turn);
            return Vec3{side.x * cosine(turn), y, side.z};
        };
        return panel(surface, cloth, {1.1f, 0.45f + cloth.length}, detail);
    };
    return end(-0.62f, 1.05f).add(end(0.52f, 0.95f)).paired();
}

Model tail(const Pace& pace, Colour colour) {
    Model model;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const auto point = [&](float x, Vec3 hanging, Vec3 streaming) {
            // `side` squared is 1 for both outer strands and 0 for the middle one, so the outer
            // two lift as the tail streams while all three spread sideways.
            return kDock + mix(hanging, streaming, pace.tail) +
                   Vec3{x * side, 0, x * side * side * pace.tail};
        };
        model.add(tube({{kDock, 0.04f},
                        {point(0.015f, {0, -0.17f, -0.05f}, {0, -0.2f, 0.07f}), 0.055f},
                        {point(0.04f, {0, -0.24f, -0.4f}, {0, -0.48f, -0.04f}), 0.075f},
                        {point(0.06f, {0, -0.2f, -0.82f}, {0, -0.82f, -0.2f}), 0.012f}}),
                  fur(colour, 0.015f));
    }
    return model;
}

}  // namespace

Pace galloping(float phase) {
    const auto hoof = [phase](float lands, float lift) {
        // The phase less the landing can be as low as -0.46, so stride has to accept values
        // outside 0 to 1.
        return stride(phase - lands, 0.32f, 0.44f, lift);
    };
    // The hind hooves land first, at 0 and 0.13, then the fore at 0.32 and 0.46. The body is
    // highest at 0.88, between the last landing and the next first one. Pitch and neck share a
    // peak at 0.05, so the neck stretches down as the forehand drops. Whole waves make the cycle
    // close.
    return {.rise = -0.05f + 0.055f * cosine(360 * (phase - 0.88f)),
            .pitch = 6 * cosine(360 * (phase - 0.05f)),
            .neck = 14 - 8 * cosine(360 * (phase - 0.05f)),
            .tail = 0.8f + 0.2f * sine(360 * phase - 120),
            .hooves = {hoof(0.32f, 0.42f), hoof(0.46f, 0.42f), hoof(0, 0.3f), hoof(0.13f, 0.3f)}};
}

Pace trotting(float phase) {
    const Vec3 first = stride(phase, 0.5f, 0.26f, 0.18f),
               second = stride(phase + 0.5f, 0.5f, 0.26f, 0.18f);
    // Diagonal pairs move together: fore left with hind right, and the other two half a cycle
    // later.
    return {.rise = -0.025f,
            .neck = 16 + 2 * sine(360 * phase),
            .tail = 0.15f,
            .hooves = {first, second, second, first}};
}

Pace rearing(float share) {
    // The hind hooves do not depend on `share` and stay planted. The small fixed offsets keep him
    // from standing with his feet in perfect pairs. A share above 1 is allowed, and collapsing()
    // uses it.
    return {.rise = 0.08f * share,
            .pitch = 13 * share,
            .neck = 6 * share,
            .tail = 0.4f * share,
            .hooves = {Vec3{0, 0.04f, 0} + Vec3{0, 0.2f, 0.55f} * share,
                       Vec3{0, -0.06f, 0} + Vec3{0, 0.1f, 0.36f} * share, Vec3{0, 0.08f, 0},
                       Vec3{0, -0.07f, 0}}};
}

Pace collapsing(float time) {
    // He rears to 1.3 at a time of 0.225 and is back at 0 by 0.45, where the clamp holds him. The
    // fall starts at 0.3, so the two movements overlap.
    Pace pace = rearing(1.3f * sine(180 * saturate(time / 0.45f)));
    const float down = smoothStep(0.3f, 0.85f, time);
    pace.rise -= 0.83f * down;
    pace.roll = 86 * smoothStep(0.35f, 0.95f, time);
    pace.neck += 42 * down;
    pace.tail = mix(pace.tail, 0.5f, down);
    // The legs buckle under him, and stretch out again as he comes to lie on his side.
    const float stretched = -0.83f * smoothStep(0.5f, 1, time);
    const std::array<Vec3, 4> splayed{
        {{0, 0.25f, 0.14f}, {-0.14f, -0.08f, 0.3f}, {0, -0.28f, 0.1f}, {-0.14f, 0.14f, 0.16f}}};
    // The hooves sink by the same 0.83 as the trunk, only later. Until they catch up the legs are
    // folded; at 1 they have nearly their standing length again, and the roll has laid them
    // sideways.
    for (std::size_t i = 0; i < splayed.size(); ++i)
        pace.hooves[i] += splayed[i] * down + kUp * stretched;
    return pace;
}

// hide_ reads tack_, which works because tack_ is declared first; the parameter is moved from by
// then, so the body uses tack_ too.
Horse::Horse(Tack tack, Detail detail) : tack_(std::move(tack)), hide_(hide(tack_)) {
    const float cell = detail == Detail::Portrait ? 0.016f : 0.055f;
    body_.add(barrel(cell), hide_);
    if (tack_.saddlecloth) body_.add(saddle(*tack_.saddlecloth, tack_.straps, detail));
    if (tack_.trapper) body_.add(trapper(*tack_.trapper, detail));
    neck_.add(neckAndHead(cell), hide_)
        .add(mane(tack_.mane))
        .add(cheek(tack_).paired())
        .add(tack_.onHead, at(kPoll));
}

Model Horse::leg(const Pace& pace, int index) const {
    const bool fore = index < 2;
    const float x = index % 2 == 0 ? -0.15f : 0.15f;
    const Transform trunk = trunkOf(pace);
    const Vec3 step = pace.hooves[index];
    const Vec3 top = trunk({x, fore ? 0.5f : -0.58f, 1.16f});
    const Vec3 elbow =
        trunk({x * 1.12f, (fore ? 0.48f : -0.5f) + step.y * 0.3f, fore ? 0.9f : 0.88f});
    // The hoof's target stays in ground space while the elbow rides on the trunk. At rest a fore
    // leg spans 0.77 of its 0.78 and is nearly straight; a hind leg spans 0.76 of 0.82, which
    // leaves the hock bent.
    const Joints bones = reach(elbow, Vec3{x, fore ? 0.5f : -0.64f, 0.13f} + step,
                               fore ? 0.42f : 0.41f, fore ? 0.36f : 0.41f, fore ? kAway : -kAway);
    const Vec3 cannon = unit(bones.end - bones.middle);
    // On the ground the pastern slopes forward. It swings back as the hoof leaves its resting
    // height, fully so at a sixth of a metre.
    const Vec3 pastern =
        unit(mix(Vec3{0, 0.3f, -1}, cannon - kAway * 0.7f, saturate(std::abs(step.z) * 6)));
    const Material stocking = felt(tack_.stockings);
    return Model()
        .add(limb(top, elbow, fore ? 0.125f : 0.175f, fore ? 0.095f : 0.125f), hide_)
        .add(limb(elbow, bones.middle, fore ? 0.095f : 0.122f, 0.054f), hide_)
        .add(tube({{bones.middle - cannon * 0.03f, 0.06f},
                   {mix(bones.middle, bones.end, 0.45f), 0.042f},
                   {bones.end, 0.053f},
                   {bones.end + pastern * 0.07f, 0.05f}}),
             stocking)
        .add(rod(bones.end + pastern * 0.06f, bones.end + pastern * 0.14f, 0.056f, 0.072f),
             leather(dye::kSoot));
}

Model Horse::posed(const Pace& pace) const {
    const Transform trunk = trunkOf(pace);
    Model model;
    // The neck turns about its root first and then goes with the trunk. Legs get no trunk
    // transform here, as leg() has applied it to their upper joints; a second one would pull the
    // hooves along.
    model.add(body_, trunk)
        .add(neck_, trunk * about(kNeckRoot, turnX(-pace.neck)))
        .add(tail(pace, tack_.mane), trunk);
    for (int index = 0; index < 4; ++index) model.add(leg(pace, index));
    return model.placed(keeled(pace));
}

Transform Horse::seat(const Pace& pace) {
    return keeled(pace) * trunkOf(pace) * at(kSeat);
}

}  // namespace sancak::art
