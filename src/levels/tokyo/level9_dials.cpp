#include "engine/core/time.h"
#include "levels/tokyo/level9.h"

namespace tambrel {
namespace {

constexpr float DIAL_SPEED = -1;
constexpr float DIAL_SNAP_SPEED = 1;
constexpr float WINDOW_OPEN_SPEED = 0.5f;

constexpr Vec3 CRATE_AXIS{0, 1, 0};
constexpr float CRATE_RADIUS = 0.1f;
constexpr float LEVER_SNAP = 0.9f;
constexpr float CRATE_STEP = 0.1f;
constexpr float SLIDER_TOLERANCE = 0.01f;

}  // namespace

// ---- The window dials

// Turning one dial turns every other dial that is not locked by as much; the locks' buttons hold dials
// still, and the window opens on the tenth cat once all three rest on their zero mark.
void Level9::windowRotatorPuzzle() {
    if (alien_10->usable) return;

    for (auto* dial : windowRotators_List) dial->snapSpeed = DIAL_SNAP_SPEED;
    for (std::size_t i = 0; i < windowRotators_List.size(); ++i) {
        AnimatedElement* dial = windowRotators_List[i];
        if (focused != dial || locked[i]) continue;
        const float before = dial->current;
        rotateAbove(dial, DIAL_SPEED);
        const float turned = dial->current - before;
        for (std::size_t other = 0; other < windowRotators_List.size(); ++other) {
            if (other == i || locked[other]) continue;
            offsetCurrent(windowRotators_List[other], turned);
            // Dragged along, it would otherwise settle on a detent under way.
            windowRotators_List[other]->snapSpeed = 0;
        }
    }
    if (currentEvent == InteractionEvent::Up) {
        for (std::size_t i = 0; i < buttonsWindow_List.size(); ++i) {
            if (focused != buttonsWindow_List[i]) continue;
            vibrate();
            locked[i] = !locked[i];
            const float speed = locked[i] ? 1 : -1;
            play(buttonsWindow_List[i], speed, 1);
            play(windowBlocks_List[i], speed, 1);
        }
    }
    if (allRestOn(windowRotators_List, 0) && !isOneFocused(windowRotators_List)) {
        alien_10->usable = true;
        play(windowPuzzle, WINDOW_OPEN_SPEED);
        finishQuest("triRotatorsTop");
    }
}

void Level9::poseLocks() {
    for (std::size_t i = 0; i < locked.size(); ++i) {
        for (auto* part : {buttonsWindow_List[i], windowBlocks_List[i]}) {
            part->current = locked[i] ? 1 : 0;
            part->playing = false;
        }
    }
}

// ---- The billboard dials

void Level9::rotatorPuzzle() {
    if (alien_9->usable) return;

    for (auto* dial : commercialRotators_List) rotateAbove(dial, DIAL_SPEED);
    if (allRestOn(commercialRotators_List, 0) && !isOneFocused(commercialRotators_List)) {
        switchZoomCamera(camTopCat);
        commercialZoom->usable = false;
        play(topDoors_1);
        play(topDoors_2);
        alien_9->usable = true;
        finishQuest("topRotation");
    }
}

// ---- The crate

// The crate turns a face to the front; the lever raises two arrows that step that face's slider down or up,
// and the lid opens on the third cat with the sliders at 8, 3, 9 and 1.
void Level9::boxPuzzle() {
    if (alien_3->usable) return;

    rotateFacing(boxRotator, CRATE_AXIS, CRATE_RADIUS);
    if (dragSnapToEnd(crateLever, LEVER_SNAP)) {
        play(empBtnMover_1);
        play(empBtnMover_2);
        makeUsable({btnArrow_1, btnArrow_2});
    }
    buttonRisers->current = crateLever->current;

    if (currentEvent == InteractionEvent::Up) {
        for (auto [arrow, step] : {std::pair{btnArrow_1, -1}, std::pair{btnArrow_2, 1}}) {
            if (focused != arrow) continue;
            playButton(arrow);
            int& steps = crateSlidersState[frontFace()];
            steps = droneTower::stepCrateSlider(steps, step);
        }
    }
    bool allRight = true;
    for (std::size_t i = 0; i < crateSliders_List.size(); ++i) {
        AnimatedElement* slider = crateSliders_List[i];
        moveCurrentTowards(slider, crateSlidersState[i] * CRATE_STEP, Time::deltaTime());
        allRight = allRight &&
                   closeEnough(slider->current, droneTower::CRATE_CODE[i] * CRATE_STEP, SLIDER_TOLERANCE);
    }
    if (!allRight) return;

    play(catBoxLid);
    boxRotator->usable = false;
    boxRotator->hotspots.clear();
    boxRotator->snapSpeed = 0;
    boxRotator->circular = false;
    play(boxRotator);
    alien_3->usable = true;
    finishQuest("boxOpen");
}

int Level9::frontFace() const {
    for (int face = 0; face < droneTower::CRATE_FACES; ++face) {
        if (isAtHotspot(boxRotator, face)) return face;
    }
    return 0;
}

}  // namespace tambrel
