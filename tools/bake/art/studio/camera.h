// Where a picture is taken from and how large it is. Every camera stands on the -y side and looks
// towards +y; to see another side of a model, turn the model.
#pragma once

#include "bake/art/studio/geometry.h"

namespace sancak::art {

// On the battlefield a metre of ground away from the viewer shows as 0.7 of a metre across...
constexpr float kGroundDepth = 0.7f;
// ...which is the view from this many degrees above the ground...
constexpr float kGameElevation = 44.427f;
// ...from where a metre of height shows as this much.
constexpr float kGameRise = 0.7141f;

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// With only the first four given it is the battlefield's camera.
struct Camera {
    int width = 0;
    int height = 0;
    Vec2 anchor{};    // the pixel, from the top left corner, at which `target` appears
    float scale = 1;  // pixels to a metre
    float elevation = kGameElevation;
    Vec3 target{};
    float distance = 0;  // from the target, for perspective; 0 keeps parallel lines parallel

    Vec2 project(Vec3 point) const;
    // The direction in which the camera looks.
    Vec3 forward() const { return {0, cosine(elevation), -sine(elevation)}; }
    Vec3 up() const { return {0, sine(elevation), cosine(elevation)}; }
};

// The battlefield's camera for a frame whose `anchor` is as the game has it: shares of the frame,
// from the bottom left corner.
constexpr Camera frameCamera(int width, int height, Vec2 anchor, float scale) {
    return {.width = width,
            .height = height,
            .anchor = {anchor.x * static_cast<float>(width),
                       (1 - anchor.y) * static_cast<float>(height)},
            .scale = scale};
}

inline Vec2 Camera::project(Vec3 point) const {
    const Vec3 offset = point - target;
    const float nearness = distance > 0 ? distance / (distance + dot(offset, forward())) : 1;
    return anchor + Vec2{offset.x, -dot(offset, up())} * (scale * nearness);
}

}  // namespace sancak::art
