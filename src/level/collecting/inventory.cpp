/*
 * Keeps the list of held items and decides when one is taken or used. A take needs a press and
 * release on the same element, and a use needs the selected item released over its place.
 */
#include "engine/ui/image.h"
#include "level/level.h"
#include "level/progress/reports.h"

namespace tambrel {

void Level::initItems(Elements inWorld, Elements inInventory) {
    if (inWorld.size() != inInventory.size()) throw std::invalid_argument("Items must come in pairs");
    worldItems = inWorld.toVector();
    inventoryItems = inInventory.toVector();
}

bool Level::takeItem(Element* worldItem, Element* item, bool instant) {
    if (selectedItem || hasItem(item)) return false;

    // The item must be in the list first, because enableItemSlot derives its position from the
    // list's size.
    inventory.push_back(item);
    enableItemSlot(item, instant);
    Audio::playOneShot(shared->pickUpItemSound);
    if (worldItem) {
        worldItem->visible = false;
        if (const int index = Elements(worldItems).indexOf(worldItem); index >= 0)
            takenItems.push_back(index);
        tryFinishQuest(findQuest(worldItem->untaggedName()));
        Reports::itemTaken(*this, worldItem->untaggedName());
    }
    currentLevelState = storePlayerSaveTemp();
    return true;
}

bool Level::checkTakeItem(Element* element, Element* item) {
    const bool released =
        currentEvent == InteractionEvent::Up && element && element == focused && element == hit;
    return released && takeItem(element, item);
}

bool Level::hasItem(const Element* item) const {
    // Either form of an item may be asked for: a world item is translated to its inventory
    // partner, and an unknown one is looked up as it is.
    const int index = Elements(worldItems).indexOf(item);
    return Elements(inventory).contains(index < 0 ? item : inventoryItems[index]);
}

void Level::removeItem(Element* item, bool /*instant*/) {
    // The slot stays enabled, and the bar's animation shrinks it away.
    if (std::erase(inventory, item) > 0) item->itemImg->enabled = false;
}

bool Level::checkPlaceItem(Element* item, Element* place, bool keepSelectedItem) {
    if (!item || item != selectedItem) return false;

    // Places are gathered on calls before the release, so that pointers can mark them during the
    // drag.
    if (place->usable && !Elements(activeItemSlots).contains(place)) activeItemSlots.push_back(place);
    if (currentEvent != InteractionEvent::Up || place != hit) return false;

    Audio::playOneShot(shared->useItemSound, place->position());
    if (!keepSelectedItem) removeItem(item);
    return true;
}

}  // namespace tambrel
