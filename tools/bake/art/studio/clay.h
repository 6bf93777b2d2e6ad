// Modelling in clay, for what has no edges: faces, hands, animals. Lumps melt into what is already
// there over a distance called their `blend`, and hollows are scooped out the same way.
#pragma once

#include <vector>

#include "bake/art/studio/mesh.h"

namespace sancak::art {

// An ellipsoid, drawn out from one point to another, where it is `taper` times as large.
struct Lump {
    Vec3 from;
    Vec3 to;
    Vec3 radii;
    float taper = 1;
};

constexpr Lump egg(Vec3 centre, Vec3 radii) {
    return {centre, centre, radii};
}
constexpr Lump ball(Vec3 centre, float radius) {
    return egg(centre, {radius, radius, radius});
}
constexpr Lump roll(Vec3 from, Vec3 to, float fromRadius, float toRadius, float width = 1) {
    return {from, to, {fromRadius * width, fromRadius, fromRadius}, toRadius / fromRadius};
}

class Clay {
public:
    // Mirrored clay is modelled on its right half (x >= 0) only.
    enum class Symmetry { None, Mirrored };

    explicit Clay(Symmetry symmetry = Symmetry::Mirrored) : symmetry_(symmetry) {}

    Clay& add(const Lump& lump, float blend);
    Clay& scoop(const Lump& lump, float blend);

    // The surface, in facets about `cell` across.
    Mesh mesh(float cell) const;

private:
    struct Stroke {
        Lump lump;
        float blend;
        float sign;  // 1 adds, -1 takes away
    };

    float distanceTo(Vec3 point) const;
    Vertex settle(Vec3 point, float cell) const;

    Symmetry symmetry_;
    std::vector<Stroke> strokes_;
};

}  // namespace sancak::art
