/*
 * Builds small animation files byte by byte and checks how the reader takes them: what it mirrors
 * and derives, how it samples between frames, and which damage it turns into an
 * AnimationReadError.
 */
#include <gtest/gtest.h>

#include "level/elements/animation_system.h"

namespace tambrel {
namespace {

using namespace AnimationSystem;

struct FileBytes {
    // Appends the raw bytes of the numbers, so a literal's type decides the field: 2 writes an int
    // and 2.f a float.
    template <class... Numbers>
    FileBytes& put(Numbers... numbers) {
        (append(&numbers, sizeof numbers), ...);
        return *this;
    }

    // The field is 64 characters, filled up with zero bytes. The č of the second name takes two
    // bytes in UTF-8, hence its 65.
    FileBytes& name(std::string padded, std::size_t byteCount = 64) {
        padded.resize(byteCount);
        text += padded;
        return *this;
    }

    void append(const void* data, std::size_t size) { text.append(static_cast<const char*>(data), size); }

    std::string text = "ANM1";
};

// After the names, a timeline is its duration, a split count with the splits, a frame count, and
// frames of eleven floats: position, rotation, scale and, last, the timestamp.
std::string twoTimelines() {
    return FileBytes()
        .put(2)
        .name("door#toggleGI")
        .name("vrč", 65)
        .put(4.f, 1, 1.f, 2)
        .put(1.f, 2.f, 3.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 1.f)
        .put(3.f, 2.f, 3.f, 0.5f, 0.5f, 0.5f, 0.5f, 3.f, 1.f, 1.f, 3.f)
        .put(2.f, 0, 1)
        .put(0.f, 7.f, 0.f, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.5f)
        .text;
}

TEST(AnimationFile, IsReadMirroredWithItsDurationAsTheLastSplit) {
    const AnimationFile file = loadAnimationFromBytes(asBytes(twoTimelines()));

    EXPECT_EQ(file.names, (std::vector<std::string>{"door#toggleGI", "vrč"}));
    EXPECT_EQ(timelineIndexForName(file, "door"), -1);
    EXPECT_EQ(timelineDurationForName(file, "vrč"), 2);
    // The file stores one split, at 1, and the duration of 4 is added behind it, so split 1 runs
    // from 1 to 4 and is 3 long.
    EXPECT_EQ(file.timelines[0].splits, (std::vector{1.f, 4.f}));
    EXPECT_EQ(splitTimes(file.timelines[0], 1).length, 3);

    const Frame& last = file.timelines[0].frames.at(1);
    EXPECT_EQ(last.position, Vec3(-3, 2, 3));
    EXPECT_EQ(last.rotation, Quat(0.5f, 0.5f, -0.5f, -0.5f));
    EXPECT_EQ(last.scale, Vec3(3, 1, 1));
}

TEST(AnimationFile, IsSampledBetweenAndBeyondItsFrames) {
    const AnimationFile file = loadAnimationFromBytes(asBytes(twoTimelines()));
    // The frames lie at 1 and 3, with x at -1 and -3. Clamping caps the timestamp at 3 but leaves
    // -5 as it is; repeating wraps by the duration of 4, so 10 and -2 both become 2.
    const struct {
        float time;
        AnimationClamp clamp;
        float x;
        float timestamp;
    } cases[]{
        {-5, AnimationClamp::Clamp, -1, -5},        {1, AnimationClamp::Clamp, -1, 1},
        {1.5f, AnimationClamp::Clamp, -1.5f, 1.5f}, {9, AnimationClamp::Clamp, -3, 3},
        {10, AnimationClamp::Repeat, -2, 2},        {-2, AnimationClamp::Repeat, -2, 2},
    };
    for (const auto& expected : cases) {
        const Frame frame = sampleFrameAtTime(file, expected.time, 0, expected.clamp);
        EXPECT_EQ(frame.position.x, expected.x) << expected.time;
        EXPECT_EQ(frame.timestamp, expected.timestamp) << expected.time;
    }
    EXPECT_EQ(sampleFrameAtTime(file, 0, "vrč").position.y, 7);
}

TEST(AnimationFile, DamageIsAReadError) {
    const std::string whole = twoTimelines();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(loadAnimationFromBytes(asBytes(whole).first(size)), AnimationReadError) << size;
    }
    // Counts that are negative, far beyond the data, or zero for the frames.
    for (const FileBytes& file : {
             FileBytes().put(-1),
             FileBytes().put(0x7fffffff),
             FileBytes().put(1).name("a").put(1.f, 0x7fffffff),
             FileBytes().put(1).name("a").put(1.f, 0, 0x7fffffff),
             FileBytes().put(1).name("a").put(1.f, 0, 0),
         }) {
        EXPECT_THROW(loadAnimationFromBytes(asBytes(file.text)), AnimationReadError);
    }
}

}  // namespace
}  // namespace tambrel
