#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "levels/seasonal/level30.h"

namespace tambrel {
namespace {

constexpr std::array GRAVE_CODE{1, 8, 2, 2};
constexpr std::array WINDOW_DIAL_CODE{2, 3, 0};
constexpr std::array COLUMN_CODE{1, 3, 2, 4};

/// Dials turn with the finger about world up, two turns of a dial for one of the finger.
constexpr float DIAL_RADIUS = 0.1f;
constexpr float DIAL_SPEED = 2;
/// The valve, the wheels and the cage key turn against the finger's sense.
constexpr float TURN_SPEED = -1;

constexpr float LID_SNAP = 0.6f;
/// Three turns of the valve fill the well; the water spills over past this.
constexpr float VALVE_TURNS_PER_FILL = 3;
constexpr float WATER_SPILLS = 0.8f;
/// A valve that moved half a turn or more between two frames has wrapped.
constexpr float VALVE_WRAP = 0.5f;
constexpr float WATER_SPEED = 2;
constexpr int WHEELS_SET = 0;
constexpr float GARAGE_SPEED = 0.7f;
constexpr float CART_OUT = 0.5f;
constexpr float COFFIN_LID_OPEN = 0.6f;
constexpr float COFFIN_LID_SPEED = 2;

constexpr float NUMBER_SLIDER_OPEN = 0.6f;
constexpr float NUMBER_SLIDER_SPEED = 3;

/// A stroke of the pump lifts the riser by an eighth of its rise.
constexpr float RISER_PER_STROKE = 0.125f;
constexpr float RISER_HOLDS = 0.4f;
constexpr float RISER_SPEED = 3;
/// A pump let go near the top sinks back to here, at a rate of one a second.
constexpr float PUMP_TOP = 0.9f;
constexpr float PUMP_REST = 0.8f;

constexpr float DROP_BLOCK_IN = 0.8f;
constexpr float DROP_BLOCK_SPEED = 2;
constexpr float HANDLE_SNAP = 0.9f;

}  // namespace

// The piece from the yard opens the temple door; behind it four dials on the grave open it.
void Level30::tombPuzzle() {
    if (doorTemple->current != 0 && downerDoorer->current == 0) {
        for (auto* dial : graveCode_List) rotateFacing(dial, UP, DIAL_RADIUS, DIAL_SPEED);
        vibrateOnHotspotList(graveCode_List);
        if (!isOneFocused(graveCode_List) && restOn(graveCode_List, GRAVE_CODE)) {
            play(downerDoorer);
            alien_4->usable = true;
            finishQuest("openGraveSite");
        }
    }
    if (checkPlaceItem(itemBack, placeTop)) {
        placedBack->visible = true;
        play(placedBack);
    }
    if (placedBack->current == 1 && doorTemple->current == 0) {
        play(doorTemple);
        switchZoomCamera(camCat6);
    }
}

// The bat lifts the roof off the cauldron, and the two potions poured into it raise cat 6.
void Level30::kazan() {
    if (checkPlaceItem(itemPotion, placePuki)) {
        puki1Placed->visible = true;
        play(puki1Placed);
    }
    if (checkPlaceItem(itemPotion2, placePuki)) {
        puki2Placed->visible = true;
        play(puki2Placed);
    }
    if (checkPlaceItem(itemBat, placeBatHere)) {
        batPlaced->visible = true;
        play(batPlaced);
    }
    if (puki1Placed->current == 1) effectCat->visible = true;
    if (puki2Placed->current == 1) effectCat1->visible = true;

    if (batPlaced->current == 1 && roofRiser->current == 0) {
        play(roofRiser);
        finishQuest("useBatOpen");
        switchZoomCamera(camCat10);
        // The flight made the bat's view usable again, and it would lie over the cauldron.
        cat8Zoom->usable = false;
    }
    if (puki1Placed->current == 1 && puki2Placed->current == 1 && alo6->current == 0) {
        alo6->visible = true;
        play(alo6);
        placePuki->usable = false;
        alien_6->usable = true;
    }
}

// The lid off the well frees the valve; turned, it fills the well until the water spills and frees the two
// wheels. Set both on their first detents, they open the garage and the hearse rolls out with the coffin.
void Level30::garazePuzzle() {
    if (dragSnapToEnd(poklopac, LID_SNAP)) valve->usable = true;

    if (doorkoFrontko->current == 0) {
        if (water->current <= WATER_SPILLS) rotateAbove(valve, TURN_SPEED);
        // Turning the valve back lowers the water again.
        const float turned = stepThisFrame(valve);
        if (std::abs(turned) < VALVE_WRAP && valve->usable) {
            water->current = std::clamp(water->current + turned / VALVE_TURNS_PER_FILL, 0.0f, 1.0f);
            if (water->current > WATER_SPILLS) {
                play(water, WATER_SPEED);
                switchZoomCamera(camCat12);
                makeUnusable({valve, cat11Zoom});
                makeUsable({rada1, rada2});
            }
        }
        rotateAbove(rada2, TURN_SPEED);
        rotateAbove(rada1, TURN_SPEED);
        if (!isOneFocused({rada1, rada2}) && isAtHotspot(rada1, WHEELS_SET) &&
            isAtHotspot(rada2, WHEELS_SET)) {
            zoomOutCamera();
            cat12Zoom->usable = false;
            play(doorkoFrontko, GARAGE_SPEED);
            play(grobar);
            finishQuest("openCoffin");
            play(carWheels_2);
            play(carWheels_1);
            cat13Zoom->usable = true;
        }
    }

    if (grobar->current > CART_OUT) hammerOnNails();

    if (!areCurrent(cavlic_List, 1)) return;
    cofTop->usable = true;
    dragLinear(cofTop);
    if (cofTop->current > COFFIN_LID_OPEN && focused != cofTop) {
        play(cofTop, COFFIN_LID_SPEED);
        cofTop->usable = false;
        alien_5->usable = true;
        finishQuest("useCekic");
    }
}

// The hammer dropped on a nail's place drives that nail, and comes back for the next while a nail is left.
void Level30::hammerOnNails() {
    for (std::size_t i = 0; i < placeHammer_List.size(); ++i) {
        Element* place = placeHammer_List[i];
        AnimatedElement* hammer = cekic_List[i];
        AnimatedElement* nail = cavlic_List[i];
        if (place->visible && !hammer->visible && nail->current == 0 && checkPlaceItem(itemCekic, place)) {
            hammer->visible = true;
            play(hammer);
            play(nail);
        }
        if (hammer->current != 1 || !hammer->visible) continue;

        makeInvisible({hammer, place});
        if (std::ranges::none_of(placeHammer_List, [](const Element* p) { return p->visible; })) continue;
        // An item in the player's hand would turn the hammer away, and it would be lost with its nails.
        selectedItem = nullptr;
        takeItem(place, itemCekic);
    }
}

// The penta on the front door opens it on the potion bottles.
void Level30::frontDoor() {
    if (checkPlaceItem(itemPenta, placePenta)) {
        placePenta->usable = false;
        pentaPlaced->visible = true;
        play(pentaPlaced);
        cat14Zoom->usable = false;
        switchZoomCamera(camCat16);
        play(doorFront);
    }
    if (pentaPlaced->visible) cat14Zoom->usable = false;
    if (doorFront->current == 1) {
        play(hiderPotion);
        makeVisible(swapperPotion_List);
    }
}

// Six bottles swapped two at a time, into the order that the scene gives them; the small door then frees the
// potion.
void Level30::frontSwapperPuzzle() {
    if (pickupPotion->usable) return;

    updateSwapPuzzle(frontSwapper);
    if (!frontSwapper.finished) return;
    play(doorkoSmallko);
    pickupPotion->usable = true;
}

// The key in the cage's lock, turned once round, opens the cage.
void Level30::cage() {
    if (checkPlaceItem(itemKeyMain, placeKeyCatHere)) {
        moveEmper->visible = true;
        play(moveEmper);
    }
    if (moveEmper->current != 1) return;

    rotateAbove(keyPlaced, TURN_SPEED);
    if (keyPlaced->current == 1 && doorCat->current == 0 && focused != keyPlaced) {
        keyPlaced->usable = false;
        play(doorCat);
        alien_7->usable = true;
        finishQuest("openKavez");
    }
}

// The number slider frees a button that lowers the window; three dials behind it free cat 8.
void Level30::frontWindow() {
    dragLinear(sliderNumber);
    if (sliderNumber->current > NUMBER_SLIDER_OPEN && focused != sliderNumber) {
        sliderNumber->usable = false;
        play(sliderNumber, NUMBER_SLIDER_SPEED);
        bitrer->usable = true;
    }
    if (focused == bitrer && bitrer->usable) {
        play(bitrer);
        bitrer->usable = false;
    }
    if (bitrer->current == 1 && windowDowner->current == 0) {
        play(windowDowner);
        switchZoomCamera(camCat20);
        cat19Zoom->usable = false;
    }

    if (frontoDownar->current != 0 || windowDowner->current == 0) return;
    for (auto* dial : rotosFrontos_List) rotateFacing(dial, UP, DIAL_RADIUS, DIAL_SPEED);
    vibrateOnHotspotList(rotosFrontos_List);
    if (isOneFocused(rotosFrontos_List) || !restOn(rotosFrontos_List, WINDOW_DIAL_CODE)) return;
    play(frontoDownar);
    alien_8->usable = true;
    finishQuest("openCandles");
}

// Each upward stroke of the pump lifts the riser a little; let go high enough, it rises the rest of the way.
void Level30::pumpChimney() {
    if (alien_9->usable) return;

    if (riserino->current == 1 || (riserino->current > RISER_HOLDS && focused != pump)) {
        play(riserino, RISER_SPEED);
        alien_9->usable = true;
        finishQuest("openChimney");
        return;
    }
    const float before = pump->current;
    dragLinear(pump);
    if (pump->current > before) offsetCurrent(riserino, (pump->current - before) * RISER_PER_STROKE);
    if (focused != pump && pump->current > PUMP_TOP) moveCurrentTowards(pump, PUMP_REST, Time::deltaTime());
}

// The block pushed into the back window frees cat 10. The handle beside it opens the lower window, and its
// four columns raised to their code free cat 1.
void Level30::columnRiser() {
    dragLinear(dropMeInBoss);
    if (dropMeInBoss->current > DROP_BLOCK_IN && focused != dropMeInBoss) {
        dropMeInBoss->usable = false;
        play(dropMeInBoss, DROP_BLOCK_SPEED);
        play(dropperBacker);
        alien_10->usable = true;
        finishQuest("openWindowBack");
    }
    if (dragSnapToEnd(dragster, HANDLE_SNAP)) play(window);

    if (window->current <= 0 || doorerrrr->current != 0) return;
    for (auto* column : risersColumns_List) dragLinear(column);
    vibrateOnHotspotList(risersColumns_List);
    if (isOneFocused(risersColumns_List) || !restOn(risersColumns_List, COLUMN_CODE)) return;
    alien_1->usable = true;
    play(doorerrrr);
    finishQuest("openWindowDown");
}

}  // namespace tambrel
