#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tambrel {

enum class StopMode { AllowFadeOut, Immediate };

/// A copyable handle to one use of an event. Every operation is harmless on an empty or stale one.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::uint64_t id) : id_(id) {}

    /// The sound follows the object, and stays where that was last once it is gone.
    void attachTo(Object* object) const;
    /// From the beginning, even if it is playing.
    void start() const;
    void stop(StopMode mode = StopMode::AllowFadeOut) const;
    /// The instance plays on, and goes stale once it is silent.
    void release() const;

    bool isValid() const;
    /// Started, and neither over nor told to stop.
    bool isPlaying() const;

private:
    std::uint64_t id_ = 0;
};

/// A group of events. A bus also governs those whose path begins with its own, so "bus:/" governs all.
class Bus {
public:
    Bus() = default;
    explicit Bus(std::string path) : path_(std::move(path)) {}

    /// 1 at first.
    float volume() const;
    void setVolume(float volume) const;
    void stopAllEvents(StopMode mode = StopMode::AllowFadeOut) const;

private:
    std::string path_ = "bus:/";
};

/// Plays the event it is given until it is stopped, unplaced: for music.
class AudioEmitter : public Component {
public:
    std::string event;

    /// In place of what it was playing.
    void play();
    void stop();
    bool isPlaying() const { return instance_.isPlaying(); }

    void describe(Fields& fields) override { fields("event", event); }

private:
    EventInstance instance_;
};

/// Plays its event once, unplaced: for the interface.
class AudioSource : public Component {
public:
    std::string event;

    void play() const;

    void describe(Fields& fields) override { fields("event", event); }
};

/// Sound by event path: "event:/a/b" is "Sounds/a/b.wav" in the content folder, played as
/// "Sounds/events.json" says. The main camera listens. An empty path does nothing; one that the list lacks
/// warns once and is silent. Without a sound device everything runs the same, unheard.
namespace Audio {

void playOneShot(std::string_view event, Vec3 position = {});
EventInstance createInstance(std::string_view event);

/// The paths of the latest events started in this run, known or not, oldest first.
const std::vector<std::string>& startedEvents();
void clearStartedEvents();

// For the main loop

/// Opens the sound device in the background.
void openDevice();
void update(float seconds, const Pose& listener);
/// Lets go of the samples of every event that no instance plays, here and in the device; they are read again
/// when next played. For when a scene replaces another, which plays sounds of its own.
void forgetUnplayed();
/// Stops everything, closes the device and forgets what was loaded.
void reset();

}  // namespace Audio
}  // namespace tambrel
