/*
 * Plays, stops and tracks the sounds of elements, found by matching the `AudioEvent` components
 * gathered at registration against a trigger and a split. One-shot sounds are started and
 * forgotten, while the others keep their instance in the component so that a later stop can reach
 * it. Motion sounds also need a record of recent values: an animated element keeps its own, and
 * `movementSounds` holds those of elements tracked by position, which
 * `Steps::updateMovementSounds` goes through. The haptic feedback for passing a hotspot is decided
 * here too.
 */
#include "engine/platform/haptics.h"
#include "level/lifecycle/steps.h"

namespace tambrel {
namespace {

// Keeps the game from opening with the sounds of everything that its first scene hides.
constexpr int SILENT_FRAMES = 2;

// A lazy view into the element's own list, so it must be used while the element lives and the list
// is unchanged. Trigger and split are captured by value because the view outlives this call.
auto matchingEvents(const Element* element, PlayEvent trigger, int split) {
    return element->audioEvents |
           std::views::filter([=](const AudioEvent* event) { return event->matches(trigger, split); });
}

}  // namespace

void Level::playOneShotAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex) {
    if (frameCount < SILENT_FRAMES) return;
    for (const AudioEvent* event : matchingEvents(element, playEvent, animationIndex)) {
        Audio::playOneShot(event->Event, element->position());
    }
}

void Level::playAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex) {
    for (AudioEvent* event : matchingEvents(element, playEvent, animationIndex)) {
        // The component has room for one instance, so the old handle is released before it is
        // overwritten.
        event->instance.release();
        event->instance = Audio::createInstance(event->Event);
        event->instance.attachTo(element->object());
        event->instance.start();
    }
}

void Level::stopAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex) {
    for (const AudioEvent* event : matchingEvents(element, playEvent, animationIndex)) {
        event->instance.stop();
        event->instance.release();
    }
}

bool Level::hasAudioEvent(const Element* element, PlayEvent playEvent, int animationIndex) {
    return !matchingEvents(element, playEvent, animationIndex).empty();
}

// Reads the components straight from the object, so it also serves objects that are not registered
// as elements. The split of an event is ignored.
void Level::checkAnimateAudioEvent(const Object* transform) {
    for (const AudioEvent* event : transform->getAll<AudioEvent>()) {
        if (event->playEvent == PlayEvent::Animate) Audio::playOneShot(event->Event);
    }
}

void Level::syncAnimationSound(AnimatedElement* element, float current, float diff) {
    if (!hasAudioEvent(element, PlayEvent::Animate, element->split)) return;

    auto sound = std::ranges::find(element->sounds, element->split, &AnimationSound::split);
    if (sound == element->sounds.end()) {
        // `insert` may move the storage, so its returned iterator replaces the old one. `diff`
        // counts only here, when the split gets its record; later calls just add a value.
        sound = element->sounds.insert(sound, {{.requiredDiff = diff}, element, element->split});
    }
    sound->record(current);
}

void Level::addMovementSound(Element* element, Vec3 /*position*/, float diff) {
    if (!element || !hasAudioEvent(element, PlayEvent::Animate)) return;
    // An element is tracked once, and the `diff` of its first call stays in force.
    if (std::ranges::find(movementSounds, element, &MovementSound::element) != movementSounds.end()) return;
    movementSounds.push_back({{.requiredDiff = diff}, element});
}

void Steps::updateMovementSounds(Level& level) {
    for (MovementSound& sound : level.movementSounds) {
        // The new position has to be recorded before the sound is asked whether it has moved.
        sound.record(sound.element->position());
        const bool moving = hasPositionChanged(sound);
        if (sound.playing && (!moving || !sound.element->usable)) {
            Level::stopAudioEvent(sound.element, PlayEvent::Animate);
            sound.playing = false;
        }
        if (moving && !sound.playing) {
            Level::playAudioEvent(sound.element, PlayEvent::Animate);
            sound.playing = true;
        }
    }
}

void Level::playClickSound() const {
    if (shared->clickEffect) shared->clickEffect->play();
}

void Level::vibrate() const {
    if (save->settings.hapticFeedback) Haptics::light();
}

// Passing means that the nearest hotspot changed, which happens midway between two: with hotspots
// 0 and 0.5, going from 0.2 to 0.3 counts. It must run before the element step overwrites
// `currentPastFrame`. Without hotspots both lookups give 0, so nothing is passed.
bool Level::passedHotspot(const AnimatedElement* element) const {
    return currentZoomCamera && getHotspot(element, element->currentPastFrame) != getHotspot(element);
}

void Level::vibrateOnHotspot(const AnimatedElement* element) const {
    if (passedHotspot(element)) vibrate();
}

void Level::vibrateOnHotspotList(AnimatedElements list) const {
    for (const AnimatedElement* element : list) vibrateOnHotspot(element);
}

}  // namespace tambrel
