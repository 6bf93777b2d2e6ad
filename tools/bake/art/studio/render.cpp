/*
 * Traces a model into a film, pixel by pixel. A `Sitting` fixes the tracer, the camera's axes and
 * the sun once, and its methods then only read them. Its extent bounds the pixels worth visiting;
 * each of those sends out a grid of rays, which either shade the model where they hit it or gather
 * shadow where they reach the ground. Colours become screen values ray by ray, before they are
 * averaged, so one bright glint cannot drown the rest of its pixel. The film turns the collected
 * exposures into the image.
 */
#include "bake/art/studio/render.h"

#include <limits>

#include "bake/art/studio/film.h"
#include "bake/art/studio/noise.h"
#include "bake/art/studio/tracer.h"

namespace sancak::art {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

constexpr Colour kSunlight{1.22f, 1.08f, 0.86f};
constexpr Colour kSkylight{0.25f, 0.30f, 0.40f};
constexpr Colour kGroundLight{0.16f, 0.13f, 0.09f};
constexpr Colour kRimLight{0.8f, 0.9f, 1.1f};
constexpr Colour kWhite{1, 1, 1};

// What polished metal mirrors: dark earth, a bright horizon, a deeper sky and a glare round the
// sun.
Colour surroundings(Vec3 direction, Vec3 sun) {
    const Colour sky = mix(Colour{0.95f, 0.95f, 0.95f}, Colour{0.3f, 0.38f, 0.55f},
                           smoothStep(0, 0.8f, direction.z));
    const Colour earth{0.17f, 0.15f, 0.11f};
    return mix(earth, sky, smoothStep(-0.35f, 0.05f, direction.z)) +
           kSunlight * (0.9f * smoothStep(0.3f, 1, dot(direction, sun)));
}

// Light to screen values. Bright light rolls off towards white instead of clipping.
Colour toScreen(Colour light) {
    static constexpr float kKnee = 0.65f;
    const auto channel = [](float value) {
        // Light up to the knee passes unchanged, and the excess is squeezed by x / (1 + x), which
        // nears 1. Light of 1 has an excess of 0.35 / 0.35 = 1 and gives 0.65 + 0.35 / 2 = 0.825
        // before gamma.
        const float over = std::max(value - kKnee, 0.0f) / (1 - kKnee);
        const float eased = std::clamp(value, 0.0f, kKnee) + (1 - kKnee) * over / (1 + over);
        return std::pow(eased, 1 / kGamma);
    };
    return {channel(light.x), channel(light.y), channel(light.z)};
}

// Evenly spread points of the unit disc, like the seeds of a sunflower.
std::vector<Vec2> sunflower(int count) {
    std::vector<Vec2> seeds;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        // The square root gives every seed an equal share of the disc's area. The added half keeps
        // the first seed off the centre and the last one inside the rim.
        const Vec3 seed =
            around(index * kGoldenAngle, std::sqrt((index + 0.5f) / static_cast<float>(count)));
        seeds.push_back({seed.x, seed.y});
    }
    return seeds;
}

// `left` and `top` are included, `right` and `bottom` are not.
struct PixelRange {
    int left, top, right, bottom;
};

// One model before one camera.
class Sitting {
public:
    Sitting(const Model& model, const Camera& camera, const Lighting& lighting)
        : tracer_(model),
          camera_(camera),
          lighting_(lighting),
          forward_(camera.forward()),
          up_(camera.up()),
          sun_(aimed({}, lighting.towardsSun)),
          groundSun_(aimed(
              {}, lighting.towardsSun * Vec3{lighting.shadowLength.x, lighting.shadowLength.y, 1})),
          pixelSize_(1 / camera.scale),
          seeds_(sunflower(lighting.samples * lighting.samples)) {
        // Points on the viewer's side of the target have a negative distance along `forward_`. One
        // that is 3 units before it asks for a stand-off of 4, so rays start at least a unit ahead
        // of the nearest point.
        for (const Vec3 point : tracer_.points()) {
            standOff_ = std::max(standOff_, 1 - dot(point - camera.target, forward_));
        }
    }

    PixelRange extent() const;
    Exposure expose(int x, int y) const;

private:
    bool hasGround() const { return lighting_.shadow > 0; }
    Ray rayThrough(Vec2 pixel) const;
    float sunlit(Vec3 point, const Transform& sun, Vec2 seed) const;
    float openToSky(Vec3 point, Vec3 normal, Vec2 seed, float reach) const;
    float groundShadow(Vec3 point, Vec2 seed) const;
    Colour shade(const Hit& hit, Vec3 view, Vec2 seed) const;

    Tracer tracer_;
    Camera camera_;
    Lighting lighting_;
    Vec3 forward_;
    Vec3 up_;
    Transform sun_;        // its z points at the sun
    Transform groundSun_;  // the same, for the shadow on the ground
    // World units per pixel. Offsets and reaches are multiples of it, so they look alike at any
    // scale.
    float pixelSize_;
    // One for each ray of a pixel.
    std::vector<Vec2> seeds_;
    float standOff_ = 1;  // how far before the target parallel rays must start to miss nothing
};

// The pixels that the model or its shadow can touch.
PixelRange Sitting::extent() const {
    // The bounds start inside out. With no points they clamp to left = width and right = 0, and
    // the render loops visit nothing.
    Vec2 low{kFar, kFar}, high{-kFar, -kFar};
    const auto include = [&](Vec3 point, float margin) {
        const Vec2 pixel = camera_.project(point);
        low = {std::min(low.x, pixel.x - margin), std::min(low.y, pixel.y - margin)};
        high = {std::max(high.x, pixel.x + margin), std::max(high.y, pixel.y + margin)};
    };
    for (const Vec3 point : tracer_.points()) {
        include(point, 1);
        if (hasGround() && point.z >= 0) {
            // Steps back from the sun until z is 0: a point at height 2 under a direction with z =
            // 0.8 casts its shadow 2.5 steps away.
            const float fall = point.z / groundSun_.z.z;
            // The sun's radius times the distance is the half-width of the soft edge, here in
            // pixels; the last division stretches it for slanting light.
            const float blur = fall * lighting_.softness * camera_.scale / groundSun_.z.z;
            // The contact shadow in `groundShadow` reaches `occlusion / 2` pixels, so the margin
            // must cover that as well.
            include(point - groundSun_.z * fall, std::max(blur, lighting_.occlusion / 2) + 1);
        }
    }
    const auto within = [](float value, int size) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size)));
    };
    // The cast rounds down and the far edges are excluded, hence the extra pixel.
    return {within(low.x, camera_.width), within(low.y, camera_.height),
            within(high.x + 1, camera_.width), within(high.y + 1, camera_.height)};
}

Ray Sitting::rayThrough(Vec2 pixel) const {
    const Vec2 offset = (pixel - camera_.anchor) * pixelSize_;
    // Pixel y grows downwards, so `up_` is subtracted.
    const Vec3 point = camera_.target + kRight * offset.x - up_ * offset.y;
    // Without a positive distance the rays are parallel: they differ in origin and share one
    // direction.
    if (camera_.distance <= 0) {
        return {point - forward_ * standOff_, forward_};
    }
    const Vec3 eye = camera_.target - forward_ * camera_.distance;
    return {eye, unit(point - eye)};
}

float Sitting::sunlit(Vec3 point, const Transform& sun, Vec2 seed) const {
    // One ray goes to one spot on the sun's disc, so the answer is all or nothing. Soft edges
    // appear only when a pixel averages its rays.
    const Vec2 spread = seed * lighting_.softness;
    return tracer_.blocked({point, sun.direction({spread.x, spread.y, 1})}, kFar) ? 0 : 1;
}

float Sitting::openToSky(Vec3 point, Vec3 normal, Vec2 seed, float reach) const {
    const Vec3 across = perpendicular(normal);
    // Lifting an even point of the disc onto the hemisphere favours directions near the normal
    // just as diffuse light does, so the rays need no weights. A seed of (0.6, 0) rises 0.8; the
    // maximum guards the root against rounding.
    const float rise = std::sqrt(std::max(1 - seed.x * seed.x - seed.y * seed.y, 0.0f));
    const Vec3 way = across * seed.x + cross(normal, across) * seed.y + normal * rise;
    // The ground is not among the model's triangles, so a feeler whose middle dips below z = 0 is
    // counted as blocked here.
    const bool grounded = hasGround() && point.z + way.z * reach / 2 < 0;
    return grounded || tracer_.blocked({point, way}, reach) ? 0 : 1;
}

float Sitting::groundShadow(Vec3 point, Vec2 seed) const {
    // A fixed hair above the ground replaces the rounding error in the ray's end.
    point.z = pixelSize_ * 0.05f;
    const float contact = 1 - openToSky(point, kUp, seed, lighting_.occlusion / 2 * pixelSize_);
    // The two terms can add up to 1.5, where a point is both out of the sun and closed in.
    return 0.9f * (1 - sunlit(point, groundSun_, seed)) + 0.6f * contact;
}

Colour Sitting::shade(const Hit& hit, Vec3 view, Vec2 seed) const {
    const Finish& finish = hit.finish;
    const Vec3 normal = hit.normal;
    // Starts a fifth of a pixel off the surface, along the flat face and not the smoothed normal,
    // so that feelers do not hit the triangle they leave.
    const Vec3 point = hit.point + hit.face * (pixelSize_ * 0.2f);
    const float facingSun = dot(normal, sun_.z);
    // A surface turned away needs no ray, and the 0 also cancels the negative `facingSun` in the
    // diffuse term.
    const float sun = facingSun > 0 ? sunlit(point, sun_, seed) : 0;
    // One long feeler and one short: creases are darker than corners.
    const float reach = lighting_.occlusion * pixelSize_;
    // Ranges from 0.12, with both feelers blocked, to 1. The opposite seed makes the short one
    // look another way.
    const float open = 0.12f + 0.44f * (openToSky(point, hit.face, seed, reach) +
                                        openToSky(point, hit.face, seed * -1, reach / 3));

    // 0 where the surface faces the viewer, 1 at its silhouette.
    const float grazing = 1 - saturate(dot(normal, view));
    // Built from the camera's axes, so the rim light stays behind the model from any view.
    const Vec3 behind = unit(forward_ * 0.55f + kRight * 0.75f + up_ * 0.35f);
    const float rim = lighting_.rim * saturate(dot(normal, behind)) * 1.5f;
    const Colour ambient = mix(kGroundLight, kSkylight, 0.5f + 0.5f * normal.z) + kRimLight * rim +
                           kWhite * (0.1f * (1 - grazing) + finish.sheen * grazing * grazing);
    const Colour diffuse = kSunlight * (sun * facingSun * (0.75f + 0.25f * open)) + ambient * open;

    const Vec3 mirrored = normal * (2 * dot(normal, view)) - view;
    // The smaller factor on z draws the streaks out upright.
    const float streak = lighting_.gleam > 0 ? noise(mirrored * Vec3{3, 3, 1.6f}) : 0;
    const Colour reflection =
        surroundings(mirrored, sun_.z) * (open * (0.65f + 0.35f * sun)) *
        mix(1.0f, 0.06f + 1.1f * smoothStep(0.35f, 0.8f, streak), lighting_.gleam);
    // Even full metal keeps a fifth of its diffuse light. Glow is added outside the mix, so shadow
    // does not dim it.
    Colour light =
        finish.colour * (mix(diffuse, reflection, finish.metal * 0.8f) + kWhite * finish.glow);
    if (finish.gloss > 0) {
        // Runs from 6 for a broad, dull spot to 96 for a small, hard one; a gloss of 0.5 gives
        // 28.5.
        const float tightness = 6 + 90 * finish.gloss * finish.gloss;
        const float glint = sun * std::pow(saturate(dot(normal, unit(sun_.z + view))), tightness);
        // Metal colours its glint, other surfaces leave it white.
        const Colour tint =
            mix(kWhite * finish.gloss, finish.colour * 2 + kWhite * 0.4f, finish.metal);
        light += kSunlight * tint * (glint * finish.gloss) +
                 reflection * (finish.gloss * (0.015f + 0.25f * grazing * grazing * grazing));
    }
    return light * lighting_.exposure;
}

Exposure Sitting::expose(int x, int y) const {
    const int count = static_cast<int>(seeds_.size());
    const auto side = static_cast<float>(lighting_.samples);
    // Each pixel turns the sunflower its own way, which trades bands for a fine grain.
    const Vec3 twist = around(360 * chance(x, y), 1);
    Exposure sum;
    for (int i = 0; i < count; ++i) {
        const int row = i / lighting_.samples;
        const Vec2 cell{static_cast<float>(i % lighting_.samples), static_cast<float>(row)};
        // Shifts each ray within its cell by its row and column, so no two rays share an x or a y.
        // With 4 samples, cell (1, 2) lands at (0.40625, 0.65625).
        const Vec2 inside{(cell.x + (cell.y + 0.5f) / side) / side,
                          (cell.y + 1 - (cell.x + 0.5f) / side) / side};
        const Ray ray = rayThrough(Vec2{static_cast<float>(x), static_cast<float>(y)} + inside);
        // Each pixel uses every seed once but pairs them with different rays than its neighbours
        // do. The index relies on x and y not being negative, which `extent` ensures.
        const Vec2 plain = seeds_[(i + x + 3 * y) % count];
        const Vec2 seed{plain.x * twist.x - plain.y * twist.y,
                        plain.x * twist.y + plain.y * twist.x};
        const bool meetsGround = hasGround() && ray.direction.z < 0;
        // The limit for the model's hits, so that whatever lies under the ground stays hidden.
        const float toGround = meetsGround ? -ray.origin.z / ray.direction.z : kFar;
        // With `shadowOnly` the rays pass through the model, which still blocks the sun, so the
        // ground gathers shadow behind it too.
        const auto hit = lighting_.shadowOnly ? std::nullopt
                                              : tracer_.firstHit(ray, toGround, pixelSize_ * 0.3f);
        if (hit) {
            sum.colour += toScreen(shade(*hit, -ray.direction, seed));
            sum.cover += 1;
        } else if (meetsGround) {
            sum.shadow += groundShadow(ray.origin + ray.direction * toGround, seed);
        }
    }
    // Shadow is averaged over the rays that missed the model: of 16 rays with 12 hits, a shadow
    // sum of 3 gives 3 / 4.
    const float rays = side * side;
    // Ground hidden by the model counts as half shaded, so that smoothing leaves no pale seam.
    const float shadow = sum.cover < rays ? sum.shadow / (rays - sum.cover) : 0.5f;
    // Colour is divided by all rays, so it is already weighted by cover.
    return {sum.colour / rays, sum.cover / rays, shadow};
}

}  // namespace

Image render(const Model& model, const Camera& camera, const Lighting& lighting) {
    const Sitting sitting(model, camera, lighting);
    const PixelRange range = sitting.extent();
    Film film(camera.width, camera.height);
    for (int y = range.top; y < range.bottom; ++y) {
        for (int x = range.left; x < range.right; ++x) {
            film.expose(x, y, sitting.expose(x, y));
        }
    }
    return film.develop(lighting);
}

}  // namespace sancak::art
