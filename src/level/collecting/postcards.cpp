/*
 * Records a found postcard, checks the achievement across levels, and shows the counter for a
 * short while. Touching a postcard that is already recorded just shows the counter again.
 */
#include "level/effects.h"
#include "level/level.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"
#include "services/social_platform.h"

namespace tambrel {
namespace {

using ZelmTween::tweenCanvasGroupAlpha;
using ZelmTween::tweenScale;
using ZelmTween::tweenTime;

constexpr float EFFECT_LIFETIME = 8;
constexpr float COUNTER_LINGER = 2;
constexpr std::size_t POSTCARDS_OF_A_FAN = 84;

void popIcon(Level& level, Object* icon) {
    Audio::playOneShot(level.shared->popSound);
    tweenScale(level.twPlayer, icon, Vec3{1.15f}, 0.2f, [&level, icon] {
        tweenScale(level.twPlayer, icon, Vec3{1}, 0.05f, [&level] {
            // From the start of the fade-in, the counter is gone after about 3.15 seconds: 0.3 to
            // appear, 0.25 for the pop, 2 to linger and 0.6 to fade.
            tweenTime(level.twPlayer, COUNTER_LINGER,
                      [&level] { tweenCanvasGroupAlpha(level.twPlayer, level.collectablesGroup, 0, 0.6f); });
        });
    });
}

void showCounter(Level& level) {
    const auto& icons = level.gameUI->CollectablesHolder_SecretFull_List;
    const std::size_t count = std::min(level.collectedCollectables.size(), icons.size());
    // Past this check, count - 1 is a valid index for the newest icon.
    if (count == 0) return;

    for (std::size_t i = 0; i < count; ++i) show(icons[i]);
    tweenCanvasGroupAlpha(level.twPlayer, level.collectablesGroup, 1, 0.3f,
                          [&level, newest = icons[count - 1]->object()] { popIcon(level, newest); });
}

}  // namespace

void Level::takeCollectable(Element* collectable) {
    if (!Elements(collectedCollectables).contains(collectable)) {
        // The postcard is added before the achievement is checked, because the check counts this
        // list.
        collectedCollectables.push_back(collectable);
        collectable->visible = false;
        checkPostcardsAchievement();
        spawnEffect(*this, shared->postPickupEffect, collectable->position(), EFFECT_LIFETIME);
        Audio::playOneShot(shared->pickupPostSound, collectable->position());
        currentLevelState = storePlayerSaveTemp();
    }
    showCounter(*this);
}

void Level::checkPostcardsAchievement() const {
    std::size_t total = collectedCollectables.size();
    for (const LevelProgress& record : save->progress.levels) {
        // This level is counted from its live list, so its saved record is skipped to avoid
        // counting twice: 82 saved elsewhere and 2 here make 84.
        if (record.id != levelId) total += record.secrets.size();
    }
    if (total >= POSTCARDS_OF_A_FAN)
        SocialPlatform::saveAchievement(SocialPlatform::ACHIEVEMENT_POSTCARDS_FAN);
}

}  // namespace tambrel
