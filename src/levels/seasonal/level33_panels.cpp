#include "engine/core/time.h"
#include "levels/seasonal/level33.h"

namespace tambrel {
namespace {

using namespace summerBeach;

constexpr float HINT_DELAY = 0.3f;
constexpr float SLIDER_GLIDE = 0.25f;
constexpr float TURNTABLE_SPEED = 0.5f;
constexpr float BOX_LIT = 1;
constexpr float BOX_DIM = 0.1f;
constexpr float BOX_GLOW_RATE = 3;
constexpr float LIFT_TOKEN_GLIDE = 1.0f / 3;
constexpr std::array<float, 8> SUN_CODE{1, 0, 1, 1, 0, 1, 0, 0};
constexpr float KEY_DOOR_SPEED = 3;
constexpr float DIAL_TURN = -2;
constexpr float RING_TURN = 2;
/// The dials' code, each within `DIAL_TOLERANCE`: the third dial's detent 0.288 counts for 0.28.
constexpr std::array DIAL_CODE{0.57f, 1.0f, 0.28f};
constexpr float DIAL_TOLERANCE = 0.01f;
constexpr float SELECTOR_GLIDE = 1.0f / 3;
constexpr float TRIS_GLIDE = 1;
constexpr float NUMBER_GLIDE = 3;
constexpr float LINE_JUNCTION = 0.005f;
constexpr float LINE_CLEARANCE = 0.008f;
constexpr float AT_ONCE = -1;
constexpr bool NO_COLLISION = false;
constexpr bool WITH_COLLISION = true;
constexpr float ROTATION_RATE = 0.5f;
constexpr float HIGHLIGHT_RATE = 3;
constexpr float HANDLE_SNAP = 0.9f;
/// The points of `emptp3inner_List` that tokens 1 to 3 belong on.
constexpr std::array NUMBER_GOAL{6, 3, 1};
/// The points of `p8empt_List` that tiles 1 to 4 belong on, at the ends of the star's arms.
constexpr std::array STAR_GOAL{12, 10, 9, 11};

void glide(Element* element, const Element* target, float speed) {
    Level::setPosition(element,
                       moveTowards(element->position(), target->position(), speed * Time::deltaTime()));
}

}  // namespace

// Two buttons move the three tiles a row up or down; two blockers, each set on a column, hold that column's
// tile at one step. The cat is free once every tile stands in the middle row.
void Level33::slidersPuzzle() {
    if (alien_5->usable) return;

    dragLinear(p7tileebig_1);
    dragLinear(p7tileebig_2);
    const int upper = getHotspot(p7tileebig_1);
    const int lower = getHotspot(p7tileebig_2);
    if (pressed(p7btn_1)) stepSliders(slidersPosIndex, upper, lower, false);
    if (pressed(p7btn_2)) stepSliders(slidersPosIndex, upper, lower, true);

    const std::array columns{&p7column1_List, &p7column2_List, &p7column3_List};
    bool middle = true;
    for (int i = 0; i < COLUMNS; ++i)
        middle = middle && closeEnough(p7tiles_List[i], (*columns[i])[SLIDER_GOAL_ROW]);
    if (middle) {
        play(emptp7mainhint, 1, 1, HINT_DELAY);
        finishQuest("sliders");
        alien_5->usable = true;
    }
    for (int i = 0; i < COLUMNS; ++i) glide(p7tiles_List[i], (*columns[i])[slidersPosIndex[i]], SLIDER_GLIDE);
}

// Three tokens swiped along a row of five points, and two turntables under two of the points that trade
// places, with whatever stands on them, at a press of the button.
void Level33::swipeWithButton() {
    if (pressed(p1btn) && swipePuzzle.usable) {
        if (p1tokenrot_1->current == 0) {
            play(p1tokenrot_1, TURNTABLE_SPEED);
            play(p1tokenrot_2, TURNTABLE_SPEED);
        } else if (p1tokenrot_1->current == 1) {
            play(p1tokenrot_1, -TURNTABLE_SPEED);
            play(p1tokenrot_2, -TURNTABLE_SPEED);
        }
    }
    // Swipes wait while the turntables turn.
    if (p1tokenrot_1->current == 0 || p1tokenrot_1->current == 1) {
        updateSwipePuzzle(swipePuzzle);
        if (swipePuzzle.finished && !keypickup->usable) {
            play(emptp1main, 1, 1, HINT_DELAY);
            keypickup->usable = true;
        }
    }
    for (auto* token : p1token_List) {
        const Element* holder = closeEnough(token, p1tokenrot_1)   ? p1tokenrot_1
                                : closeEnough(token, p1tokenrot_2) ? p1tokenrot_2
                                                                   : emptp1main;
        if (token->object()->parent() != holder->object()) token->object()->setParent(holder->object());
    }
}

// The arrow picks a lift, which the finger then raises or lowers; the token rides across neighbouring boxes
// that stand level with its own, and must reach the last box.
void Level33::arrowSliders() {
    if (alien_8->usable) return;

    dragLinear(p2arrowss);
    for (int k = 0; k < std::ssize(p2TileMover_List); ++k) {
        float glow = BOX_DIM;
        if (isAtHotspot(p2arrowss, k)) {
            dragLinear(p2TileMover_List[k]);
            glow = BOX_LIT;
        }
        approach(p2box_List[k], glow, BOX_GLOW_RATE);
    }

    Element* box = getClosestElement(p2token, p2box_List);
    const int on = Elements(p2box_List).indexOf(box);
    if (focused != p2token) {
        glide(p2token, box, LIFT_TOKEN_GLIDE);
        if (!closeEnough(p2token, p2box_5)) return;
        play(emptp2main);
        finishQuest("slidersSide5");
        alien_8->usable = true;
        return;
    }
    const float height = p2TileMover_List[on]->current;
    int last = on;
    while (last + 1 < std::ssize(p2TileMover_List) && p2TileMover_List[last + 1]->current == height) ++last;
    int first = on;
    while (first > 0 && p2TileMover_List[first - 1]->current == height) --first;
    if (first != last)
        dragFromTo(p2token->object(), p2box_List[first]->position(), p2box_List[last]->position());
}

// Eight buttons that stay up or down; their code opens the place of the sun, and the sun set there opens the
// lighthouse's top. The buttons then rest as they are.
void Level33::sunButtons() {
    if (placeSun->usable) {
        if (checkPlaceItem(itemSun, placeSun)) {
            suninanim->visible = true;
            play(suninanim);
        }
        if (suninanim->current == 1 && !alien_9->usable) {
            play(lighthousedoorpuzl);
            alien_9->usable = true;
            placeSun->visible = false;
            finishQuest("openSunDoor");
        }
        return;
    }

    for (auto* button : sunbtn_List) {
        if (!eventUp || focused != button) continue;
        if (button->stopTarget != 0) {
            play(button, -1, 0);
        } else {
            play(button);
        }
    }
    for (int i = 0; i < std::ssize(sunbtn_List); ++i) {
        if (sunbtn_List[i]->current != SUN_CODE[i]) return;
    }
    placeSun->usable = true;
    for (auto* door : keyDoors_List) play(door, KEY_DOOR_SPEED);
}

// The two coins open the circular windows, behind which three dials open the roof.
void Level33::doubleWindows() {
    if (checkPlaceItem(itemToken1, placeTriangle)) {
        coinputin_1->visible = true;
        play(coinputin_1);
    }
    if (checkPlaceItem(itemToken2, placeStar)) {
        coinputin_2->visible = true;
        play(coinputin_2);
    }
    if (coinputin_1->current == 1 && coinputin_2->current == 1) {
        play(doorcircle1);
        play(doorcircle2);
    }
    if (doorcircle1->current != 1) return;

    for (auto* dial : p9rot_List) rotateAbove(dial, DIAL_TURN);
    rotateAbove(p9circleanim, RING_TURN);
    for (int i = 0; i < std::ssize(p9rot_List); ++i) {
        if (!closeEnough(p9rot_List[i]->current, DIAL_CODE[i], DIAL_TOLERANCE)) return;
    }
    if (isOneFocused(p9rot_List)) return;

    if (krovopen->current == 0) zoomOutCamera();
    play(roofOpeners);
    play(krovopen);
    finishQuest("openRoof");
}

// Two selectors choose two of the three columns, and two buttons move the chosen columns' tiles a row up or
// down. The first selector slides only while the second stands on the last slot, and the second only while
// the first stands on the first, so the two never meet.
void Level33::trisPuzzle() {
    if (alien_3->usable) return;

    Element* first = getClosestElement(p6tilebig_1, p6emptd_List);
    Element* second = getClosestElement(p6tilebig_2, p6emptd_List);
    const int firstColumn = Elements(p6emptd_List).indexOf(first);
    const int secondColumn = Elements(p6emptd_List).indexOf(second);
    if (pressed(p6btn_1)) stepTris(trisPosIndex, firstColumn, secondColumn, -1);
    if (pressed(p6btn_2)) stepTris(trisPosIndex, firstColumn, secondColumn, 1);

    if (focused != p6tilebig_1) {
        glide(p6tilebig_1, first, SELECTOR_GLIDE);
    } else if (second == p6emptd_3) {
        dragFromTo(p6tilebig_1->object(), p6emptd_1->position(), p6emptd_2->position());
    }
    if (focused != p6tilebig_2) {
        glide(p6tilebig_2, second, SELECTOR_GLIDE);
    } else if (first == p6emptd_1) {
        dragFromTo(p6tilebig_2->object(), p6emptd_2->position(), p6emptd_3->position());
    }

    const std::array tiles{p6tiles_1, p6tiles_2, p6tiles_3};
    const std::array columns{&p6column1_List, &p6column2_List, &p6column3_List};
    bool solved = true;
    for (int i = 0; i < COLUMNS; ++i) {
        glide(tiles[i], (*columns[i])[trisPosIndex[i]], TRIS_GLIDE);
        solved = solved && closeEnough(tiles[i], (*columns[i])[TRIS_GOAL[i]]);
    }
    if (!solved) return;

    play(emptp6mainhint);
    alien_3->usable = true;
    finishQuest("solveNumber3");
}

// Three tokens dragged along a graph of eight points; a token cannot enter a point where another stands.
void Level33::numberSliders() {
    if (kormilo_2->usable) return;

    for (auto* token : p3token_List) {
        Element* point = getClosestElement(token, emptp3inner_List);
        if (focused != token) {
            glide(token, point, NUMBER_GLIDE);
            continue;
        }
        std::vector<Element*> taken;
        for (auto* other : p3token_List) {
            if (other != token) taken.push_back(getClosestElement(other, emptp3inner_List));
        }
        const std::vector<Segment> open = openLines<Element*>(lines, point, taken);
        const Plane3 board = Plane3::through(p3token_1->position(), p3inner->object()->up());
        dragAlongConnectedLines(token, open, board, LINE_JUNCTION, NO_COLLISION, LINE_CLEARANCE, AT_ONCE);
    }
    if (isOneFocused(p3token_List)) return;

    for (int i = 0; i < std::ssize(p3token_List); ++i) {
        if (!closeEnough(p3token_List[i], emptp3inner_List[NUMBER_GOAL[i]])) return;
    }
    play(emptp3main);
    kormilo_2->usable = true;
}

// Three holders turn their pieces by quarters: one button picks a piece, the other turns it. Once they stand
// at the code, the handle frees the cat.
void Level33::rotPuzzle() {
    if (alien_4->usable) return;

    if (pressed(p5btn_1) && !p5token->usable) rotPuzzleSelected = nextPiece(rotPuzzleSelected);
    bool resting = true;
    for (int i = 0; i < PIECES; ++i) {
        AnimatedElement* holder = EmptyRot_List[i];
        approach(holder, rotPuzzleRotations[i], ROTATION_RATE);
        approach(p5rotpieces_List[i], i == rotPuzzleSelected ? 1 : 0, HIGHLIGHT_RATE);
        // A full turn is the start again.
        if (holder->current == 1) {
            holder->current = 0;
            rotPuzzleRotations[i] = 0;
        }
        resting = resting && holder->current == rotPuzzleRotations[i];
    }
    if (pressed(p5btn_2) && resting && !p5token->usable) rotPuzzleRotations[rotPuzzleSelected] += QUARTER;

    if (EmptyRot_1->current == ROTATION_GOAL[0] && EmptyRot_2->current == ROTATION_GOAL[1] &&
        EmptyRot_3->current == ROTATION_GOAL[2]) {
        p5token->usable = true;
        rotPuzzleSelected = NONE;
    }
    if (!dragSnapToEnd(p5token, HANDLE_SNAP)) return;

    alien_4->usable = true;
    play(emptp5main);
    finishQuest("rotatorsTop");
}

// Four tiles slide along the four arms of a star; each belongs at the end of another arm. A tile stops
// against any other, so two can pass only where one waits out on an arm.
void Level33::behindSidro() {
    if (alien_2->usable) return;

    const Plane3 star = Plane3::through(p8tiles_3->position(), p8tilebig_2->object()->forward());
    bool placed = true;
    for (int i = 0; i < std::ssize(p8tiles_List); ++i) {
        dragAlongConnectedLines(p8tiles_List[i], sidroLines, star, LINE_JUNCTION, WITH_COLLISION,
                                LINE_CLEARANCE, AT_ONCE);
        placed = placed && closeEnough(p8tiles_List[i], p8empt_List[STAR_GOAL[i]]);
    }
    if (!placed) return;

    play(emptlighthdoor);
    alien_2->usable = true;
    finishQuest("solveAnchorPuzzle");
}

}  // namespace tambrel
