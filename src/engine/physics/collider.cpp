/*
 * Gives each shape a box in its object's space and derives the cached box in the world from it.
 * The cache is checked on every call, against both the transform's version and the local box,
 * because fields change without notice.
 */
#include "engine/physics/collider.h"

#include "engine/render/mesh.h"

namespace tambrel {
namespace {

// A negative size or radius would otherwise swap the corners and make the box read as empty.
Bounds around(Vec3 center, Vec3 reach) {
    return {center - glm::abs(reach), center + glm::abs(reach)};
}

}  // namespace

const Bounds& Collider::bounds() const {
    const Bounds local = localBounds();
    const unsigned version = object()->transformVersion();
    // A copy brings its source's cache along, hence the object.
    if (cache_.object != object() || cache_.transformVersion != version || cache_.local.min != local.min ||
        cache_.local.max != local.max) {
        cache_ = {object(), version, local, local.isEmpty() ? local : worldBounds(local)};
    }
    return cache_.world;
}

Bounds Collider::worldBounds(const Bounds& local) const {
    return local.transformed(object()->localToWorld());
}

Bounds BoxCollider::localBounds() const {
    return around(center, size * 0.5f);
}

Bounds SphereCollider::localBounds() const {
    return around(center, Vec3{radius});
}

float SphereCollider::worldRadius() const {
    const Vec3 scale = glm::abs(object()->lossyScale());
    return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::worldBounds(const Bounds&) const {
    // Transforming the local box would give too much: for a radius of 1 turned by 45° it reaches
    // 1.41.
    return around(object()->transformPoint(center), Vec3{worldRadius()});
}

Bounds MeshCollider::localBounds() const {
    // Without a mesh the box is empty, which casts and overlap tests pass over.
    return mesh ? mesh->bounds : Bounds{};
}

}  // namespace tambrel
