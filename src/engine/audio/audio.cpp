/*
 * Runs sound events as numbered instances in one mixer, with or without a sound device. Handles
 * carry only an id that is looked up at each call, so a stale one finds nothing. Starting an
 * instance merely marks it; the next update gives it a voice, and each update moves its clock,
 * mixes it and ends it when it is over. The same update takes over a device that has finished
 * opening, and erases silent instances that nobody can start again.
 */
#include "engine/audio/audio.h"

#include <future>
#include <random>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_device.h"

namespace tambrel {
namespace {

constexpr float FADE_OUT_SECONDS = 0.25f;
/// For a sound straight to one side. Distance does not count: the camera is as often far as near.
constexpr float WIDEST_PAN = 0.6f;
constexpr std::size_t REMEMBERED_EVENTS = 4096;

struct Instance {
    enum class Stage { Silent, Playing, Fading };

    std::string path;
    // Points into the mixer's bank, whose events stay in place as long as it lives.
    const SoundEvent* event = nullptr;
    std::optional<Vec3> position;
    Handle<Object> carrier;
    bool released = false;

    Stage stage = Stage::Silent;
    float pitch = 1;
    float fade = 1;
    /// Seconds into the clip, which tell when it is over while nobody hears it.
    float played = 0;
    std::unique_ptr<Voice> voice;

    // A fade needs a voice to be heard, so without one even a gentle stop ends at once. Otherwise
    // the voice stays, and `advance` lowers the fade until it calls for an immediate stop.
    void stop(StopMode mode) {
        if (stage == Stage::Silent) return;
        stage = Stage::Fading;
        if (mode == StopMode::AllowFadeOut && voice) return;
        stage = Stage::Silent;
        voice.reset();
    }
};

/// In the order in which they depend on one another.
struct Mixer {
    // Members are destroyed from the last to the first: the instances' voices go before the
    // device, and the device before the clips that it knows by address.
    SoundBank bank;
    std::future<std::unique_ptr<SoundDevice>> opening;
    std::unique_ptr<SoundDevice> device;
    std::map<std::uint64_t, Instance> instances;
    std::map<std::string, float> busVolumes;
    std::vector<std::string> started;
    /// Not the game's source of chance, whose draws must not depend on what was heard.
    std::minstd_rand chance;
};

std::optional<Mixer> theMixer{std::in_place};
/// Never reset, so that a handle from an earlier run stays stale.
std::uint64_t lastId = 0;

// The pointer holds until the instance is erased, since a map does not move its entries when
// others come. Id 0 is never given out, so an empty handle finds nothing.
Instance* find(std::uint64_t id) {
    const auto found = theMixer->instances.find(id);
    return found == theMixer->instances.end() ? nullptr : &found->second;
}

Voice::Mix mixOf(const Instance& instance, const Pose& listener) {
    Voice::Mix mix{instance.event->volume * instance.fade};
    for (const auto& [bus, volume] : theMixer->busVolumes) {
        // Volumes multiply: with "bus:/" at 0.5 and "bus:/SOUND EFFECTS" at 0.8, an event on the
        // latter plays at 0.4 of its own volume.
        if (instance.event->bus.starts_with(bus)) mix.gain *= volume;
    }
    // The pan follows the direction alone: 0 straight ahead, 0.6 at the right, about 0.42 halfway
    // between.
    if (instance.position && isFinite(*instance.position - listener.position))
        mix.pan = WIDEST_PAN *
                  glm::dot(normalized(*instance.position - listener.position), listener.rotation * RIGHT);
    return mix;
}

void advance(Instance& instance, float seconds, const Pose& listener) {
    const SoundEvent& event = *instance.event;
    const float length = event.clip.seconds();
    if (instance.carrier) instance.position = instance.carrier->position();
    if (instance.stage == Instance::Stage::Fading) instance.fade -= seconds / FADE_OUT_SECONDS;

    // Without a voice the clock decides. An event with no samples has length 0 and is over at its
    // first update, unless it loops; a loop runs until it is stopped.
    const bool isOver = instance.voice ? instance.voice->isOver() : !event.loop && instance.played >= length;
    if (isOver || instance.fade <= 0) return instance.stop(StopMode::Immediate);

    if (instance.voice) {
        instance.voice->setMix(mixOf(instance, listener));
    } else if (theMixer->device && length > 0) {
        // Tried again at each update while there is no voice, and joined where the sound would be
        // by now: 7.5 seconds into a loop of 3 starts at 1.5. The check of the length keeps `fmod`
        // from a zero divisor.
        instance.voice = theMixer->device->play(
            event.clip, {event.loop, instance.pitch, std::fmod(instance.played, length)},
            mixOf(instance, listener));
    }
    // Counted in clip time: at pitch 1.1 a second uses up 1.1 seconds of the clip. It comes last,
    // so that a new voice starts at 0.
    instance.played += seconds * instance.pitch;
}

void playOnce(std::string_view event, std::optional<Vec3> position) {
    const EventInstance instance = Audio::createInstance(event);
    // An empty path makes no instance, and `lastId` would then still name an earlier one.
    if (!instance.isValid()) return;
    find(lastId)->position = position;
    instance.start();
    instance.release();
}

}  // namespace

void EventInstance::attachTo(Object* object) const {
    Instance* instance = find(id_);
    if (!instance) return;
    // Null detaches but keeps the last position. A placed instance without a carrier is erased
    // once silent, as if released.
    instance->carrier = object;
    if (object) instance->position = object->position();
}

void EventInstance::start() const {
    Instance* instance = find(id_);
    if (!instance) return;
    instance->voice.reset();
    instance->stage = Instance::Stage::Playing;
    instance->fade = 1;
    instance->played = 0;
    // A spread of 0.1 gives pitches from 0.9 to 1.1.
    instance->pitch =
        1 + instance->event->pitchSpread * std::uniform_real_distribution(-1.0f, 1.0f)(theMixer->chance);

    auto& started = theMixer->started;
    // At 8192 entries the oldest 4096 go in one move, which spares shifting the list at each
    // start.
    if (started.size() == 2 * REMEMBERED_EVENTS)
        started.erase(started.begin(), started.begin() + REMEMBERED_EVENTS);
    started.push_back(instance->path);
}

void EventInstance::stop(StopMode mode) const {
    if (Instance* instance = find(id_)) instance->stop(mode);
}

void EventInstance::release() const {
    if (Instance* instance = find(id_)) instance->released = true;
}

bool EventInstance::isValid() const {
    return find(id_) != nullptr;
}

bool EventInstance::isPlaying() const {
    const Instance* instance = find(id_);
    return instance && instance->stage == Instance::Stage::Playing;
}

float Bus::volume() const {
    const auto found = theMixer->busVolumes.find(path_);
    return found == theMixer->busVolumes.end() ? 1 : found->second;
}

void Bus::setVolume(float volume) const {
    // Heard from the next update on, when the voices are mixed again. There is no upper limit.
    theMixer->busVolumes[path_] = std::max(volume, 0.0f);
}

void Bus::stopAllEvents(StopMode mode) const {
    for (auto& [id, instance] : theMixer->instances) {
        if (instance.event->bus.starts_with(path_)) instance.stop(mode);
    }
}

void AudioEmitter::play() {
    // The old instance was released when it started, so it fades out beside the new one and is
    // then erased.
    stop();
    instance_ = Audio::createInstance(event);
    instance_.start();
    instance_.release();
}

void AudioEmitter::stop() {
    instance_.stop();
}

void AudioSource::play() const {
    playOnce(event, std::nullopt);
}

namespace Audio {

void playOneShot(std::string_view event, Vec3 position) {
    playOnce(event, position);
}

EventInstance createInstance(std::string_view event) {
    if (event.empty()) return {};
    theMixer->instances[++lastId] = {std::string(event), &theMixer->bank.find(event)};
    return EventInstance(lastId);
}

const std::vector<std::string>& startedEvents() {
    return theMixer->started;
}

void clearStartedEvents() {
    theMixer->started.clear();
}

void openDevice() {
    // Done before the other thread starts, since it may change the environment, which that thread
    // may read.
    quietenSoundLibraries();
    theMixer->opening = std::async(std::launch::async, openSoundDevice);
}

void useDevice(std::unique_ptr<SoundDevice> device) {
    // Voices must go before their device. The instances play on, and get new voices at the next
    // update.
    for (auto& [id, instance] : theMixer->instances) instance.voice.reset();
    theMixer->device = std::move(device);
}

void update(float seconds, const Pose& listener) {
    auto& opening = theMixer->opening;
    // Waiting zero seconds only asks, so a slow opening holds up no frame. `get` empties the
    // future, so this happens once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        useDevice(opening.get());

    for (auto& [id, instance] : theMixer->instances) {
        if (instance.stage != Instance::Stage::Silent) advance(instance, seconds, listener);
    }
    std::erase_if(theMixer->instances, [](const auto& entry) {
        const Instance& instance = entry.second;
        // Whoever could release an instance goes with the object that it is attached to.
        const bool orphaned = instance.position && !instance.carrier;
        return instance.stage == Instance::Stage::Silent && (instance.released || orphaned);
    });
}

void forgetUnplayed() {
    std::set<const SoundEvent*> played;
    // Silent instances count too: they can be started again without another `find`, which alone
    // reads samples back in.
    for (const auto& [id, instance] : theMixer->instances) played.insert(instance.event);
    theMixer->bank.forgetAllBut(played, [](const Clip& clip) {
        if (theMixer->device) theMixer->device->forget(clip);
    });
}

void reset() {
    // The old mixer is destroyed first, which waits for a device that is still being opened.
    theMixer.emplace();
}

}  // namespace Audio
}  // namespace tambrel
