/*
 * Renders a model into a Picture, and works out the camera that just holds a model, which
 * photograph can then use.
 */
#include "bake/art/interface/photograph.h"

#include "bake/art/interface/paint/shape.h"

namespace sancak::paint {

Picture photograph(const art::Model& model, const art::Camera& camera,
                   const art::Lighting& lighting) {
    const art::Image image = art::render(model, camera, lighting);
    return painted(image.width(), image.height(), [&](int x, int y) {
        return Pixel{rgb(image.pixel(x, y)), (image.pixel(x, y) >> 24) / 255.0};
    });
}

art::Camera framing(const art::Model& model, float scale, float elevation, int margin) {
    art::Camera camera{.scale = scale, .elevation = elevation};
    Bounds bounds;
    for (const art::Vec3 corner : model.corners()) {
        // The anchor is still (0, 0) here, so the bounds are measured from where the camera's
        // target falls.
        const art::Vec2 seen = camera.project(corner);
        bounds.include(seen.x, seen.y, margin);
    }
    // The cast drops the fraction and the 1 makes up for it: a breadth of 10.4 gives 11 pixels.
    camera.width = static_cast<int>(bounds.right - bounds.left) + 1;
    camera.height = static_cast<int>(bounds.bottom - bounds.top) + 1;
    camera.anchor = {static_cast<float>(-bounds.left), static_cast<float>(-bounds.top)};
    return camera;
}

}  // namespace sancak::paint
