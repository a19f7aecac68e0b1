/*
 * Plays clips through OpenAL. The device owns the context and keeps one buffer for each clip it
 * has played, found by the clip's address, so a clip must not move until it is forgotten. Each
 * voice owns one source and deletes it at its end, which needs the context and so must come before
 * the device goes.
 */
#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/math/scalar.h"

namespace tambrel {
namespace {

class OpenAlVoice : public Voice {
public:
    explicit OpenAlVoice(ALuint source) : source_(source) {}
    OpenAlVoice(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override { alDeleteSources(1, &source_); }

    void setMix(Mix mix) override {
        constexpr float SPEAKER_ANGLE = 30 * DEG_TO_RAD;
        alSourcef(source_, AL_GAIN, mix.gain);
        // The source lies on a circle of radius 1 round the listener, who faces -z. Pan 1 is 30
        // degrees to the right, at about (0.5, 0, -0.87).
        alSource3f(source_, AL_POSITION, std::sin(mix.pan * SPEAKER_ANGLE), 0,
                   -std::cos(mix.pan * SPEAKER_ANGLE));
    }

    bool isOver() const override {
        // A failed query leaves this as it is, and the voice then counts as over.
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

private:
    ALuint source_;
};

class OpenAlDevice : public SoundDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        // Loudness then depends on the gain alone.
        alDistanceModel(AL_NONE);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        // Buffers go while the context is current; a context has to be released before it is
        // destroyed, and destroyed before its device closes.
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> play(const Clip& clip, Playback playback, Voice::Mix mix) override {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) return nullptr;

        // Owned from here on, so the source is deleted even if a later step throws.
        auto voice = std::make_unique<OpenAlVoice>(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
        alSourcei(source, AL_LOOPING, playback.loop);
        alSourcef(source, AL_PITCH, playback.pitch);
        // Set before playing, so that the sound begins at this place.
        alSourcef(source, AL_SEC_OFFSET, playback.startSeconds);
        voice->setMix(mix);
        alSourcePlay(source);
        return voice;
    }

    void forget(const Clip& clip) override {
        const auto found = buffers_.find(&clip);
        if (found == buffers_.end()) return;
        // OpenAL refuses to delete a buffer that a source still uses, so the clip's voices must be
        // gone.
        alDeleteBuffers(1, &found->second);
        buffers_.erase(found);
    }

private:
    ALuint bufferOf(const Clip& clip) {
        ALuint& buffer = buffers_[&clip];
        // A new map entry is 0, which OpenAL never gives to a buffer. The samples are copied once,
        // and later voices share them.
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         clip.samples.data(),
                         static_cast<ALsizei>(clip.samples.size() * sizeof clip.samples[0]), clip.sampleRate);
        }
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const Clip*, ALuint> buffers_;
};

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietenSoundLibraries() {
    // Whoever sets OpenAL's log level is looking into a problem, and gets ALSA's account too.
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(ignoreAlsaMessage);
}

std::unique_ptr<SoundDevice> openSoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // A head model would colour the sounds on headphones.
    constexpr ALCint ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (ALCcontext* context = alcCreateContext(device, ATTRIBUTES))
        return std::make_unique<OpenAlDevice>(device, context);
    // No `OpenAlDevice` has taken the handle over, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace tambrel
