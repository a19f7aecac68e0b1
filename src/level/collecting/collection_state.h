#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace tambrel {

class CatController;
class Element;
class Image;

/// The cats, postcards and items of a level, and which of them the player has.
struct CollectionState {
    static constexpr int CAT_FINISH_COUNT = 10;
    static constexpr int COLLECTABLES_COUNT = 3;
    /// In the whole game.
    static constexpr int totalCatCount = 330;

    /// Paired by index, in registration order.
    std::vector<Element*> cats;
    std::vector<CatController*> catControllers;
    std::vector<Element*> collectedCats;
    /// The zoom area from which the latest cat was taken.
    Element* areaOfLastCat = nullptr;
    /// Seconds since the last cat or hint, and since the menu button last asked for attention.
    float takeCatTimer = 0;
    float takeCatRepeatTimer = 0;

    /// The postcards.
    std::vector<Element*> collectables;
    std::vector<Element*> collectedCollectables;

    /// Paired by index, which is the item id: world item i, once taken, is held as inventory item i.
    std::vector<Element*> worldItems;
    std::vector<Element*> inventoryItems;
    std::vector<Image*> inventorySlots;
    /// The items held, in the order of the bar.
    std::vector<Element*> inventory;
    /// The item under the player's finger, and the places that would take it.
    Element* selectedItem = nullptr;
    std::vector<Element*> activeItemSlots;
    /// The ids of the world items taken in this visit.
    std::vector<int> takenItems;
};

/// One step toward `target` with the time constant `slowdownFactor`, in seconds; it lands when all but there.
/// A negative `deltaTime` stands for the frame's.
float weightedAverage(float current, float target, float slowdownFactor, float deltaTime = -1);
Vec2 weightedAverage(Vec2 current, Vec2 target, float slowdownFactor, float deltaTime = -1);

}  // namespace tambrel
