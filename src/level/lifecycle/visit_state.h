#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "services/localization.h"

namespace tambrel {

class Object;
struct NewContentBanner;
struct PromoAssets;

/// Requests from one scene to the next.
struct LevelParams {
    /// A level has been started from the hub, so saved scenes may be restored.
    bool runFromMenu = false;
    bool levelSelectFromLevel = false;
    bool ending = false;
    /// The next scene start drops its level's snapshot and begins afresh.
    bool restartLevel = false;
    bool wishlistScreen = false;
    /// Until when, by `Time::now`, the notice of failed saves shows. A scene that ends sooner takes the
    /// notice with it, and the next scene shows it again.
    float saveNoticeUntil = 0;
};

struct ClickEffect {
    Object* go = nullptr;
    /// Seconds since it appeared.
    float timer = 0;
};

/// Watches for a player who only looks.
struct IdleMonitor {
    bool achieved = false;
    /// When the camera or a finger last moved.
    float startTime = 0;
    Vec3 lastCameraPos{};
    Quat lastCameraRot = NO_ROTATION;
};

/// The controller's own bookkeeping for one visit to a scene.
struct VisitState {
    static constexpr std::string_view MUSIC_BUS_ID = "bus:/MUSIC";
    static constexpr std::string_view SOUNDS_BUS_ID = "bus:/SOUND EFFECTS";

    /// The scene's start has run to its end. Until then frames do nothing.
    bool hasStarted = false;
    bool isFocus = false;
    /// Everything logged since the controller woke, for feedback cards.
    std::string log;
    std::optional<LogListener> logListener;
    LocalizationTexts localizationTexts;
    Bus musicBus;
    Bus soundsBus;

    /// What the camera's target was last made for, and a request to make it anew.
    float lastWidth = -1;
    float lastHeight = -1;
    float lastPercentage = -1;
    bool resetRenderTargetSize = false;

    // Found by name; a scene may lack any of them.
    Object* postHigh = nullptr;
    Object* postMedium = nullptr;
    Object* postSteam = nullptr;
    Object* rotatorBottom = nullptr;
    Object* levelExtras = nullptr;

    int svnRevision = 0;
    const PromoAssets* promoAssets = nullptr;
    const NewContentBanner* newContentBanner = nullptr;

    float levelPlayTimer = 0;
    float frameRateCounterRate = 0;
    /// When the play time that the next save adds began.
    float analyticsStartTime = 0;
    std::vector<ClickEffect> clickEffects;
    int potsDestroyed = 0;
    IdleMonitor monitor;
};

}  // namespace tambrel
