// A model is a list of shapes, each with a material and a place. Models are values: build a wheel
// once and add it to a cart four times.
#pragma once

#include <memory>
#include <vector>

#include "bake/art/studio/material.h"
#include "bake/art/studio/mesh.h"

namespace sancak::art {

class Model {
public:
    struct Shape {
        Mesh mesh;
        Material material;
    };

    struct Part {
        std::shared_ptr<const Shape> shape;
        Transform placement;
    };

    Model& add(Mesh mesh, Material material, const Transform& placement = {});
    Model& add(const Model& other, const Transform& placement = {});

    // The whole model moved, turned or scaled.
    Model placed(const Transform& placement) const;
    // The model together with its mirror image in the plane x = 0.
    Model paired() const;

    // Those of every triangle, in place.
    std::vector<Vec3> corners() const;
    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
};

}  // namespace sancak::art
