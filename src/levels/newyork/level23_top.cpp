#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "level/puzzles/free_slots.h"
#include "levels/newyork/level23.h"

namespace tambrel {
namespace {

constexpr float ROOF_DIAL_SPEED = 1;

constexpr float GLOW_SPEED = 4;
constexpr float LIFT_SECONDS = 0.2f;
constexpr float CROSS_SECONDS = 0.4f;
constexpr float SETTLE_SECONDS = 0.2f;
constexpr float FIRST_TILE_LIFT = 0.03f;
constexpr float SECOND_TILE_LIFT = 0.05f;

constexpr float TILT_SPEED = -1;
constexpr float TURN_SPEED = -0.2f;
constexpr float TELESCOPE_RADIUS = 0.1f;
// Where the telescope sees the balloon's mark.
constexpr float AIM_TURN = 0.49f;
constexpr float AIM_TURN_TOLERANCE = 0.015f;
constexpr float AIM_TILT = 0.44f;
constexpr float AIM_TILT_TOLERANCE = 0.04f;
constexpr float KEY_SPEED = 1;
constexpr float KEY_SNAP = 0.9f;

constexpr float TABLE_SPEED = -1;
// World units a second at which the solved slider is held on the track's end.
constexpr float SLIDER_HOLD_SPEED = 5;

}  // namespace

// ---- The roof dials and the windows

void Level23::openTopPuzzle() {
    if (riserTop->current != 0) return;
    bool allSet = true;
    for (auto* dial : topTrisRots_List) {
        rotateAbove(dial, ROOF_DIAL_SPEED);
        allSet = allSet && focused != dial && isAtHotspot(dial, 0);
    }
    vibrateOnHotspotList(topTrisRots_List);
    if (!allSet) return;
    play(riserTop);
    zoomOutCamera();
    finishQuest("openTop");
}

void Level23::swapperWindows() {
    if (!isReleased(openTris) || openTris->current != 0) return;
    vibrate();
    play(openTris);
    play(topWindows);
    zoomOutCamera();
    cat23Zoom->usable = false;
    makeUsable({cat24Zoom, cat25Zoom});
}

// ---- The tile panel

// Up and down move the glow, OK locks a first slot and then trades the tiles of the two, NO unlocks.
void Level23::buttonsSwapPuzzle() {
    if (!isInView(cat25Zoom) || !swapperUsable || alien_6->usable) return;

    if (currentEvent == InteractionEvent::Up) {
        if (focused == upMove) {
            playButton(upMove);
            panel.move(-1);
        }
        if (focused == downMovbe) {
            playButton(downMovbe);
            panel.move(1);
        }
        panel.move(0);
        if (focused == okayBtn) {
            playButton(okayBtn);
            if (panel.confirm()) startPanelSwap();
        }
        if (focused == nopeButton) {
            playButton(nopeButton);
            panel.locked = false;
        }
    }
    for (int slot = 0; slot < skyscraper::PANEL_SLOTS; ++slot) {
        const bool lit = slot == panel.first || (panel.locked && slot == panel.second);
        moveCurrentTowards(selectSwappers_List[slot], lit ? 1.0f : 0.0f, GLOW_SPEED * Time::deltaTime());
    }
}

// Lift, cross and settle: the second tile rises higher, so that the two pass each other.
void Level23::startPanelSwap() {
    swapperUsable = false;
    Object* piece1 = swapersScarps_List[tileInSlot(panel.first)]->object();
    Object* piece2 = swapersScarps_List[tileInSlot(panel.second)]->object();
    const Vec3 start1 = piece1->position();
    const Vec3 start2 = piece2->position();

    ZelmTween::tweenPos(twPlayer, piece2, start2 + piece2->up() * SECOND_TILE_LIFT, LIFT_SECONDS);
    ZelmTween::tweenPos(twPlayer, piece1, start1 + piece1->up() * FIRST_TILE_LIFT, LIFT_SECONDS, [=, this] {
        ZelmTween::tweenPos(twPlayer, piece1, start2 + piece2->up() * SECOND_TILE_LIFT, CROSS_SECONDS);
        ZelmTween::tweenPos(
            twPlayer, piece2, start1 + piece1->up() * FIRST_TILE_LIFT, CROSS_SECONDS, [=, this] {
                ZelmTween::tweenPos(twPlayer, piece1, start2, SETTLE_SECONDS);
                ZelmTween::tweenPos(twPlayer, piece2, start1, SETTLE_SECONDS, [this] { endOfPanelSwap(); });
            });
    });
}

// The last tile in the slot, or the slot's own when none is there.
int Level23::tileInSlot(int slot) const {
    int found = slot;
    for (int tile = 0; tile < std::ssize(swapersScarps_List); ++tile) {
        if (closeEnough(swapersScarps_List[tile]->object()->localPosition(), swapperStartPositions[slot]))
            found = tile;
    }
    return found;
}

void Level23::endOfPanelSwap() {
    panel.locked = false;
    swapperUsable = true;
    for (int slot = 0; slot < skyscraper::PANEL_SLOTS; ++slot) {
        if (!closeEnough(swapersScarps_List[slot]->object()->localPosition(), swapperStartPositions[slot]))
            return;
    }
    play(bars);
    alien_6->usable = true;
    switchZoomCamera(camCat24);
    finishQuest("solveTopButton");
}

// A swap taken on its way: its tiles go to the nearest free slots, and the swap ends there.
void Level23::restorePanel() {
    const Object* parent = swapersScarps_1->object()->parent();
    std::vector<Vec3> slots;
    for (Vec3 slot : swapperStartPositions) slots.push_back(parent ? parent->transformPoint(slot) : slot);
    putOnNearestFreeSlots(swapersScarps_List, slots);
    endOfPanelSwap();
}

// ---- The telescope and the balloon

// The coin lights the beam and frees the tilt; aimed at the mark and let go, the telescope calls the balloon.
void Level23::telescopePuzzle() {
    if (checkPlaceItem(itemCoin2, placeCoin2)) {
        coin2Placed->visible = true;
        play(coin2Placed);
        placeCoin2->usable = false;
        if (telescopeLaser) telescopeLaser->object()->setActive(true);
        rotateTele->usable = true;
    }
    rotateFacing(rotateTele, rotateTele->object()->right(), TELESCOPE_RADIUS, TILT_SPEED);
    rotateFacing(telescopeDown, UP, TELESCOPE_RADIUS, TURN_SPEED);

    const bool aimed = closeEnough(telescopeDown->current, AIM_TURN, AIM_TURN_TOLERANCE) &&
                       closeEnough(rotateTele->current, AIM_TILT, AIM_TILT_TOLERANCE);
    if (!aimed || focused == telescopeDown || focused == rotateTele) return;
    play(comeBalon);
    if (telescopeLaser) telescopeLaser->object()->setActive(false);
    makeUnusable({rotateTele, telescopeDown});
}

// The balloon's arrival opens its two views and the lock; the key, slid in and turned, opens its door.
void Level23::hotBaloon() {
    if (comeBalon->current == 1) {
        finishQuest("getBaloon");
        if (!isZoomedTo({cat29Zoom, cat28Zoom}) && !cat28Zoom->usable)
            makeUsable({cat28Zoom, cat29Zoom, placeKeyHere});
        if (checkPlaceItem(itemDoorKey, placeKeyHere)) {
            keyPlaced->visible = true;
            play(empKeyInside);
            placeKeyHere->usable = false;
        }
    }
    if (empKeyInside->current == 1 && rotateAboveSnapToEnd(keyPlaced, KEY_SPEED, KEY_SNAP)) {
        play(openLockDoor);
        alien_8->usable = true;
    }
}

// ---- The turntable track

// The table joins the middle point to one section at a time: the slider is brought to the middle, the table
// turned, and the slider goes on to the end.
void Level23::snakePuzzle() {
    if (alien_10->usable) {
        snakeSlider->object()->setPosition(moveTowards(snakeSlider->position(), empSnakeBigPath_9->position(),
                                                       SLIDER_HOLD_SPEED * Time::deltaTime()));
        return;
    }
    rotateAbove(snakeRotos, TABLE_SPEED);
    for (int point = 0; point < std::ssize(empSnakeBigPath_List); ++point) {
        if (closeEnough(snakeSlider, empSnakeBigPath_List[point])) snakeCurrentPoint = point;
    }
    std::vector<Element*> track;
    for (int point : skyscraper::snakeTrack(snakeCurrentPoint, snakeRotos->current))
        track.push_back(empSnakeBigPath_List[point]);
    const Vec3 normal = normalized(snakeSlider->object()->right());
    dragAlongConnectedLines(snakeSlider, track, Plane3::through(empSnakeBigPath_1->position(), normal));

    if (!closeEnough(snakeSlider, empSnakeBigPath_9)) return;
    play(snakeBigDoor);
    alien_10->usable = true;
    finishQuest("singleSlider");
}

}  // namespace tambrel
