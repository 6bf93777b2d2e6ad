/*
 * Turns a model and a frame into a picture, laid down in order: any stain or pool of shade, then
 * shadow, then body. standing renders shadow and body in one go, while planted and the two wall
 * painters render them apart, so that the shadow can come from another model or be cropped on its
 * own. The layers line up because they take their scale and anchor from cameraFor.
 */
#include "bake/art/buildings/pictures/picture.h"

#include <cstdio>
#include <vector>

#include "bake/art/studio/noise.h"
#include "bake/art/studio/render.h"

namespace sancak::art::buildings {
namespace {

constexpr float kExposure = 1.18f;  // the battle dims most buildings a little
constexpr float kShadowMargin = 9;  // pixels
constexpr int kSmallFrame = 200;
constexpr float kEnlarged = 1.25f;
constexpr Stain kShadeOfATree{1.35f, ink(0x14200e)};
// Fixed, not fitted to the frame, so that the shadows of neighbouring wall pieces have the same
// length where they meet.
constexpr Vec2 kWallShadow{0.5f, 0.6f};

// The battle enlarges a picture by bodyScale, so the model is drawn that much smaller: a scale of
// 1.6 leaves 0.625 of the pixels per metre.
Camera cameraFor(const Frame& frame) {
    return frameCamera(frame.width, frame.height, frame.anchor, kUnitsPerMetre / frame.bodyScale);
}

Lighting lightingFor(const Frame& frame) {
    return {.exposure = kExposure,
            .shadow = 0.46f,
            .softness = 0.055f,
            // A picture that the battle enlarges has to start out crisper.
            .outline = frame.bodyScale > kEnlarged ? 0.3f : 0,
            .sharpen = frame.bodyScale > kEnlarged ? 0.7f : 0.35f,
            .samples = frame.height < kSmallFrame ? 5 : 4};
}

std::vector<Vec3> cornersAboveGround(const Model& model) {
    std::vector<Vec3> corners = model.corners();
    // What lies below ground is hidden, so it must not fail the frame check; a corner at exactly 0
    // stays.
    std::erase_if(corners, [](Vec3 corner) { return corner.z < 0; });
    return corners;
}

bool fits(const std::vector<Vec3>& corners, const Camera& camera) {
    Vec2 low = camera.anchor, high = camera.anchor;
    for (const Vec3 corner : corners) {
        const Vec2 pixel = camera.project(corner);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    if (low.x >= 0 && low.y >= 0 && high.x <= static_cast<float>(camera.width) &&
        high.y <= static_cast<float>(camera.height)) {
        return true;
    }
    std::fprintf(stderr, "a model spans (%.0f, %.0f) to (%.0f, %.0f) in a frame of %d by %d\n",
                 low.x, low.y, high.x, high.y, camera.width, camera.height);
    return false;
}

// The share of its true length at which the shadow still ends inside the frame.
Vec2 shadowThatFits(const std::vector<Vec3>& corners, const Camera& camera) {
    const Vec3 towardsSun = Lighting{}.towardsSun;
    const float room =
        (static_cast<float>(camera.width) - kShadowMargin - camera.anchor.x) / camera.scale;
    // How far a shadow runs to the right for each unit of height; a sun on the left makes it
    // positive.
    const float fall = -towardsSun.x / towardsSun.z;
    float share = 1;
    for (const Vec3 corner : corners) {
        // Low corners cast short shadows and would divide by little or nothing.
        if (corner.z > 1) {
            // With room for 5, a corner at x 1 and height 4 and a fall of 1.25, the share is (5 -
            // 1) / (4 * 1.25) = 0.8.
            share = std::min(share, (room - corner.x) / (corner.z * fall));
        }
    }
    share = std::max(share, 0.0f);
    return {share, mix(0.7f, 1.0f, share)};
}

Image stained(const Camera& camera, const Stain& stain) {
    Image image(camera.width, camera.height);
    // A radius of 0 skips the loop, which leaves the image as it was made and avoids a division by
    // zero below.
    for (int y = 0; y < camera.height && stain.radius > 0; ++y) {
        for (int x = 0; x < camera.width; ++x) {
            const Vec2 offset = Vec2{static_cast<float>(x), static_cast<float>(y)} - camera.anchor;
            const Vec3 ground = Vec3{offset.x, offset.y / kGroundDepth, 0} / camera.scale;
            const float reach =
                length(ground) / stain.radius + 0.7f * (fractalNoise(ground * 1.7f, 4) - 0.5f);
            // Full strength ends at 0.7 of the radius and nothing is left at 1.1; for a radius of
            // 7 that is 4.9 and 7.7, before the noise frays the edge. The second factor fades the
            // stain out over the last 14 pixels before the picture's border.
            const float opacity =
                0.62f * smoothStep(1.1f, 0.7f, reach) * smoothStep(0, 14, image.marginAt(x, y));
            image.set(x, y, stain.colour * opacity, opacity);
        }
    }
    return image;
}

Image shadowOf(const Model& model, const Frame& frame, Vec2 length) {
    Lighting lighting = lightingFor(frame);
    lighting.shadowOnly = true;
    lighting.shadowLength = length;
    return render(model, cameraFor(frame), lighting);
}

Image bodyOf(const Model& model, const Frame& frame) {
    Lighting lighting = lightingFor(frame);
    lighting.shadow = 0.001f;  // too faint to see, but the ground still hides what lies below it
    return render(model, cameraFor(frame), lighting);
}

// Clears every pixel that is further than `reach` from `centre`.
Image cropped(Image image, Vec2 centre, Vec2 reach) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(static_cast<float>(x) + 0.5f - centre.x) > reach.x ||
                std::abs(static_cast<float>(y) + 0.5f - centre.y) > reach.y) {
                image.pixel(x, y) = 0;
            }
        }
    }
    return image;
}

}  // namespace

std::optional<Image> standing(const Model& model, const Frame& frame, const Stain& stain) {
    const Camera camera = cameraFor(frame);
    const std::vector<Vec3> corners = cornersAboveGround(model);
    if (!fits(corners, camera)) {
        return std::nullopt;
    }
    Lighting lighting = lightingFor(frame);
    lighting.shadowLength = shadowThatFits(corners, camera);
    Image image = stained(camera, stain);
    image.draw(render(model, camera, lighting), 0, 0);
    return image;
}

std::optional<Image> planted(const Model& tree, const Frame& frame) {
    const Camera camera = cameraFor(frame);
    if (!fits(cornersAboveGround(tree), camera)) {
        return std::nullopt;
    }
    const Model slimmer = tree.placed(scaled(0.68f, 0.75f, 1));
    // The frame ends just below the trunk, so the pool of shade lies a little behind it.
    Camera behind = camera;
    behind.anchor = behind.anchor + Vec2{6, -9};
    Image image = stained(behind, kShadeOfATree);
    image.draw(shadowOf(slimmer, frame, shadowThatFits(slimmer.corners(), camera)), 0, 0);
    image.draw(bodyOf(tree, frame), 0, 0);
    return image;
}

std::optional<Image> airborne(const Model& model, const Frame& frame, float elevation) {
    Camera camera = cameraFor(frame);
    // Has to come before the check, because it changes where the corners project.
    camera.elevation = elevation;
    // No ground hides the underside here, so corners below 0 count too.
    if (!fits(model.corners(), camera)) {
        return std::nullopt;
    }
    return render(model, camera, {.exposure = kExposure, .shadow = 0, .outline = 0.45f});
}

Image cutFromRun(const Model& run, const Frame& frame) {
    const Camera camera = cameraFor(frame);
    const Vec2 reach{kWallTile.x / 2 * camera.scale, static_cast<float>(frame.height)};
    // The shadow is cut at the tile's edges without the extra pixel, since two translucent layers
    // would show as a darker line where pieces overlap.
    Image image = cropped(shadowOf(run, frame, kWallShadow), camera.anchor, reach);
    // One pixel of overlap hides the seam at any zoom.
    image.draw(cropped(bodyOf(run, frame), camera.anchor, reach + Vec2{1, 0}), 0, 0);
    return image;
}

Image stoodInRun(const Model& piece, const Model& run, const Frame& frame) {
    const Camera camera = cameraFor(frame);
    const Vec2 reach{static_cast<float>(frame.width),
                     kWallTile.y / 2 * kGroundDepth * camera.scale};
    Image image = cropped(shadowOf(run, frame, kWallShadow), camera.anchor, reach);
    // The body is not cropped, because a wall's height rises beyond its tile's strip on the
    // screen.
    image.draw(bodyOf(piece, frame), 0, 0);
    return image;
}

}  // namespace sancak::art::buildings
