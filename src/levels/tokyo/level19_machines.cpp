#include "engine/core/time.h"
#include "levels/tokyo/level19.h"

namespace tambrel {
namespace {

constexpr float DRILL_SPEED = 1;
constexpr float TICKET_SNAP = 0.7f;
constexpr float CODE_READ_AT = 0.5f;
constexpr float TICKET_RETURN = 4;
constexpr float TICKET_SPRING = 2;
constexpr float VEND_LIGHT_SPEED = 3;
constexpr float TRAY_CLOSING = 1;

}  // namespace

// ---- The boxes

// Two buttons open two lids, and both lids open the boxes; the triangle then opens the doors on the drill.
void Level19::triangleInteraction() {
    if (drillPickup->usable) return;

    if (isReleased(buttons_1)) play(buttons_1);
    if (isReleased(buttons_2)) play(buttons_2);
    if (buttons_1->current == 1 && inner1->current == 0) play(inner1);
    if (buttons_2->current == 1 && inner2->current == 0) play(inner2);
    if (inner1->current == 1 && inner2->current == 1 && box1->current == 0) {
        play(box1);
        play(box2);
        switchZoomCamera(camCat9);
        cat9Zoom->visible = true;
        makeUnusable({cat7Zoom, cat8Zoom});
    }
    if (box1->current == 1 && checkPlaceItem(itemTri, placeTriHere, false)) {
        placeTriHere->usable = false;
        makeVisible({triPlaced1, triPlaced2});
        play(triPlaced1);
        play(triPlaced2);
    }
    if (triPlaced1->current == 1 && doorko1->current == 0) {
        play(doorko1);
        play(doorko2);
        drillPickup->visible = true;
        drillPickup->usable = true;
    }
}

// ---- The drill

// The drill stands on one screw at a time; holding its button drives the screw out. After the first it comes
// back to the inventory; the second opens the doors.
void Level19::drillInteraction() {
    if (alien_4->usable) return;

    if (placedDrill1->current == 0 && checkPlaceItem(itemDrill, placeDrill1, false)) {
        placedDrill1->visible = true;
        placeDrill1->usable = false;
    }
    if (placedDrill2->current == 0 && checkPlaceItem(itemDrill, placeDrill2, false)) {
        placedDrill2->visible = true;
        placeDrill2->usable = false;
    }
    drillStand(drillButon_1, placedDrillTop1, saraf1, placedDrill1);
    drillStand(drillButon_2, placedDrillTop2, saraf2, placedDrill2);

    const auto screwOut = [this](AnimatedElement* screw, AnimatedElement* stand,
                                 const AnimatedElement* other) {
        if (screw->current != 1 || !stand->visible) return;
        focused = nullptr;
        stand->visible = false;
        if (other->current != 0) {
            play(sarafDoors);
            alien_4->usable = true;
            finishQuest("drillTop");
        } else {
            // The stand serves as the world item, but it is none, so nothing counts as taken.
            takeItem(placedDrill1, itemDrill, false);
        }
    };
    screwOut(saraf1, placedDrill1, saraf2);
    screwOut(saraf2, placedDrill2, saraf1);
}

void Level19::drillStand(AnimatedElement* button, AnimatedElement* top, AnimatedElement* screw,
                         AnimatedElement* stand) {
    const float step = DRILL_SPEED * Time::deltaTime();
    if (focused == button) {
        for (auto* part : {button, top, screw, stand}) moveCurrentTowards(part, 1, step);
    } else {
        moveCurrentTowards(button, 0, step);
    }
}

// ---- The vending machine

// One button of each group and a pull of the slider buy a card: each code is painted beside its card's slot.
void Level19::vendMachine() {
    const float dt = Time::deltaTime();
    if (std::ranges::all_of(cardTaken, [](bool taken) { return taken; })) {
        for (auto* button : vendButtons_List) moveCurrentTowards(button, 0, VEND_LIGHT_SPEED * dt);
        return;
    }
    if (sliderTickets->usable && dragSnapToEnd(sliderTickets, TICKET_SNAP)) play(cardMaker);
    if (cardMaker->current > CODE_READ_AT && tickDoor1->current == 0) dispenseCard();
    if (cardMaker->current == 1) {
        play(sliderTickets, -TICKET_RETURN, 1);
        cardMaker->current = 0;
    }
    if (card1Pickup->visible || card2Pickup->visible || card3Pickup->visible) return;

    if (sliderTickets->current < TICKET_SNAP) sliderTickets->usable = true;
    if (focused != sliderTickets && sliderTickets->usable && sliderTickets->current < TICKET_SNAP)
        moveCurrentTowards(sliderTickets, 0, TICKET_SPRING * dt);

    for (int i = 0; i < std::ssize(vendButtons_List); ++i) {
        auto* button = vendButtons_List[i];
        if (isReleased(button)) {
            vibrate();
            tramDistrict::pressVendButton(vendMachineState, i);
        }
        const bool selected = vendMachineState[i / tramDistrict::VEND_GROUP_BUTTONS] == i;
        moveCurrentTowards(button, selected ? 1.0f : 0.0f, VEND_LIGHT_SPEED * dt);
    }
    for (auto* door : tickDoorList) {
        door->playing = false;
        moveCurrentTowards(door, 0, TRAY_CLOSING * dt);
    }
}

// Read half way through the card maker's run: a card that is already out lights the lamp as a wrong code
// does.
void Level19::dispenseCard() {
    cardWrong->visible = false;
    const auto card = tramDistrict::cardFor(vendMachineState, cardTaken);
    if (!card) {
        cardWrong->visible = true;
        return;
    }
    const std::array pickups{card1Pickup, card2Pickup, card3Pickup};
    pickups[*card]->visible = true;
    cardTaken[*card] = true;
    play(tickDoor1);
    play(tickDoor2);
    vendMachineState = {-1, -1, -1};
}

}  // namespace tambrel
