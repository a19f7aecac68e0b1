/*
 * Moves a slider over a network of straight segments that meet at shared elements. For each move
 * `stretchFor` picks one segment, at a junction the one that best fits the aim, and
 * `stopAtObstacles` can shorten it on both sides of the slider. The dragging methods aim at the
 * pointer and act only on the focused element; `MoveOnConnectedLinesWithCustomDir` aims along a
 * given direction and needs no focus.
 */
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "level/toolkit/toolkit.h"

namespace tambrel {
namespace {

// What a slider leaves between itself and an obstacle.
constexpr float CLEARANCE = 0.0001f;
// A smooth move takes this long for one unit of the model.
constexpr float SMOOTH_SECONDS_PER_UNIT = 20;

enum class LogObstacles { No, Yes };

struct Stretch {
    Vec3 start;
    Vec3 end;
};

// How much longer the way from one end to the other is through `point`.
float detour(Vec3 point, const Segment& segment) {
    const Vec3 a = segment.first->position();
    const Vec3 b = segment.second->position();
    return std::abs(glm::distance(point, a) + glm::distance(point, b) - glm::distance(a, b));
}

// Among the segments that meet at `junction`, or among all for none. The earliest wins a tie.
const Segment& nearestSegment(std::span<const Segment> lines, Vec3 point, const Element* junction = nullptr) {
    return *std::ranges::min_element(lines, {}, [&](const Segment& segment) {
        const bool eligible = !junction || segment.first == junction || segment.second == junction;
        return eligible ? detour(point, segment) : INFINITE;
    });
}

// The segment that the slider is on or, at a junction, the one that leads toward `aim`.
Stretch stretchFor(const Level& level, const Element* slider, std::span<const Segment> lines, Vec3 aim,
                   float edgeDistance) {
    // This is a copy, since the loop below may replace it.
    Segment segment = nearestSegment(lines, slider->position());
    // The second end is tried first and wins if the slider is within `edgeDistance` of both. The
    // chosen segment itself touches the junction, so the new search has at least one candidate.
    for (const Element* junction : {segment.second, segment.first}) {
        if (!level.closeEnough(slider, junction, edgeDistance)) continue;
        segment = nearestSegment(lines, aim, junction);
        break;
    }
    return {segment.first->position(), segment.second->position()};
}

void stopAtObstacles(Stretch& stretch, const Level& level, const Element* slider, float collisionDistance,
                     LogObstacles logging) {
    // `collisionDistance` is given in the model's units, so it has to grow and shrink with the
    // level's scale.
    const float radius = collisionDistance * level.levelGO->localScale().y;
    // Looks from the slider toward each end in turn, so what remains of the stretch is the span
    // that it can reach. An end with nothing in the way is left alone.
    for (Vec3* end : {&stretch.start, &stretch.end}) {
        const Vec3 way = *end - slider->position();
        const Ray ray{slider->position(), normalized(way)};
        const auto obstacle = Physics::sphereCast(level.scene(), ray, radius, radius + glm::length(way));
        if (!obstacle) continue;

        *end = ray.at(obstacle->distance - CLEARANCE);
        if (logging == LogObstacles::Yes) Log::info(obstacle->collider->object()->name);
    }
}

// A lone segment has no plane, and no choice to make with one.
Plane3 planeOf(std::span<const Segment> lines) {
    if (lines.size() < 2) return {};
    return Plane3::through(lines[0].first->position(), lines[0].second->position(),
                           lines[1].first->position());
}

}  // namespace

void Level::dragAlongConnectedLines(Element* slider, Elements points, Plane3 plane) {
    if (slider != focused) return;

    std::vector<Segment> lines;
    // Points A, B and C give the segments AB and BC. Fewer than two points give none, and the call
    // below then does nothing.
    for (std::size_t i = 1; i < points.size(); ++i) lines.emplace_back(points[i - 1], points[i]);
    dragAlongConnectedLines(slider, std::span<const Segment>(lines), plane);
}

void Level::dragAlongConnectedLines(Element* slider, std::span<const Segment> lines, Plane3 plane,
                                    float edgeDistance, bool useCollision, float collisionDistance,
                                    float maxSpeed) {
    if (slider != focused || lines.empty()) return;

    // A distance of 0 stands for no plane given, so one is derived from the lines.
    if (plane.distance == 0) plane = planeOf(lines);
    const Ray ray = pointerRay();
    // The aim is the place where the pointer's ray meets the plane, which decides the branch at a
    // junction.
    Stretch stretch = stretchFor(*this, slider, lines, ray.at(plane.distanceAlong(ray)), edgeDistance);
    if (useCollision) stopAtObstacles(stretch, *this, slider, collisionDistance, LogObstacles::No);
    // Obstacles on both sides can shrink the stretch to nothing, which leaves no direction to drag
    // in.
    if (!isZero(stretch.end - stretch.start))
        dragFromTo(slider->object(), stretch.start, stretch.end, maxSpeed);
}

void Level::MoveOnConnectedLinesWithCustomDir(Element* slider, std::span<const Segment> lines, Vec3 dir,
                                              float edgeDistance, bool useCollision, float collisionDistance,
                                              bool smooth) {
    if (lines.empty()) return;

    const Vec3 position = slider->position();
    Stretch stretch = stretchFor(*this, slider, lines, position + dir, edgeDistance);
    if (useCollision) stopAtObstacles(stretch, *this, slider, collisionDistance, LogObstacles::Yes);

    const auto [start, end] = stretch;
    Vec3 move = project(dir, end - start);
    // The projected move is parallel to the stretch, so this product is near 1 or -1; the
    // threshold only has to absorb rounding.
    const bool forward = glm::dot(normalized(move), normalized(end - start)) > 0.99f;
    const Vec3 remaining = (forward ? end : start) - position;
    // On a stretch from 0 to 10 with the slider at 4, a move of 9 is cut to 6, and one of -9 to
    // -4.
    if (squaredLength(move) > squaredLength(remaining)) move = normalized(move) * glm::length(remaining);

    const Vec3 target = FindNearestPointOnLine(start, end, position + move);
    // Without `smooth` the step has no limit, and one call covers the whole way. With it, each
    // call covers only one frame's share, so the caller has to repeat it.
    const float step =
        smooth ? Time::deltaTime() / SMOOTH_SECONDS_PER_UNIT * levelGO->localScale().y : INFINITE;
    setPosition(slider, moveTowards(position, target, step));
}

Vec3 Level::FindNearestPointOnLine(Vec3 point, Vec3 line_start, Vec3 line_end) {
    const Vec3 along = normalized(line_end - line_start);
    return line_start +
           along * std::clamp(glm::dot(point - line_start, along), 0.0f, glm::distance(line_start, line_end));
}

}  // namespace tambrel
