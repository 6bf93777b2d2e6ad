/*
 * Flattens a model's parts into one mesh of placed triangles, hands it to Embree, and turns what a
 * ray meets back into a point, normals and a finish. The constructor fills the lists and commits
 * the scene; the queries then only read them. Embree answers with a triangle's number and two
 * weights, and describe follows the number back to the part's own unplaced mesh, where the
 * material is sampled.
 */
#include "bake/art/studio/tracer.h"

#if __has_include(<embree4/rtcore.h>)
#include <embree4/rtcore.h>
#else
#include <embree3/rtcore.h>
#endif

namespace sancak::art {
namespace {

#if RTC_VERSION_MAJOR >= 4
void intersect(RTCScene scene, RTCRayHit& query) {
    rtcIntersect1(scene, &query);
}
void occlude(RTCScene scene, RTCRay& query) {
    rtcOccluded1(scene, &query);
}
#else
RTCIntersectContext freshContext() {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    return context;
}
void intersect(RTCScene scene, RTCRayHit& query) {
    RTCIntersectContext context = freshContext();
    rtcIntersect1(scene, &context, &query);
}
void occlude(RTCScene scene, RTCRay& query) {
    RTCIntersectContext context = freshContext();
    rtcOccluded1(scene, &context, &query);
}
#endif

// The bake already draws a picture on every core, so Embree starts no threads of its own.
RTCDevice device() {
    static const std::unique_ptr<RTCDeviceTy, decltype(&rtcReleaseDevice)> shared(
        rtcNewDevice("threads=1"), rtcReleaseDevice);
    return shared.get();
}

// The braces zero the rest, so a ray starts at distance 0. A mask of zero would match no geometry.
// Embree counts `reach` in lengths of the direction, so it is a true distance only when that has
// length 1.
RTCRay toEmbree(const Ray& ray, float reach) {
    RTCRay query{};
    query.org_x = ray.origin.x;
    query.org_y = ray.origin.y;
    query.org_z = ray.origin.z;
    query.dir_x = ray.direction.x;
    query.dir_y = ray.direction.y;
    query.dir_z = ray.direction.z;
    query.tfar = reach;
    query.mask = ~0U;
    return query;
}

template <typename T>
void fill(RTCGeometry geometry, RTCBufferType type, RTCFormat format, const std::vector<T>& items) {
    // Embree allocates and owns the buffer. The stride is sizeof(T), so T must be laid out just as
    // `format` says.
    std::ranges::copy(items, static_cast<T*>(rtcSetNewGeometryBuffer(geometry, type, 0, format,
                                                                     sizeof(T), items.size())));
}

template <typename T>
T blend(const T& a, const T& b, const T& c, Vec2 weights) {
    return a + (b - a) * weights.x + (c - a) * weights.y;
}

}  // namespace

Tracer::Tracer(const Model& model) : scene_(rtcNewScene(device()), rtcReleaseScene) {
    for (const Model::Part& part : model.parts()) {
        // Parts number their corners from 0. After a part with 8 corners, corner 2 of the next one
        // becomes 10.
        const auto first = static_cast<unsigned>(points_.size());
        for (const Vertex& vertex : part.shape->mesh.vertices) {
            points_.push_back(part.placement(vertex.point));
        }
        for (const auto& [a, b, c] : part.shape->mesh.triangles) {
            triangles_.push_back({first + a, first + b, first + c});
            // Pushed in step with triangles_, so that Embree's primID is an index into both.
            sources_.push_back({&part, first});
        }
    }
    RTCGeometry geometry = rtcNewGeometry(device(), RTC_GEOMETRY_TYPE_TRIANGLE);
    fill(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, points_);
    fill(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, triangles_);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene_.get(), geometry);
    // The attached scene keeps its own reference, so this gives up only ours.
    rtcReleaseGeometry(geometry);
    rtcCommitScene(scene_.get());
}

std::optional<Hit> Tracer::firstHit(const Ray& ray, float reach, float detail) const {
    RTCRayHit query{};
    query.ray = toEmbree(ray, reach);
    // A miss leaves this untouched, and the zero from the braces would pass for a hit on the first
    // geometry.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    intersect(scene_.get(), query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) {
        return std::nullopt;
    }
    return describe(query.hit.primID, {query.hit.u, query.hit.v}, ray.direction, detail);
}

bool Tracer::blocked(const Ray& ray, float reach) const {
    RTCRay query = toEmbree(ray, reach);
    occlude(scene_.get(), query);
    // Embree sets tfar to minus infinity when anything is in the way and leaves it alone
    // otherwise, so `reach` must not be negative.
    return query.tfar < 0;
}

Hit Tracer::describe(unsigned triangle, Vec2 weights, Vec3 direction, float detail) const {
    const auto& [part, firstPoint] = sources_[triangle];
    const auto& [mesh, material] = *part->shape;
    const auto [i, j, k] = triangles_[triangle];
    const Vertex& a = mesh.vertices[i - firstPoint];
    const Vertex& b = mesh.vertices[j - firstPoint];
    const Vertex& c = mesh.vertices[k - firstPoint];
    const auto finishAt = [&, &rule = material.finishAt](Vec2 where) {
        return rule({blend(a.point, b.point, c.point, where), blend(a.uv, b.uv, c.uv, where)});
    };

    const Vec3 edgeB = points_[j] - points_[i], edgeC = points_[k] - points_[i];
    // Its length is twice the triangle's area, and 0 for a collapsed triangle, which the relief
    // below would divide by.
    const Vec3 area = cross(edgeB, edgeC);
    Hit hit{.point = blend(points_[i], points_[j], points_[k], weights),
            .face = unit(dot(area, direction) > 0 ? -area : area),
            .normal = part->placement.normal(blend(a.normal, b.normal, c.normal, weights)),
            .finish = finishAt(weights)};
    if (dot(hit.normal, hit.face) < 0) {
        hit.normal = -hit.normal;
    }
    if (material.embossed && dot(area, area) > 0) {
        const auto slope = [&](Vec3 way) {
            // Turns a move in space into a change of weights: a `way` equal to edgeB gives {1, 0}
            // once divided by the squared area.
            const Vec2 step{dot(cross(way, edgeC), area), dot(cross(edgeB, way), area)};
            const float rise = finishAt(weights + step * (detail / dot(area, area))).relief;
            // A rise of 0.002 over a detail of 0.004 is a slope of 0.5. The clamp stops a sudden
            // step in the relief at about 50 degrees. `detail` must not be 0.
            return way * std::clamp((rise - hit.finish.relief) / detail, -1.2f, 1.2f);
        };
        const Vec3 across = perpendicular(hit.face);
        hit.normal = unit(hit.normal - slope(across) - slope(cross(hit.face, across)));
    }
    return hit;
}

}  // namespace sancak::art
