/*
 * Compares saved data with the level as it stands, before the restore applies it by index. The
 * first mismatch found is returned as a short text, and neither side is changed. The order of the
 * checks matters: sizes are compared before elements are looked up by id, and parent indexes are
 * checked before the search for cycles follows them.
 */
#include "level/progress/snapshot_fit.h"

#include <set>

namespace tambrel {
namespace {

// Far beyond any scene, yet small enough for transforms made of such numbers to stay finite.
constexpr float LARGEST_NUMBER = 1e5f;

// NaN fails as well, since any comparison with it is false.
bool isSane(float number) {
    return std::abs(number) <= LARGEST_NUMBER;
}

bool isSane(Vec3 vector) {
    return isSane(vector.x) && isSane(vector.y) && isSane(vector.z);
}

// Tests the squared length, which must lie between 0.5 and 1.5. A quaternion of zeros gives 1 here
// and is refused.
bool isRotation(Quat rotation) {
    return std::abs(glm::dot(rotation, rotation) - 1) < 0.5f;
}

bool isIndex(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

bool areIndexes(const auto& indexes, const auto& list) {
    return std::ranges::all_of(indexes, [&](int index) { return isIndex(index, list); });
}

// Tests just the numbers that the restore would apply to this kind of element: a play speed,
// nothing for a cat, or a whole transform.
bool hasSaneNumbers(const ElementData& data, Element* element) {
    if (element->animated()) return isSane(data.playSpeed);
    if (element->object()->get<CatId>()) return true;
    return isSane(data.position) && isSane(data.scale) && isRotation(data.rotation);
}

// Tries the changes of parent in the order of the restore, without making them.
bool makesParentCycle(const LevelProgressNew& snapshot, const Level& level) {
    // Holds the parents changed so far. An object not in it still has its parent from the scene.
    std::unordered_map<const Object*, const Object*> newParents;
    const auto parentOf = [&](const Object* object) {
        const auto changed = newParents.find(object);
        return changed == newParents.end() ? object->parent() : changed->second;
    };

    for (const Element* element : level.elements) {
        const int parentIndex = snapshot.elements[element->id]->parentIndex;
        if (parentIndex == -1) continue;

        const Object* parent = level.elements[parentIndex]->object();
        // Climbs from the new parent to the root. If A goes under B and B was saved under A, the
        // first change passes, and the second climbs from A to B and finds the cycle. Each change
        // is checked before it is entered, so a later climb comes to an end.
        for (const Object* above = parent; above; above = parentOf(above)) {
            if (above == element->object()) return true;
        }
        newParents[element->object()] = parent;
    }
    return false;
}

}  // namespace

std::optional<std::string_view> findMisfit(const LevelProgressNew& snapshot, const Level& level) {
    if (!isSane(snapshot.cameraAngle) || !isSane(snapshot.cameraHeight)) return "the camera is nowhere";
    // A null entry in the list is refused too, because the restore dereferences the camera.
    if (snapshot.cameraZoom != -1 &&
        !(isIndex(snapshot.cameraZoom, level.zoomCameras) && level.zoomCameras[snapshot.cameraZoom])) {
        return "an unknown zoom camera";
    }
    if (!areIndexes(snapshot.inventory, level.inventoryItems) ||
        !areIndexes(snapshot.takenItems, level.worldItems)) {
        return "an unknown item";
    }
    // A set drops repeats: 3, 5, 3 leaves two entries against three.
    if (std::set(snapshot.inventory.begin(), snapshot.inventory.end()).size() != snapshot.inventory.size()) {
        return "an item is held twice";
    }

    if (snapshot.elements.size() != level.elements.size()) return "another number of elements";
    for (Element* element : level.elements) {
        const std::optional<ElementData>& data = snapshot.elements[element->id];
        if (!data) return "an element is missing";
        if (data->parentIndex != -1 && !isIndex(data->parentIndex, level.elements))
            return "an unknown parent";
        if (!hasSaneNumbers(*data, element)) return "an element is nowhere";
    }
    if (makesParentCycle(snapshot, level)) return "an element is its own ancestor";
    return std::nullopt;
}

std::optional<std::string_view> findMisfit(const KidsModeProgress& record, const Level& level) {
    if (record.zoomStates.size() != level.zoomAreas.size()) return "another number of zoom areas";
    return std::nullopt;
}

}  // namespace tambrel
