#pragma once

#include "level/hints/recording.h"
#include "level/touch/pixel_perfect.h"

namespace tambrel {

class Element;

/// The recorder's and the replay's state. A replay drives a copy of the level, so the player's own is never
/// touched.
struct Walkthrough {
    static constexpr int SAMPLES_PER_SECOND = 60;
    static constexpr float SAMPLE_RATE = 1.0f / SAMPLES_PER_SECOND;

    enum class Signal { None, Play, Stop };
    /// `Shown` lasts from the watch button until Back, and `Leaving` from there until the screen is black.
    enum class Phase { Idle, Shown, Leaving };

    Object* levelGO = nullptr;
    /// The level as `init` left it.
    Object* levelCloneGO = nullptr;

    /// A tool is showing its controls for the recorder. Touches then reach the level only while it records.
    bool recordingViewShown = false;
    Recording recording;
    /// The originals of `replayElements`, in the same order wherever play has moved them since.
    std::vector<Element*> recordingElements;
    /// Index-paired with them: each one's parent as the clone has it, and whether its `current` has been
    /// enough to tell its pose in this recording.
    std::vector<const Object*> homeParents;
    std::vector<bool> onTimeline;
    /// Made for the first recording.
    PixelPerfectLookup visibleElementsPP;
    /// The elements that the last survey did not find to be out of sight.
    std::set<int> visibleElementsIds;
    /// Above 0 while recording.
    float recordingStart = 0;
    std::string recordingQuest;
    float recordingLastSnap = 0;

    std::optional<Recording> replay;
    /// The clone's elements, parents before children.
    std::vector<Element*> replayElements;
    /// Above 0 while the replay runs.
    float replayStart = -1;
    float replaySpeed = 1;
    Signal replaySignal = Signal::None;
    Phase phase = Phase::Idle;
    /// The Back button, as the hint found it.
    bool backWasShown = false;
};

}  // namespace tambrel
