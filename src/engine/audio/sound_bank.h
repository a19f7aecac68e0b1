#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/audio/clip.h"

namespace tambrel {

struct SoundEvent {
    std::string bus = "bus:/SOUND EFFECTS";
    bool loop = false;
    float volume = 1;
    /// Each start has a pitch within 1 ± this.
    float pitchSpread = 0;
    /// Without samples when there is nothing to play.
    Clip clip;
};

/// The events of the content folder, each read at its first use.
class SoundBank {
public:
    /// Good for the bank's life. A silent event for an unknown path or a bad file, which is logged once; with
    /// no list of events at all, every event is silent and nothing is logged.
    const SoundEvent& find(std::string_view path);
    /// Lets go of the samples of every event but these, after telling `onForget` of each clip. The events
    /// stay, and their samples are read again at their next `find`.
    void forgetAllBut(const std::set<const SoundEvent*>& kept,
                      const std::function<void(const Clip&)>& onForget);

private:
    using Events = std::map<std::string, SoundEvent, std::less<>>;

    void readList();

    bool listIsRead_ = false;
    bool hasList_ = false;
    Events listed_;
    Events used_;
    /// Of `used_`, those whose samples have been let go.
    std::set<std::string, std::less<>> forgotten_;
};

}  // namespace tambrel
