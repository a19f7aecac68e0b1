#include "engine/audio/audio.h"
#include "levels/seasonal/level32.h"
#include "zelm/zelm_tween.h"

namespace tambrel {
namespace {

using namespace waterTown;

constexpr float GONG_TURN = -1;
constexpr float GONG_OPEN_SPEED = 4;
constexpr float KEY_DOOR_SPEED = 3;

constexpr float GLIDE_SECONDS = 0.2f;
constexpr std::string_view DONUT_CLICK = "event:/sfx/hotspotDragClick";

constexpr float DIAL_RADIUS = 0.1f;
constexpr float BALCONY_TURN = -3;
constexpr float DIAL_TURN = 3;

constexpr float STAFF_CARRIES_CLOUD = 0.5f;

constexpr float LIGHT_FADE = 3;

}  // namespace

// The selector points at one of eight lights, and the gong button switches it. The pattern is judged on each
// press; the gong then swings and the key doors open onto cat 6.
void Level32::krugPuzzla() {
    rotateAbove(gongrot1, GONG_TURN);
    if (isReleased(gongbtn)) {
        playButton(gongbtn);
        AnimatedElement* light = gonglights_List[gongLight(getHotspot(gongrot1))];
        light->current = light->current == 0 ? 1 : 0;
        bool lit = true;
        for (int i = 0; i < GONG_LIGHTS; ++i) lit = lit && gonglights_List[i]->current == GONG_CODE[i];
        if (lit) {
            play(gongcircle, GONG_OPEN_SPEED);
            finishQuest("openBell");
        }
    }
    if (alien_6->usable || gongcircle->current != 1) return;
    for (auto* door : keyDoors_List) play(door, KEY_DOOR_SPEED);
    alien_6->usable = true;
    gongrot->usable = false;
    putchina_2->usable = false;
}

// A touch on the top donut of a post lifts it; then a touch on a post sets it down there. All three in order
// on the third post open the door. A touch acts as soon as it lands.
void Level32::donutsPuzzle() {
    if (!donutsUsable) return;

    for (int i = 0; i < DONUTS; ++i) {
        Element* donut = p4tile_List[i];
        if (focused != donut) continue;
        for (int post = 0; post < POSTS; ++post) {
            const int top = getTopInColumn(post);
            for (int place = 0; place < POST_PLACES; ++place) {
                if (!isNear(donut, donutsPoints[post][place])) continue;
                if (place == LIFTED) {
                    moveDonut(donut, donutsPoints[post][top + 1], [this] { endDonutMove(); });
                    makeUnusable(placeColumn_List);
                    makeUsable(p4tile_List);
                    return;
                }
                if (place == top) {
                    moveDonut(donut, donutsPoints[post][LIFTED], [this] { endDonutMove(); });
                    makeUsable(placeColumn_List);
                    selectedDonut = i;
                    for (auto* other : p4tile_List) other->usable = other == donut;
                    return;
                }
            }
        }
    }

    for (int post = 0; post < POSTS; ++post) {
        if (focused != placeColumn_List[post] || selectedDonut == NONE) continue;
        Element* donut = p4tile_List[selectedDonut];
        moveDonut(donut, donutsPoints[post][LIFTED], [this, donut, post] {
            ZelmTween::tweenPos(twPlayer, donut->object(),
                                donutsPoints[post][getTopInColumn(post) + 1]->position(), GLIDE_SECONDS,
                                [this] { checkDonuts(); });
        });
        makeUnusable(placeColumn_List);
        makeUsable(p4tile_List);
        return;
    }
}

int Level32::getTopInColumn(int post) const {
    for (int place = LIFTED - 1; place >= 0; --place) {
        for (const Element* donut : p4tile_List) {
            if (isNear(donut, donutsPoints[post][place])) return place;
        }
    }
    return NONE;
}

void Level32::moveDonut(Element* donut, Element* place, std::function<void()> then) {
    donutsUsable = false;
    Audio::playOneShot(DONUT_CLICK, donut->position());
    ZelmTween::tweenPos(twPlayer, donut->object(), place->position(), GLIDE_SECONDS, std::move(then));
}

void Level32::endDonutMove() {
    donutsUsable = true;
}

// Judged when a donut comes down on a post by way of its target; a solved post stays locked.
void Level32::checkDonuts() {
    if (isNear(p4tile_1, p4empt_9) && isNear(p4tile_2, p4empt_10) && isNear(p4tile_3, p4empt_11)) {
        play(p4door);
        finishQuest("hintDown");
        return;
    }
    donutsUsable = true;
}

// The balcony's four dials, turned about the world's up axis. The door opens whenever they stand on the
// code, and stays open.
void Level32::code4() {
    if (!turnCode(coden_List, BALCONY_CODE, BALCONY_TURN)) return;
    play(balconydoor);
    alien_2->usable = true;
    finishQuest("write4Numbrs");
}

// The three shapes drop the ball, and the camera follows it.
void Level32::codeShapes() {
    if (!turnCode(p7rotator_List, SHAPE_CODE, DIAL_TURN) || p7ball->current != 0) return;
    p7ball->usable = true;
    play(p7ball);
    switchZoomCamera(camCat24);
    cat23Zoom->usable = false;
}

void Level32::code3() {
    if (!turnCode(chinaCode_List, HOLDER_CODE, DIAL_TURN)) return;
    play(emptholderp3);
    alien_3->usable = true;
    finishQuest("solve125");
}

bool Level32::turnCode(AnimatedElements dials, std::span<const int> code, float speed) {
    bool solved = true;
    for (std::size_t i = 0; i < dials.size(); ++i) {
        rotateFacing(dials[i], UP, DIAL_RADIUS, speed);
        if (focused == dials[i] || !isAtHotspot(dials[i], code[i])) solved = false;
    }
    return solved;
}

// The staff set in its place swings up, and from half-way on the cloud rides its tip.
void Level32::getCloud() {
    if (checkPlaceItem(itemStaff, putchina_8)) {
        magicstaff->visible = true;
        play(magicstaff);
        zoomOutCamera();
        cat29Zoom->usable = true;
    }
    if (magicstaff->current >= STAFF_CARRIES_CLOUD) setPosition(emptcloud1, emptstf1->position());
}

// Nine lights, each switching its neighbours too; all off open the door onto cat 1. The reset lights them
// all again.
void Level32::bulbs() {
    if (alien_1->usable) return;

    for (int i = 0; i < LIGHTS; ++i) {
        if (isReleased(emptp1_List[i])) pressLight(bulbStates, i);
        approach(p1btns_List[i], static_cast<float>(bulbStates[i]), LIGHT_FADE);
        approach(emptp1_List[i], static_cast<float>(bulbStates[i]), LIGHT_FADE);
    }
    if (areCurrent(emptp1_List, 0)) {
        play(emptp1holder);
        alien_1->usable = true;
    }
    if (isReleased(p1reset)) {
        playButton(p1reset);
        bulbStates.fill(1);
    }
}

}  // namespace tambrel
