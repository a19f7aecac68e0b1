/*
 * Brings the scene in line with the fields of the elements, once per element step. For each
 * element the flags are applied first; an animated one then moves by playback or towards a
 * hotspot, unless it is focused, and its glow, sounds and pose follow from comparing `current` and
 * `split` with their values of the last step. Those past values are overwritten at the very end,
 * so whatever detects a change has to come before that.
 */
#include "engine/core/time.h"
#include "level/lifecycle/steps.h"

namespace tambrel {
namespace {

// Keeps the step of a timeline that takes no time finite.
constexpr float SHORTEST_SPLIT = 0.0001f;

// Visibility is compared with the object itself, so a change made directly to the object is undone
// here. Usability has no counterpart in the scene and needs `usablePastFrame` to make its sound
// play once per change.
void applyFlags(Element* element) {
    if (element->object()->activeSelf() != element->visible) {
        element->object()->setActive(element->visible);
        Level::playOneShotAudioEvent(element, element->visible ? PlayEvent::Visible : PlayEvent::NotVisible);
    }
    if (element->usable != element->usablePastFrame) {
        Level::playOneShotAudioEvent(element, element->usable ? PlayEvent::Usable : PlayEvent::NotUsable);
        element->usablePastFrame = element->usable;
    }
}

void moveByItself(const Level& level, AnimatedElement* element, float deltaTime) {
    if (element->playing) Steps::advancePlayback(level, element, deltaTime);
    // Tested again because `advancePlayback` may just have ended the playback; snapping then
    // begins in the same step.
    if (!element->playing && !element->hotspots.empty()) {
        Level::moveCurrentTowards(element, element->hotspots[Level::getHotspot(element)],
                                  element->snapSpeed * deltaTime);
    }
}

void runAnimationSounds(AnimatedElement* element) {
    // The loop below starts and stops sounds under the current split, so the old split's sound is
    // stopped and its record dropped first.
    if (element->split != element->splitPastFrame) {
        Level::stopAudioEvent(element, PlayEvent::Animate, element->splitPastFrame);
        std::erase_if(element->sounds,
                      [&](const auto& sound) { return sound.split == element->splitPastFrame; });
    }

    Level::syncAnimationSound(element, element->current);
    for (AnimationSound& sound : element->sounds) {
        const bool moving = hasCurrentChanged(sound);
        if (moving && !sound.playing) Level::playAudioEvent(element, PlayEvent::Animate, element->split);
        if (!moving && sound.playing) Level::stopAudioEvent(element, PlayEvent::Animate, element->split);
        sound.playing = moving;
    }
}

void animate(const Level& level, AnimatedElement* element, float deltaTime) {
    if (element == level.focused) {
        element->playing = false;
    } else {
        moveByItself(level, element, deltaTime);
    }

    // Catches changes by any code since the last step, such as a drag or `setCurrents`, and not
    // just the movement above.
    const bool moved = element->current != element->currentPastFrame;
    if (moved && element->emission >= 0) Level::updateMaterialColors(element);
    if (moved && level.passedHotspot(element)) {
        Level::playOneShotAudioEvent(element, PlayEvent::Hotspot, element->split);
    }
    // A new split needs a new pose even when `current` has the same value in it.
    if (moved || element->split != element->splitPastFrame) level.updateAnimation(element);
    if (!element->audioEvents.empty()) runAnimationSounds(element);

    element->currentPastFrame = element->current;
    element->splitPastFrame = element->split;
}

}  // namespace

void Steps::advancePlayback(const Level& level, AnimatedElement* element, float deltaTime) {
    // The step in which the delay runs out already moves by its full length. A delay of 0.05 with
    // steps of 0.02 holds two calls back, and the third one moves.
    if (element->playDelay > 0) element->playDelay -= deltaTime;
    if (element->playDelay > 0) return;

    float step = element->playSpeed * deltaTime;
    // Turns seconds into a share of the split: at speed 1, 0.02 seconds of a 2-second split move
    // `current` by 0.01.
    if (!Level::isBlendShape(element)) step /= std::max(level.getSplitTimes(element).length, SHORTEST_SPLIT);

    // A target behind the element is reached only by going round.
    const float target = element->stopTarget;
    // A circular element at 0.9 with target 0.1 and a positive speed first goes on past 1 and
    // wraps to just above 0. The target then lies ahead, and `moveTowards` takes over so as not to
    // overshoot it.
    if (target >= 0 && sign(target - element->current) == sign(element->playSpeed)) {
        Level::setCurrent(element, moveTowards(element->current, target, std::abs(step)));
    } else {
        Level::offsetCurrent(element, step);
    }
    // A negative target never matches, as `setCurrent` keeps `current` within 0…1, so such a
    // playback goes on until something else ends it.
    if (element->current == target) element->playing = false;
}

// Hidden and unusable elements are animated as well, so their poses are up to date when they
// return.
void Steps::stepElements(Level& level) {
    const float deltaTime = Time::deltaTime();
    for (Element* element : level.elements) {
        applyFlags(element);
        if (AnimatedElement* animated = element->animated()) animate(level, animated, deltaTime);
    }
}

}  // namespace tambrel
