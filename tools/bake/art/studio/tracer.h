// Finds what rays hit in a model. This is the only place that knows Embree.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bake/art/studio/camera.h"
#include "bake/art/studio/model.h"

struct RTCSceneTy;

namespace sancak::art {

struct Hit {
    Vec3 point;
    Vec3 face;    // the triangle's own normal, on the ray's side
    Vec3 normal;  // smoothed, and bent by the material's relief
    Finish finish;
};

// The model must outlive its tracer.
class Tracer {
public:
    explicit Tracer(const Model& model);

    // The nearest surface within `reach`. Relief is measured over steps of `detail` metres.
    std::optional<Hit> firstHit(const Ray& ray, float reach, float detail) const;
    bool blocked(const Ray& ray, float reach) const;

    // Every corner of the model, in place.
    const std::vector<Vec3>& points() const { return points_; }

private:
    Hit describe(unsigned triangle, Vec2 weights, Vec3 direction, float detail) const;

    struct Source {
        const Model::Part* part;
        unsigned firstPoint;
    };

    std::vector<Vec3> points_;
    std::vector<std::array<unsigned, 3>> triangles_;
    std::vector<Source> sources_;  // one for each triangle
    std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene_;
};

}  // namespace sancak::art
