#include "zelm/autoplayer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tambrel::ZelmTween {
namespace {

bool holds(const Autoplayer& player, const SharedTween& tween) {
    return std::ranges::find(player.tweens, tween) != player.tweens.end();
}

void settleGroups(Autoplayer& player, const SharedTween& gone) {
    for (std::size_t i = 0; i < player.groups.size();) {
        const std::shared_ptr<TweenGroup> group = player.groups[i];
        std::erase(group->tweens, gone);
        if (group->tweens.empty()) {
            player.groups.erase(player.groups.begin() + i);
            if (group->onEnd) group->onEnd();
        } else {
            ++i;
        }
    }
}

void retire(Autoplayer& player, const SharedTween& tween) {
    // Its own `onEnd` may have removed it by tag.
    const auto place = std::ranges::find(player.tweens, tween);
    if (place != player.tweens.end()) player.tweens.erase(place);
    player.tweens.insert(player.tweens.end(), tween->chains.begin(), tween->chains.end());
    settleGroups(player, tween);
}

void finishPass(Autoplayer& player, const SharedTween& tween) {
    try {
        // A copy, because the callback may replace itself.
        if (const Callback onEnd = tween->onEnd) onEnd();
    } catch (...) {
        // Left in the player, it would fail again in every frame and hold up the tweens after it.
        if (!tween->repeats()) retire(player, tween);
        throw;
    }
    if (!tween->repeats()) retire(player, tween);
}

void addTweenChains(TweenGroup& group, const Tween& tween) {
    for (const SharedTween& chained : tween.chains) {
        group.tweens.push_back(chained);
        addTweenChains(group, *chained);
    }
}

}  // namespace

void autoplay(Autoplayer& player, float deltaTime) {
    // Callbacks change the list, so the tick walks a copy and passes over what has left meanwhile.
    for (const SharedTween& tween : std::vector(player.tweens)) {
        if (!holds(player, tween)) continue;

        const Tween::Step step = tween->step(deltaTime);
        if (step == Tween::Step::TargetGone) {
            Log::info("ZelmTween: tween terminated!!!");
            retire(player, tween);
        } else if (step == Tween::Step::Ended && holds(player, tween)) {
            finishPass(player, tween);
        }
    }
}

void removeWithTag(Autoplayer& player, std::uint32_t tag) {
    std::erase_if(player.tweens, [tag](const SharedTween& tween) { return (tag & ~tween->tags) == 0; });
}

std::shared_ptr<TweenGroup> tweenGroup(Autoplayer& player, Callback onEnd, bool includeChains,
                                       const std::vector<SharedTween>& tweens) {
    const auto group = std::make_shared<TweenGroup>(TweenGroup{std::move(onEnd), tweens});
    if (includeChains) {
        for (const SharedTween& tween : tweens) addTweenChains(*group, *tween);
    }
    player.groups.push_back(group);
    return group;
}

}  // namespace tambrel::ZelmTween
