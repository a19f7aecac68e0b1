/*
 * Decodes a recorded hint, refuses one that does not fit the level, and builds the names under
 * which recordings are stored. readRecording decodes first and then tests the parts with require,
 * which throws ReadError at the first failure. The path functions build on one another, so that
 * reading and writing agree on a name.
 */
#include "level/hints/recording.h"

#include "engine/core/folders.h"
#include "level/touch/touch_state.h"
#include "state/serialized.h"

namespace tambrel {
namespace {

bool isSound(Vec3 vector) {
    return isFinite(vector);
}

bool isSound(Quat rotation) {
    // A stored rotation may be slightly off unit length, so 0.995 passes and 0.98 does not; NaN
    // fails too.
    return std::abs(glm::length(rotation) - 1) < 0.01f;
}

template <class T>
bool isSound(const std::vector<Timed<T>>& track) {
    // An empty track passes, as an element need not have a sample of each kind.
    return std::ranges::all_of(track, [](const Timed<T>& sample) { return isSound(sample.value); });
}

void require(bool condition, const char* otherwise) {
    if (!condition) throw ReadError(otherwise);
}

}  // namespace

Recording readRecording(ByteSpan bytes, std::size_t elementCount, std::size_t itemCount) {
    std::optional<Recording> recording = SerializedRecording::read(bytes);
    require(recording.has_value(), "it is absent");
    require(recording->objects.size() == elementCount, "it was made for other elements");
    require(!recording->camera.empty(), "it has no camera");
    // The replay wraps its time at the duration, so zero, NaN, infinity and the -1 of an
    // unfinished recording are refused.
    require(std::isnormal(recording->duration) && recording->duration > 0, "it has no length");
    require(recording->fieldOfView > 0 && recording->fieldOfView < 180, "it has no field of view");

    for (const ObjectData& object : recording->objects) {
        require(isSound(object.position) && isSound(object.rotation) && isSound(object.scale),
                "an element's pose is damaged");
    }
    for (const CameraData& camera : recording->camera) {
        require(isSound(camera.position) && isSound(camera.rotation), "a camera's pose is damaged");
    }
    for (const FingerData& finger : recording->finger) {
        require(isSound(finger.position) && finger.state <= static_cast<int>(FingerState::None),
                "a touch is damaged");
    }
    for (const ItemData& held : recording->inventory) {
        // The replay uses these ids as indices into the inventory items: with 5 items, 4 passes
        // and 5 does not.
        const auto isItem = [itemCount](std::uint8_t id) { return id < itemCount; };
        require(std::ranges::all_of(held.items, isItem) &&
                    (held.selected == ItemData::NOTHING_SELECTED || isItem(held.selected)),
                "it was made for other items");
    }
    return std::move(*recording);
}

std::string getWalkthroughResourceName(int levelId, std::string_view quest) {
    return "Level" + std::to_string(levelId) + "_" + std::string(quest);
}

std::string getWalkthroughResourcePath(int levelId, std::string_view quest) {
    // Level 3 and the quest "door" give "Walkthroughs/Level3_door".
    return "Walkthroughs/" + getWalkthroughResourceName(levelId, quest);
}

std::filesystem::path getWalkthroughAssetPath(int levelId, std::string_view quest,
                                              const std::filesystem::path& resources) {
    const std::filesystem::path folder =
        resources.empty() ? Folders::current().data / "Resources" : resources;
    return folder / (getWalkthroughResourcePath(levelId, quest) + ".bytes");
}

}  // namespace tambrel
