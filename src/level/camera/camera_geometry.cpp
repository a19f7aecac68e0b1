/*
 * Converts between places on the camera's orbit and points in the world, and works out spline
 * paths and circle crossings, without keeping any state. The orbit is a cylinder up to the
 * top-level limit and a sphere above it; both forms give the same point at the limit, so the
 * camera crosses it without a jump. Each form has its own inverse, and the caller must use the one
 * that matches.
 */
#include "level/camera/camera_geometry.h"

namespace tambrel {
namespace {

Vec2 fromAbove(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

Vec3 polarToCartesian(Polar polar, Vec3 pivot) {
    return pivot +
           Vec3{std::sin(polar.angle) * polar.distance, polar.height, std::cos(polar.angle) * polar.distance};
}

Polar cartesianToPolar(Vec3 point, Vec3 pivot) {
    const Vec3 offset = point - pivot;
    // The angle is measured from the z axis toward x, to match the sine and cosine above. It comes
    // back within half a turn either way, so full turns are lost.
    return {std::atan2(offset.x, offset.z), offset.y, glm::length(fromAbove(offset))};
}

Vec3 polarToTopLevel(Polar polar, Vec3 pivot, const CameraTuning& tuning) {
    const float limit = tuning.cameraHeightTopLevelLimit;
    // Height above the limit becomes an angle of climb. With the default tuning, height 1.7 gives
    // 1.5 * 0.3 = 0.45 radians, and a distance of 3.65 then puts the camera about 2.99 high and
    // 3.29 from the axis.
    const float climb = tuning.rotationHeightToAngle * (polar.height - limit);
    return polarToCartesian(
        {polar.angle, limit + std::sin(climb) * polar.distance, std::cos(climb) * polar.distance}, pivot);
}

Polar topLevelToPolar(Vec3 point, Vec3 pivot, const CameraTuning& tuning) {
    const float limit = tuning.cameraHeightTopLevelLimit;
    const Polar level = cartesianToPolar(point, pivot);
    const float rise = level.height - limit;
    // Undoes the climb above, as long as that stays within a quarter turn.
    return {level.angle, limit + std::atan2(rise, level.distance) / tuning.rotationHeightToAngle,
            std::hypot(rise, level.distance)};
}

Pose orbitPose(Polar polar, Vec3 pivot, const CameraTuning& tuning, float pitchPower) {
    const float yaw = polar.angle * RAD_TO_DEG + 180;
    const float limit = tuning.cameraHeightTopLevelLimit;
    // Returning here also keeps a negative base out of `pow`, which would give NaN for a
    // fractional power.
    if (polar.height <= limit)
        return {polarToCartesian(polar, pivot), euler(tuning.cameraLookDownAngle, yaw, 0)};

    // The greatest height must lie above the limit. With the default tuning, height 1.7 is a third
    // of the way, so the pitch is about 33 degrees at power 1 and 23 at power 1.5.
    const float share = std::pow((polar.height - limit) / (tuning.cameraMaxHeight - limit), pitchPower);
    const float pitch = lerpUnclamped(tuning.cameraLookDownAngle, tuning.cameraTopMaxLookDownAngle, share);
    return {polarToTopLevel(polar, pivot, tuning), euler(pitch, yaw, 0)};
}

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    Vec3 point = 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                         (3.0f * p1 - p0 - 3.0f * p2 + p3) * (t * t * t));
    point.y = lerp(p1.y, p2.y, t);
    return point;
}

std::vector<Vec3> getCatmullRomCurve(int pos, std::span<const Vec3> controlPoints, float resolution,
                                     bool loop) {
    const int count = static_cast<int>(controlPoints.size());
    const auto at = [&](int index) {
        // Without a loop, the end points are repeated where a neighbour is lacking. There must be
        // at least one control point.
        return controlPoints[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };

    std::vector<Vec3> curve;
    // A resolution of 0.2 gives five points, the last on the next control point. One that does not
    // divide 1 stops short: 0.3 ends at 0.9.
    const int steps = static_cast<int>(1 / resolution);
    for (int step = 1; step <= steps; ++step) {
        curve.push_back(
            GetCatmullRomPosition(step * resolution, at(pos - 1), at(pos), at(pos + 1), at(pos + 2)));
    }
    return curve;
}

std::array<Vec3, 2> getPointOnCircleAlongLine(Vec3 p1, Vec3 p2, Vec3 center, float radius) {
    const Vec2 along = fromAbove(p2 - p1);
    const Vec2 fromCenter = fromAbove(p1 - center);
    const float a = squaredLength(along);
    const float b = 2 * glm::dot(along, fromCenter);
    const float c = squaredLength(fromCenter) - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    // Must come before the division by `a`, which is zero when both points share x and z.
    if (a == 0 || discriminant < 0) return {Vec3{}, Vec3{}};

    const auto meeting = [&](float root) {
        // From x = -2 to x = 2 through a unit circle at the origin, the shares are 0.75 and 0.25,
        // which gives x = 1 and then x = -1. Shares outside 0 to 1 count too, since the line has
        // no ends.
        const Vec2 point = fromAbove(p1) + along * ((root - b) / (2 * a));
        return Vec3{point.x, 0, point.y};
    };
    return {meeting(std::sqrt(discriminant)), meeting(-std::sqrt(discriminant))};
}

}  // namespace tambrel
