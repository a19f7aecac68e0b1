/*
 * Reads a level's baked motion from bytes and turns a time into a local pose. Loading consumes one
 * view from front to back, so the reads must keep the order of the file: a tag, a count, the
 * names, then one timeline for each name. Sampling picks a timeline by index or name and blends
 * the two frames around the time; `animateTransform` then writes the result to an object. A read
 * past the end throws `AnimationReadError`, and a missing name or index surfaces as
 * `std::out_of_range` from `at`.
 */
#include "level/elements/animation_system.h"

#include <bit>

#include "engine/scene/object.h"

namespace tambrel::AnimationSystem {
namespace {

constexpr int TAG_LENGTH = 3;
constexpr int NAME_LENGTH = 64;
constexpr std::size_t NUMBER_SIZE = 4;
constexpr std::size_t FRAME_SIZE = 11 * NUMBER_SIZE;

// Bytes are consumed only here, so the view cannot move past its end, and a failed read leaves it
// where it was.
ByteSpan take(ByteSpan& reader, std::size_t count) {
    if (count > reader.size()) throw AnimationReadError("The animation file ends early");
    const ByteSpan taken = reader.first(count);
    reader = reader.subspan(count);
    return taken;
}

template <class Number>
Number read(ByteSpan& reader) {
    const ByteSpan bytes = take(reader, NUMBER_SIZE);
    std::uint32_t bits = 0;
    // The first byte is the lowest, whatever the byte order of the host: 01 02 00 00 gives 513.
    for (std::size_t i = 0; i < NUMBER_SIZE; ++i) bits |= std::uint32_t{bytes[i]} << (8 * i);
    return std::bit_cast<Number>(bits);
}

// Checked before anything of that size is allocated.
std::size_t readCount(ByteSpan& reader, std::size_t leastItemSize) {
    const int count = read<int>(reader);
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 100
    // bytes left and items of 44, a count of 2 passes and 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > reader.size() / leastItemSize) {
        throw AnimationReadError("A count does not fit in the animation file: " + std::to_string(count));
    }
    return count;
}

// The file's space is ours mirrored in x.
Frame readFrame(ByteSpan& reader) {
    std::array<float, FRAME_SIZE / NUMBER_SIZE> n;
    for (float& number : n) number = read<float>(reader);
    // Mirroring in x negates the x of a position. A turn about x stays as it is, while turns about
    // y and z reverse, hence the two signs in the quaternion.
    return {.position = {-n[0], n[1], n[2]},
            .rotation = Quat{n[6], n[3], -n[4], -n[5]},
            .scale = {n[7], n[8], n[9]},
            .timestamp = n[10]};
}

Timeline readTimeline(ByteSpan& reader) {
    Timeline timeline;
    timeline.duration = read<float>(reader);
    // Written as a negation so that NaN is refused too.
    if (!(timeline.duration >= 0))
        throw AnimationReadError("The animation file has a timeline without a length");
    timeline.splits.resize(readCount(reader, NUMBER_SIZE));
    for (float& end : timeline.splits) end = read<float>(reader);
    // The file leaves out the end of the last split. With a duration of 5 and one stored end of 2,
    // the splits become {2, 5}; with none stored, the whole timeline is split 0.
    timeline.splits.push_back(timeline.duration);

    timeline.frames.resize(readCount(reader, FRAME_SIZE));
    if (timeline.frames.empty()) throw AnimationReadError("The animation file has a timeline without frames");
    for (Frame& frame : timeline.frames) frame = readFrame(reader);
    return timeline;
}

std::size_t characterSize(std::uint8_t firstByte) {
    // The leading one bits of a UTF-8 first byte give the length: 0xC3 starts two bytes, 0xE2
    // three. ASCII has none, and a stray continuation byte has one; both count as a single byte.
    const int leadingOnes = std::countl_one(firstByte);
    return leadingOnes >= 2 && leadingOnes <= 4 ? leadingOnes : 1;
}

}  // namespace

AnimationFile loadAnimationFromBytes(ByteSpan bytes) {
    return loadAnimationFromStream(bytes);
}

AnimationFile loadAnimationFromStream(ByteSpan& reader) {
    readFixedSizeString(reader, TAG_LENGTH);
    take(reader, 1);

    AnimationFile file;
    file.names.resize(readCount(reader, NAME_LENGTH));
    for (std::string& name : file.names) name = readFixedSizeString(reader, NAME_LENGTH);
    file.timelines.resize(file.names.size());
    for (Timeline& timeline : file.timelines) timeline = readTimeline(reader);
    return file;
}

std::string readFixedSizeString(ByteSpan& reader, int count) {
    std::string text;
    // Counts characters, so the bytes consumed vary with the text. At the end of the data it asks
    // for one more byte, which makes `take` throw.
    for (int i = 0; i < count; ++i)
        text += asText(take(reader, reader.empty() ? 1 : characterSize(reader[0])));
    // For text of nothing but NULs the search returns `npos`, and adding 1 wraps it to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

int timelineIndexForName(const AnimationFile& file, std::string_view name) {
    const auto found = std::ranges::find(file.names, name);
    return found == file.names.end() ? -1 : static_cast<int>(found - file.names.begin());
}

float timelineDurationForName(const AnimationFile& file, std::string_view name) {
    return file.timelines.at(timelineIndexForName(file, name)).duration;
}

SplitTimes splitTimes(const Timeline& timeline, int split) {
    // `at` comes first: it also refuses a negative split, which converts to a huge index, before
    // `split - 1` is used unchecked. With ends {2, 5}, split 1 gives start 2, end 5, length 3.
    const float end = timeline.splits.at(split);
    const float start = split == 0 ? 0 : timeline.splits[split - 1];
    return {start, end, end - start};
}

Frame sampleFrameAtTime(float time, const Timeline& timeline, AnimationClamp clampType) {
    const float t = clampType == AnimationClamp::Repeat ? repeat(time, timeline.duration)
                                                        : std::min(time, timeline.duration);

    const std::vector<Frame>& frames = timeline.frames;
    // Relies on ascending timestamps. With frames at 0, 1 and 2 and t = 1.5, `later` is the frame
    // at 2, `lower` the one at 1, and `share` is 0.5.
    const auto later = std::ranges::find_if(frames, [t](const Frame& frame) { return frame.timestamp > t; });
    const auto lower = later == frames.begin() ? later : later - 1;
    const auto upper = lower + 1;
    // Reached from the last frame's time onwards, or when there is a single frame; the result then
    // keeps that frame's own timestamp.
    if (upper == frames.end()) return *lower;

    const float share = (t - lower->timestamp) / (upper->timestamp - lower->timestamp);
    return {.position = lerp(lower->position, upper->position, share),
            .rotation = nlerp(lower->rotation, upper->rotation, share),
            .scale = lerp(lower->scale, upper->scale, share),
            .timestamp = t};
}

Frame sampleFrameAtTime(const AnimationFile& file, float time, int objectIndex, AnimationClamp clampType) {
    return sampleFrameAtTime(time, file.timelines.at(objectIndex), clampType);
}

Frame sampleFrameAtTime(const AnimationFile& file, float time, std::string_view name,
                        AnimationClamp clampType) {
    // An unknown name gives -1, which `at` sees as a huge index and answers with an exception.
    return sampleFrameAtTime(file, time, timelineIndexForName(file, name), clampType);
}

void animateTransform(Object* transform, const Frame& frame) {
    transform->setLocalPosition(frame.position);
    transform->setLocalRotation(frame.rotation);
    transform->setLocalScale(frame.scale);
}

void animateTransform(Object* transform, float time, const Timeline& timeline, AnimationClamp clampType) {
    animateTransform(transform, sampleFrameAtTime(time, timeline, clampType));
}

void animateTransform(const AnimationFile& file, Object* transform, float time, int objectIndex,
                      AnimationClamp clampType) {
    animateTransform(transform, sampleFrameAtTime(file, time, objectIndex, clampType));
}

void animateTransform(const AnimationFile& file, Object* transform, float time, std::string_view name,
                      AnimationClamp clampType) {
    animateTransform(transform, sampleFrameAtTime(file, time, name, clampType));
}

}  // namespace tambrel::AnimationSystem
