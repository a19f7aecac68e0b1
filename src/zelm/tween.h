#pragma once

#include <cstdint>
#include <optional>

#include "zelm/easing.h"

namespace tambrel::ZelmTween {

using Callback = std::function<void()>;

/// A ping-pong goes there in the first half of its duration and back in the second.
enum class Loop { Once, Repeat, PingPongOnce, PingPongRepeat };

/// Settings that differ from the defaults: `Extras{.loop = Loop::PingPongOnce}`.
struct Extras {
    std::optional<Loop> loop;
    SharedCurve easeCurve;
    /// An empty function counts as set, and means that the curve is used.
    EaseFunction easeFunc = EaseFunc::EaseNotSet;
    /// The first `elapsed`: negative to wait, positive to start part-way.
    std::optional<float> offset;
    std::optional<std::uint32_t> tags;
};

inline const Extras tweenDefaults{Loop::Once, EaseCurve::EaseInOut, nullptr, 0.0f, 0u};

/// Each setting from `extras` where it is set there, else from `defaults`.
Extras mergeExtras(const Extras& extras, const Extras& defaults);

/// A timer, and the base of every other kind. Tweens are shared by players, chains, groups and their makers.
struct Tween {
    enum class Step { Running, Ended, TargetGone };

    virtual ~Tween() = default;

    /// Of one pass, in seconds. With 0 or less a tween is at its end as soon as it has waited.
    float duration = 0;
    /// Negative while the tween waits at its start value. Repeating does not reset it.
    float elapsed = 0;
    Loop loop = Loop::Once;
    /// Used when there is no `easeFunc`.
    SharedCurve easeCurve;
    EaseFunction easeFunc;
    std::uint32_t tags = 0;
    /// Join the player when this tween leaves it.
    std::vector<std::shared_ptr<Tween>> chains;
    /// Never called for a timer.
    Callback onStart;
    /// Also after each pass of a repeating loop.
    Callback onEnd;

    bool repeats() const { return loop == Loop::Repeat || loop == Loop::PingPongRepeat; }
    bool pingPongs() const { return loop == Loop::PingPongOnce || loop == Loop::PingPongRepeat; }

    /// This tween's share of a player's tick: all but `onEnd`.
    virtual Step step(float deltaTime);
};

using SharedTween = std::shared_ptr<Tween>;

/// As a `deltaTime`: this frame's.
inline constexpr float FRAME_TIME = -1;

/// The time within the current pass; negative while waiting.
float getElapsedTime(const Tween& tween);
/// The `elapsed` at which the same tween with its ends swapped is at the same place; 0 with `reset`.
float getRevTime(const Tween& tween, bool reset);
/// Advances the time and gives the eased progress.
float updateTween(Tween& tween, bool& started, bool& ended, float deltaTime = FRAME_TIME);
/// Advances a timer and tells whether it ended.
bool eval(Tween& tween, float deltaTime = FRAME_TIME);

}  // namespace tambrel::ZelmTween
