/*
 * Builds the inventory bar and animates it. Every inventory item gets an icon and a slot, found by
 * its id, while its place in the bar comes from its position in the list of held items. Taking an
 * item enables both, and later steps glide them into place. Slots whose item is gone shrink and
 * fade, and pointers mark the places that would take the selected item.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "zelm/zelm_ui.h"

namespace tambrel {
namespace {

constexpr Vec2 BAR_POSITION{0, 115};
constexpr Vec2 ICON_SIZE{100, 100};
constexpr float FIRST_SLOT_X = 300;
constexpr float SLOT_GAP = 15;

// Time constants, in seconds.
constexpr float SLOT_SLOWDOWN = 0.16f;
constexpr float ICON_SLOWDOWN = 0.25f;
constexpr float VANISHED_SLOT_SCALE = 0.2f;

// Shares of the rest of the way, each second.
constexpr float POINTER_GROWTH = 5;
constexpr float POINTER_SHRINKAGE = 15;

// A press finds its item by the icon's name.
Image* makeIcon(const Level& level, const Element* item) {
    Object* icon = level.scene().create(item->name(), level.gameUI->Inventory->object());
    icon->add<RectTransform>()->setSizeDelta(ICON_SIZE);
    auto* image = icon->add<Image>();
    image->sprite = Texture::load("Items/Item_" + std::to_string(level.levelId) + "_" + item->name());
    // The icon stays hidden until enableItemSlot turns it on.
    image->enabled = false;
    auto* button = icon->add<Button>();
    button->transition = Selectable::Transition::None;
    ZelmUI::addButtonListeners(button);
    return image;
}

Image* makeSlot(const Level& level, int itemId) {
    Object* slot =
        level.scene().instantiate(level.gameUI->Inventory_Slot->object(), level.gameUI->Inventory->object());
    slot->name = "Slot" + std::to_string(itemId);
    slot->setSiblingIndex(0);
    slot->setActive(true);
    auto* image = slot->get<Image>();
    image->enabled = false;
    return image;
}

void glide(RectTransform* rect, Vec2 target, float slowdown) {
    rect->setAnchoredPosition(weightedAverage(rect->anchoredPosition(), target, slowdown));
}

void resizeSlot(const Image* slot, float target) {
    const Vec2 scale = slot->object()->localScale();
    slot->object()->setLocalScale({weightedAverage(scale, Vec2{target}, SLOT_SLOWDOWN), 1});
}

void arrangeHeldItems(const Level& level) {
    // The place counts held items, not ids. If items 3, 0 and 5 are held and 0 is removed, item 5
    // moves from place 2 to place 1, and its slot and icon glide there.
    for (int place = 0; const Element* item : level.inventory) {
        const Image* slot = level.inventorySlots.at(item->itemId);
        glide(slot->rectTransform(), level.calcInventorySlotPos(place++), SLOT_SLOWDOWN);
        resizeSlot(slot, 1);
        // The selected icon is left out, or it would be pulled away from the finger toward its
        // slot.
        if (item != level.selectedItem) {
            glide(item->itemImg->rectTransform(), slot->rectTransform()->anchoredPosition(), ICON_SLOWDOWN);
        }
    }
}

void shrinkEmptySlots(const Level& level) {
    for (const Element* item : level.inventoryItems) {
        Image* slot = level.inventorySlots.at(item->itemId);
        if (!slot->enabled || Elements(level.inventory).contains(item)) continue;

        resizeSlot(slot, 0);
        slot->color.a = weightedAverage(slot->color.a, 0, SLOT_SLOWDOWN);
        // The scale nears zero ever more slowly, so the slot is switched off below 0.2. From full
        // size at 60 frames a second, that takes about a quarter of a second.
        slot->enabled = slot->object()->localScale().x >= VANISHED_SLOT_SCALE;
    }
}

}  // namespace

void Level::enableItemSlot(Element* item, bool instant) {
    // The item must already be the last in the inventory, since its place is taken from the size.
    const Vec2 position = calcInventorySlotPos(static_cast<int>(inventory.size()) - 1);
    Image* slot = inventorySlots.at(item->itemId);
    slot->enabled = true;
    slot->color = WHITE;
    slot->rectTransform()->setAnchoredPosition(position);
    // A slot that starts at zero is grown by the bar's animation, while its icon starts at the
    // pointer and glides over.
    slot->object()->setLocalScale(Vec3{instant ? 1.0f : 0.0f});

    item->itemImg->enabled = true;
    if (instant) {
        item->itemImg->rectTransform()->setAnchoredPosition(position);
    } else {
        anchorItemToPointerPos(item, pointerPosition);
    }
}

Vec2 Level::calcInventorySlotPos(int index) const {
    const float width = gameUI->Inventory_Slot->rectTransform()->rect().size.x;
    // The bar fills from right to left: with a slot width of 100, the first three places are at
    // 300, 185 and 70.
    return {FIRST_SLOT_X - (width + SLOT_GAP) * static_cast<float>(index), 0};
}

void Level::anchorItemToPointerPos(Element* item, Vec2 position) {
    Object* icon = item->itemImg->object();
    const Vec2 inBar = icon->parent()->get<RectTransform>()->screenToLocal(position);
    // The icon is lifted by half its height, which is 50 for an icon of 100, so that it sits above
    // the pointer position.
    icon->setLocalPosition({inBar.x, inBar.y + item->itemImg->rectTransform()->rect().size.y / 2, 0});
}

void Steps::buildInventoryBar(Level& level) {
    for (int id = 0; Element * item : level.inventoryItems) {
        item->visible = false;
        if (auto* renderer = item->object()->get<Renderer>()) renderer->enabled = false;
        // The id equals the item's index in inventoryItems and in inventorySlots. Slots are
        // appended, so this relies on inventorySlots being empty at the start.
        item->itemId = id++;
        item->itemImg = makeIcon(level, item);
        level.inventorySlots.push_back(makeSlot(level, item->itemId));
    }
}

void Steps::animateItemPointers(Level& level) {
    // Without a selected item no place is marked, so the pointers shrink away below.
    if (!level.selectedItem) level.activeItemSlots.clear();
    // While an item is dragged outside a close-up, the pointers keep their present size and
    // position.
    if (level.selectedItem && !level.currentZoomCamera) return;

    const auto& pointers = level.gameUI->ItemPointer_List;
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        Object* pointer = pointers[i]->object();
        if (i < level.activeItemSlots.size()) {
            // At 60 frames a second, a pointer gains about 8 percent of the remaining size per
            // frame, and loses 25 percent when it shrinks.
            pointer->setLocalScale(lerp(pointer->localScale(), Vec3{1}, POINTER_GROWTH * Time::deltaTime()));
            pointer->setPosition({level.screenPointOf(level.activeItemSlots[i]->position()), 0});
        } else {
            const Vec3 scale = lerp(pointer->localScale(), Vec3{0}, POINTER_SHRINKAGE * Time::deltaTime());
            // Repeated shares never reach zero by themselves, so a tiny scale is set to exactly
            // zero.
            pointer->setLocalScale(isZero(scale) ? Vec3{0} : scale);
        }
    }
}

void Steps::animateInventoryBar(Level& level) {
    // During a replay the held items and their slots are left as they are, though the bar itself
    // still glides.
    if (!level.isReplayInProgress()) {
        arrangeHeldItems(level);
        shrinkEmptySlots(level);
    }
    glide(level.gameUI->Inventory, BAR_POSITION, SLOT_SLOWDOWN);
    // The dragged icon must not come between the finger and the place.
    for (const Element* item : level.inventory) item->itemImg->raycastTarget = item != level.selectedItem;
}

}  // namespace tambrel
