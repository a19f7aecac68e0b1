#pragma once

#include <array>

#include "engine/math/vector.h"

namespace tambrel {

class AnimatedElement;
class Element;

inline constexpr int ANIMATION_SOUND_SAMPLE_COUNT = 30;

constexpr int incrementPointer(int pointer) {
    return (pointer + 1) % ANIMATION_SOUND_SAMPLE_COUNT;
}

constexpr int decrementPointer(int pointer) {
    return (pointer + ANIMATION_SOUND_SAMPLE_COUNT - 1) % ANIMATION_SOUND_SAMPLE_COUNT;
}

/// A sound that runs while the last half second or so of some value shows movement.
template <class Value>
struct MotionSound {
    bool playing = false;
    /// A ring of which `samples` entries are valid; `pointer` is the next to be written.
    std::array<Value, ANIMATION_SOUND_SAMPLE_COUNT> values{};
    float requiredDiff = 0.001f;
    int samples = 0;
    int pointer = 0;

    void record(Value sample) {
        values[pointer] = sample;
        samples = std::min(samples + 1, ANIMATION_SOUND_SAMPLE_COUNT);
        pointer = incrementPointer(pointer);
    }

    /// The sum of `distance(a, b)` over neighbouring samples, oldest first.
    template <class Distance>
    float travel(Distance distance) const {
        float sum = 0;
        int index = (pointer - samples + ANIMATION_SOUND_SAMPLE_COUNT) % ANIMATION_SOUND_SAMPLE_COUNT;
        for (int pair = 1; pair < samples; ++pair, index = incrementPointer(index)) {
            sum += distance(values[index], values[incrementPointer(index)]);
        }
        return sum;
    }
};

/// Follows an animated element's `current` in one split.
struct AnimationSound : MotionSound<float> {
    AnimatedElement* element = nullptr;
    int split = 0;
};

/// Follows the world position of a dragged element.
struct MovementSound : MotionSound<Vec3> {
    Element* element = nullptr;
};

/// False while the element is at, or all but at, either end of its split.
bool hasCurrentChanged(const AnimationSound& sound);
bool hasPositionChanged(const MovementSound& sound);

}  // namespace tambrel
