#include <algorithm>

#include "levels/greece/level18.h"

namespace tambrel {
namespace {

constexpr std::array VASE_CODE{1, 5, 2, 4};
constexpr float DIAL_RADIUS = 0.1f;
constexpr float DIAL_SPEED = -2;

constexpr int LEFT_BELL_DETENT = 1;
constexpr int RIGHT_BELL_DETENT = 4;

constexpr std::array CAGE_CODE{0, 0, 0, 0};

constexpr std::array DOME_CODE{3, 1, 2, 0};

constexpr float BOLT_DRAWN = 0.7f;
constexpr float LATCH_TOLERANCE = 0.02f;

bool isAt(const AnimatedElement* part, std::initializer_list<float> positions) {
    return std::ranges::find(positions, part->current) != positions.end();
}

}  // namespace

// Six tiles on the church door trade places until their picture is whole.
void Level18::frontSwapperPuzzle() {
    if (alien_6->usable) return;

    updateSwapPuzzle(frontSwapper);
    if (!frontSwapper.finished) return;

    play(cat6Riser);
    play(churchMover);
    alien_6->usable = true;
    finishQuest("solveSwapper");
}

// Four dials take the digits from four vases, one of which is behind the window.
void Level18::vazaCode() {
    if (isReleased(teglaOpener) && windowOpener->current == 0) openWindow();
    if (alien_7->usable) return;

    for (auto* dial : numbers_List) rotateFacing(dial, UP, DIAL_RADIUS, DIAL_SPEED);
    const bool showsCode = std::ranges::equal(numbers_List, VASE_CODE, [](auto* dial, int digit) {
        return isAtHotspot(dial, DIAL_DETENTS - digit);
    });
    vibrateOnHotspotList(numbers_List);
    if (isOneFocused(numbers_List) || !showsCode) return;

    play(windowRiser);
    play(cat7Riser);
    alien_7->usable = true;
    finishQuest("openVaseHint");
}

void Level18::openWindow() {
    vibrate();
    play(teglaOpener);
    play(windowOpener);
    post_greece8->usable = true;

    std::vector<Element*> flight{camLerp1, camCat16};
    if (currentZoomCamera) flight.insert(flight.begin(), currentZoomCamera);
    switchZoomCamera(flight);
    cat15Zoom->usable = true;
    cat17Zoom->usable = false;
}

bool Level18::bellSliderReaches(AnimatedElement* slider, int detent) {
    dragLinear(slider);
    if (focused == slider || !isAtHotspot(slider, detent) || !slider->usable) return false;
    slider->usable = false;
    return true;
}

// The left tower turns out a cage with the key in it, which opens when its four rotators are all at 0.
void Level18::leftBell() {
    if (keyPickup->usable) return;

    if (bellSliderReaches(slidersBell_1, LEFT_BELL_DETENT)) {
        play(leftOpener);
        switchZoomCamera(camCat28);
        finishQuest("slideLeftSingle");
    }
    if (leftOpener->current == 1) moveCageParts();
    if (isOneFocused(fourtators_List) || !restOn(fourtators_List, CAGE_CODE)) return;

    play(cageDoor);
    keyPickup->usable = true;
}

// The rotators form the chain 3, 1, 2, 4 with a bar between neighbours. A bar always reaches into one of its
// two rotators and holds it, and slides only while both turn a notch to it.
void Level18::moveCageParts() {
    if (fourders_1->current == 1 && fourders_2->current == 0) rotateAbove(fourtators_1);
    if (fourders_2->current == 1 && fourders_3->current == 0) rotateAbove(fourtators_2);
    if (fourders_1->current == 0) rotateAbove(fourtators_3);
    if (fourders_3->current == 1) rotateAbove(fourtators_4);

    if (isAt(fourtators_1, {0, 0.75f}) && isAt(fourtators_3, {0.5f})) dragLinear(fourders_1);
    if (isAt(fourtators_1, {0.5f, 0.75f}) && isAt(fourtators_2, {0.5f, 0})) dragLinear(fourders_2);
    if (isAt(fourtators_4, {0}) && isAt(fourtators_2, {0.25f, 0.75f})) dragLinear(fourders_3);
}

// The right tower turns out a door, with a lock for the left one's key.
void Level18::keyInteraction() {
    if (alien_10->usable) return;

    if (bellSliderReaches(slidersBell_2, RIGHT_BELL_DETENT)) {
        play(rightOpener);
        switchZoomCamera(camCat29);
        finishQuest("slideRightSingle");
    }
    if (rightOpener->current != 1) return;

    if (checkPlaceItem(itemKey, placeKeyHere)) {
        placeKeyHere->usable = false;
        keyPlaced->visible = true;
        play(Empty);
    }
    if (Empty->current != 1 || !rotateAboveSnapToEnd(keyPlaced)) return;

    alien_10->usable = true;
    play(cat10Door);
    finishQuest("openCageCat");
}

// A handle raises the great dome. The code on its four sliders opens the statue.
void Level18::kupolaPuzzle() {
    if (alien_2->usable) return;

    if (dragSnapToEnd(kupolaOpener)) {
        zoomOutCamera();
        play(riserKupola);
        makeUsable({cat6Zoom, cat5Zoom, cat4Zoom, cat7Zoom});
        cat3Zoom->usable = false;
        finishQuest("openBigKupola");
    }
    if (riserKupola->current != 1) return;

    for (auto* slider : eyraSliders_List) dragLinear(slider);
    if (isOneFocused(eyraSliders_List) || !restOn(eyraSliders_List, DOME_CODE)) return;

    makeUsable({alien_2, cat2Zoom});
    switchZoomCamera(camCat2);
    play(catStatueOpener);
    finishQuest("solveBigKupola");
}

// Two bolts stand in the way of a latch, which stands in the way of the opener. The latch jams the second
// bolt once it has left its start.
void Level18::slidersInteraction() {
    if (alien_4->usable) return;

    if (dragSnapToEnd(slidersThing_1, BOLT_DRAWN)) sliderCustom->usable = true;
    if (focused == sliderCustom) {
        const Element* end = slidersThing_2->current > BOLT_DRAWN   ? empOneSlider_3
                             : slidersThing_1->current > BOLT_DRAWN ? empOneSlider_2
                                                                    : nullptr;
        if (end) dragFromTo(sliderCustom->object(), empOneSlider_1->position(), end->position());
    }
    if (closeEnough(sliderCustom, empOneSlider_1, LATCH_TOLERANCE)) dragSnapToEnd(slidersThing_2, BOLT_DRAWN);
    if (!closeEnough(sliderCustom, empOneSlider_3, LATCH_TOLERANCE)) return;
    if (!dragSnapToEnd(sliderOpener, BOLT_DRAWN)) return;

    play(holder2);
    play(cat4Eleveator);
    alien_4->usable = true;
    finishQuest("solveSmallSlider");
}

// The stand sinks under the weight of both vases, in whichever order they come.
void Level18::vazePlacers() {
    for (std::size_t i = 0; i < placedVaseList.size(); ++i) {
        if (!checkPlaceItem(itemVaseList[i], placeVaseHere)) continue;
        placedVaseList[i]->visible = true;
        play(placedVaseList[i]);
    }
    const auto stands = [](auto* vase) { return vase->visible && vase->current == 1; };
    if (!std::ranges::all_of(placedVaseList, stands) || vaseHolder->current != 0) return;

    play(vaseHolder);
    play(alien8Riser);
    placeVaseHere->visible = false;
    alien_8->usable = true;
    finishQuest("openVaseGate");
}

}  // namespace tambrel
