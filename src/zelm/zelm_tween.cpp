/*
 * Copies the settings into a tween and queues it if there is a player; every function here ends in
 * `launch`. Timers bring a full set of settings of their own, while other tweens have theirs
 * merged with defaults first.
 */
#include "zelm/zelm_tween.h"

namespace tambrel::ZelmTween {

void launch(Autoplayer* player, const SharedTween& tween, float duration, const Extras& settings) {
    tween->duration = duration;
    tween->elapsed = settings.offset.value();
    tween->loop = settings.loop.value();
    tween->easeCurve = settings.easeCurve;
    tween->easeFunc = settings.easeFunc;
    tween->tags = settings.tags.value();
    if (player) player->tweens.push_back(tween);
}

void launchWithOptions(Autoplayer* player, const SharedTween& tween, float duration, Options options) {
    tween->onEnd = std::move(options.onEnd);
    // Without a player, the shared `tweenDefaults` stand in for the player's own.
    launch(player, tween, duration, mergeExtras(options.extras, player ? player->defaults : tweenDefaults));
}

SharedTween tweenTimeNew(Autoplayer* player, float duration, std::uint32_t tags) {
    const auto timer = std::make_shared<Tween>();
    launch(player, timer, duration, {Loop::Once, EaseCurve::EaseLinear, nullptr, 0.0f, tags});
    return timer;
}

SharedTween tweenTime(Autoplayer& player, float duration, Callback onEnd) {
    return tweenTime(player, duration, 0, std::move(onEnd));
}

SharedTween tweenTime(Autoplayer& player, float duration, std::uint32_t tags, Callback onEnd) {
    const SharedTween timer = tweenTimeNew(&player, duration, tags);
    timer->onEnd = std::move(onEnd);
    return timer;
}

SharedTween tweenTime(float duration, std::uint32_t tags) {
    return tweenTimeNew(nullptr, duration, tags);
}

}  // namespace tambrel::ZelmTween
