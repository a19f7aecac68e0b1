#include "engine/render/renderer.h"
#include "levels/tokyo/level1.h"

namespace tambrel {
namespace {

constexpr float TERRACE_SLIDER_SNAP = 0.9f;
constexpr float DOOR_SNAP = 0.9f;
constexpr float DOOR_AJAR = 0.1f;
/// Past this a door shows its cat, whether or not it was let go to snap open.
constexpr float DOOR_OPEN = 0.5f;
constexpr float SHUTTER_AJAR = 0.05f;
constexpr float SHUTTER_OPEN = 0.4f;
constexpr float KEY_SLIDER_SNAP = 0.7f;
constexpr float BALCONY_KEY_SPEED = 2;
constexpr float BALCONY_KEY_SNAP = 0.9f;

void showMesh(Element* element, bool shown) {
    if (auto* mesh = element->object()->get<MeshRenderer>()) mesh->enabled = shown;
}

}  // namespace

void Level1::doorsSlider() {
    // The small slider lets the terrace door open a crack.
    if (dragSnapToEnd(doorSlider, TERRACE_SLIDER_SNAP)) {
        doorSliderTerrace->usable = true;
        play(doorSliderTerrace, 1, DOOR_AJAR);
    }
    // A straight drag does not take hold of a part that plays, and the crack may still be opening.
    if (focused == doorSliderTerrace) doorSliderTerrace->playing = false;
    const bool terraceSnapped = dragSnapToEnd(doorSliderTerrace, DOOR_SNAP);
    if (terraceSnapped || doorSliderTerrace->current > DOOR_OPEN) {
        alien_7->usable = true;
        finishQuest("doorSimple");
    }

    // The shutter has no detents: it stays where it is let go, and shows its cat while held high.
    if (focused == doorDownHolder) {
        dragLinear(doorDownHolder);
        alien_4->usable = doorDownHolder->current > SHUTTER_OPEN;
    }

    if (dragSnapToEnd(keySlider, KEY_SLIDER_SNAP)) {
        alien_6->usable = true;
        finishQuest("justSlideDown");
    }
    if (alien_4->usable) finishQuest("garageDoor");
}

void Level1::chimneyPuzzle() {
    updateSwapPuzzle(chimneySwapPuzzle);
    if (!chimneySwapPuzzle.finished || empSwappersMover->current != 0) return;
    play(empSwappersMover);
    alien_9->usable = true;
    finishQuest("swapperPuzzle");
}

// Solved, the swapper lets the shutter open a crack, and its clicker becomes the shutter's handle.
void Level1::shutterPuzzle() {
    updateSwapPuzzle(doorSwapPuzzle);
    if (!doorSwapPuzzle.finished || !ajarDoorAnim) return;
    ajarDoorAnim = false;
    play(doorDownHolder, 1, SHUTTER_AJAR);
    doorDownClicker->usable = true;
}

// Lined up, the tubes open their doors and let the slider out. It runs the first path to the turntable, which
// turns it over to the second; at the end of that the key doors open. The poses of the slider, the turntable
// and the key door say which stage is live.
void Level1::updateSnakePuzzles() {
    updateSwapPuzzle(snakeSwap1Puzzle);
    if (snakeSwap1Puzzle.finished && doorSlider1->current == 0) {
        play(doorSlider1);
        play(doorSlider2);
        showMesh(snakeSlider, true);
    }
    if (doorSlider1->current == 1 && snakeSlider->current == 0) play(snakeSlider);

    if (snakeSlider->current == 1 && autoRotator->current == 0) {
        snakeSlider->usable = true;
        updateSnakePuzzle(snakePuzzle1);
        if (snakePuzzle1.finished) finishFirstPath();
    }

    if (autoRotator->current == 1 && keyDoor2->current == 0) {
        updateSnakePuzzle(snakePuzzle2);
        if (snakePuzzle2.finished) {
            play(keyDoor1);
            play(keyDoor2);
            terasaKeyPickup->visible = true;
        }
    }
}

// The view follows the slider to the turntable, which carries it over to the second path.
void Level1::finishFirstPath() {
    snake2Zoom->usable = true;
    // Unzoomed, as in AR mode, the flight would start from no camera.
    if (currentZoomCamera) {
        switchZoomCamera({currentZoomCamera, camTubeLerp, camSnake2});
    } else {
        switchZoomCamera(camSnake2);
    }
    snake1Zoom->usable = false;
    snakeSlider->object()->setParent(autoRotator->object());
    play(autoRotator);
    snakeSlider->usable = true;
}

// The terasa key goes into the balcony lock and turns there; then the door can be drawn open.
void Level1::balconyKeyInteraction() {
    if (checkPlaceItem(itemTerasaKey, placeKey) && empBalkonKey->current == 0) {
        balkonKeyPlaced->visible = true;
        play(empBalkonKey, BALCONY_KEY_SPEED);
        placeKey->visible = false;
    }
    if (empBalkonKey->current == 1 && balkonKeyPlaced->current == 0) balkonKeyPlaced->usable = true;

    if (rotateAboveSnapToEnd(balkonKeyPlaced, 1, BALCONY_KEY_SNAP)) {
        empBalkonKey->usable = false;
        windowLockZoom->visible = false;
        switchZoomCamera(camWindowBig);
        play(doorSliderBalcony, 1, DOOR_AJAR);
    }

    if (empBalkonKey->usable) return;
    const bool balconySnapped = dragSnapToEnd(doorSliderBalcony, DOOR_SNAP);
    if (balconySnapped || doorSliderBalcony->current > DOOR_OPEN) {
        alien_5->usable = true;
        finishQuest("useKey");
    }
}

// The snapshot keeps neither the slider's mesh nor where it was drawn to, and the restore posed it from its
// timeline in the frame of the point that it hangs on. It is shown once the tubes' doors have begun to open,
// even on the frame on which they were set going, and put back on its point: on the turntable, that is the
// end of the first path.
void Level1::restoreSnakeSlider() {
    if (doorSlider1->current > 0 || doorSlider1->playing) showMesh(snakeSlider, true);

    const Object* parent = snakeSlider->object()->parent();
    const Element* point = nullptr;
    if (parent == autoRotator->object()) point = empSnake_24;
    for (const Element* each : empSnake_List) {
        if (parent == each->object()) point = each;
    }
    if (!point) return;
    setPosition(snakeSlider, point->position());
    // Else the first frame would pose it from its timeline again.
    snakeSlider->currentPastFrame = snakeSlider->current;
}

}  // namespace tambrel
