#include "engine/core/time.h"
#include "levels/newyork/level14.h"

namespace tambrel {
namespace {

constexpr std::array PROJECTOR_CODE{0, 2, 2, 0};
constexpr float REEL_SPEED = -1;
/// Past this the screen runs down by itself, and the slide control locks.
constexpr float SCREEN_LET_GO = 0.2f;
constexpr float SCREEN_RUN_SPEED = 3;
constexpr float SCREEN_DOWN = 0.8f;
/// How long the picture lasts after the reel last turned forward.
constexpr float PICTURE_TIME = 0.3f;

constexpr float DOOR_SLIDER_SNAP = 0.6f;
constexpr float DOOR_DIAL_SPEED = -1;
/// The dial stops at its middle detent.
constexpr float DOOR_DIAL_MOST = 0.5f;
constexpr float DOOR_DIAL_CODE = 0.25f;

}  // namespace

// A film roll goes on the projector; the slide control lets the screen down, and the reel shows a picture on
// it while it turns forward. The picture gives the stops of the four sliders beside it.
void Level14::kameraSliderPuzzle() {
    if (checkPlaceItem(itemRoll, placeRolaHere)) {
        empRollPlaced->visible = true;
        play(empRollPlaced);
        cameraRot_2->usable = true;
        placeRolaHere->visible = false;
    }
    if (alien_5->usable) return;

    dragLinear(cameraRot_1);
    rotateAbove(cameraRot_2, REEL_SPEED);
    if (pano->current > SCREEN_LET_GO && cameraRot_1->usable) {
        play(pano, SCREEN_RUN_SPEED);
        play(cameraRot_1, SCREEN_RUN_SPEED);
        focused = nullptr;
        cameraRot_1->usable = false;
    }

    if (pano->current > SCREEN_DOWN) {
        if (stepThisFrame(cameraRot_2) > 0) turnOffCinemaTimer = PICTURE_TIME;
        showPicture(turnOffCinemaTimer > 0);
        turnOffCinemaTimer -= Time::deltaTime();
    } else {
        pano->current = cameraRot_1->current;
        showPicture(false);
    }

    bool allSet = true;
    for (std::size_t i = 0; i < slidersSnake_List.size(); ++i) {
        AnimatedElement* slider = slidersSnake_List[i];
        dragLinear(slider);
        if (!isAtHotspot(slider, PROJECTOR_CODE[i]) || focused == slider) allSet = false;
    }
    if (!allSet) return;
    switchZoomCamera(camCat6);
    cat5Zoom->usable = false;
    play(cat6Door);
    alien_5->usable = true;
    finishQuest("slidersProjektor");
}

void Level14::showPicture(bool shown) {
    beamCamera->setActive(shown);
    hintShow->visible = shown;
}

// Two small sliders unlock the dial, which opens the door from its second detent.
void Level14::doorInteraction() {
    if (alien_6->usable) return;

    dragSnapToEnd(slidersPassive_1, DOOR_SLIDER_SNAP);
    dragSnapToEnd(slidersPassive_2, DOOR_SLIDER_SNAP);
    if (slidersPassive_1->usable || slidersPassive_2->usable) return;

    doorRotator->usable = true;
    rotateAbove(midRot_1, DOOR_DIAL_SPEED);
    midRot_1->current = std::min(midRot_1->current, DOOR_DIAL_MOST);
    midRot_2->current = midRot_1->current;
    if (focused == midRot_1 || !closeEnough(midRot_1->current, DOOR_DIAL_CODE)) return;
    play(doorCatDown_1);
    play(doorCatDown_2);
    alien_6->usable = true;
    finishQuest("mainDoorOpen");
}

}  // namespace tambrel
