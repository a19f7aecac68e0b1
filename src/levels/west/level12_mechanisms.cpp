#include "levels/west/level12.h"

namespace tambrel {
namespace {

/// Half a turn of the clock's hands.
constexpr int CLOCK_GOAL = 6;
constexpr float LEVER_PULLED = 0.5f;
constexpr float CLOCK_SPEED = 0.5f;

constexpr float OPENER_SPEED = 13;
constexpr float OPENER_SNAP = 0.5f;
constexpr float OPENER_OPEN = 0.6f;
constexpr float WHEEL_END = 0.95f;
constexpr float BEAM_RAISED = 0.95f;
constexpr float PUMP_RISE = 0.6f;
constexpr float PUMP_SNAP = 0.9f;

/// The three rotators of `kakRotators_List` that differ from the picture.
constexpr unsigned DIFFERENCES = 0xC1;
constexpr float PICK_SECONDS = 0.4f;
constexpr float TURNED = 0.9f;

bool isDifference(std::size_t position) {
    return position < 32 && (DIFFERENCES >> position & 1U) != 0;
}

}  // namespace

// A lamp shows the symbols' order; four pieces trade places until they follow it.
void Level12::swapperLikovi() {
    if (alien_5->usable) return;

    rotateAbove(lampRotator, -1);
    vibrateOnHotspot(lampRotator);
    updateSwapPuzzle(likoviSwap);
    if (likoviSwap.finished) {
        play(colorsWindow, 1, 1);
        alien_5->usable = true;
        finishQuest("fourSymbols");
    }
}

// The hands are set, then the lever pulled: with the hands at half a turn the clock opens, otherwise the
// lever runs back for another try.
void Level12::clockPuzzle() {
    if (alien_6->usable) return;

    rotateAbove(strelice, -1);
    vibrateOnHotspot(strelice);
    dragLinear(satLever);

    const float pull = satLever->current;
    if (!satLever->usable && pull == 0 && clock->current == 0) satLever->usable = true;
    if (pull == 1 && clock->current == 0) play(satLever, -1, 1);

    if (focused == satLever) {
        satLever->playing = false;
    } else if (satLever->current > LEVER_PULLED && satLever->usable) {
        play(satLever, 1, 1);
        satLever->usable = false;
        if (isAtHotspot(strelice, CLOCK_GOAL) && focused != strelice) {
            alien_6->usable = true;
            play(clock, CLOCK_SPEED, 1);
            finishQuest("openClock");
        }
    } else if (satLever->usable) {
        play(satLever, -1, 1);
    }
}

// Six openers free a wheel that raises the first beam; a pump raises the second, and four rotators set
// upright then free the key.
void Level12::gredaPuzzle() {
    if (keyPickup->usable) return;

    for (auto* opener : openersCircle_List) {
        rotateFacingSnapToEnd(opener, -opener->object()->right(), OPENER_SPEED, OPENER_SNAP);
    }
    const bool open =
        !isOneFocused(openersCircle_List) &&
        std::ranges::all_of(openersCircle_List, [](auto* opener) { return opener->current >= OPENER_OPEN; });
    if (open) {
        if (!empPump->usable && pumps_1->current == 0) {
            switchZoomCamera(camGreda2);
            gredaZoom->usable = false;
            empPump->usable = true;
            rotatorCircleClicker->visible = true;
        }
        rotateAbove(rotatorCircle, 1);
        if (rotatorCircle->current > WHEEL_END && rotatorCircle->usable) {
            focused = nullptr;
            makeUnusable({rotatorCircle, rotatorCircleClicker});
            play(rotatorCircle, 1, 1);
        }
        beam1->current = rotatorCircle->current;
    }

    if (beam1->current > BEAM_RAISED && beam2->current == 0) {
        play(pumps_1, PUMP_RISE, 1);
        if (pumps_1->current == 1 && dragSnapToEnd(empPump, PUMP_SNAP)) {
            play(beam2, 1, 1);
            switchZoomCamera(camGreda3);
            greda2Zoom->usable = false;
            makeUsable(rotatorsGreda_List);
        }
    }

    bool set = !isOneFocused(rotatorsGreda_List);
    for (auto* rotator : rotatorsGreda_List) {
        rotateAbove(rotator, -1);
        set = set && isAtHotspot(rotator, 0);
    }
    if (set) {
        play(keyDoorGreda, 1, 1);
        keyPickup->usable = true;
    }

    if (beam2->current > 0) {
        if (currentZoomElement == greda3Zoom) {
            greda4Zoom->usable = false;
        } else if (currentZoomElement == greda4Zoom) {
            greda3Zoom->usable = false;
        } else {
            makeUsable({greda3Zoom, greda4Zoom});
        }
    }
}

// Three of the twelve rotators differ from the picture. Each pick turns its rotator and is judged a moment
// later; a wrong one turns them all back.
void Level12::memoryPuzzle() {
    if (alien_10->usable || lockPuzzle) return;

    for (std::size_t i = 0; i < kakRotators_List.size(); ++i) {
        AnimatedElement* rotator = kakRotators_List[i];
        if (currentEvent == InteractionEvent::Up && focused == rotator) {
            lockPuzzle = true;
            play(rotator, 1, 1);
            selectedPiece = static_cast<int>(i);
            makeUnusable(kakRotators_List);
            ZelmTween::tweenFloat(twPlayer, 0, 1, PICK_SECONDS)->onEnd = [this] { judgePick(); };
        }

        bool solved = true;
        for (std::size_t k = 0; k < kakRotators_List.size(); ++k) {
            solved = solved && (kakRotators_List[k]->current >= TURNED) == isDifference(k);
        }
        if (solved) {
            play(doors1, 1, 1);
            play(doors2, 1, 1);
            alien_10->usable = true;
            finishQuest("findDiff");
        }
    }
}

void Level12::judgePick() {
    if (!isDifference(static_cast<std::size_t>(selectedPiece))) {
        for (auto* rotator : kakRotators_List) play(rotator, -1, 1);
    }
    lockPuzzle = false;
    makeUsable(kakRotators_List);
}

}  // namespace tambrel
