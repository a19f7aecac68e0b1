/*
 * Turns the raw touches of a frame into the level's touch state and sends Drag events. readTouch
 * clears the last frame's events, reads the fingers if input is accepted, and picks the element
 * below. followDrag must come after it, since it measures the move from the position and the
 * pressed flag that readTouch set. Positions, focus and the drag total outlive the clearing, which
 * lets a gesture span frames.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "level/hints/walkthrough.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/menus/next_level_dialog.h"
#include "level/menus/top_ui.h"

namespace tambrel {
namespace {

constexpr float PINCH_PIXELS = 50;
// In screen heights.
constexpr float SWIPE_LENGTH = 0.05f;

void clearEvents(TouchState& state) {
    state.changeInPixels = state.changeRelative = state.dirSwipe4 = {};
    state.isOverUI = state.eventDown = state.eventUp = state.eventPressed = false;
    state.eventBack = state.eventPinchOut = false;
}

void readPinch(TouchState& state, const Touch& first, const Touch& second) {
    state.wasMultiTouched = true;
    const float distance = glm::distance(first.position, second.position);
    // The distance is stored only when the second finger lands, so the pinch is measured from
    // there. From 300 to 240 pixels is -60, which passes the limit of -50.
    if (second.phase == TouchPhase::Began) state.pinchDistanceLast = distance;
    state.eventPinchOut = distance - state.pinchDistanceLast < -PINCH_PIXELS;
    state.isOverUI = EventSystem::isPointerOverUI(first.id);
}

void readFinger(TouchState& state, const Touch& touch) {
    state.eventDown = touch.phase == TouchPhase::Began;
    state.eventUp = touch.phase == TouchPhase::Ended;
    state.eventPressed = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    state.pointerPosition = touch.position;
    state.isOverUI = EventSystem::isPointerOverUI(touch.id);
}

void readTouches(TouchState& state) {
    // Without a readable single finger the pointer stays where it last was.
    state.pointerPosition = state.pointerPositionLast;
    const std::span<const Touch> touches = Input::touches();
    if (touches.empty()) {
        state.wasMultiTouched = false;
    } else if (touches.size() > 1) {
        // A pinch sets no down, up or pressed event, so readTouch drops the focus without an Up.
        // The finger that remains after a pinch is ignored until the screen is free.
        readPinch(state, touches[0], touches[1]);
    } else if (!state.wasMultiTouched) {
        readFinger(state, touches[0]);
    }
    state.pointerPositionRelative = state.pointerPosition / Vec2{Screen::size()};
    state.scaledPointerRelative = state.pointerPosition / static_cast<float>(Screen::height());
}

FingerState fingerStateOf(const TouchState& state) {
    if (state.eventDown) return FingerState::Down;
    if (state.eventUp) return FingerState::Up;
    return state.eventPressed ? FingerState::Moving : FingerState::None;
}

void touchDown(Level& level, const Pick& pick) {
    if (pick.element) level.pointerDownPositionWorldSpace = pick.point;
    // While an item is selected, a touch leaves hit and focused as they are.
    if (pick.element && !level.selectedItem) level.hit = level.focused = level.ownerOf(pick.element);
    level.pointerStartPositionRelative = level.pointerPositionRelative;
    level.scaledPointerStartRelative = level.scaledPointerRelative;
    // Without this the first drag would measure its change from where the previous touch ended.
    level.pointerPositionLast = level.pointerPosition;
    // The last touch may have ended in a pinch or a fade, without a release.
    level.totalDrag = 0;
    // Only the ToolkitState part of the level is reset. A grab offset left by a gesture that got
    // no Up would otherwise shift the next drag.
    static_cast<ToolkitState&>(level) = {};
}

Vec2 swipeDirection(Vec2 move) {
    if (glm::length(move) <= SWIPE_LENGTH) return {};

    static constexpr std::array AXES{Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}};
    // The axis with the largest dot product wins, and the earlier one on a tie: (0.06, -0.02)
    // gives right, (0.1, 0.1) gives up.
    return std::ranges::max(AXES, {}, [move](Vec2 axis) { return glm::dot(axis, move); });
}

void measureDrag(Level& level) {
    const Vec2 screen = Screen::size();
    level.changeInPixels = level.pointerPosition - level.pointerPositionLast;
    // Adds path length, not distance from the start, so going out and back counts twice. 108
    // pixels across a screen 1080 wide add 0.1.
    level.totalDrag += glm::length(level.changeInPixels / screen);

    const float roll = eulerDegrees(level.sceneCamera->object()->localRotation()).z;
    level.changeRelative =
        Level::rotatePoint(level.changeInPixels, roll) / screen / level.levelGO->localScale().x;
    level.dirSwipe4 = swipeDirection(level.scaledPointerRelative - level.scaledPointerStartRelative);
}

}  // namespace

bool Level::acceptsInput() const {
    // Any trace of the fader blocks input, even when it is nearly transparent.
    const bool covered = topUI->Fader->color.a != 0 || isNextLevelDialogShown(*gameUI);
    const bool awaitsPlacing = inArMode() && !inHub() && !arPlaced;
    const bool awaitsRecording = walkthrough && walkthrough->recordingViewShown && !isRecordingInProgress();
    return !covered && !awaitsPlacing && !awaitsRecording;
}

FrameTouch Steps::readTouch(Level& level) {
    clearEvents(level);
    if (level.acceptsInput()) readTouches(level);

    FrameTouch touch{.fingerState = fingerStateOf(level)};
    // Must be saved before the focus is dropped or chosen anew below.
    level.focusedPrevFrame = level.focused;
    if (touch.fingerState == FingerState::None || level.isReplayInProgress()) {
        level.hit = level.focused = nullptr;
    } else if (!level.isOverUI && !level.isAnyMenuOpen()) {
        touch.pick = level.pickAt(level.pointerPosition);
        touch.fingerScreenSpace = level.pointerPositionRelative;
        touch.guiConsumesEvents = false;
    }
    // Needs the pick from above. Over the UI or a menu the pick is empty, so only the start
    // positions and gesture memory are set.
    if (level.eventDown) touchDown(level, touch.pick);
    return touch;
}

void Steps::followDrag(Level& level, const Pick& pick) {
    if (level.eventPressed) {
        measureDrag(level);
        level.currentEvent = InteractionEvent::Drag;
        level.processEvent();
        if (level.selectedItem) Level::anchorItemToPointerPos(level.selectedItem, level.pointerPosition);
        // Updated after the event, so processEvent still sees the element that was hit before this
        // move.
        level.hit = level.ownerOf(pick.element);
    }
    level.pointerPositionLast = level.pointerPosition;
}

}  // namespace tambrel
