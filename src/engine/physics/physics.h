#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace tambrel {

struct RaycastHit {
    Collider* collider = nullptr;
    /// On the collider's surface.
    Vec3 point{};
    /// How far the ray, or the sphere's centre, has gone.
    float distance = 0;
};

/// Nearest first.
struct RaycastHitComparer {
    bool operator()(const RaycastHit& a, const RaycastHit& b) const { return a.distance < b.distance; }
};

/// Bit n stands for layer n.
using LayerMask = int;

/// Questions about a scene's colliders; nothing is simulated. Casts see every transform as it is now, and
/// pass over colliders that are not live and those that they start inside or, for a sphere, touching. A ray's
/// direction may have any length; one of zero hits nothing.
namespace Physics {

inline constexpr int DEFAULT_LAYER = 0;
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
inline constexpr LayerMask ALL_LAYERS = ~0;
inline constexpr LayerMask DEFAULT_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);

/// "Default" is 0, "IgnoreRaycast" 2 and "LaserHit" 8.
std::optional<int> layerNamed(std::string_view name);
/// That layer alone; no layer for an unknown name.
LayerMask maskOf(std::string_view layerName);

/// The nearest hit.
std::optional<RaycastHit> raycast(Scene& scene, const Ray& ray, float maxDistance = INFINITE,
                                  LayerMask layers = DEFAULT_LAYERS);
std::optional<RaycastHit> sphereCast(Scene& scene, const Ray& ray, float radius, float maxDistance = INFINITE,
                                     LayerMask layers = DEFAULT_LAYERS);

/// Writes one hit a collider into `hits`, as many of the nearest as fit, nearest first. Returns how many.
int raycastAll(Scene& scene, const Ray& ray, std::span<RaycastHit> hits, float maxDistance = INFINITE,
               LayerMask layers = DEFAULT_LAYERS);
int sphereCastAll(Scene& scene, const Ray& ray, float radius, std::span<RaycastHit> hits,
                  float maxDistance = INFINITE, LayerMask layers = DEFAULT_LAYERS);

/// Whether two colliders, live or not, would reach into each other with their objects at these world poses
/// and their present scales. Merely touching is not overlapping.
bool overlap(const Collider& a, const Pose& poseOfA, const Collider& b, const Pose& poseOfB);

}  // namespace Physics
}  // namespace tambrel
