#include "level/hints/tracks.h"

#include "level/hints/walkthrough.h"
#include "level/level.h"

namespace tambrel::Tracks {
namespace {

constexpr float CUT_DISTANCE = 4;

template <class Sample>
struct Blend {
    const Sample& from;
    const Sample& to;
    float factor;
};

// The move to the next sample takes `longestRamp` at most.
template <class Sample>
Blend<Sample> blendAt(const std::vector<Sample>& track, float time,
                      float longestRamp = Walkthrough::SAMPLE_RATE) {
    const auto next = std::partition_point(track.begin(), track.end() - 1, [time](const Sample& sample) {
        return timestampFromUShort(sample.timestamp) < time;
    });
    const auto previous = next == track.begin() ? next : next - 1;
    const float end = timestampFromUShort(next->timestamp);
    const float start = std::max(end - longestRamp, timestampFromUShort(previous->timestamp));
    // Two samples may share a tick, and the later one must still be reached.
    const float factor = end > start ? (time - start) / (end - start) : 1;
    return {*previous, *next, clamp01(factor)};
}

}  // namespace

Vec3 valueAt(const std::vector<TimedVector3>& track, float time) {
    const auto [from, to, factor] = blendAt(track, time);
    return lerp(from.value, to.value, factor);
}

Quat valueAt(const std::vector<TimedQuaternion>& track, float time) {
    const auto [from, to, factor] = blendAt(track, time);
    return slerp(from.value, to.value, factor);
}

float currentAt(const std::vector<TimedByte>& track, float time) {
    const auto [from, to, factor] = blendAt(track, time);
    const float before = Level::currentFromByte(from.value);
    const float after = Level::currentFromByte(to.value);
    // A leap like that is a wheel coming round, which a blend would spin backwards for a frame.
    if (std::abs(after - before) > 0.5f) return factor < 1 ? before : after;
    return lerp(before, after, factor);
}

Pose cameraAt(const std::vector<CameraData>& track, float time) {
    const auto [from, to, factor] = blendAt(track, time, INFINITE);
    if (glm::distance(from.position, to.position) > CUT_DISTANCE) return {from.position, from.rotation};
    return {lerp(from.position, to.position, factor), slerp(from.rotation, to.rotation, factor)};
}

}  // namespace tambrel::Tracks
