#include "levels/newyork/level14.h"

namespace tambrel {
namespace {

/// Letters 2 and 5 are the same letter, so the word also reads right with those two traded.
constexpr std::array TRADED_LETTERS{0, 4, 2, 3, 1};
constexpr float STAR_DOOR_SNAP = 0.5f;

}  // namespace

// Once the letters stand in their order, the star behind them comes out.
void Level14::mondoPuzzle() {
    updateSwapPuzzle(mondoSwappers);
    const auto& pieces = mondoSwappers.pieces;
    bool traded = true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!closeEnough(pieces[i]->position(), mondoSwappers.correctPositions[TRADED_LETTERS[i]]))
            traded = false;
    }
    if (traded) mondoSwappers.finished = true;

    if (!mondoSwappers.finished || starMondo->current != 0) return;
    play(starMondo);
    makeUsable({mondoItemZoom, starTakeHere});
    switchZoomCamera(camMondoItem);
    mondoZoom->usable = false;
}

// The star goes into the door's top, which opens; then the door slides open.
void Level14::starDoorInteraction() {
    if (alien_3->usable) return;

    if (checkPlaceItem(itemStar, placeStarHere2)) {
        switchZoomCamera(camStar2);
        starZoomDoor->usable = false;
        starPlaced->visible = true;
        placeStarHere2->usable = false;
        play(starPlaced);
    }
    if (starPlaced->current == 1) playOnce(starTop);
    if (starTop->current == 1 && dragSnapToEnd(starDoor, STAR_DOOR_SNAP)) {
        alien_3->usable = true;
        finishQuest("placeStar");
    }
}

// A tap on the button raises the third star part.
void Level14::swappersLikoviPuzzle() {
    if (starPickup3->usable || !isReleased(b1)) return;
    play(b1Riser);
    play(b1);
    starPickup3->usable = true;
    switchZoomCamera(camB3);
    b1Zoom->usable = false;
    vibrate();
}

// The three star parts go on one place, in any order; the last opens the far doors.
void Level14::starInteraction() {
    if (alien_9->usable) return;

    for (std::size_t i = 0; i < itemStarParts_List.size(); ++i) {
        if (!checkPlaceItem(itemStarParts_List[i], placeStarHere)) continue;
        starPartsPlaced_List[i]->visible = true;
        play(starPartsPlaced_List[i]);
    }
    if (!std::ranges::all_of(starPartsPlaced_List, [](const Element* part) { return part->visible; })) return;
    play(farDoors_1);
    play(farDoors_2);
    alien_9->usable = true;
    finishQuest("placeStars");
}

}  // namespace tambrel
