// Takes the picture: one warm sun from the upper left, a cool sky, soft shadows and smooth edges.
// The ground is clear and only catches the shadow. Safe to call from many threads at once.
//
//     Model well;
//     well.add(lathe({{1, 0}, {1, 0.8f}, {0.8f, 0.8f}, {0.8f, 0}}), masonry());
//     Image image = render(well, {.width = 160, .height = 120, .anchor = {80, 80}, .scale = 40});
#pragma once

#include "bake/art/studio/camera.h"
#include "bake/art/studio/image.h"
#include "bake/art/studio/model.h"

namespace sancak::art {

struct Lighting {
    // Shadows on the ground fall to the right and a little away.
    Vec3 towardsSun{-0.56f, -0.33f, 0.76f};
    float exposure = 1;
    float shadow = 0.5f;      // how dark it is on the ground; 0 takes the ground away altogether
    Vec2 shadowLength{1, 1};  // shortens it, rightwards and away, to fit a tight frame
    float softness = 0.09f;   // the sun's radius, in radians
    float occlusion = 24;     // pixels within which surfaces take the sky from each other
    float rim = 0.35f;        // a cool light from behind that parts a shape from its background
    float gleam = 0;          // dark and bright streaks in metal, which large close pictures need
    float outline = 0;        // the opacity of a thin dark edge, which helps small sprites to read
    float sharpen = 0.35f;
    int samples = 4;  // rays each way through a pixel
    bool shadowOnly = false;
};

// Whatever lies below the ground is hidden, unless there is no ground.
Image render(const Model& model, const Camera& camera, const Lighting& lighting = {});

}  // namespace sancak::art
