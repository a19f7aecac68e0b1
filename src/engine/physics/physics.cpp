/*
 * Answers casts and overlap tests by going through colliders directly, with no state kept between
 * calls. All casts end in `sphereCastAll`, a ray being a sphere of radius 0; it sifts colliders by
 * layer and bounds before it looks at their actual shape, and keeps the nearest hits in order.
 * `overlap` instead breaks two colliders into convex pieces at given poses and compares them pair
 * by pair.
 */
#include "engine/physics/physics.h"

#include "engine/physics/shape.h"
#include "engine/scene/scene.h"

namespace tambrel::Physics {
namespace {

// The numbers are bit positions in a `LayerMask`.
constexpr std::pair<std::string_view, int> LAYERS[] = {
    {"Default", DEFAULT_LAYER}, {"IgnoreRaycast", IGNORE_RAYCAST_LAYER}, {"LaserHit", 8}};

/// Colliders that reach no further into each other only touch.
constexpr float TOUCH_DEPTH = 0.00002f;

/// A sphere on its way; a ray is one of radius 0.
struct Cast {
    Ray ray;
    float radius;
    float maxDistance;
};

std::optional<RaycastHit> castAtSphere(const Cast& cast, SphereCollider& sphere) {
    const Vec3 center = sphere.bounds().center();
    const float radius = sphere.worldRadius();
    const float distance = distanceToSphere(cast.ray, center, radius + cast.radius);
    // A radius of 0 is a hidden sphere. Leaving here also spares the division below from 0 / 0
    // when a ray is cast at it.
    if (distance == INFINITE || radius == 0) return {};
    // On contact the centres are both radii apart, and the touching point divides that line in
    // their ratio: with a sphere of 2 and a cast of 1 it lies two thirds of the way out from the
    // sphere's centre.
    return RaycastHit{&sphere, lerp(center, cast.ray.at(distance), radius / (radius + cast.radius)),
                      distance};
}

bool faces(const Triangle& triangle, const Ray& ray) {
    // Strict, so a triangle seen edge-on does not face the ray.
    return glm::dot(triangle.normal(), ray.direction) < 0;
}

// Whether a sphere starts out touching the shape or inside it; such a cast passes the collider by.
// From inside a solid hull the ray's line meets only a back, on its way out. From outside it meets
// a front as well, or nothing.
bool startsWithin(const Cast& cast, const Shape& shape, float span) {
    const Vec3 origin = cast.ray.origin;
    bool touches = false;
    bool enters = false;
    bool leaves = false;
    shape.forTrianglesNear(origin, cast.ray.at(span), cast.radius, [&](const Triangle& triangle) {
        touches = touches || glm::distance(triangle.closestTo(origin), origin) <= cast.radius;
        if (distanceToTriangle(cast.ray, 0, triangle) != INFINITE)
            (faces(triangle, cast.ray) ? enters : leaves) = true;
    });
    return touches || (shape.isSolid() && leaves && !enters);
}

/// `entry` is where the cast enters the collider's bounds.
std::optional<RaycastHit> castAtTriangles(const Cast& cast, Collider& collider, float entry) {
    const Shape shape(collider, collider.object()->localToWorld());
    // The diagonal of the bounds, widened by the sphere on both sides: no path through the
    // collider is longer, so the search can end there.
    const float span = glm::length(collider.bounds().size() + 2 * cast.radius);
    // A ray needs no such test: from inside it sees only backs.
    if (entry == 0 && cast.radius > 0 && startsWithin(cast, shape, span)) return {};

    // A sphere can strike the triangles of an open mesh from behind, a ray cannot.
    const bool frontsOnly = cast.radius == 0 || shape.isSolid();
    std::vector<Triangle> candidates;
    float nearest = INFINITE;
    Triangle struck{};
    const auto consider = [&](const Triangle& triangle, float distance) {
        // `nearest` only ever falls, and of equal distances the first one found stays.
        if (distance >= nearest) return;
        nearest = distance;
        struck = triangle;
    };
    // Corners are cheap, and the nearest of them rules out most triangles of a fine mesh.
    shape.forTrianglesNear(
        cast.ray.at(entry), cast.ray.at(entry + span), cast.radius, [&](const Triangle& triangle) {
            if (frontsOnly && !faces(triangle, cast.ray)) return;
            candidates.push_back(triangle);
            // A corner reached is a true hit as well as a limit, so the pass over the candidates
            // replaces it only by something nearer.
            if (cast.radius > 0)
                consider(triangle, distanceToSphere(cast.ray, triangle.corners[0], cast.radius));
        });
    for (const Triangle& triangle : candidates)
        consider(triangle, distanceToTriangle(cast.ray, cast.radius, triangle, nearest));
    if (nearest == INFINITE) return {};
    const Vec3 center = cast.ray.at(nearest);
    // For a ray the hit is on the ray itself. For a sphere, `center` is where the sphere stops,
    // and the hit is the point of the struck triangle closest to it.
    return RaycastHit{&collider, cast.radius == 0 ? center : struck.closestTo(center), nearest};
}

/// A collider at a pose, as the convex pieces that it is made of.
std::vector<Convex> piecesOf(const Collider& collider, const Pose& pose) {
    // Having no pieces, an empty collider overlaps nothing.
    if (collider.localBounds().isEmpty()) return {};
    // Position and rotation come from the pose, but the scale is still the object's own.
    const Mat4 toWorld = composeTransform(pose.position, pose.rotation, collider.object()->lossyScale());
    // A sphere is a single point with a radius around it. A solid shape is one piece with all its
    // corners, and an open mesh has one piece for each triangle, so a fine mesh is costly here.
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return {{{toWorld * Vec4{sphere->center, 1}}, sphere->worldRadius()}};

    const Shape shape(collider, toWorld);
    if (shape.isSolid()) return {{shape.corners()}};
    std::vector<Convex> pieces;
    shape.forEachTriangle([&](const Triangle& triangle) {
        pieces.push_back({{triangle.corners.begin(), triangle.corners.end()}});
    });
    return pieces;
}

Bounds boundsOf(const Convex& convex) {
    Bounds bounds;
    for (const Vec3 point : convex.points) bounds.include({point - convex.radius, point + convex.radius});
    return bounds;
}

bool meet(const Bounds& a, const Bounds& b) {
    // Strict on every axis, so boxes that merely share a face do not meet.
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

}  // namespace

std::optional<int> layerNamed(std::string_view name) {
    for (const auto& [layerName, layer] : LAYERS) {
        if (layerName == name) return layer;
    }
    return {};
}

LayerMask maskOf(std::string_view layerName) {
    const auto layer = layerNamed(layerName);
    // Layer 8 gives 256. An unknown name gives an empty mask, with which a cast hits nothing.
    return layer ? 1 << *layer : 0;
}

std::optional<RaycastHit> raycast(Scene& scene, const Ray& ray, float maxDistance, LayerMask layers) {
    return sphereCast(scene, ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> sphereCast(Scene& scene, const Ray& ray, float radius, float maxDistance,
                                     LayerMask layers) {
    RaycastHit hit;
    // With room for one hit, the search for all keeps just the nearest.
    if (sphereCastAll(scene, ray, radius, {&hit, 1}, maxDistance, layers) == 0) return {};
    return hit;
}

int raycastAll(Scene& scene, const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
               LayerMask layers) {
    return sphereCastAll(scene, ray, 0, hits, maxDistance, layers);
}

// Fills `hits` from the front, ordered by `RaycastHitComparer`, and returns how many are valid.
// When there are more hits than room, the nearest ones are kept; entries past the count are left
// without meaning.
int sphereCastAll(Scene& scene, const Ray& ray, float radius, std::span<RaycastHit> hits, float maxDistance,
                  LayerMask layers) {
    // With a unit direction, distances along the ray are world lengths whatever the length of the
    // caller's vector. A negative radius counts as 0.
    Cast cast{{ray.origin, normalized(ray.direction)}, std::max(radius, 0.0f), maxDistance};
    // The sum is finite only if both vectors are, so one test covers the two.
    if (hits.empty() || isZero(cast.ray.direction) || !isFinite(cast.ray.origin + cast.ray.direction))
        return 0;

    std::size_t count = 0;
    for (Collider* collider : scene.all<Collider>()) {
        // The mask of 31 keeps the shift within the width of an int for any layer number.
        if (!collider->isLive() || !(layers >> (collider->object()->layer & 31) & 1)) continue;
        const Bounds& bounds = collider->bounds();
        // Things are hidden by scaling them to nothing.
        if (bounds.isEmpty() || bounds.min == bounds.max) continue;
        const float entry = distanceToBounds(cast.ray, bounds, cast.radius + TINY_LENGTH);
        // `maxDistance` shrinks once `hits` is full, so this skips more and more colliders before
        // the costly tests.
        if (entry == INFINITE || entry > cast.maxDistance) continue;

        auto* sphere = dynamic_cast<SphereCollider*>(collider);
        const auto hit = sphere ? castAtSphere(cast, *sphere) : castAtTriangles(cast, *collider, entry);
        // Written as a negation so that a distance that is not a number is dropped too.
        if (!hit || !(hit->distance <= cast.maxDistance)) continue;

        // A hit equal to earlier ones goes after them. The end is reached only when `hits` is full
        // and this hit is no nearer than the last.
        const auto place = std::ranges::upper_bound(hits.first(count), *hit, RaycastHitComparer{});
        if (place == hits.end()) continue;
        count = std::min(count + 1, hits.size());
        // When full, the last hit falls off: 3 put into 1, 4, 6 with room for three leaves 1, 3,
        // 4.
        std::shift_right(place, hits.begin() + count, 1);
        *place = *hit;
        // From here on, only what is as near as the last kept hit can matter; in that example the
        // limit drops to 4.
        if (count == hits.size()) cast.maxDistance = hits.back().distance;
    }
    return static_cast<int>(count);
}

// Looks at the shapes alone: layers and whether the colliders are live play no part, and the given
// poses stand in for where the objects are. This lets a caller try out a position without moving
// anything.
bool overlap(const Collider& a, const Pose& poseOfA, const Collider& b, const Pose& poseOfB) {
    const std::vector<Convex> others = piecesOf(b, poseOfB);
    // Worked out once, as they are compared with every piece of `a`.
    std::vector<Bounds> otherBounds(others.size());
    std::ranges::transform(others, otherBounds.begin(), boundsOf);

    for (const Convex& piece : piecesOf(a, poseOfA)) {
        const Bounds bounds = boundsOf(piece);
        for (std::size_t i = 0; i < others.size(); ++i) {
            // The boxes are compared first to spare most pairs the costly depth test. Resting
            // contact, up to `TOUCH_DEPTH`, is no overlap.
            if (meet(bounds, otherBounds[i]) && penetrationDepth(piece, others[i]) > TOUCH_DEPTH) return true;
        }
    }
    return false;
}

}  // namespace tambrel::Physics
