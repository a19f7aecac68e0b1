/*
 * Moves the level's puzzles forward, one method for each. A method applies this frame's drags and
 * turns, returns early until its condition holds, and then plays the reward, makes an alien
 * element usable and finishes the quest. Apart from the dial's index and flag and the state of the
 * light pattern, progress is read from the elements' own `current`, `usable` and `visible` values,
 * so a method works out afresh on each call how far its puzzle has come. Several steps that should
 * not repeat are guarded by such a flag or position.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "levels/greece/level5.h"

namespace tambrel {
namespace {

constexpr float TURN_RADIUS = 0.1f;
constexpr float SHUTTER_SPEED = 3;
// Besides being the snap point, this is the opening that both shutters must pass before the board
// behind them can be turned.
constexpr float SHUTTER_SNAP = 0.4f;

constexpr float BOARD_SPEED = 3;

constexpr int DIAL_STEPS = 8;
/// The safe's detents in their order, and the index of the mark that glows beside each.
constexpr std::array windowRotatorOrder{1, 6, 3, 7, -1};
// Entry i belongs to entry i above: mark 7 glows while detent 1 is awaited, then mark 3 for detent
// 6. The closing -1 matches no mark, so all of them fade after the fourth stop.
constexpr std::array windowRotatorOrderFix{7, 3, 5, 1, -1};
constexpr int SAFE_STOPS = 4;
constexpr Color MARK_GLOW{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float MARK_FADE_SPEED = 3;

constexpr float ROOF_SNAP = 0.9f;
constexpr std::array ARROW_CODE{0, 3, 6};

constexpr std::array CUBE_CODE{0, 2, 1, 3};
constexpr float COLUMN_SINK_SPEED = 3;
constexpr float COLUMN_SUNK = 0.3f;

constexpr float BARREL_SNAP = 0.7f;

constexpr float LEVER_SPEED = -2;
constexpr float BELL_LEVER_SNAP = 0.6f;
constexpr float PLACED_LEVER_SNAP = 0.9f;

constexpr float END_DOOR_SPEED = 2;
constexpr float END_DOOR_SNAP = 0.2f;
constexpr float LEFT_SLIDER_GOAL = 0.082f;
constexpr float LEFT_SLIDER_TOLERANCE = 0.02f;
constexpr float RIGHT_SLIDER_GOAL = 0.037f;
constexpr float RIGHT_SLIDER_TOLERANCE = 0.015f;
constexpr float TOWER_DOOR_OPEN = 0.5f;
constexpr float TOWER_WINDOW_SNAP = 0.8f;

// Returns a reference into the material, so writing to it changes the glow on screen. The optional
// must hold a color before `fadeDialMarks` dereferences it.
std::optional<Color>& glowOf(const Element* mark) {
    return mark->object()->get<MeshRenderer>()->material().emission;
}

}  // namespace

// Behind two shutters stands a board with eight lights on one face and their pattern on the other.
void Level5::roletnePuzzle() {
    rotateFacingSnapToEnd(roletneMove_1, UP, SHUTTER_SPEED, SHUTTER_SNAP);
    rotateFacingSnapToEnd(roletneMove_2, UP, -SHUTTER_SPEED, SHUTTER_SNAP);
    // Copied before the board is turned below, so a drag made in this call reaches `holders_1` in
    // the next.
    holders_1->current = rotatorHints->current;
    if (roletneMove_1->current > SHUTTER_SNAP && roletneMove_2->current > SHUTTER_SNAP) {
        rotateFacing(rotatorHints, UP, TURN_RADIUS, BOARD_SPEED);
        updatePatternPuzzle(roletnePattern);
    }
    if (!roletnePattern.finished) return;

    play(empKvadratHolder);
    alien_6->usable = true;
    finishQuest("kvadratKrug");
}

// The safe's dial must be let go at four stops in a row. A glowing mark shows the next.
void Level5::windowRotator() {
    rotateAbove(rotatorWindow, -1);
    vibrateOnHotspot(rotatorWindow);
    // The flag remembers that the dial has been held since the last counted stop. Without it a
    // dial at rest would count as a new stop in every frame.
    if (focused == rotatorWindow) {
        startedRotation = true;
    } else if (startedRotation) {
        // Detents 0 to 8 are tried, both ends included. If the dial was let go between two of
        // them, the flag stays set and the test is repeated on the next call.
        for (int detent = 0; detent <= DIAL_STEPS; ++detent) {
            if (isAtHotspot(rotatorWindow, detent)) countDialStop(detent);
        }
    }
    fadeDialMarks();
}

// Moves one step along the order or falls back to its start. A wrong stop counts for nothing, even
// if it is the first of the order: after 1 and 6 the dial expects 3, so letting go at 1 sets the
// index to 0, and 1 must be dialled once more.
void Level5::countDialStop(int detent) {
    startedRotation = false;
    windowRotatorIndex = detent == windowRotatorOrder[windowRotatorIndex] ? windowRotatorIndex + 1 : 0;
    if (windowRotatorIndex != SAFE_STOPS) return;

    play(windowOpener);
    rotatorWindow->usable = false;
    alien_2->usable = true;
    finishQuest("solveRoundSafe");
}

// Each call closes a share of the remaining difference, about 3 × 0.016 = 5% at 60 frames a
// second, so a mark changes quickly at first and then ever more slowly.
void Level5::fadeDialMarks() {
    for (int i = 0; i < std::ssize(emissionGlowers_List); ++i) {
        Color& glow = *glowOf(emissionGlowers_List[i]);
        const Color target = i == windowRotatorOrderFix[windowRotatorIndex] ? MARK_GLOW : CLEAR;
        glow = lerp(glow, target, MARK_FADE_SPEED * Time::deltaTime());
    }
}

// A bolt opens the roof over three clock hands, which raise it once they are set.
void Level5::roofPuzzle() {
    dragLinear(roofDownder);
    // Letting go beyond 0.9 is enough, as the animation carries the bolt the rest of the way. The
    // roof waits for exactly 1, the end of that movement.
    if (focused != roofDownder && roofDownder->current > ROOF_SNAP) {
        play(roofDownder);
        roofDownder->usable = false;
    }
    if (focused != roofDownder && roofDownder->current == 1) {
        for (auto* leaf : openRoof_List) play(leaf);
        makeUsable(arrows_List);
    }

    for (auto* arrow : arrows_List) rotateAbove(arrow);
    // The hands must be released, since `restOn` is also true while a finger merely passes the
    // right detents. `alien_8` doubles as the solved mark, which keeps the camera from being
    // switched again in later frames.
    if (!isOneFocused(arrows_List) && restOn(arrows_List, ARROW_CODE) && !alien_8->usable) {
        switchZoomCamera(camCatClock);
        roofZoom->usable = false;
        play(catRoofDoor_1);
        alien_8->usable = true;
        finishQuest("clockPuzzle");
        makeUnusable(arrows_List);
    }
    if (arrows_1->usable) vibrateOnHotspotList(arrows_List);
}

// Behind two gates a column is drawn up out of the water. With its four cubes set it sinks and opens a door.
void Level5::waterRiserPuzzle() {
    rotateFacingSnapToEnd(downDoor1, UP, SHUTTER_SPEED, SHUTTER_SNAP);
    rotateFacingSnapToEnd(downDoor2, UP, -SHUTTER_SPEED, SHUTTER_SNAP);
    // The column stays locked until both gates have lost their `usable` flag, so it cannot be
    // drawn up behind a gate that can still be turned.
    if (!downDoor1->usable && !downDoor2->usable) columnUp->usable = true;
    if (alien_3->usable) return;

    dragLinear(columnUp);
    for (auto* cube : columnCube_List) rotateFacing(cube, UP, TURN_RADIUS);
    vibrateOnHotspotList(columnCube_List);
    // The cubes keep their code once they are unusable, so this test goes on passing in later
    // calls while the column sinks.
    if (isOneFocused(columnCube_List) || !restOn(columnCube_List, CUBE_CODE)) return;

    play(columnUp, -COLUMN_SINK_SPEED, 0);
    columnUp->usable = false;
    makeUnusable(columnCube_List);
    // The door waits for the column to fall below 0.3, which takes several frames. Making
    // `alien_3` usable then ends the puzzle through the early return above.
    if (columnUp->current >= COLUMN_SUNK) return;

    play(hintDoor);
    alien_3->usable = true;
    finishQuest("solveFarawayColumn");
}

// Turning the barrel winds its cat up.
void Level5::barrelPuzzle() {
    rotateFacing(barrelRotator, UP, TURN_RADIUS);
    // Copied ahead of the return, so the riser also follows the barrel while the closing animation
    // turns it past 0.7.
    riserBarrel->current = barrelRotator->current;
    if (barrelRotator->current <= BARREL_SNAP) return;

    play(barrelRotator);
    barrelRotator->usable = false;
    alien_7->usable = true;
    finishQuest("solveBarrel");
}

// The reward hangs on the return value of the snapping turn alone; no solved flag is tested here.
void Level5::bellPuzzle() {
    if (!rotateAboveSnapToEnd(lever2, LEVER_SPEED, BELL_LEVER_SNAP)) return;

    playLoop(bellHint);
    switchZoomCamera(camBellTop);
    play(doorSliders);
    finishQuest("bellSolve");
    alien_1->usable = true;
}

// Two sliders, each barred halfway by a small door, open the tower. A window behind it is then pushed open.
void Level5::sliderDoorPuzzle() {
    rotateFacingSnapToEnd(slidersEndDoor_1, UP, END_DOOR_SPEED, END_DOOR_SNAP);
    rotateFacingSnapToEnd(slidersEndDoor_2, UP, -END_DOOR_SPEED, END_DOOR_SNAP);
    dragTowerSlider(towerSliders_1, empLeftSliders_List, slidersEndDoor_1);
    dragTowerSlider(towerSliders_2, empRightSliders_List, slidersEndDoor_2);

    // The heights are local z values, not `current`, because the sliders are dragged between
    // marker positions. The left one has to stand at about 0.062 to 0.102 and the right one at
    // about 0.022 to 0.052, with neither held.
    const auto heightOf = [](const Element* slider) { return slider->object()->localPosition().z; };
    if (closeEnough(heightOf(towerSliders_1), LEFT_SLIDER_GOAL, LEFT_SLIDER_TOLERANCE) &&
        closeEnough(heightOf(towerSliders_2), RIGHT_SLIDER_GOAL, RIGHT_SLIDER_TOLERANCE) &&
        !isOneFocused(towerSliders_List)) {
        play(towerDoor);
        makeUnusable(towerSliders_List);
    }

    // Worked out anew on each call from the tower door, so the window can't be pushed before that
    // door is more than half open. `alien_9` is what stops the solution from running twice.
    windowInside->usable = towerDoor->current > TOWER_DOOR_OPEN;
    if (!windowInside->usable) return;

    dragLinear(windowInside);
    if (focused == windowInside || windowInside->current <= TOWER_WINDOW_SNAP || alien_9->usable) return;

    play(windowInside);
    alien_9->usable = true;
    windowInside->usable = false;
    finishQuest("solveRoletneSliders");
}

// The small door decides how far the slider runs: up to marker 1 while the door is below its snap
// point, and on to marker 2 from then on. `markers` needs at least three entries, with the start
// first.
void Level5::dragTowerSlider(Element* slider, Elements markers, const AnimatedElement* endDoor) {
    if (focused != slider || !slider->usable) return;

    const Element* end = markers[endDoor->current < END_DOOR_SNAP ? 1 : 2];
    dragFromTo(slider->object(), markers[0]->position(), end->position());
}

void Level5::letterPuzzle() {
    if (checkPlaceItem(itemDelta1, deltaDoorClick)) {
        delta1Placed->visible = true;
        play(delta1Placed);
    }
    closeOnceTaken(delta2Zoom, delta1Pickup);
    // The door opens only when the placed letter's animation has reached exactly 1.
    if (delta1Placed->current != 1) return;

    play(deltaDoor);
    alien_4->usable = true;
    finishQuest("solveLetters");
}

void Level5::leverInteraction() {
    if (checkPlaceItem(itemLever, placeLeverHere)) {
        leverPlaced->visible = true;
        placeLeverHere->visible = false;
    }
    if (leverPlaced->visible) {
        rotateAbove(leverPlaced, LEVER_SPEED);
        if (leverPlaced->current > PLACED_LEVER_SNAP && leverPlaced->usable) {
            // Drops the finger's hold, so that the drag doesn't go on working against the
            // animation that finishes the turn.
            focused = nullptr;
            play(leverPlaced, 2);
            leverPlaced->usable = false;
        }
    }
    // Once the leaves begin to move, `leverDoor_1` is no longer at 0, and that keeps this reward
    // from running again.
    if (leverPlaced->current <= PLACED_LEVER_SNAP || leverDoor_1->current != 0) return;

    for (auto* leaf : leverDoor_List) play(leaf);
    alien_10->usable = true;
    finishQuest("placeLever");
}

}  // namespace tambrel
