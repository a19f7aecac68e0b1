/*
 * Registers scene objects as elements and holds the operations on them that level code calls.
 * Registration decides whether an object becomes a plain or an animated element; after that, the
 * play methods only set fields, and the element step advances `current` and calls
 * `updateAnimation` to turn it into a pose. Hotspots are resting values of `current`, found by
 * nearest distance, which goes round the end for circular elements. The conversions at the end
 * pack such values into small integers.
 */
#include "engine/render/renderer.h"
#include "level/level.h"

namespace tambrel {
namespace {

constexpr float CURRENT_STEPS = 255;
constexpr float EMISSION_STEPS = 128;

// Used both when the original colors are collected and when they are applied, so that the two
// passes skip the same materials.
bool canGlow(const std::shared_ptr<Material>& material) {
    return material && material->emission;
}

Element* addElement(Object& object, const AnimationFile& animation) {
    // Matched against the full name, tags included. An object with neither a timeline nor blend
    // shapes becomes a plain element, whose `animated()` is null.
    const int timelineIndex = AnimationSystem::timelineIndexForName(animation, object.name);
    auto* blendShapes = object.get<SkinnedMeshRenderer>();
    if (timelineIndex < 0 && !blendShapes) return object.add<Element>();

    auto* element = object.add<AnimatedElement>();
    element->timelineIndex = timelineIndex;
    element->bsRenderer = blendShapes;
    if (const auto* renderer = object.get<MeshRenderer>()) {
        for (const auto& material : renderer->sharedMaterials) {
            if (canGlow(material)) element->originalEmissionColors.push_back(*material->emission);
        }
    }
    return element;
}

PlayEvent playEventFor(float speed) {
    return speed < 0 ? PlayEvent::PlayRev : PlayEvent::Play;
}

}  // namespace

// The path is looked up below `levelGO`. A bad one is logged and gives null, which the caller has
// to expect.
Element* Level::registerElement(std::string_view path) {
    Object* found = levelGO->find(path);
    if (!found) {
        Log::warning("Trying to register element with bad path: " + std::string(path));
        return nullptr;
    }
    return registerObject(*found);
}

// Meant to be called once per object, since each call adds another component and another entry in
// `elements`.
Element* Level::registerObject(Object& object) {
    Element* element = addElement(object, levelAnimation);
    // Taken before the element is appended, so that it equals the index it is about to get.
    element->id = static_cast<int>(elements.size());
    element->audioEvents = object.getAll<AudioEvent>();
    if (object.name.starts_with("alien_") && object.get<CatId>()) {
        cats.push_back(element);
        // Added even when the cat has no controller, so that an index means the same cat in both
        // lists.
        catControllers.push_back(object.get<CatController>());
    }
    if (object.name.starts_with("post_") && object.get<PostId>()) collectables.push_back(element);
    elements.push_back(element);
    return element;
}

void Level::playSplit(AnimatedElement* element, int split, float speed, float stopTarget, float delay) {
    // Lets level code repeat the same call while the element plays: only speed and target are
    // updated, and the sound is not restarted. A change of split or direction begins anew.
    const bool carriesOn =
        element->playing && split == element->split && sign(speed) == sign(element->playSpeed);
    if (!carriesOn) {
        // Has to come before `split` and `playSpeed` change, as the old values tell which sound is
        // running.
        stopAudioEvent(element, playEventFor(element->playSpeed), element->split);
        if (split != element->split) {
            element->split = split;
            element->current = 0;
        }
        // A delay applies only when starting from rest; reversing a running playback does not set
        // a new one.
        if (!element->playing) element->playDelay = delay;
        element->playing = true;
        if (element->current != 1) playAudioEvent(element, playEventFor(speed), split);
    }
    element->playSpeed = speed;
    element->stopTarget = stopTarget;
}

void Level::play(AnimatedElement* element, float speed, float stopTarget, float delay) {
    playSplit(element, 0, speed, stopTarget, delay);
}

void Level::playLoop(AnimatedElement* element, float speed, float stopTarget, float delay) {
    // Stays set afterwards; a later `play` does not clear it.
    element->circular = true;
    play(element, speed, stopTarget, delay);
}

void Level::playOnce(AnimatedElement* element, float speed, float stopTarget, float delay,
                     float startCurrent) {
    // An exact comparison: once the element has left `startCurrent`, further calls do nothing
    // until it is back there.
    if (element->current == startCurrent) play(element, speed, stopTarget, delay);
}

void Level::playButton(AnimatedElement* element, float speed) {
    // Suits a motion whose second half retraces the first, as a press and release do: pressed
    // again at 0.8, it goes on from the matching 0.2, and a finished one at 1 starts from 0.
    if (element->current > 0.5f) element->current = 1 - element->current;
    play(element, speed);
}

// The sign of the speed that takes the shorter way, or 0 at the target. On a circular element at
// 0.9 with target 0.1, the way of -0.8 is longer than half a turn, so the answer is 1.
float Level::stopDirection(const AnimatedElement* element, float stopTarget) {
    const float way = stopTarget - element->current;
    return element->circular && std::abs(way) > 0.5f ? -sign(way) : sign(way);
}

void Level::updateAnimation(AnimatedElement* element) const {
    if (isBlendShape(element)) {
        // Weights are in percent, so a `current` of 0.25 becomes 25.
        element->bsRenderer->setBlendShapeWeight(element->split, element->current * 100);
        return;
    }
    const SplitTimes times = getSplitTimes(element);
    // In a split from 2 to 5 seconds, a `current` of 0.5 samples the time 3.5. Clamping keeps the
    // end of the last split at the last pose, where repeating would go back to the first.
    AnimationSystem::animateTransform(levelAnimation, element->object(),
                                      times.start + times.length * element->current, element->timelineIndex,
                                      AnimationClamp::Clamp);
}

// Throws for a `timelineIndex` of -1, so callers rule out blend shapes first.
SplitTimes Level::getSplitTimes(const AnimatedElement* element) const {
    return AnimationSystem::splitTimes(levelAnimation.timelines.at(element->timelineIndex), element->split);
}

void Level::setCurrent(AnimatedElement* element, float value) {
    // Circular values wrap, so 1.25 becomes 0.25, -0.25 becomes 0.75 and 1 becomes 0; others stop
    // at 0 and 1.
    element->current = clamp01(element->circular ? value - std::floor(value) : value);
}

void Level::offsetCurrent(AnimatedElement* element, float delta) {
    setCurrent(element, element->current + delta);
}

void Level::moveCurrentTowards(AnimatedElement* element, float target, float delta) {
    const float way = target - element->current;
    // Shifts the target by a whole turn to take the shorter way. From 0.9 to 0.1 it becomes 1.1,
    // and `setCurrent` wraps the value once it passes 1.
    if (element->circular && std::abs(way) > 0.5f) target -= sign(way);
    setCurrent(element, moveTowards(element->current, target, delta));
}

// Compares exactly, and is true for an empty list.
bool Level::areCurrent(AnimatedElements elements, float target) {
    return std::ranges::all_of(elements, [target](auto* element) { return element->current == target; });
}

void Level::resetCurents(AnimatedElements elements) {
    for (AnimatedElement* element : elements) element->current = 0;
}

bool Level::isOneFocused(Elements candidates) const {
    return focused && candidates.contains(focused);
}

void Level::registerHotspots(AnimatedElement* element, int num, bool circular, float speed) {
    std::vector<float> hotspots{0};
    // Four hotspots lie at 0, 1/3, 2/3 and 1, or, when circular, at 0, 0.25, 0.5 and 0.75, because
    // 1 would repeat the pose of 0. A single one never reaches the division, where `gaps` could be
    // 0.
    const float gaps = static_cast<float>(circular ? num : num - 1);
    for (int i = 1; i < num; ++i) hotspots.push_back(static_cast<float>(i) / gaps);
    registerHotspots(element, std::move(hotspots), circular, speed);
}

void Level::registerHotspots(AnimatedElement* element, std::vector<float> hotspots, bool circular,
                             float speed) {
    element->hotspots = std::move(hotspots);
    element->circular = circular;
    element->snapSpeed = speed;
}

void Level::setToHotspot(AnimatedElement* element, int num) {
    element->current = element->hotspots.at(num);
}

bool Level::isAtHotspot(const AnimatedElement* element, int num, float maxOffset) {
    return closeEnough(element->current, element->hotspots.at(num), maxOffset);
}

// An override of -1 stands for the element's own `current`. The first hotspot wins a tie, and an
// empty list gives 0, so check for that before using the result as an index.
int Level::getHotspot(const AnimatedElement* element, float currentOverride) {
    const float value = currentOverride == -1 ? element->current : currentOverride;
    const auto distance = [&](float hotspot) {
        const float straight = std::abs(value - hotspot);
        // With circular hotspots at 0 and 0.75, a value of 0.9 is 0.1 from the first and 0.15 from
        // the second, so it belongs to 0.
        return element->circular && straight > 0.5f ? 1 - straight : straight;
    };
    return static_cast<int>(std::ranges::min_element(element->hotspots, {}, distance) -
                            element->hotspots.begin());
}

void Level::setVisible(Element* element, bool visible, bool /*playSound*/) {
    element->visible = visible;
}

void Level::animateEmission(AnimatedElement* element) {
    element->emission = 1;
    // Needed at once, since the element step updates the colors only after `current` has moved.
    updateMaterialColors(element);
}

void Level::updateMaterialColors(AnimatedElement* element) {
    auto* renderer = element->object()->get<MeshRenderer>();
    if (!renderer) return;

    // With `emission` 1 the factor equals `current`, with 0 it is 1 - `current`, and with 0.75 it
    // runs from 0.25 to 0.75.
    const float factor = (1 - element->emission) + (2 * element->emission - 1) * clamp01(element->current);
    auto original = element->originalEmissionColors.begin();
    for (std::size_t i = 0; i < renderer->sharedMaterials.size(); ++i) {
        if (original == element->originalEmissionColors.end()) break;
        // Scales the stored original and not the present color, so repeated updates do not add up.
        // The iterator advances only for materials that glow, as it did when the colors were
        // collected.
        if (canGlow(renderer->sharedMaterials[i])) renderer->material(i).emission = *original++ * factor;
    }
}

bool Level::closeEnough(const Element* a, const Element* b, float maxDifference) const {
    return closeEnough(a->position(), b->position(), maxDifference);
}

bool Level::closeEnough(Vec3 a, Vec3 b, float maxDifference) const {
    // Compares axis by axis, a box and not a sphere, and the limit grows with the level: 0.1
    // becomes 0.2 at a scale of 2.
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3{maxDifference * levelGO->localScale().y}));
}

bool Level::closeEnough(float a, float b, float maxDifference) {
    return std::abs(a - b) < maxDifference;
}

std::uint8_t Level::currentToByte(float current) {
    // Rounds down, so 0.5 is stored as 127 and comes back as about 0.498, while 0 and 1 survive
    // exactly. NaN is caught first because converting it to an integer is undefined.
    return std::isnan(current) ? 0 : static_cast<std::uint8_t>(clamp01(current) * CURRENT_STEPS);
}

float Level::currentFromByte(std::uint8_t value) {
    return value / CURRENT_STEPS;
}

std::int16_t Level::animateToToShort(float value) {
    const float scaled = value * EMISSION_STEPS;
    // Keeps steps of 1/128 and the sign: 0.75 becomes 96 and -1 becomes -128. Values too large for
    // the type are clamped before the cast, and NaN or infinity gives 0.
    return std::isfinite(scaled) ? static_cast<std::int16_t>(std::clamp<float>(scaled, INT16_MIN, INT16_MAX))
                                 : 0;
}

float Level::animateToFromShort(std::int16_t value) {
    return value / EMISSION_STEPS;
}

}  // namespace tambrel
