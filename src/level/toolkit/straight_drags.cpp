/*
 * Holds a part on the straight line between two points while the finger drags it. dragLinear takes
 * the two ends from the part's animation, and both forms of dragFromTo ask heldFraction how far
 * along the line the finger has it. They share one grab offset, so one such drag can run at a
 * time.
 */
#include "engine/render/camera.h"
#include "level/toolkit/toolkit.h"

namespace tambrel {
namespace {

constexpr float AT_ONCE = -1;
constexpr float FAINTEST_MOVEMENT = 0.00001f;

// The fraction of the way at which the finger holds the part, nothing on release; a way too short to go along
// keeps the part on its start.
std::optional<float> heldFraction(Level& level, Vec3 partPosition, Vec3 start, Vec3 end) {
    Vec3& grab = level.dragFromToDragStartOffset;
    if (level.currentEvent == InteractionEvent::Up) {
        grab = {};
        return std::nullopt;
    }
    if (glm::distance(start, end) <= TINY_LENGTH) return 0.0f;

    const Vec3 along = normalized(end - start);
    // The plane's normal is at right angles to the line, so the plane contains the line's
    // direction while facing the camera as far as that allows.
    const Vec3 facing = projectOnPlane(level.sceneCamera->object()->forward(), along);
    const Vec3 finger = Toolkit::fingerOnPlane(level, partPosition, facing);
    if (isZero(grab)) grab = finger - partPosition;
    // From 0 to 4 with the part at 1, a finger first met at 1.5 gives a grab of 0.5. At 3.5 the
    // fraction is (3.5 - 0.5) / 4 = 0.75.
    return clamp01(glm::dot(finger - start - grab, along) / glm::distance(start, end));
}

}  // namespace

void Level::dragLinear(AnimatedElement* element, float vibrateLength, bool overrideFocusedCheck,
                       bool ignoreAnimationPlaying) {
    if (!Toolkit::isHandling(*this, element, overrideFocusedCheck)) return;
    if (element->playing && !ignoreAnimationPlaying) return;

    const Object* parent = element->object()->parent();
    const auto pointAt = [&](float time) {
        const Vec3 local =
            AnimationSystem::sampleFrameAtTime(levelAnimation, time, element->timelineIndex).position;
        // The sampled position is relative to the parent, so it is scaled, turned and then shifted
        // into world space.
        return parent ? parent->position() + parent->rotation() * (local * parent->lossyScale()) : local;
    };
    const SplitTimes times = getSplitTimes(element);
    dragFromTo(element, vibrateLength, pointAt(times.start), pointAt(times.end));
}

// Neither the focus nor an Update frame is checked here, as dragLinear does; that is left to a
// direct caller.
void Level::dragFromTo(AnimatedElement* element, float /*vibrateLength*/, Vec3 start, Vec3 end) {
    const std::optional<float> fraction = heldFraction(*this, element->position(), start, end);
    if (!fraction) return;

    element->current = *fraction;
    setPosition(element, lerp(start, end, *fraction));
    addMovementSound(element, element->position());
}

void Level::dragFromTo(Object* element, Vec3 start, Vec3 end, float maxSpeed) {
    const std::optional<float> fraction = heldFraction(*this, element->position(), start, end);
    if (!fraction) return;

    // A maxSpeed of exactly -1 lifts the limit. Otherwise the part trails the finger by at most
    // one frame's step.
    const float step = maxSpeed == AT_ONCE ? INFINITE : Toolkit::stepAt(maxSpeed);
    element->setPosition(moveTowards(element->position(), lerp(start, end, *fraction), step));
    if (auto* sounding = element->get<Element>())
        addMovementSound(sounding, element->position(), FAINTEST_MOVEMENT);
}

}  // namespace tambrel
