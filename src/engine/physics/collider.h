#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace tambrel {

struct Mesh;

/// A shape that casts can hit while it is live, on its object's layer. It follows the object's transform,
/// under any scale, and its fields may change at any time.
class Collider : public Component {
public:
    /// Around the shape in the object's own space.
    virtual Bounds localBounds() const = 0;
    /// Around the shape in the world; cheap while nothing has changed.
    const Bounds& bounds() const;

protected:
    virtual Bounds worldBounds(const Bounds& local) const;

private:
    struct Cache {
        const Object* object = nullptr;
        unsigned transformVersion = 0;
        Bounds local;
        Bounds world;
    };

    mutable Cache cache_;
};

class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1};

    Bounds localBounds() const override;
    void describe(Fields& fields) override {
        fields("center", center);
        fields("size", size);
    }
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;

    float worldRadius() const;
    Bounds localBounds() const override;
    void describe(Fields& fields) override {
        fields("center", center);
        fields("radius", radius);
    }

protected:
    Bounds worldBounds(const Bounds& local) const override;
};

/// The solid hull around a mesh when `convex`. Otherwise its triangles, which have no inside and which a ray
/// hits only from the front.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> mesh;
    bool convex = false;

    Bounds localBounds() const override;
    void describe(Fields& fields) override {
        fields("mesh", mesh);
        fields("convex", convex);
    }
};

}  // namespace tambrel
