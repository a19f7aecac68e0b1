#include <algorithm>

#include "engine/core/time.h"
#include "levels/tokyo/level19.h"

namespace tambrel {
namespace {

constexpr float DOOR_OPENS_AFTER = 0.5f;

constexpr float TOP_SPEED = 1.0f / 6;
constexpr float BRIDGER_SPEED = 1;
constexpr float HOLDER_SPEED = 0.1f;
constexpr float SLIDE_OUT = 0.02f;
constexpr float INDICATOR_SPEED = 3;
constexpr float PANEL_SNAP = 0.9f;
constexpr float BRIDGE_DELAY = 0.4f;

}  // namespace

// ---- The cabinet

// Three dials, all on their first mark, open the cabinet.
void Level19::rotatorPuzzle() {
    if (openCabinet->current != 0) return;

    for (auto* dial : rotatorsFront_List) rotateAbove(dial, 1, 0);
    if (isOneFocused(rotatorsFront_List) || !restOn(rotatorsFront_List, std::array{0, 0, 0})) return;

    play(openCabinet);
    switchZoomCamera(camCat2);
    cat4Zoom->usable = false;
    finishQuest("openPC");
}

// ---- The keypad

// The code 0 7 0 3 opens the cabinet's inner doors on the second cat; a wrong one lights the red lamps.
void Level19::doorCodePuzzle() {
    if (alien_2->usable || !cabinetLock.update(*this, cabinetKeypad(), DOOR_OPENS_AFTER, isInView(cat2Zoom)))
        return;

    play(pcDoor_1);
    play(pcDoor_2);
    alien_2->usable = true;
    finishQuest("writeInCode");
}

keypad::Parts Level19::cabinetKeypad() const {
    return {numberpad_List,
            {letter1_List, letter2_List, letter3_List, letter4_List},
            okAnswer_List,
            wrongNumbers_List};
}

// ---- The tower top

// The top turns a quarter at a time; at rest, a lamp of its ring shows the mark for the dial that it faces.
// All four dials on their marks raise the tower's inside.
void Level19::towerPuzzle() {
    for (auto* area : {cat24Zoom, cat25Zoom, cat26Zoom, cat27Zoom})
        area->usable = currentZoomElement != area && currentZoomElement != cat23Zoom && !inArMode();
    cat28Zoom->visible = empToranj->current < 0.25f || empToranj->current > 0.75f;
    if (alien_9->visible) return;

    const bool topAtRest = towerRotatorGoal == rotateMeTop->current;
    if (currentEvent == InteractionEvent::Up && topAtRest) {
        if (focused == smjernice_1) {
            playButton(smjernice_1);
            if (rotateMeTop->current == 0) rotateMeTop->current = 1;
            towerRotatorGoal = tramDistrict::turnTopBack(towerRotatorGoal);
        } else if (focused == smjernice_2) {
            playButton(smjernice_2);
            if (rotateMeTop->current == 1) rotateMeTop->current = 0;
            towerRotatorGoal = tramDistrict::turnTopOn(towerRotatorGoal);
        }
    }
    moveCurrentTowards(rotateMeTop, towerRotatorGoal, TOP_SPEED * Time::deltaTime());

    bool dialsSet = true;
    for (int i = 0; i < tramDistrict::TOWER_DIALS; ++i) {
        auto* dial = towerRotator_List[i];
        rotateAbove(dial, tramDistrict::TOWER_DIAL_SPEEDS[i], 0);
        dialsSet = dialsSet && isAtHotspot(dial, tramDistrict::TOWER_TARGETS[i]);
    }
    if (dialsSet && !isOneFocused(towerRotator_List) && riseBeams->current == 0) {
        play(riseTower);
        play(riseBeams);
        alien_9->visible = true;
        zoomOutCamera();
        cat23Zoom->usable = false;
        cat28Zoom->usable = true;
        finishQuest("solveTopRoter");
    }

    const bool lampsShow = towerRotatorGoal == rotateMeTop->current;
    const int lit = lampsShow ? tramDistrict::litHintLamp(getHotspot(rotateMeTop)) : -1;
    const float dt = Time::deltaTime();
    for (int i = 0; i < tramDistrict::HINT_LAMPS; ++i) {
        auto* lamp = circleHints_List[i];
        lamp->current = std::clamp(lamp->current + (i == lit ? dt : -dt), 0.0f, 1.0f);
    }
}

// ---- The bridge

// Behind the panel, eight pieces each turn a quarter at a press of the button while selected; all upright
// (the three symmetric ones upside down will do) open the bridge. AR mode has no view and plays it as it is.
void Level19::bridgersPuzzle() {
    if (!isInView(cat20Zoom) || bridge->current != 0) return;

    if (dragSnapToEnd(panelBridge, PANEL_SNAP)) {
        makeUsable(bridgers_List);
        rotatorButton->usable = true;
    }
    const float dt = Time::deltaTime();
    bool allRight = true;
    for (int i = 0; i < tramDistrict::BRIDGERS; ++i) {
        auto* bridger = bridgers_List[i];
        if (isReleased(bridger)) selectedBridger = selectedBridger == i ? -1 : i;
        if (isReleased(rotatorButton) && i == selectedBridger) {
            bridgersState[i] = tramDistrict::turnBridger(bridgersState[i]);
            if (bridgersState[i] == 1) bridger->current = 0;
        }
        moveCurrentTowards(bridger, static_cast<float>(bridgersState[i]) * 0.25f, BRIDGER_SPEED * dt);

        Object* holder = empBridgeRots_List[i]->object();
        Vec3 local = holder->localPosition();
        const float targetX = i == selectedBridger ? startX - SLIDE_OUT : startX;
        const float step = HOLDER_SPEED * dt;
        local.x =
            std::abs(targetX - local.x) <= step ? targetX : local.x + std::copysign(step, targetX - local.x);
        holder->setLocalPosition(local);

        moveCurrentTowards(bridgersTurn_List[i], i == selectedBridger ? 1.0f : 0.0f, INDICATOR_SPEED * dt);
        allRight = allRight && tramDistrict::bridgerRight(i, bridgersState[i]);
    }
    if (isReleased(rotatorButton)) playButton(rotatorButton);
    if (!allRight || bridgeSolved) return;

    bridgeSolved = true;
    makeUnusable(bridgers_List);
    rotatorButton->usable = false;
    selectedBridger = -1;
    cat17Zoom->usable = true;
    ZelmTween::tweenTime(twPlayer, BRIDGE_DELAY, [this] {
        switchZoomCamera(camWatchBridge);
        play(bridge);
        finishQuest("openBridge");
    });
}

}  // namespace tambrel
