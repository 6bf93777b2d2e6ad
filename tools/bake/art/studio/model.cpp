/*
 * Keeps a model as a flat list of placed parts. Adding one model to another copies only pointers
 * to the shared, constant shapes along with new placements, so repeating a wheel costs no second
 * mesh.
 */
#include "bake/art/studio/model.h"

#include <utility>

namespace sancak::art {

Model& Model::add(Mesh mesh, Material material, const Transform& placement) {
    parts_.push_back(
        {std::make_shared<const Shape>(Shape{std::move(mesh), std::move(material)}), placement});
    return *this;
}

Model& Model::add(const Model& other, const Transform& placement) {
    for (const Part& part : other.parts_) {
        // The new placement stands on the left, so it acts on the part as its own placement has
        // already set it.
        parts_.push_back({part.shape, placement * part.placement});
    }
    return *this;
}

Model Model::placed(const Transform& placement) const {
    return Model().add(*this, placement);
}

Model Model::paired() const {
    return placed(scaled(-1, 1, 1)).add(*this);
}

std::vector<Vec3> Model::corners() const {
    std::vector<Vec3> corners;
    for (const auto& [shape, placement] : parts_) {
        for (const auto& triangle : shape->mesh.triangles) {
            for (const unsigned index : triangle) {
                // A vertex that several triangles share appears once for each of them.
                corners.push_back(placement(shape->mesh.vertices[index].point));
            }
        }
    }
    return corners;
}

}  // namespace sancak::art
