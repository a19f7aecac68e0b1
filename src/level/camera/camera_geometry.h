#pragma once

#include <array>
#include <span>

#include "level/camera/camera_state.h"

namespace tambrel {

/// A place on the orbit: radians around the vertical axis, and height and distance from a pivot.
struct Polar {
    float angle = 0;
    float height = 0;
    float distance = 0;
};

/// On the cylinder around the pivot.
Vec3 polarToCartesian(Polar polar, Vec3 pivot);
Polar cartesianToPolar(Vec3 point, Vec3 pivot);

/// On the sphere that caps the cylinder at the tuning's top-level limit.
Vec3 polarToTopLevel(Polar polar, Vec3 pivot, const CameraTuning& tuning);
Polar topLevelToPolar(Vec3 point, Vec3 pivot, const CameraTuning& tuning);

/// A camera at that place that faces the pivot's axis. Above the limit it looks down more and more steeply,
/// by its share of the way to the greatest height raised to `pitchPower`.
Pose orbitPose(Polar polar, Vec3 pivot, const CameraTuning& tuning, float pitchPower = 1);

/// Between `p1` and `p2`: a spline seen from above, a straight climb seen from the side.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
/// Points from just after control point `pos` up to the next one.
std::vector<Vec3> getCatmullRomCurve(int pos, std::span<const Vec3> controlPoints, float resolution = 0.2f,
                                     bool loop = false);

/// Where the line meets the circle, both seen from above; first the point farther along from `p1` to `p2`.
/// Two zero vectors when it misses.
std::array<Vec3, 2> getPointOnCircleAlongLine(Vec3 p1, Vec3 p2, Vec3 center, float radius);

}  // namespace tambrel
