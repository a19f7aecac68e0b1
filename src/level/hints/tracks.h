#pragma once

#include "level/hints/recording.h"

// What a recording shows at a time, in seconds. No track may be empty.
namespace tambrel::Tracks {

/// These hold a value until one sample interval before the next change, and then move to it.
Vec3 valueAt(const std::vector<TimedVector3>& track, float time);
Quat valueAt(const std::vector<TimedQuaternion>& track, float time);
/// 0…1.
float currentAt(const std::vector<TimedByte>& track, float time);

/// Flies from sample to sample, unless they are so far apart that it is a cut.
Pose cameraAt(const std::vector<CameraData>& track, float time);

/// The latest value, or before any the first.
template <class T>
T stepAt(const std::vector<Timed<T>>& track, float time) {
    const auto later = std::ranges::partition_point(
        track, [time](const Timed<T>& sample) { return timestampFromUShort(sample.timestamp) <= time; });
    return (later == track.begin() ? later : later - 1)->value;
}

/// For the finger and the inventory, which may be empty; none before the first sample.
template <class Sample>
const Sample* lastBefore(const std::vector<Sample>& track, float time) {
    const auto later =
        std::ranges::partition_point(track, [time](const Sample& sample) { return sample.timestamp < time; });
    return later == track.begin() ? nullptr : &later[-1];
}

}  // namespace tambrel::Tracks
