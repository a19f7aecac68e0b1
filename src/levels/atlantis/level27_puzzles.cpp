#include "engine/core/time.h"
#include "levels/atlantis/level27.h"

namespace tambrel {
namespace {

using namespace shipwreck;

constexpr float COVER_SPEED = 2;
constexpr float DOOR_SPEED = 3;
constexpr float DOOR_SNAP = 0.5f;
constexpr float SHARK_SNAP = 0.8f;
constexpr float LID_SNAP = 0.3f;
constexpr float LID_FALL = 2;
/// A winch past this runs to its end by itself.
constexpr float WINCH_RUNS = 0.9f;
constexpr int CHAIN_SHARE = 3;
constexpr float BOW_BACK = 0.1f;
/// Beyond the rope's timeline, so that it runs back to 0 and never stops there.
constexpr float ROPE_BACK_TARGET = 30;

/// A stage's tiles from this one.
int firstTile(int stage) {
    return DIFF_CHOICES * stage;
}

}  // namespace

// Four stages of three tiles: a tapped tile turns, and the odd one opens the next stage's cover. A wrong one
// turns back and starts the stages again.
void Level27::findDiff() {
    for (auto* tile : p1tileList) tile->usable = !tile->playing;
    if (alien_1->usable || findDiffIndex >= DIFF_STAGES) return;

    if (lastSelectedDiff == -1 && eventUp) {
        const int end =
            std::min(firstTile(findDiffIndex) + DIFF_CHOICES, static_cast<int>(p1tileList.size()));
        for (int i = firstTile(findDiffIndex); i < end; ++i) {
            if (focused != p1tileList[i]) continue;
            lastSelectedDiff = i;
            play(p1tileList[i]);
        }
    }

    const float step = COVER_SPEED * Time::deltaTime();
    for (int i = 0; i < std::ssize(p1hiderList); ++i)
        moveCurrentTowards(p1hiderList[i], i == findDiffIndex ? 1 : 0, step);

    if (lastSelectedDiff == -1 || p1tileList[lastSelectedDiff]->current != 1) return;
    if (isOddTile(findDiffIndex, lastSelectedDiff)) {
        if (++findDiffIndex == DIFF_STAGES) {
            play(p1puzzleholder);
            alien_1->usable = true;
            finishQuest("findDiff");
        }
    } else {
        findDiffIndex = 0;
        play(p1tileList[lastSelectedDiff], -1, 1);
        setCurrents({p1tile3, p1tile5, p1tile9, p1tile10}, 0);
    }
    lastSelectedDiff = -1;
}

// A wrong tile runs back to 0 with the stop target 1, which it never reaches, and so stays untappable.
void Level27::keepWrongTilesPlaying() {
    for (auto* tile : p1tileList) {
        if (tile->playing && tile->playSpeed < 0) tile->stopTarget = 1;
    }
}

// Walls fall as the tiles reach their places: tile 2, then 1, then 3, then 4. A placed tile leaves the
// sliders, so its point counts as free.
void Level27::likoviSwapPuzzle() {
    if (alien_2->usable) return;
    updateSwipePuzzle(likoviSwipe);

    if (closeEnough(p2empt_tile2, p2empt_9)) {
        play(p2puzzle2);
        p2empt_tile2->usable = false;
        play(p2tile1);
        likoviSwipe.blockedPaths = {{0, 3}, {4, 3}, {1, 2}, {5, 2}};
        likoviSwipe.sliders = {p2empt_tile1, p2empt_tile3, p2empt_tile4};
    }
    if (closeEnough(p2empt_tile1, p2empt_7)) {
        play(p2puzzle1);
        p2empt_tile1->usable = false;
        play(p2tile2);
        likoviSwipe.blockedPaths = {{1, 2}, {5, 2}};
        likoviSwipe.sliders = {p2empt_tile3, p2empt_tile4};
    }
    if (closeEnough(p2empt_tile3, p2empt_4)) {
        play(p2puzzle3);
        p2empt_tile3->usable = false;
        play(p2tile3);
        likoviSwipe.blockedPaths = IndexPairs::present();
        likoviSwipe.sliders = {p2empt_tile4};
    }
    if (closeEnough(p2empt_tile4, p2empt_3)) {
        play(p2puzzle4);
        p2empt_tile4->usable = false;
        likoviSwipe.usable = false;
    }

    if (p2puzzle4->current == 1) {
        play(p1frame2);
        alien_2->usable = true;
        finishQuest("solveSymbolsHiders");
    }
}

// A placed tile is no longer a slider, so another may rest on its point. Seating the tiles one to a point
// would then move the placed one, whose walls would stand again for good.
void Level27::seatPlacedTiles() {
    const std::array<std::pair<Element*, const Element*>, 4> goals{{{p2empt_tile1, p2empt_7},
                                                                    {p2empt_tile2, p2empt_9},
                                                                    {p2empt_tile3, p2empt_4},
                                                                    {p2empt_tile4, p2empt_3}}};
    for (const auto& [tile, goal] : goals) {
        if (!tile->usable) setPosition(tile, goal->position());
    }
}

// The cupboard's left door, once more than half open, lets the scissors be taken.
void Level27::skareDoors() {
    rotateFacingSnapToEnd(doorClick_14, UP, DOOR_SPEED, DOOR_SNAP);
    rotateFacingSnapToEnd(doorClick_15, UP, -DOOR_SPEED, DOOR_SNAP);
    if (doorClick_14->current > DOOR_SNAP) Skarelevel->usable = true;
}

void Level27::sharkPuzzle() {
    if (alien_5->usable) return;
    for (auto* piece : p3PuzzleList) dragSnapToEnd(piece, SHARK_SNAP);
    if (isOneFocused(p3PuzzleList)) return;
    if (!std::ranges::all_of(p3PuzzleList,
                             [](const AnimatedElement* piece) { return piece->current > SHARK_SNAP; }))
        return;
    play(p3PuzzleTop);
    alien_5->usable = true;
    finishQuest("sharkPic");
}

void Level27::planksPuzzle() {
    if (alien_7->usable) return;
    if (eventUp) {
        for (auto* plank : plankList) {
            if (focused == plank) play(plank);
        }
    }
    if (plank1->current == 1 && plank2->current == 1) {
        alien_7->usable = true;
        finishQuest("shipPlanks");
    }
}

// One use of the scissors a rope. After the first cut they come back, after the second they stay used.
void Level27::skare() {
    if (p8fish_puzzle->usable) return;

    if (p8ropepuzzle_1->current == 0 && checkPlaceItem(itemScissors, p7placeitem_1, false)) {
        p8Scissors_2_1->visible = true;
        play(p8Scissors_2_1);
        play(p8Scissors_2_2);
        p7placeitem_1->usable = false;
    }
    if (p8ropepuzzle_3->current == 0 && checkPlaceItem(itemScissors, p7placeitem_2, false)) {
        p8Scissors_1_1->visible = true;
        play(p8Scissors_1_1);
        play(p8Scissors_1_2);
        p7placeitem_2->usable = false;
    }
    if (p8ropepuzzle_1->current == 1 && p8ropepuzzle_3->current == 1) {
        play(p8wood_4);
        p8fish_puzzle->usable = true;
        finishQuest("useScissors");
    }

    const auto cut = [this](AnimatedElement* scissors, AnimatedElement* rope, AnimatedElement* end,
                            const AnimatedElement* otherRope) {
        if (!scissors->visible || scissors->current != 1) return;
        play(rope);
        play(end);
        scissors->visible = false;
        if (otherRope->current != 0) return;
        // An item dragged at this moment would make the return fail, and the scissors would be lost.
        selectedItem = nullptr;
        takeItem(nullptr, itemScissors, false);
    };
    cut(p8Scissors_1_1, p8ropepuzzle_3, p8ropepuzzle_4, p8ropepuzzle_1);
    cut(p8Scissors_2_1, p8ropepuzzle_1, p8ropepuzzle_2, p8ropepuzzle_3);
}

// Three latches stop the winch at 0.2, 0.45 and 0.7. Each lets it past its stop while it is in, and once the
// winch is past, pulling it out holds the winch there. Only one latch moves at a time.
void Level27::sidro() {
    if (alien_8->usable) return;
    const float c = emptkeyrotator->current;
    const auto latches = [this] {
        return std::array{p8mover1->current, p8mover2->current, p8mover3->current};
    };
    if (latchMoves(0, c, latches())) dragLinear(p8mover1);
    if (latchMoves(2, c, latches())) dragLinear(p8mover3);
    if (latchMoves(1, c, latches())) dragLinear(p8mover2);

    if (checkPlaceItem(itemLever, p8putitem, false)) {
        p8item->visible = true;
        play(empp8);
    }

    const auto [lo, hi] = winchBounds(c, latches());
    if (empp8->current == 1) rotateAbove(emptkeyrotator);
    if (emptkeyrotator->current < lo) {
        emptkeyrotator->current = lo;
    } else if (emptkeyrotator->current > hi) {
        emptkeyrotator->current = hi;
    }
    if (emptkeyrotator->current > WINCH_RUNS) {
        play(emptkeyrotator);
        emptkeyrotator->usable = false;
    }
    for (auto* link : lanac_List) link->current = emptkeyrotator->current / CHAIN_SHARE;

    if (emptkeyrotator->current != 1) return;
    if (!inArMode()) switchZoomCamera(camCat10);
    alien_8->usable = true;
    finishQuest("placeLeverAndUse");
    for (auto* link : lanac_List) play(link);
}

void Level27::crossbow() {
    const auto aimed = [this] {
        return isAtHotspot(p10arrowBig, BIG_DIAL_AIM) && isAtHotspot(p10arrowSmall, SMALL_DIAL_AIM);
    };
    if (barrelConnected) {
        setPosition(emp10barrel, p10itemarrow2->position());
        if (p10rope->current == 0 && !alien_10->usable) {
            alien_10->usable = true;
            finishQuest("useCompasAndPlunger");
            if (!inArMode()) switchZoomCamera(camCat18);
        }
    } else {
        if (checkPlaceItem(itemCompas, p10putitemhere, false)) {
            p10compasBody->visible = true;
            play(p10compasBody);
            p10putitemhere->usable = false;
        }
        if (p10compasBody->current == 1 && p10empt_arrow->current == 1 && aimed()) {
            play(balistaButton);
            balistaButton->usable = true;
        }
        if (p10compasBody->current == 1) {
            rotateAbove(p10arrowBig);
            rotateAbove(p10arrowSmall);
        }
        if (checkPlaceItem(itemPlunger, p10putitem2here, false)) {
            p10itemarrow2->visible = true;
            play(p10empt_arrow);
        }
        crossbowShot();
        if (p10rope->current == 1) {
            play(p10rope, -1, ROPE_BACK_TARGET);
            if (aimed()) {
                barrelConnected = true;
                emp10barrel->visible = true;
            } else {
                // A miss: the dials may be aimed again, which arms the button once more.
                makeUsable({p10arrowBig, p10arrowSmall});
            }
        }
        if (empbalista->current > 0 && !empbalista->playing) {
            dragLinear(empbalista);
            if (empbalista->current < BOW_BACK && focused != empbalista) play(empbalista, -1, 1);
        }
    }
    if (p10empt_arrow->current == 1) setPosition(p10empt_arrow, p10empt_ropeOut->position());
    setPosition(p10empt_rope2, p10empt_ropeOut->position());
}

void Level27::crossbowShot() {
    if (focused != balistaButton || !eventUp) return;
    vibrate();
    play(balistaButton, -1, 1);
    makeUnusable({balistaButton, p10arrowBig, p10arrowSmall});
    play(empbalista);
    if (p10empt_arrow->current == 1) play(p10rope);
}

// A lid let go low falls shut; one let go past the threshold opens, and the cat rises.
void Level27::toiletLid() {
    if (focused != toiletdaska && toiletdaska->current <= LID_SNAP)
        moveCurrentTowards(toiletdaska, 0, LID_FALL * Time::deltaTime());
    if (!rotateAboveSnapToEnd(toiletdaska, 1, LID_SNAP)) return;
    play(toiletCatRiser);
    alien_6->usable = true;
    empToiletEffect->visible = true;
    finishQuest("openToilet");
}

}  // namespace tambrel
