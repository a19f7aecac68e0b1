#include "levels/atlantis/level26.h"

namespace tambrel {
namespace {

constexpr float DIAL_RADIUS = 0.1f;
/// The signs, the rotators and the spinners turn against the finger's sense about world up.
constexpr float DIAL_SPEED = -1;
constexpr float DISC_SPEED = -1;
constexpr float CUBE_TURN_SPEED = 2;
constexpr float GLOWER_SPEED = 2;
/// A swap board's timer from the end of a swap on; before the first swap it is 0.
constexpr float SWAP_DONE = 3;

}  // namespace

// Four signs on the disc, each to its first detent; the disc itself turns only for show. The key rises then,
// to be taken through its click area.
void Level26::signsRot() {
    if (pickItemKey->usable) return;

    rotateAbove(puzzleloc1RotatorMAIN, DISC_SPEED, 0, INFINITE);
    for (auto* sign : puzzleloc1SpinnerList) rotateFacing(sign, UP, DIAL_RADIUS, DIAL_SPEED);
    if (isOneFocused(puzzleloc1SpinnerList) || !restOn(puzzleloc1SpinnerList, sunkenCity::SIGNS_CODE)) return;

    play(showKey);
    finishQuest("rotatorBack");
    pickItemKey->usable = true;
}

// Each tap on a resting cube turns it a quarter; the fifth quarter brings it home. The window opens on the
// frame on which all four rest at home together. The cylinder about them turns only for show.
void Level26::cubeRotator() {
    if (alien_6->usable) return;

    auto* cylinder = rootObject_buildingBaseEmpty_rotator_cat6Zoom_cat6Window_cat6Cylinder;
    if (focused == rootObject_buildingBaseEmpty_rotator_cat6Zoom_cat6Window_cat6Cylinder_cat6Cylinder)
        focused = cylinder;
    rotateAbove(cylinder, DISC_SPEED, 0, INFINITE);

    for (int i = 0; i < sunkenCity::CUBES; ++i) {
        AnimatedElement* cube = cat6Cube_List[i];
        int& state = cubeRotStates[i];
        const auto heading = [&] { return static_cast<float>(state) * sunkenCity::CUBE_QUARTER; };
        if (eventUp && focused == cube && cube->current == heading())
            state = sunkenCity::nextCubeState(state);
        approach(cube, heading(), CUBE_TURN_SPEED);
        if (cube->current == 1) {
            cube->current = 0;
            state = 0;
        }
    }
    if (!areCurrent(cat6Cube_List, 0)) return;

    play(cat6Window);
    alien_6->usable = true;
    finishQuest("roundPuzzle");
}

// Any two pieces trade. The door opens once a swap has ended with the pieces in either arrangement; the two
// that look alike may stand either way round.
void Level26::swapperDoors() {
    if (alien_10->usable) return;

    updateSwapPuzzle(doorSwapper);
    if (doorSwapper.timer >= SWAP_DONE && sunkenCity::doorOpens([&](int piece, int slot) {
            return closeEnough(doorSwapper.positionOf(piece), doorSwapper.correctPositions[slot]);
        }))
        doorSwapper.finished = true;
    if (!doorSwapper.finished) return;

    play(brownDoor4);
    alien_10->usable = true;
    finishQuest("horseSwapper2");
}

void Level26::columnRotator() {
    if (alien_1->usable) return;

    for (auto* rotator : columAqua_rotator_List) rotateFacing(rotator, UP, DIAL_RADIUS, DIAL_SPEED);
    if (isOneFocused(columAqua_rotator_List) || !restOn(columAqua_rotator_List, sunkenCity::COLUMN_CODE))
        return;

    play(CatCompartment1);
    alien_1->usable = true;
    switchZoomCamera(camCat1);
    makeUnusable({column2Zoom, column3Zoom});
    finishQuest("openColumns");
}

// The statue's three spinners.
void Level26::zbrajanje() {
    if (alien_8->usable) return;

    for (auto* spinner : cat8PuzzleSpinner_List) rotateFacing(spinner, UP, DIAL_RADIUS, DIAL_SPEED);
    if (isOneFocused(cat8PuzzleSpinner_List) || !restOn(cat8PuzzleSpinner_List, sunkenCity::SPINNER_CODE))
        return;

    switchZoomCamera(camCat8);
    alien_8->usable = true;
    play(CatCompartment2);
    finishQuest("statuePuzzle");
    puzzle8Zoom->usable = false;
}

// Five pieces, of which only the slots that a line joins may trade; the driver judges it in order. While a
// piece is lifted, the lines that leave its slot light up.
void Level26::konjicSwap() {
    if (alien_2->usable) return;

    updateSwapPuzzle(konjicSwapper);
    if (konjicSwapper.finished) {
        play(doorMAIN);
        play(doorMAIN_01);
        finishQuest("horseSwapper");
        switchZoomCamera(camCat2);
        alien_2->usable = true;
    }

    const bool selected = konjicSwapper.selected1 != -1;
    for (int k = 0; k < std::ssize(glowersKonj_List); ++k) {
        const float target = sunkenCity::glowerTarget(k, selected, konjicSwapper.globalPos1);
        approach(glowersKonj_List[k], target, GLOWER_SPEED);
    }
}

}  // namespace tambrel
