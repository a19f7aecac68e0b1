/*
 * Tests the audio engine against a content folder that the fixture writes afresh for each test.
 * Time passes only as the tests call Audio::update, so lengths, fades and loop positions can be
 * checked without waiting. Most tests either play with no device or call listen(), which puts in a
 * fake device that records each voice in a list owned by the fixture. The last test opens the real
 * device instead, lets it write a WAV file and measures the two channels.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "engine/audio/sound_device.h"
#include "engine/core/files.h"
#include "engine/core/folders.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string littleEndian(std::uint32_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

/// Half a second of a mono square wave at 8 kHz, unless asked for fewer samples.
std::string wavFile(std::uint32_t samples = 4000) {
    using namespace std::string_literals;
    // The RIFF size leaves out its own first 8 bytes: 36 of header and 2 for each sample, so 4000
    // samples give 8036. The `s` suffix keeps the zero bytes, at which a plain literal would end.
    std::string wav = "RIFF" + littleEndian(36 + 2 * samples) +
                      "WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data"s +
                      littleEndian(2 * samples);
    // Ten samples at 16384 and ten at -16384 make one period, which is 400 Hz at 8 kHz.
    for (std::uint32_t i = 0; i < samples; ++i) wav += i % 20 < 10 ? "\0\x40"s : "\0\xc0"s;
    return wav;
}

// What one voice was started with and last told. It lies in the fixture's list, so it can still be
// read once the voice is gone.
struct Heard {
    std::size_t samples = 0;
    SoundDevice::Playback playback;
    Voice::Mix mix;
    bool sounding = true;
};

struct FakeVoice : Voice {
    Heard& heard;

    explicit FakeVoice(Heard& heard) : heard(heard) {}
    // Destroying the voice is the one thing that clears `sounding`, so the tests can see when the
    // engine lets go of it. It also means that isOver() is false for as long as the voice exists.
    ~FakeVoice() override { heard.sounding = false; }
    void setMix(Mix mix) override { heard.mix = mix; }
    bool isOver() const override { return !heard.sounding; }
};

struct FakeDevice : SoundDevice {
    // A list, because its elements stay where they are as it grows, and each voice keeps a
    // reference to its own.
    std::list<Heard>& heard;
    std::vector<std::size_t>& forgotten;

    FakeDevice(std::list<Heard>& heard, std::vector<std::size_t>& forgotten)
        : heard(heard), forgotten(forgotten) {}
    std::unique_ptr<Voice> play(const Clip& clip, Playback playback, Voice::Mix mix) override {
        return std::make_unique<FakeVoice>(heard.emplace_back(Heard{clip.samples.size(), playback, mix}));
    }
    void forget(const Clip& clip) override { forgotten.push_back(clip.samples.size()); }
};

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Folders::current().content = folders.root();
        write("Sounds/events.json", R"({
            "event:/fx/pop": {"bus": "bus:/SOUND EFFECTS", "volume": 0.5, "pitchSpread": 0.1},
            "event:/fx/hum": {"bus": "bus:/SOUND EFFECTS", "loop": true},
            "event:/fx/cut": {}, "event:/fx/gone": {},
            "event:/song": {"bus": "bus:/MUSIC", "loop": true}})");
        for (const std::string name : {"fx/pop", "fx/hum", "song"})
            write("Sounds/" + name + ".wav", wavFile());
        // Cut after 100 bytes: the header still promises 8000 bytes of samples, but 56 follow it.
        // "event:/fx/gone" gets no file at all.
        write("Sounds/fx/cut.wav", wavFile().substr(0, 100));
    }
    // Runs before the members are destroyed, while the lists that the fake device and its voices
    // refer to still exist.
    ~AudioTest() override { Audio::reset(); }

    void write(const std::string& file, const std::string& content) {
        Files::replace(folders.root() / file, asBytes(content), Files::Sync::No);
    }

    void listen() { Audio::useDevice(std::make_unique<FakeDevice>(heard, forgotten)); }

    // Goes in steps of a hundredth of a second, so 0.4 makes 40 updates and 0.01 makes one.
    static void pass(float seconds) {
        for (int i = 0; i < roundToInt(seconds * 100); ++i) Audio::update(0.01f, {{0, 0, -3.65f}});
    }

    ScratchFolders folders;
    std::list<Heard> heard;
    /// The number of samples of each clip that the device was told to forget.
    std::vector<std::size_t> forgotten;
    Scene scene;
};

// No device is set here. The pop lasts 4000 / 8000 = 0.5 seconds, so it still plays after 0.4 and
// is over after 0.6.
TEST_F(AudioTest, InstancesRunTheirCourseUnheardAndThenGoStale) {
    const EventInstance pop = Audio::createInstance("event:/fx/pop");
    pop.start();
    pop.release();
    pass(0.4f);
    EXPECT_TRUE(pop.isPlaying());
    pass(0.2f);
    EXPECT_FALSE(pop.isValid());

    // Calls on handles that no longer have, or never had, an instance must do nothing; the list of
    // started events stays at the one real start.
    for (const EventInstance stale : {pop, EventInstance{}, Audio::createInstance("")}) {
        stale.attachTo(scene.create("thing"));
        stale.start();
        stale.stop();
        stale.release();
    }
    EXPECT_THAT(Audio::startedEvents(), ElementsAre("event:/fx/pop"));
}

TEST_F(AudioTest, AnAttachedLoopFollowsItsObjectAndFadesOut) {
    listen();
    Object* crank = scene.create("crank");
    const EventInstance hum = Audio::createInstance("event:/fx/hum");
    hum.attachTo(crank);
    hum.start();
    pass(2);
    ASSERT_EQ(heard.size(), 1u);
    const Heard& voice = heard.front();
    EXPECT_TRUE(voice.playback.loop);
    EXPECT_EQ(voice.mix.pan, 0);

    crank->setPosition({-50, 0, 0});
    pass(0.01f);
    EXPECT_NEAR(voice.mix.pan, -0.6f, 0.01f);
    EXPECT_EQ(voice.mix.gain, 1);

    // The object goes before the sound is stopped, so the fade has to run on without it. A gain of
    // 0.6 after 0.1 seconds fits an even fade over a quarter of a second, which is over by 0.3.
    scene.destroy(crank);
    scene.update();
    hum.stop();
    pass(0.1f);
    EXPECT_TRUE(voice.sounding);
    EXPECT_NEAR(voice.mix.gain, 0.6f, 0.01f);
    pass(0.2f);
    EXPECT_FALSE(voice.sounding);
}

TEST_F(AudioTest, BusesGovernTheirOwnEventsAndTheMasterAll) {
    listen();
    auto* music = scene.create("music")->add<AudioEmitter>();
    music->event = "event:/song";
    music->play();
    Audio::playOneShot("event:/fx/pop");
    Bus("bus:/SOUND EFFECTS").setVolume(0.5f);
    pass(0.01f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.front().mix.gain, 1);
    // The event's own volume of 0.5 times the bus's 0.5. The song is on another bus and keeps its
    // full gain.
    EXPECT_EQ(heard.back().mix.gain, 0.25f);
    EXPECT_NE(heard.back().playback.pitch, 1);
    EXPECT_NEAR(heard.back().playback.pitch, 1, 0.1f);

    // An immediate stop silences the voice with no update in between, while the default one below
    // needs time to fade.
    Bus("bus:/SOUND EFFECTS").stopAllEvents(StopMode::Immediate);
    EXPECT_FALSE(heard.back().sounding);
    EXPECT_TRUE(music->isPlaying());
    Bus("bus:/").stopAllEvents();
    pass(0.3f);
    EXPECT_FALSE(heard.front().sounding);
}

TEST_F(AudioTest, WhatNoInstancePlaysIsLetGoAndReadAgainWhenNextPlayed) {
    listen();
    auto* music = scene.create("music")->add<AudioEmitter>();
    music->event = "event:/song";
    music->play();
    const EventInstance pop = Audio::createInstance("event:/fx/pop");
    pop.start();
    pop.release();
    pass(0.1f);
    // The fake device's voices sound until they are stopped.
    pop.stop(StopMode::Immediate);
    pass(0.01f);
    Audio::forgetUnplayed();
    EXPECT_THAT(forgotten, ElementsAre(4000));
    // Both clips have 4000 samples, so the number alone does not tell them apart; that the song
    // still sounds does.
    EXPECT_TRUE(heard.front().sounding);

    // A new length shows that the file is read again and not taken from memory.
    write("Sounds/fx/pop.wav", wavFile(1000));
    Audio::playOneShot("event:/fx/pop");
    pass(0.01f);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().samples, 1000u);
    EXPECT_EQ(heard.back().playback.loop, false);
    // The second pop still sounds, so its clip must stay and nothing is added to the list.
    Audio::forgetUnplayed();
    EXPECT_THAT(forgotten, ElementsAre(4000));
}

TEST_F(AudioTest, ADeviceThatOpensLateJoinsIn) {
    Audio::playOneShot("event:/fx/pop");
    Audio::playOneShot("event:/song");
    pass(0.7f);
    listen();
    pass(0.01f);
    ASSERT_EQ(heard.size(), 1u);
    // The pop ended before the device came. The song is 0.7 seconds into a loop of 0.5, so it
    // joins in at 0.2.
    EXPECT_NEAR(heard.front().playback.startSeconds, 0.2f, 0.001f);
}

TEST_F(AudioTest, EachBadEventIsLoggedOnce) {
    LogCapture log;
    listen();
    // The second round plays the same three events after the unplayed clips are forgotten, and
    // must add no message to the first three.
    for (int i = 0; i < 2; ++i) {
        for (const char* event : {"event:/nonesuch", "event:/fx/cut", "event:/fx/gone"})
            Audio::playOneShot(event);
        pass(0.1f);
        Audio::forgetUnplayed();
    }
    pass(0.1f);
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("event:/nonesuch"), HasSubstr("cut.wav is damaged"),
                                          HasSubstr("gone.wav is missing")));
}

TEST_F(AudioTest, ADamagedListIsOneErrorAndNoListIsNone) {
    LogCapture log;
    write("Sounds/events.json", R"({"event:/song": 3})");
    Audio::playOneShot("event:/song");
    // Without a reset the engine could go on with what it made of the damaged list, and the
    // missing file would not be tried.
    Audio::reset();
    std::filesystem::remove(folders.root() / "Sounds/events.json");
    Audio::playOneShot("event:/song");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("events.json is damaged")));
}

TEST_F(AudioTest, TheRealDevicePlaysASoundOnItsSide) {
    const auto recording = folders.root() / "recording.wav";
    write("alsoft.conf",
          "drivers=wave\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" + recording.string() + "\n");
    ::setenv("ALSOFT_CONF", (folders.root() / "alsoft.conf").c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
    // Opened after the variables are set, so that OpenAL Soft finds the configuration that sends
    // its output to the file.
    Audio::useDevice(openSoundDevice());

    const EventInstance pop = Audio::createInstance("event:/fx/pop");
    Object* onTheRight = scene.create("thing");
    onTheRight->setPosition({50, 0, 0});
    pop.attachTo(onTheRight);
    pop.start();
    // The device plays in real time, so this waits for it, for 10 seconds or so at most. Updates
    // of no length add nothing to the engine's own count of time.
    for (int i = 0; i < 1000 && pop.isPlaying(); ++i) {
        Audio::update(0, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(pop.isPlaying());
    Audio::reset();

    const Bytes wav = Files::read(recording).value();
    std::array<int, 2> peak{};
    // The samples begin 8 bytes after "data", past the tag and its length. Left and right
    // alternate, so an even `n` is the left channel.
    for (std::size_t i = asText(wav).find("data") + 8, n = 0; i + 1 < wav.size(); i += 2, ++n)
        peak[n % 2] = std::max<int>(peak[n % 2], static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8));
    EXPECT_GT(peak[1], 4000);
    // The right must be over one and a half times as loud as the left, yet the left must keep over
    // a sixth of it: the sound leans to its side without leaving the other silent.
    EXPECT_GT(peak[1], peak[0] * 3 / 2);
    EXPECT_GT(peak[0], peak[1] / 6);
}

}  // namespace
}  // namespace tambrel
