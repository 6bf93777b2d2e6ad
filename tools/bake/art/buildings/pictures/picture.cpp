#include "bake/art/buildings/pictures/picture.h"

#include "bake/art/studio/noise.h"
#include "bake/art/studio/render.h"

#include <cstdio>
#include <vector>

namespace sancak::art::buildings {
namespace {

constexpr float kExposure = 1.18f;  // the battle dims most buildings a little
constexpr float kShadowMargin = 6;  // pixels
constexpr int kSmallFrame = 200;

Camera cameraFor(const Frame& frame) {
    return {.width = frame.width,
            .height = frame.height,
            .anchor = {frame.anchor.x * static_cast<float>(frame.width),
                       (1 - frame.anchor.y) * static_cast<float>(frame.height)},
            .scale = kUnitsPerMetre / frame.bodyScale};
}

Lighting lightingFor(const Frame& frame) {
    return {.exposure = kExposure, .samples = frame.height < kSmallFrame ? 5 : 3};
}

std::vector<Vec3> cornersOf(const Model& model) {
    std::vector<Vec3> corners;
    for (const auto& [shape, placement] : model.parts()) {
        for (const Vertex& vertex : shape->mesh.vertices) {
            corners.push_back(placement(vertex.point));
        }
    }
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
float shadowThatFits(const std::vector<Vec3>& corners, const Camera& camera, Vec3 towardsSun) {
    const float room =
        (static_cast<float>(camera.width) - kShadowMargin - camera.anchor.x) / camera.scale;
    const float fall = -towardsSun.x / towardsSun.z;
    float share = 1;
    for (const Vec3 corner : corners) {
        if (corner.z > 1) {
            share = std::min(share, (room - corner.x) / (corner.z * fall));
        }
    }
    return std::max(share, 0.0f);
}

Image stained(const Camera& camera, const Stain& stain) {
    Image image(camera.width, camera.height);
    for (int y = 0; y < camera.height && stain.radius > 0; ++y) {
        for (int x = 0; x < camera.width; ++x) {
            const Vec2 offset = Vec2{static_cast<float>(x), static_cast<float>(y)} - camera.anchor;
            const Vec3 ground = Vec3{offset.x, offset.y / kGroundDepth, 0} / camera.scale;
            const auto margin =
                static_cast<float>(std::min({x, y, camera.width - 1 - x, camera.height - 1 - y}));
            const float reach =
                length(ground) / stain.radius + 0.7f * (fractalNoise(ground * 1.7f, 4) - 0.5f);
            const float alpha = 0.62f * smoothStep(1.1f, 0.7f, reach) * smoothStep(0, 14, margin);
            const auto byte = [alpha](float value) {
                return static_cast<std::uint32_t>(value * alpha * 255);
            };
            image.pixel(x, y) = byte(1) << 24 | byte(stain.colour.x) << 16 |
                                byte(stain.colour.y) << 8 | byte(stain.colour.z);
        }
    }
    return image;
}

}  // namespace

std::optional<Image> standing(const Model& model, const Frame& frame, const Stain& stain) {
    const Camera camera = cameraFor(frame);
    std::vector<Vec3> corners = cornersOf(model);
    std::erase_if(corners, [](Vec3 corner) { return corner.z < 0; });
    if (!fits(corners, camera)) {
        return std::nullopt;
    }
    Lighting lighting = lightingFor(frame);
    const float share = shadowThatFits(corners, camera, lighting.towardsSun);
    lighting.shadowLength = {share, mix(0.55f, 1.0f, share)};
    Image image = stained(camera, stain);
    image.draw(render(model, camera, lighting), 0, 0);
    return image;
}

std::optional<Image> airborne(const Model& model, const Frame& frame, float elevation) {
    Camera camera = cameraFor(frame);
    camera.elevation = elevation;
    if (!fits(cornersOf(model), camera)) {
        return std::nullopt;
    }
    return render(model, camera, {.exposure = kExposure, .shadow = 0, .outline = 0.45f});
}

Image cutFromRun(const Model& run, const Frame& frame) {
    Image image = render(run, cameraFor(frame), lightingFor(frame));
    // One pixel of overlap hides the seam at any zoom.
    const int half = static_cast<int>(kWallTile.x * kUnitsPerMetre / 2) + 1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (x < frame.width / 2 - half || x >= frame.width / 2 + half) {
                image.pixel(x, y) = 0;
            }
        }
    }
    return image;
}

}  // namespace sancak::art::buildings
