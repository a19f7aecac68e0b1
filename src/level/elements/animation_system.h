#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/math/rotation.h"

namespace tambrel {

class Object;

/// A local transform at a time, in seconds.
struct Frame {
    Vec3 position{};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    float timestamp = 0;
};

/// The motion of one object, cut into consecutive splits.
struct Timeline {
    /// The end time of each split. The last one is `duration`.
    std::vector<float> splits;
    /// At least one, in ascending time.
    std::vector<Frame> frames;
    float duration = 0;
};

/// The baked motion of a level: each timeline under the name of the object that it drives.
struct AnimationFile {
    std::vector<std::string> names;
    std::vector<Timeline> timelines;
};

enum class AnimationClamp { Clamp, Repeat };

struct SplitTimes {
    float start = 0;
    float end = 0;
    float length = 0;
};

struct AnimationReadError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace AnimationSystem {

/// Throws `AnimationReadError` for a file that ends early, a count that cannot fit in it, or a timeline
/// without frames.
AnimationFile loadAnimationFromBytes(ByteSpan bytes);
/// The same, from the front of `reader`, which it moves past what it has read.
AnimationFile loadAnimationFromStream(ByteSpan& reader);
/// `count` UTF-8 characters, without the NULs at their end.
std::string readFixedSizeString(ByteSpan& reader, int count);

/// Of the first timeline of that name, or -1.
int timelineIndexForName(const AnimationFile& file, std::string_view name);
float timelineDurationForName(const AnimationFile& file, std::string_view name);
/// Throws `std::out_of_range` for a split that the timeline lacks, as the others do for an index or a name.
SplitTimes splitTimes(const Timeline& timeline, int split);

Frame sampleFrameAtTime(float time, const Timeline& timeline,
                        AnimationClamp clampType = AnimationClamp::Clamp);
Frame sampleFrameAtTime(const AnimationFile& file, float time, int objectIndex,
                        AnimationClamp clampType = AnimationClamp::Clamp);
Frame sampleFrameAtTime(const AnimationFile& file, float time, std::string_view name,
                        AnimationClamp clampType = AnimationClamp::Clamp);

void animateTransform(Object* transform, const Frame& frame);
void animateTransform(Object* transform, float time, const Timeline& timeline, AnimationClamp clampType);
void animateTransform(const AnimationFile& file, Object* transform, float time, int objectIndex,
                      AnimationClamp clampType);
void animateTransform(const AnimationFile& file, Object* transform, float time, std::string_view name,
                      AnimationClamp clampType);

}  // namespace AnimationSystem
}  // namespace tambrel
