#include "engine/audio/audio.h"
#include "engine/math/rotation.h"
#include "engine/render/renderer.h"
#include "levels/seasonal/level32.h"
#include "zelm/zelm_tween.h"

namespace tambrel {
namespace {

using namespace waterTown;

constexpr float GLIDE_SECONDS = 0.2f;
constexpr std::string_view STEP_CLICK = "event:/sfx/HotspotDragClick2";
constexpr std::string_view BUTTON_CLICK = "event:/sfx/button";

constexpr float LIFT_SPEED = 2;
constexpr float BUTTON_LIGHT_SPEED = 3;

constexpr float STATUE_CRACKS = 0.3f;
constexpr float SMOKE_CLEARS = 4;
constexpr std::string_view STATUE_FALLS = "event:/sfx/Hidden/9_stoneDrop";
constexpr std::string_view STATUE_WIN = "event:/ui/win04";

constexpr Vec2 SWIPE_RIGHT{1, 0};
constexpr Vec2 SWIPE_LEFT{-1, 0};
constexpr Vec2 SWIPE_UP{0, 1};

/// Cells that a swipe moves the snake's head by: rows run down the board.
int snakeOffset(Vec2 swipe) {
    if (swipe == SWIPE_RIGHT) return 1;
    if (swipe == SWIPE_LEFT) return -1;
    return swipe == SWIPE_UP ? -SNAKE_WIDTH : SNAKE_WIDTH;
}

void showMesh(const Element* element, bool shown) {
    if (auto* mesh = element->object()->get<MeshRenderer>()) mesh->enabled = shown;
}

}  // namespace

// Four tiles swiped along a row of four places, two of which ride lifts up out of the row. Tile 4 to tile 1
// from left to right, none held, free cat 7.
void Level32::drawBridge() {
    if (alien_7->usable) return;

    approach(p9lift_1, br1Goal, LIFT_SPEED);
    approach(p9lift_2, br2Goal, LIFT_SPEED);
    if (!bridgeUsable || p9lift_1->current != br1Goal || p9lift_2->current != br2Goal) return;

    bool solved = true;
    for (int i = 0; i < BRIDGE_TILES; ++i) {
        Element* tile = p9tiles_List[i];
        if (focused == tile || !isNear(tile, emptp9s_List[BRIDGE_GOAL[i]])) solved = false;
        if (focused != tile || dirSwipe4 == Vec2{}) continue;

        const int place = Elements(emptp9s_List).indexOf(getClosestElement(tile, emptp9s_List));
        if (place < 0 || place >= ROW_PLACES) continue;
        const int target = dirSwipe4 == SWIPE_RIGHT ? place + 1 : dirSwipe4 == SWIPE_LEFT ? place - 1 : place;
        if (target == place || target < 0 || target >= ROW_PLACES || isPlaceTaken(target)) continue;
        bridgeUsable = false;
        Audio::playOneShot(STEP_CLICK, tile->position());
        ZelmTween::tweenPos(twPlayer, tile->object(), emptp9s_List[target]->position(), GLIDE_SECONDS,
                            [this, i] { endBridgeMove(i); });
    }
    if (solved) {
        play(windanim);
        alien_7->usable = true;
        finishQuest("solveElevator");
    }

    const bool firstMay = canMoveLift(br1Goal, FIRST_LIFT_PLACE);
    const bool secondMay = canMoveLift(br2Goal, SECOND_LIFT_PLACE);
    approach(p9btn_1, firstMay ? 1.0f : 0.0f, BUTTON_LIGHT_SPEED);
    approach(p9btn_2, secondMay ? 1.0f : 0.0f, BUTTON_LIGHT_SPEED);
    if (isReleased(p9BtnEmpty1) && firstMay && p9btn_1->current == 1) {
        br1Goal = 1 - br1Goal;
        playButton(p9BtnEmpty1);
        Audio::playOneShot(BUTTON_CLICK, p9BtnEmpty1->position());
    }
    if (isReleased(p9BtnEmpty2) && secondMay && p9btn_2->current == 1) {
        br2Goal = 1 - br2Goal;
        playButton(p9BtnEmpty2);
        Audio::playOneShot(BUTTON_CLICK, p9BtnEmpty2->position());
    }
}

bool Level32::isPlaceTaken(int place) const {
    return std::ranges::any_of(p9tiles_List,
                               [&](const Element* tile) { return isNear(tile, emptp9s_List[place]); });
}

// A raised lift comes down onto an empty place; a lowered one goes up only with a tile to carry.
bool Level32::canMoveLift(float goal, int place) const {
    return goal == 1 ? !isPlaceTaken(place) : goal == 0 && isPlaceTaken(place);
}

// A tile that has come to a lift's place rides that lift, unless its raised place is taken.
void Level32::endBridgeMove(int tile) {
    bridgeUsable = true;
    Element* moved = p9tiles_List[tile];
    if (isNear(moved, emptp9s_List[FIRST_LIFT_PLACE]) && !isPlaceTaken(FIRST_LIFT_TOP)) {
        moved->object()->setParent(p9lift_1->object());
        bridgeParents[tile] = 0;
    } else if (isNear(moved, emptp9s_List[SECOND_LIFT_PLACE]) && !isPlaceTaken(SECOND_LIFT_TOP)) {
        moved->object()->setParent(p9lift_2->object());
        bridgeParents[tile] = 1;
    } else {
        moved->object()->setParent(emptp9s_1->object());
        bridgeParents[tile] = NONE;
    }
}

// Each button slides the coin one way to the board's edge, lighting every field it crosses. With every
// field lit, the yang is free.
void Level32::moveTillEnd() {
    if (!moveUsable || ying1item->usable) return;

    for (int k = 0; k < 4; ++k) {
        if (!isReleased(p5btn_List[k])) continue;
        playButton(p5btn_List[k]);
        const Object* coin = p5coin1->object();
        const Vec3 way = angleAxis(-90.0f * static_cast<float>(k), coin->up()) * coin->right();
        moveUsable = false;
        moveToNext(coin->position(), glm::normalize(way) * fieldDistance);
        return;
    }
}

void Level32::moveToNext(Vec3 from, Vec3 step) {
    const Vec3 point = from + step;
    int next = NONE;
    for (int i = 0; i < static_cast<int>(p5empts_List.size()); ++i) {
        if (closeEnough(p5empts_List[i]->position(), point)) next = i;
    }
    if (next != NONE) {
        ZelmTween::tweenPos(twPlayer, p5coin1->object(), point, GLIDE_SECONDS, [this, next, point, step] {
            p5lights_List[next]->current = 1;
            moveToNext(point, step);
        });
        return;
    }
    moveUsable = true;
    if (std::ranges::none_of(p5lights_List,
                             [](const AnimatedElement* light) { return light->current == 0; })) {
        play(emptp5outer);
        ying1item->usable = true;
    }
}

// A snake of four cells, steered by swiping its head one cell a touch, into the goal's shape. Its reset
// button puts it back where it began.
void Level32::snake() {
    if (p6fireworks->usable) return;

    if (focused == p6tokenB && dirSwipe4 != Vec2{} && !resetSnake &&
        stepSnake(snakePositions, snakeOffset(dirSwipe4))) {
        Audio::playOneShot(STEP_CLICK, p6token_1->position());
        resetSnake = true;
        showSnake();
        if (snakePositions == SNAKE_GOAL) {
            play(emptp6outer);
            p6fireworks->usable = true;
        }
    }
    if (isReleased(pSnakereset)) {
        pSnakereset->current = 0;
        play(pSnakereset);
        snakePositions = SNAKE_START;
        for (auto* cell : p6token_List) animateEmission(cell);
        showSnake();
    }
    if (eventUp) resetSnake = false;
}

// The body's cells glow, the head's cell gives way to the head marker.
void Level32::showSnake() {
    for (auto* cell : p6token_List) {
        cell->current = 0;
        cell->visible = true;
    }
    for (int body = 1; body < static_cast<int>(snakePositions.size()); ++body)
        p6token_List[snakePositions[body]]->current = 1;
    AnimatedElement* head = p6token_List[snakePositions[0]];
    head->visible = false;
    setPosition(p6tokenB, head->position());
}

// Sixteen tiles, each flipped once by a tap, until the reset turns them all back. The pattern, or exactly
// its opposite, frees cat 9.
void Level32::matchButtons() {
    if (alien_9->usable) return;

    if (isReleased(p10btnanim)) {
        playButton(p10btnanim);
        for (int i = 0; i < MATCH_TILES; ++i) {
            play(p10tiles_List[i], -1, 1);
            play(p10empts_List[i], -1, 1);
        }
    }
    std::array<float, MATCH_TILES> tiles{};
    for (int i = 0; i < MATCH_TILES; ++i) {
        if (isReleased(p10empts_List[i])) {
            play(p10tiles_List[i]);
            play(p10empts_List[i]);
        }
        tiles[i] = p10tiles_List[i]->current;
    }
    if (!matchesTilePattern(tiles)) return;
    play(emptp10);
    alien_9->usable = true;
    finishQuest("solveT");
}

// The tools at each of the statue's two places: used at the first, they come back for the second. With both
// done the statue bursts over cat 10.
void Level32::destroyStatue() {
    if (putchina_5->visible && checkPlaceItem(itemTools, putchina_5)) {
        makeVisible({tools1_1, tools1_2});
        play(tools1_1);
        play(tools1_2);
        putchina_5->visible = false;
    }
    returnTools(tools1_1, tools1_2, tools2_1);
    if (putchina_6->visible && checkPlaceItem(itemTools, putchina_6)) {
        makeVisible({tools2_1, tools2_2});
        play(tools2_1);
        play(tools2_2);
        putchina_6->visible = false;
    }
    returnTools(tools2_1, tools2_2, tools1_1);

    if (tools1_1->current != 1 || tools2_1->current != 1 || startOnce) return;
    if (smokeParticle) smokeParticle->setActive(true);
    startRoutine(statueSmokeAnim());
    startOnce = true;
}

// The tools leave the scene before the take that gives them back snapshots it, and an item that the player
// is dragging just then is let go, for the take would refuse it and the tools would be lost.
void Level32::returnTools(AnimatedElement* first, AnimatedElement* second,
                          const AnimatedElement* otherFirst) {
    if (second->current != 1 || !second->visible) return;
    makeInvisible({second, first});
    if (otherFirst->current != 0) return;
    selectedItem = nullptr;
    takeItem(second, itemTools);
}

Routine Level32::statueSmokeAnim() {
    co_yield seconds(STATUE_CRACKS);
    showStatueBurst();
    Audio::playOneShot(STATUE_FALLS, catstatue->position());
    Audio::playOneShot(STATUE_WIN, catstatue->position());
    co_yield seconds(SMOKE_CLEARS);
    if (smokeParticle) smokeParticle->setActive(false);
}

void Level32::showStatueBurst() {
    showMesh(catstatue, false);
    alien_10->visible = true;
    alien_10->usable = true;
}

}  // namespace tambrel
