#include <algorithm>

#include "levels/greece/level13.h"

namespace tambrel {
namespace {

// A row for each arrow button, a column for each lamp.
constexpr std::array<std::array<bool, 4>, 4> TOGGLES_LAMP{{
    {false, false, true, false},
    {true, false, false, true},
    {false, false, true, true},
    {false, true, false, false},
}};
constexpr float LAMP_SPEED = 3;

constexpr float BARREL_SNAP = 0.5f;

}  // namespace

// Four tiles on six cells; the window sinks when the upper four show the harp.
void Level13::swipeHarfPuzzle() {
    updateSwipePuzzle(swipeHarf);
    if (!swipeHarf.finished) return;

    play(windowDowner);
    alien_3->usable = true;
    finishQuest("slikicaSloziHarfa");
}

// The mill's door opens once the harp and the laurel have settled beside it.
void Level13::doorsBig() {
    placeOnDoor(itemHarfCombined, placeHarfaEnd, harfaEndPlaced);
    placeOnDoor(itemLovorCombined, placeLovorEnd, lovorEndPlaced);
    if (!areCurrent({harfaEndPlaced, lovorEndPlaced}, 1) || doorsItems_1->current != 0) return;

    switchZoomCamera(camBigDoor2);
    alien_8->usable = true;
    for (auto* leaf : doorsItems_List) play(leaf);
    finishQuest("doorHarfaLovor");
}

void Level13::placeOnDoor(Element* item, Element* place, AnimatedElement* placed) {
    if (!checkPlaceItem(item, place)) return;

    place->usable = false;
    placed->visible = true;
    play(placed);
}

// Two bolts hold the flap before the star.
void Level13::signInteraction() {
    if (starPickup->usable) return;

    for (auto* bolt : risersSign_List) dragSnapToEnd(bolt);
    if (!areCurrent(risersSign_List, 1)) return;

    play(dropper);
    starPickup->usable = true;
}

// Each button toggles one or two lamps. With all four on the hatch slides away, and then the cat comes out.
void Level13::buttonsPuzzle() {
    if (insideSlider->current == 0) {
        pressArrowButtons();
        for (std::size_t i = 0; i < buttonsPuzzleState.size(); ++i) {
            if (buttonsSmjer_List[i]->current == 1) buttonsSmjer_List[i]->current = 0;
            approach(buttonsCorrect_List[i], buttonsPuzzleState[i] ? 1 : 0, LAMP_SPEED);
        }
        if (areCurrent(buttonsCorrect_List, 1)) play(insideSlider);
    }
    if (insideSlider->current != 1 || alien_2->usable) return;

    play(catLift);
    alien_2->usable = true;
    finishQuest("buttonsStrelice");
}

void Level13::pressArrowButtons() {
    for (std::size_t i = 0; i < TOGGLES_LAMP.size(); ++i) {
        if (!isReleased(buttonsSmjer_List[i])) continue;

        vibrate();
        play(buttonsSmjer_List[i]);
        std::ranges::transform(buttonsPuzzleState, TOGGLES_LAMP[i], buttonsPuzzleState.begin(),
                               std::not_equal_to{});
        // The lamps alone are kept up to date in the last snapshot.
        if (currentLevelState) currentLevelState->buttonsPuzzleState = buttonsPuzzleState;
    }
}

// The star goes into its lock, and the button in its middle opens that.
void Level13::starPuzzle() {
    if (alien_4->usable) return;

    if (checkPlaceItem(itemStar, placeStarHere)) {
        placeStarHere->usable = false;
        starPlaced->visible = true;
        play(empGoInStar);
    }
    if (empGoInStar->current == 1 && starStuff_1->current == 0 && isReleased(starButton)) {
        vibrate();
        for (auto* point : starStuff_List) play(point);
        play(starIner);
    }
    if (starIner->current != 1) return;

    play(elevatorBottom);
    alien_4->usable = true;
    finishQuest("solveStarItem");
}

// Turning the barrel screws the laurel out of it.
void Level13::barrel() {
    if (rotateFacingSnapToEnd(barrelRotator, UP, 1, BARREL_SNAP)) lovorPickup->usable = true;
    barrelRiser->current = barrelRotator->current;
}

}  // namespace tambrel
