/*
 * Runs the lift between the two floors and the puzzles of the ground floor. `processEvent` calls
 * the puzzle methods over and over, and each works out how far it has come from the `usable`,
 * `visible` and `current` of its elements, so those flags double as progress. In the eagle hall
 * the steps form a chain: the lamp frees the sliders, the sliders raise the riser, the riser and
 * the sorted eagle free the lever, and the lever opens the sockets for the eyes. Some helpers here
 * also serve `loadProgress`, which brings half-done moves to rest before play goes on.
 */
#include "level/puzzles/free_slots.h"
#include "levels/newyork/level23.h"

namespace tambrel {
namespace {

constexpr float MAIL_DOOR_OPEN = 0.6f;
constexpr float BOOTH_OPENS_AFTER = 0.5f;

// Both sliders carry the nine notches that `init` registers.
constexpr int FIRST_SLIDER_NOTCH = 3;
constexpr int SECOND_SLIDER_NOTCH = 7;
constexpr float LAMP_TURN_SPEED = -2;
constexpr float LAMP_RADIUS = 0.1f;
// A turn of the lamp opens the middle by a third as much.
constexpr float LAMP_GEARING = 3;
// Reached after 2.4 net turns of the lamp, since 2.4 / 3 = 0.8; from there the opening finishes by
// itself.
constexpr float MIDDLE_OPEN = 0.8f;
constexpr float LEVER_SPEED = 2;
constexpr float LEVER_SNAP = 0.5f;
constexpr float EAGLE_TOLERANCE = 0.01f;

constexpr float BLOCK_SECONDS = 0.2f;
constexpr float BLOCK_REACH = 0.027f;
// A cosine: for a swipe of unit length, the neighbour must lie within about 26 degrees of it.
constexpr float SWIPE_ALIGNMENT = 0.9f;
constexpr float ROTATOR_SPEED = 1;

constexpr float RING_SPEED = -1;
constexpr float RING_SNAP = 0.9f;
constexpr float GLOW_SPEED = 2;
constexpr float BUTTON_PRESSED = 0.8f;

}  // namespace

// ---- The lift

// Two buttons send the holder to its other pose, the top button down to the ground floor and the bottom one
// up; each flies to the outside view of the floor that it shows.
void Level23::moveScraper() {
    if (inArMode()) return;
    // The ground floor is hidden only while the holder rests fully up, so it stays in sight during
    // the ride.
    empFloor1->visible = empHolderAR->current != 1;
    if (currentEvent != InteractionEvent::Up) return;

    // A press while the holder is moving is ignored, so a ride cannot be reversed halfway.
    const bool atRest = empHolderAR->current == 0 || empHolderAR->current == 1;
    if (focused == topButton && atRest) {
        if (clouds) clouds->stop();
        if (cloudsTop) cloudsTop->play();
        play(empHolderAR, -1, 0);
        topButton->current = 0;
        play(topButton);
        // The test above has just hidden the floor for this pass, so it is shown again at once as
        // the ride down begins.
        empFloor1->visible = true;
        switchZoomCamera(camCat1);
        cat2Zoom->usable = false;
        oblaci->visible = false;
        vibrate();
        if (inKidsMode()) zoomOutCamera();
    } else if (focused == bottomButton && atRest) {
        if (clouds) clouds->play();
        if (cloudsTop) cloudsTop->stop();
        play(empHolderAR);
        bottomButton->current = 0;
        play(bottomButton);
        switchZoomCamera(camCat2);
        cat1Zoom->usable = false;
        oblaci->visible = true;
        vibrate();
        if (inKidsMode()) zoomOutCamera();
    }
}

// ---- The phone booth

// The mail box hides the coin, the coin wakes the telephone, and the code 2 0 8 7 opens the booth.
void Level23::phoneBooth() {
    dragLinear(doorMail);
    // The door finishes opening only once it is let go beyond the mark; until then the coin behind
    // it cannot be picked up.
    if (doorMail->current > MAIL_DOOR_OPEN && focused != doorMail) {
        play(doorMail);
        doorMail->usable = false;
        phoneCoin->usable = true;
    }
    if (checkPlaceItem(itemCoin, placeCoinHere)) {
        placeCoinHere->usable = false;
        coinPlaced->visible = true;
        play(coinPlaced);
        play(doorTelephone);
    }
    // The keys stay dead until the coin has set the telephone's door moving, and `alien_2` being
    // usable marks the booth as already open.
    if (cat6Zoom->usable || doorTelephone->current <= 0 || alien_2->usable) return;
    if (!phoneLock.update(*this, phoneKeypad(), BOOTH_OPENS_AFTER)) return;

    cat4Zoom->usable = false;
    switchZoomCamera(camCat6);
    play(empBooth);
    alien_2->usable = true;
    finishQuest("solvePhoneBook");
}

keypad::Parts Level23::phoneKeypad() const {
    return {numberpad_List,
            {letter1_List, letter2_List, letter3_List, letter4_List},
            okAnswer_List,
            wrongNumbers_List};
}

// ---- The eagle hall

void Level23::eagleStatue() {
    // One slider's flag speaks for both, as they are freed together by the lamp and locked
    // together when solved.
    if (slido1->usable) {
        dragLinear(slido1);
        dragLinear(slido2);
        // Both sliders must be released on their notches at the same time; passing over a notch
        // during a drag does not count.
        if (focused != slido1 && isAtHotspot(slido1, FIRST_SLIDER_NOTCH) && focused != slido2 &&
            isAtHotspot(slido2, SECOND_SLIDER_NOTCH) && !catStatue->visible) {
            makeUnusable({slido1, slido2, cat11Zoom, cat10Zoom});
            play(eagleRiser);
            switchZoomCamera(camCat12);
        }
    }
    if (checkPlaceItem(itemLamp, placeLamp)) {
        placeLamp->usable = false;
        lampPlaced->visible = true;
    }
    // Either eye fits either socket.
    const std::array sockets{std::pair{placeEye1, eye1Placed}, std::pair{placeEye2, eye2Placed}};
    for (const auto& [socket, eye] : sockets) {
        if (checkPlaceItem(itemEye1, socket) || checkPlaceItem(itemEye2, socket)) {
            eye->visible = true;
            socket->usable = false;
        }
    }
    // The door still being at 0 is what keeps this from running again once it has begun to open.
    if (eye1Placed->visible && eye2Placed->visible && catDoor1->current == 0) {
        zoomOutCamera();
        cat12Zoom->usable = false;
        makeUsable({cat15Zoom, cat16Zoom});
        play(catDoor1);
        play(catDoor2);
        alien_4->usable = true;
        finishQuest("openTwoSliders");
        keyPickup->usable = true;
    }
    if (lampPlaced->visible && openBottomScraper->current < MIDDLE_OPEN) turnLamp();
}

// The lamp's turn opens the middle and lifts the glass; turned back, it closes them.
void Level23::turnLamp() {
    rotateFacing(lampPlaced, UP, LAMP_RADIUS, LAMP_TURN_SPEED);
    // The step is signed, so turning back closes. A step of 0.3 opens by 0.1; one from 0.98 to
    // 0.02 would read as -0.96, and is dropped below.
    const float turn = stepThisFrame(lampPlaced);
    // A step across the lamp's wrap point is no turn.
    if (std::abs(turn) < 0.5f) {
        openBottomScraper->current = std::clamp(openBottomScraper->current + turn / LAMP_GEARING, 0.0f, 1.0f);
        goTopGlass->current = std::clamp(goTopGlass->current + turn / LAMP_GEARING, 0.0f, 1.0f);
    }
    // Runs once: at this mark `eagleStatue` stops calling `turnLamp`, and the lamp no longer
    // drives the opening.
    if (openBottomScraper->current >= MIDDLE_OPEN) {
        play(openBottomScraper);
        finishQuest("openMiddle");
        makeUsable({cat11Zoom, cat10Zoom, slido1, slido2});
    }
}

void Level23::eagleSwapperPuzzle() {
    if (solvedEagleGo->current == 0) updateSwapPuzzle(eagleSwapper);
    // `init` marks this swapper with `customSolution`, so its order is judged here by
    // `eagleInOrder`.
    if (eagleSwapper.timer >= 3 && eagleInOrder()) eagleSwapper.finished = true;
    if (eagleSwapper.finished) {
        play(solvedEagleGo);
        play(comeLever);
    }
    // The riser and the lever's arrival may finish in either order. Pulling the lever sends the
    // riser down again, which keeps this line from freeing the lever a second time.
    if (comeLever->current == 1 && eagleRiser->current == 1) leverPlaced->usable = true;
    if (rotateAboveSnapToEnd(leverPlaced, LEVER_SPEED, LEVER_SNAP)) {
        play(eagleRiser, -1, 0);
        leverPlaced->usable = false;
        catStatue->visible = true;
        liveEagle->visible = false;
        makeUsable({placeEye1, placeEye2});
    }
}

// Compares local positions, which do not change when the holder carries the floor. `loadProgress`
// asks the same question to mark a restored eagle as finished.
bool Level23::eagleInOrder() const {
    std::vector<Vec3> positions;
    for (const Element* piece : eagleSwap_List) positions.push_back(piece->object()->localPosition());
    return skyscraper::eagleInOrder(positions, eagleSwapper.correctPositions, EAGLE_TOLERANCE);
}

// ---- The symbol blocks

// A swipe pushes the held block one point along the board toward a free neighbour.
void Level23::likoviSliders() {
    // Two flags hold a move back: `likoviUsable` is off while a block slides, `likoviMoveMade`
    // stays on until the finger lifts, so a long swipe cannot push a block twice.
    if (!alien_3->usable && likoviUsable && glm::dot(dirSwipe4, dirSwipe4) >= 1e-10f && !likoviMoveMade) {
        const Vec3 boardForward = empPath_1->object()->forward();
        const Vec3 boardUp = empPath_1->object()->up();
        // Turns the screen swipe into the board's world axes: (0, 1) becomes forward and (1, 0)
        // becomes minus up.
        const Vec3 swipe = boardForward * dirSwipe4.y - boardUp * dirSwipe4.x;
        for (Element* block : sliders_List) {
            if (focused != block) continue;
            for (Element* point : empPath_List) {
                // Once a point is chosen the rest are passed over, or a second tween could start
                // on the same block.
                if (!likoviUsable) break;
                const Vec3 towards = point->position() - block->position();
                if (glm::length(towards) >= levelScale * BLOCK_REACH) continue;
                // `isTaken` counts the held block too, which rules out the point it already rests
                // on.
                if (glm::dot(normalized(towards), swipe) <= SWIPE_ALIGNMENT || isTaken(point)) continue;
                likoviUsable = false;
                likoviMoveMade = true;
                // The target is a local position, so blocks and points must share a parent frame;
                // the slide then stays right even if the holder moves.
                ZelmTween::tweenLocPos(twPlayer, block->object(), point->object()->localPosition(),
                                       BLOCK_SECONDS, [this] { endOfLikoviMove(); });
            }
        }
    }
    if (currentEvent == InteractionEvent::Up) likoviMoveMade = false;
}

bool Level23::isTaken(const Element* point) const {
    return std::ranges::any_of(sliders_List, [&](const Element* block) { return closeEnough(block, point); });
}

// Called when a slide ends, and by `loadProgress` after it has settled the blocks, so a winning
// move cut short by a save still counts.
void Level23::endOfLikoviMove() {
    likoviUsable = true;
    const std::array goals{std::pair{sliders_1, empPath_1},  std::pair{sliders_2, empPath_2},
                           std::pair{sliders_3, empPath_4},  std::pair{sliders_6, empPath_13},
                           std::pair{sliders_4, empPath_10}, std::pair{sliders_5, empPath_11}};
    if (!std::ranges::all_of(goals, [&](const auto& goal) { return closeEnough(goal.first, goal.second); }))
        return;
    play(lift3);
    alien_3->usable = true;
    play(likoviDoor);
    finishQuest("solveThreeSymbols");
}

// ---- The three dials

void Level23::tripleRotators() {
    if (cat5Door->current != 0 || alien_5->usable) return;
    bool allSet = true;
    for (auto* dial : rotatorsTriple_List) {
        // Every dial is turned before the result is judged; leaving the loop at the first wrong
        // dial would freeze those after it.
        rotateAbove(dial, ROTATOR_SPEED);
        allSet = allSet && focused != dial && isAtHotspot(dial, 0);
    }
    if (!allSet) return;
    play(cat5Door);
    switchZoomCamera(camCat18);
    alien_5->usable = true;
    finishQuest("rotateThree");
}

// ---- The circle plate

// Sorted, the decorations ride on the ring; the ring turned to its end frees the button, and the button
// opens the plate.
void Level23::circleSwapperPuzzle() {
    if (alien_9->usable) return;
    updateSwapPuzzle(circleSwapper);
    // A ring that is already usable means the sorting was done, so a swapper freshly built by
    // `init` is marked finished again.
    if (rotateCircler->usable) circleSwapper.finished = true;
    if (circleSwapper.finished) {
        for (const Element* decoration : rounders_List) {
            // This block runs on every pass once sorted, so the parent is checked to attach each
            // decoration only once.
            if (decoration->object()->parent() != rotateCircler->object())
                decoration->object()->setParent(rotateCircler->object());
        }
        rotateCircler->usable = true;
        rotateMiddlePiece->current = rotateCircler->current;
        for (auto* glow : glowersRounderOner_List) play(glow, GLOW_SPEED);
    }
    if (rotateAboveSnapToEnd(rotateCircler, RING_SPEED, RING_SNAP)) buttonOpener->usable = true;
    if (isReleased(buttonOpener)) play(buttonOpener);
    if (buttonOpener->current > BUTTON_PRESSED) {
        play(rounderBigerEmptier);
        alien_9->usable = true;
    }
}

// The slots are measured in the plate's frame, which the holder may have carried up since the scene began.
void Level23::restoreCirclePlate() {
    // Once the ring is free the decorations belong to it and may have turned, so they must not be
    // put back on the slots.
    if (rotateCircler->usable || alien_9->usable) return;
    const Object* plate = rounderBigerEmptier->object();
    std::vector<Vec3> slots;
    for (Vec3 slot : circleSlots) slots.push_back(plate->transformPoint(slot));
    const std::vector<int> slotOf = putOnNearestFreeSlots(circlers_List, slots);
    // Each piece began in its own slot.
    bool inOrder = true;
    // With three pieces, slots 0, 1, 2 would be in order and 1, 0, 2 would not.
    for (int piece = 0; piece < std::ssize(slotOf); ++piece) inOrder = inOrder && slotOf[piece] == piece;
    if (inOrder) {
        // The next pass of `circleSwapperPuzzle` acts on this: it attaches the decorations and
        // frees the ring.
        circleSwapper.finished = true;
        makeUnusable(circlers_List);
    }
}

}  // namespace tambrel
