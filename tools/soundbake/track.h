#pragma once

#include <filesystem>
#include <vector>

#include "soundbake/voices.h"

namespace tambrel::synth {

/// The clips of one sound, mixed.
class Track {
public:
    /// With a `loopLength` the track is a ring: whatever sounds past its end, reverberation included,
    /// carries on at its start, so it has no seam. With 0 it lasts until its last echo has died.
    Track(int channelCount, float loopLength);

    /// `pan` goes from -1, left, to 1, right. Only a loop takes a negative time.
    void add(const Clip& clip, float time, float gain, float pan);

    /// Adds the room, takes out rumble and sets the loudness. Call it once, after the last clip.
    /// Throws if the track is silent.
    void master(float reverb);

    /// Writes a 16-bit WAV file, or throws.
    void save(const std::filesystem::path& file) const;

private:
    void setLoudness();
    void trimTail();

    std::vector<Clip> channels_;
    bool loops_;
};

}  // namespace tambrel::synth
