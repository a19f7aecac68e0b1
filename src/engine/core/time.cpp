/*
 * Keeps one clock for the whole program, which `advance` moves once a frame and the other
 * functions read or set.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace tambrel::Time {
namespace {

struct Clock {
    // A double, so that small steps still count after a long run.
    double now = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frames = 0;
} clock;

}  // namespace

float deltaTime() {
    return clock.delta;
}

float unscaledDeltaTime() {
    return clock.unscaledDelta;
}

float now() {
    return static_cast<float>(clock.now);
}

int frameCount() {
    return clock.frames;
}

void setTimeScale(float scale) {
    clock.scale = scale;
}

void advance(float seconds) {
    clock.unscaledDelta = seconds;
    // With a scale of 0.5, a frame of 0.25 seconds gives 0.1 * 0.5 = 0.05.
    clock.delta = std::min(seconds, MAX_FRAME_TIME) * clock.scale;
    clock.now += clock.delta;
    ++clock.frames;
}

void reset() {
    // Also sets the time scale back to 1.
    clock = {};
}

}  // namespace tambrel::Time
