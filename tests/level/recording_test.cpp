/*
 * Pins down the byte layout of hint recordings, the checks made when one is read, and how tracks
 * are sampled at a given time. `smallRecording` supplies a minimal valid recording, which the
 * damage cases spoil in one respect each before writing it and reading it back.
 */
#include <gmock/gmock.h>

#include "level/hints/tracks.h"
#include "state/serialized.h"

namespace tambrel {
namespace {

Recording smallRecording() {
    return {
        .objects = {ObjectData{.position = {{UP, 1}}, .rotation = {{NO_ROTATION, 2}}, .current = {{7, 3}}}},
        .camera = {CameraData{}},
        .inventory = {ItemData{{0}, ItemData::NOTHING_SELECTED, 0}},
        .finger = {FingerData{}},
        .duration = 2,
        .fieldOfView = 40};
}

TEST(Recording, HasTheStoredLayout) {
    const ObjectData object{.localPosition = {UP},
                            .visible = {{true, timestampToUShort(1.5f)}},
                            .emission = {{-128, timestampToUShort(300)}}};
    // An empty list takes five bytes: a 1 and a four-byte count of 0. Times are in 1/256 s, low
    // byte first: 1.5 s is 384, stored as 128, 1. They wrap at 256 s: 300 s is 76800 - 65536 =
    // 11264, stored as 0, 44. `localPosition` is not written.
    EXPECT_EQ(SerializedObjectData::write(object),
              (Bytes{
                  1, 0, 0, 0, 0,                                     // header
                  1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,   0,   0, 0,  0,  // position, rotation, scale
                  1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1,   128, 1,         // visible
                  1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 128, 255, 0, 44,     // emission
                  1, 0, 0, 0, 0,                                     // current
              }));
    EXPECT_EQ(SerializedCameraData::write(CameraData{}).size(), 35u);
    EXPECT_EQ(SerializedFingerData::write(FingerData{}).size(), 22u);
    EXPECT_EQ(SerializedTimedQuaternion::write(TimedQuaternion{}).size(), 23u);
    EXPECT_FALSE(SerializedRecording::read(SerializedRecording::write(Recording{}))->camera.isPresent());
}

TEST(Recording, IsRefusedWhenDamagedOrMadeForAnotherLevel) {
    const Bytes whole = SerializedRecording::write(smallRecording());
    // The undamaged bytes have to pass first, or the refusals below would prove nothing.
    EXPECT_EQ(SerializedRecording::write(readRecording(whole, 1, 1)), whole);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(readRecording(ByteSpan(whole).first(size), 1, 1), ReadError) << size;
    }

    const std::function<void(Recording&)> damages[]{
        [](Recording& r) { r.objects.clear(); },
        [](Recording& r) { r.objects.emplace_back(); },
        [](Recording& r) { r.camera.clear(); },
        [](Recording& r) { r.duration = 0; },
        [](Recording& r) { r.duration = INFINITE; },
        [](Recording& r) { r.fieldOfView = NAN; },
        [](Recording& r) { r.objects[0].position[0].value.x = NAN; },
        [](Recording& r) {
            r.camera[0].rotation = Quat{0, 0, 0, 0};
        },
        [](Recording& r) { r.inventory[0].items = {1}; },
        [](Recording& r) { r.inventory[0].selected = 1; },
        [](Recording& r) { r.finger[0].state = 4; },
    };
    for (int index = 0; const auto& damage : damages) {
        Recording recording = smallRecording();
        damage(recording);
        EXPECT_THROW(readRecording(SerializedRecording::write(recording), 1, 1), ReadError) << index++;
    }
}

TEST(Tracks, HoldAValueUntilJustBeforeTheNext) {
    const std::vector<TimedVector3> track{{Vec3{1}, 128}, {Vec3{3}, 512}};
    // The keys lie at 0.5 s and 2 s. The value blends during the last 1/60 s before a key, so
    // 1/120 s before it is halfway, at 2, while 1.98 s is still too early.
    for (const auto& [time, value] : {std::pair{0.0f, 1}, {1.98f, 1}, {2 - 1.0f / 120, 2}, {2, 3}, {9, 3}}) {
        EXPECT_NEAR(Tracks::valueAt(track, time).x, value, 0.001f) << time;
    }
    // `current` does not blend: 255 stands for 1 and holds until the next key at 1 s.
    EXPECT_EQ(Tracks::currentAt({{255, 0}, {0, 256}}, 0.995f), 1);
}

TEST(Tracks, TheCameraFliesUnlessItIsACut) {
    const std::vector<CameraData> track{
        {Vec3{0}, NO_ROTATION, 0}, {RIGHT * 4.0f, NO_ROTATION, 256}, {RIGHT * 8.1f, NO_ROTATION, 512}};
    // A quarter of the way to x = 4 gives 1. The next step, of 4.1, is a cut, so the camera still
    // stands at 4 shortly before it.
    EXPECT_EQ(Tracks::cameraAt(track, 0.25f).position.x, 1);
    EXPECT_EQ(Tracks::cameraAt(track, 1.9f).position.x, 4);
}

}  // namespace
}  // namespace tambrel
