/*
 * Folds buttons away at one point, then sends them home by staggered tweens.
 */
#include "level/menus/bounce.h"

#include "level/level.h"

namespace tambrel {

using namespace ZelmTween;

namespace {

constexpr Vec3 FOLDED{0, 0, 1};
constexpr float FIRST_WAIT = 0.01f;
constexpr float STAGGER = 0.04f;
constexpr float FLIGHT_TIME = 0.15f;
constexpr float SETTLING_TIME = 0.085f;

}  // namespace

void Bounce::add(Object* button, Vec3 origin) {
    // Home must be read before `setPosition` moves the button.
    entries_.push_back({button, button->localPosition()});
    button->setLocalScale(FOLDED);
    button->setPosition(origin);
}

void Bounce::play(Autoplayer& player, float bounceSize) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const float wait = i == 0 ? FIRST_WAIT : STAGGER * static_cast<float>(i);
        // The entry is captured by value, so the callbacks do not need this `Bounce` to live on.
        // The second button waits 0.04 s, lands at 0.19 s and has settled at 0.275 s.
        tweenTime(player, wait, [&player, entry = entries_[i], bounceSize] {
            tweenLocPos(player, entry.button, entry.home, FLIGHT_TIME);
            tweenScale(player, entry.button, Vec3{bounceSize}, FLIGHT_TIME, [&player, entry] {
                Level::checkAnimateAudioEvent(entry.button);
                tweenScale(player, entry.button, Vec3{1}, SETTLING_TIME);
            });
        });
    }
}

}  // namespace tambrel
