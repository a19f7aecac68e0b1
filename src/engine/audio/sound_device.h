#pragma once

#include <memory>

#include "engine/audio/clip.h"

namespace tambrel {

/// A clip as it sounds. It falls silent when destroyed, which has to be before its device is.
class Voice {
public:
    struct Mix {
        float gain = 1;
        /// From -1 at the left to 1 at the right; stereo clips stay as they are.
        float pan = 0;
    };

    virtual ~Voice() = default;
    virtual void setMix(Mix mix) = 0;
    virtual bool isOver() const = 0;
};

/// The seam between events and the sound card.
class SoundDevice {
public:
    struct Playback {
        bool loop = false;
        float pitch = 1;
        float startSeconds = 0;
    };

    virtual ~SoundDevice() = default;
    /// None when all voices are taken. The clip outlives the device, or is forgotten first.
    virtual std::unique_ptr<Voice> play(const Clip& clip, Playback playback, Voice::Mix mix) = 0;
    /// Lets go of what the device keeps of a clip that no voice plays, before its samples change.
    virtual void forget(const Clip&) {}
};

/// Keeps OpenAL and ALSA from printing their search for a device. Call it before they are first used.
void quietenSoundLibraries();

/// The system's default device, or none. May take a while, and may be called on any thread.
std::unique_ptr<SoundDevice> openSoundDevice();

namespace Audio {

/// In place of `openDevice`, until `reset`.
void useDevice(std::unique_ptr<SoundDevice> device);

}  // namespace Audio
}  // namespace tambrel
