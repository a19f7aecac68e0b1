#pragma once

#include <array>

#include "engine/audio/audio.h"

namespace tambrel {

/// Narrower than 9:16.
bool isScreenNarrow();
/// A page of the level select is as wide as the screen, in canvas units.
float pageWidth();
/// Where a page lies in the strip. It is in view when the strip is at the opposite of that.
float pageX(int page);

/// The level select's strip of pages: where it is, and where it is going.
struct TimelineState {
    /// A touch moves nothing, and is still a tap, until it has travelled this many screen widths.
    static constexpr float SWIPE_DEAD_ZONE = 0.1f;
    /// One page for each era, and after them the statistics, whose index this is.
    static constexpr int themeCount = 8;
    static constexpr int NO_PAGE = -1;

    /// The strip's x, now and a frame ago.
    float timelineScrollPos = 0;
    float lastFrameTimelinePos = 0;
    /// The page that the strip eases to, and the one whose arrival has sounded; none under a finger.
    int timelineGoal = 0;
    int prevTimelineGoal = 0;
    /// The page last chosen; none before any level has been played or any page picked.
    int lastSelectedTheme = 0;
    /// The strip is running through history by itself.
    bool timelineStartAnim = false;

    /// In screen widths: the length of this touch's path, and its latest moves, newest first.
    float timelineChange = 0;
    std::array<float, 5> lastFrameChanges{};

    bool playSwipeTutorial = false;
    float swipeTutorialTimer = 0;
    EventInstance scrollInstance;
};

}  // namespace tambrel
