#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/bytes.h"
#include "engine/math/rotation.h"
#include "state/record.h"

// A hint as it lies in its file: one quest, played through.
namespace tambrel {

class Object;

/// Seconds in 16 bits of 1/256 s, which wrap around after `LONGEST_RECORDING`.
inline constexpr float TICKS_PER_SECOND = 256;
inline constexpr float LONGEST_RECORDING = UINT16_MAX / TICKS_PER_SECOND;

constexpr std::uint16_t timestampToUShort(float timestamp) {
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(timestamp * TICKS_PER_SECOND));
}

constexpr float timestampFromUShort(std::uint16_t timestamp) {
    return timestamp / TICKS_PER_SECOND;
}

template <class T>
struct Timed {
    T value{};
    std::uint16_t timestamp = 0;

    void savedFields(auto visit) { visit(value, timestamp); }
};

using TimedVector3 = Timed<Vec3>;
using TimedQuaternion = Timed<Quat>;
using TimedBoolean = Timed<bool>;
using TimedShort = Timed<std::int16_t>;
using TimedByte = Timed<std::uint8_t>;

/// The tracks of one element, each with a sample for every change.
struct ObjectData {
    /// For the recorder only, which tells by them whether the element moved by itself.
    std::vector<Vec3> localPosition;
    std::vector<Quat> localRotation;
    std::vector<const Object*> parent;

    /// In the world. A lone sample is where the element starts, and from there it rides on its parent. With
    /// none, its timeline poses it.
    std::vector<TimedVector3> position;
    std::vector<TimedQuaternion> rotation;
    /// Local.
    std::vector<TimedVector3> scale;
    std::vector<TimedBoolean> visible;
    /// Packed as in a snapshot.
    std::vector<TimedShort> emission;
    std::vector<TimedByte> current;

    void savedFields(auto visit) { visit(position, rotation, scale, visible, emission, current); }
};

struct CameraData {
    Vec3 position{};
    Quat rotation = NO_ROTATION;
    std::uint16_t timestamp = 0;

    void savedFields(auto visit) { visit(position, rotation, timestamp); }
};

struct ItemData {
    static constexpr std::uint8_t NOTHING_SELECTED = 255;

    /// Item ids.
    std::vector<std::uint8_t> items;
    std::uint8_t selected = 0;
    /// In seconds.
    float timestamp = 0;

    void savedFields(auto visit) { visit(items, selected, timestamp); }
};

struct FingerData {
    /// In widths and heights of a screen of the default shape, from its bottom left.
    Vec3 position{};
    /// A `FingerState`.
    std::uint8_t state = 0;
    /// In seconds.
    float timestamp = 0;

    void savedFields(auto visit) { visit(position, state, timestamp); }
};

struct Recording {
    /// One for each element, in the order of the level's tree after `init`.
    OptionalList<ObjectData> objects;
    OptionalList<CameraData> camera;
    OptionalList<ItemData> inventory;
    OptionalList<FingerData> finger;
    float duration = 0;
    /// Vertical, in degrees.
    float fieldOfView = 0;

    void savedFields(auto visit) { visit(objects, camera, inventory, finger, duration, fieldOfView); }
};

using SerializedRecording = Serialized<Recording>;
using SerializedObjectData = Serialized<ObjectData>;
using SerializedCameraData = Serialized<CameraData>;
using SerializedFingerData = Serialized<FingerData>;
using SerializedItemData = Serialized<ItemData>;
using SerializedTimedVector3 = Serialized<TimedVector3>;
using SerializedTimedQuaternion = Serialized<TimedQuaternion>;
using SerializedTimedBoolean = Serialized<TimedBoolean>;
using SerializedTimedShort = Serialized<TimedShort>;
using SerializedTimedByte = Serialized<TimedByte>;

/// Decodes a recording for a level with that many elements and items. Throws `ReadError` if it is absent or
/// damaged, or was made for another.
Recording readRecording(ByteSpan bytes, std::size_t elementCount, std::size_t itemCount);

std::string getWalkthroughResourceName(int levelId, std::string_view quest);
std::string getWalkthroughResourcePath(int levelId, std::string_view quest);
/// The file that is that resource when `resources` is the content folder. Without a folder it lies below
/// "Resources" in the data folder.
std::filesystem::path getWalkthroughAssetPath(int levelId, std::string_view quest,
                                              const std::filesystem::path& resources = {});

}  // namespace tambrel
