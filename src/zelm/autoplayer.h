#pragma once

#include "zelm/tween.h"

namespace tambrel::ZelmTween {

struct TweenGroup {
    Callback onEnd;
    /// Those that have not left the player yet.
    std::vector<SharedTween> tweens;
};

/// Holds running tweens. Those still pending when it ends are dropped without callbacks.
struct Autoplayer {
    /// In the order of evaluation.
    std::vector<SharedTween> tweens;
    std::vector<std::shared_ptr<TweenGroup>> groups;
    /// For the tweens that are made with this player; every setting must be set.
    Extras defaults = tweenDefaults;
};

/// The tick: advances every tween and runs the callbacks. These may make tweens, which first advance at the
/// next tick, and remove tweens by tag. A tween whose target is gone leaves without its `onEnd`.
void autoplay(Autoplayer& player, float deltaTime = FRAME_TIME);

/// Removes the tweens that have all bits of `tag`, so 0 removes every one. They run no callback, start no
/// chain and keep their groups from ending.
void removeWithTag(Autoplayer& player, std::uint32_t tag);

/// Runs `onEnd` when the tick has removed the last of `tweens`, with `includeChains` also of what is chained
/// to them now. It does not add them to the player.
std::shared_ptr<TweenGroup> tweenGroup(Autoplayer& player, Callback onEnd, bool includeChains,
                                       const std::vector<SharedTween>& tweens);

}  // namespace tambrel::ZelmTween
