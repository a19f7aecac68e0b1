/*
 * Advances tweens and turns their time into eased progress. `updateTween` adds to the raw
 * `elapsed`, folds it into the current pass, finds the start and end flags by comparing the times
 * before and after, and then applies ping-pong and easing. The flags are only reported: neither
 * `onStart` nor `onEnd` runs here.
 */
#include "zelm/tween.h"

#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace tambrel::ZelmTween {
namespace {

bool isSet(const EaseFunction& function) {
    // `target` gives null for a lambda, which therefore counts as set.
    const auto* plain = function.target<float (*)(float)>();
    return !plain || *plain != EaseFunc::EaseNotSet;
}

float linearProgress(float time, float duration) {
    // Tested before the duration, so that even a tween without one waits out a negative time.
    if (time < 0) return 0;
    return duration > 0 ? clamp01(time / duration) : 1;
}

float ease(const Tween& tween, float t) {
    if (tween.easeFunc) return tween.easeFunc(t);
    return tween.easeCurve ? tween.easeCurve->evaluate(t) : t;
}

}  // namespace

Extras mergeExtras(const Extras& extras, const Extras& defaults) {
    // Presence decides, so an explicit `Loop::Once` or an offset of 0 overrides the default.
    return {
        .loop = extras.loop ? extras.loop : defaults.loop,
        .easeCurve = extras.easeCurve ? extras.easeCurve : defaults.easeCurve,
        .easeFunc = isSet(extras.easeFunc) ? extras.easeFunc : defaults.easeFunc,
        .offset = extras.offset ? extras.offset : defaults.offset,
        .tags = extras.tags ? extras.tags : defaults.tags,
    };
}

Tween::Step Tween::step(float deltaTime) {
    return eval(*this, deltaTime) ? Step::Ended : Step::Running;
}

float getElapsedTime(const Tween& tween) {
    if (tween.elapsed < 0) return tween.elapsed;
    if (tween.duration <= 0) return 0;
    return tween.repeats() ? repeat(tween.elapsed, tween.duration) : std::min(tween.elapsed, tween.duration);
}

float getRevTime(const Tween& tween, bool reset) {
    if (reset) return 0;
    const float time = std::max(getElapsedTime(tween), 0.0f);
    if (!tween.pingPongs()) return tween.duration - time;
    const float half = tween.duration * 0.5f;
    // Mirrors within each half: with a duration of 2, 0.25 becomes 0.75 and 1.25 becomes 1.75.
    return time < half ? half - time : half + tween.duration - time;
}

float updateTween(Tween& tween, bool& started, bool& ended, float deltaTime) {
    const float before = getElapsedTime(tween);
    tween.elapsed += deltaTime < 0 ? Time::deltaTime() : deltaTime;
    const float after = getElapsedTime(tween);

    // With a duration of 1, going from 0.9 to 1.1 folds to 0.1, which ends one pass and starts the
    // next.
    const bool wrapped = before > 0 && before > after;
    float t = linearProgress(after, tween.duration);
    started = before == 0 || wrapped || (before < 0 && after >= 0);
    ended = wrapped || (!tween.repeats() && t == 1);

    if (tween.pingPongs()) t = t <= 0.5f ? 2 * t : 1 - 2 * (t - 0.5f);
    return ease(tween, t);
}

bool eval(Tween& tween, float deltaTime) {
    bool started = false;
    bool ended = false;
    updateTween(tween, started, ended, deltaTime);
    return ended;
}

}  // namespace tambrel::ZelmTween
