#include <algorithm>

#include "engine/render/renderer.h"
#include "levels/seasonal/level31.h"

namespace tambrel {
namespace {

using namespace winterCabin;

constexpr float GLIDE_SECONDS = 0.2f;
/// The timer of a swap that has ended.
constexpr float SWAP_DONE = 3;

Direction directionOf(Vec2 swipe) {
    constexpr std::array<std::pair<Vec2, Direction>, 4> DIRECTIONS{{
        {{0, 1}, Direction::Up},
        {{0, -1}, Direction::Down},
        {{-1, 0}, Direction::Left},
        {{1, 0}, Direction::Right},
    }};
    for (const auto& [vector, direction] : DIRECTIONS) {
        const Vec2 apart = swipe - vector;
        if (glm::dot(apart, apart) < 1e-10f) return direction;
    }
    return Direction::None;
}

/// The first of the points that the token stands on, or `NONE`.
int pointUnder(const Level& level, const Element* token, Elements points) {
    for (int point = 0; point < std::ssize(points); ++point) {
        if (level.closeEnough(token, points[point])) return point;
    }
    return NONE;
}

bool isDrawn(const Element* token) {
    const auto* mesh = token->object()->get<MeshRenderer>();
    return mesh && mesh->enabled;
}

void undraw(Element* token) {
    if (auto* mesh = token->object()->get<MeshRenderer>()) mesh->enabled = false;
}

}  // namespace

// Three tokens on a T of four slots, gathered in its middle. A swipe moves the focused token, or the one that
// it holds, to the next slot; every Drag frame with a swipe tries again, so a token may move on while the
// finger stays down.
void Level31::puzzle8() {
    if (p8door->current != 0) return;
    const Direction direction = directionOf(dirSwipe4);
    if (direction == Direction::None) return;

    const std::array<Element*, NEST_SLOTS> slots{p8empt_1, p8empt_2, p8empt_3, p8empt_4};
    Nest nest{};
    for (int token = 0; token < NEST_TOKENS; ++token)
        nest[token] = Elements(slots).indexOf(getClosestElement(p8tokenList[token], slots));
    if (const auto move = nestMove(nest, Elements(p8tokenList).indexOf(focused), direction))
        moveSlider(p8tokenList[move->token], slots[move->slot]);
}

void Level31::moveSlider(Element* token, const Element* slot) {
    makeUnusable(p8tokenList);
    ZelmTween::tweenLocPos(twPlayer, token->object(), slot->object()->localPosition(), GLIDE_SECONDS, [this] {
        makeUsable(p8tokenList);
        openCabinDoorOnceNested();
    });
}

void Level31::openCabinDoorOnceNested() {
    if (!std::ranges::all_of(p8tokenList, [&](const Element* token) { return closeEnough(token, p8empt_2); }))
        return;

    play(p8door);
    finishQuest("doorFront");
    alien_1->usable = true;
}

// Two tokens on a grid of three by four, each wanted on its own corner at the bottom. Plates open passages
// while a token rests on them, and the key opens one for good once a token has reached it.
void Level31::keysSwipePuzzle() {
    if (emptp4_main1->current != 0) return;

    updateSwipePuzzle(keysSwipe);
    if (!usablePrev && keysSwipe.usable) rebuildKeyPaths();
    usablePrev = keysSwipe.usable;

    if (closeEnough(p4token1, emptp4__List[KEY_GOALS[0]]) &&
        closeEnough(p4token2, emptp4__List[KEY_GOALS[1]])) {
        play(emptp4_main1);
        alien_8->usable = true;
        finishQuest("sideChimney");
    }
}

// On the first frame and after each move: every door opens, and those of empty plates shut again.
void Level31::rebuildKeyPaths() {
    const auto held = [&](int point) {
        return std::ranges::any_of(
            p4tokenList, [&](const Element* token) { return closeEnough(token, emptp4__List[point]); });
    };
    const std::array<AnimatedElement*, PLATES.size()> doors{p4doors_3, p4doors_1, p4doors_2};

    Paths paths = keyFixedPaths();
    play(p4doors_1);
    play(p4doors_2);
    play(p4doors_3);
    for (std::size_t i = 0; i < PLATES.size(); ++i) {
        if (held(PLATES[i].point)) continue;
        paths.push_back(PLATES[i].passage);
        play(doors[i], -1);
    }
    if (held(KEY_POINT)) {
        play(p4doors_4);
        p4key->visible = false;
    }
    if (!p4key->visible) std::erase(paths, KEY_DOOR);
    keysSwipe.blockedPaths = paths;
}

// Eight symbols on a ring, swapped two at a time. Once a swap has ended, the two of a kind that stand side by
// side vanish, and the lever is free when all have.
void Level31::swapPuzzleSymbols() {
    if (p7item->usable) return;

    updateSwapPuzzle(symbolsSwap);
    if (symbolsSwap.timer < SWAP_DONE) return;

    const std::array<Element*, SYMBOLS> ring{p7emptseg_1, p7emptseg_2, p7emptseg_3, p7emptseg_6,
                                             p7emptseg_9, p7emptseg_8, p7emptseg_7, p7emptseg_4};
    const auto placeOf = [&](const Element* token) {
        return Elements(ring).indexOf(getClosestElement(token, ring));
    };
    for (int first = 0; first < SYMBOLS; first += 2) {
        Element* a = p7token_List[first];
        Element* b = p7token_List[first + 1];
        if (!areRingNeighbours(placeOf(a), placeOf(b))) continue;
        undraw(a);
        undraw(b);
    }
    if (std::ranges::any_of(p7token_List, isDrawn)) return;

    play(emptp7);
    p7item->usable = true;
}

// Four arrow buttons move all three tokens a point at once; the button is freed when the tokens cover the
// three goal points.
void Level31::tripleMirrorMovers() {
    if (snowman2_1->usable) return;

    Direction direction = Direction::None;
    if (eventUp) {
        const std::array<std::pair<AnimatedElement*, Direction>, 4> arrows{{
            {p11btn_1, Direction::Left},
            {p11btn_2, Direction::Up},
            {p11btn_3, Direction::Right},
            {p11btn_4, Direction::Down},
        }};
        for (const auto& [arrow, pointing] : arrows) {
            if (focused != arrow) continue;
            playButton(arrow);
            direction = pointing;
            break;
        }
    }
    if (direction == Direction::None || !tripleMoversUsable) return;

    std::array<int, MIRROR_TOKENS> points{};
    const bool towardHigher = direction == Direction::Right || direction == Direction::Down;
    for (int token = 0; token < MIRROR_TOKENS; ++token) {
        points[token] = pointUnder(*this, p11token_List[token], empt11_List);
        if (towardHigher) sliderGoals[token] = points[token];
    }
    for (int token : mirrorOrder(points, direction)) tryMove(token, mirrorTarget(points[token], direction));
}

void Level31::tryMove(int token, int point) {
    if (point == NONE || !canMoveToPoint(token, point)) return;

    Element* mover = p11token_List[token];
    playOneShotAudioEvent(mover, PlayEvent::Play);
    sliderGoals[token] = point;
    tripleMoversUsable = false;
    ZelmTween::tweenLocPos(twPlayer, mover->object(), empt11_List[point]->object()->localPosition(),
                           GLIDE_SECONDS, [this] {
                               tripleMoversUsable = true;
                               checkMirrorGoals();
                           });
}

bool Level31::canMoveToPoint(int token, int point) const {
    if (std::ranges::find(MIRROR_DEAD, point) != MIRROR_DEAD.end()) return false;
    for (int other = 0; other < MIRROR_TOKENS; ++other) {
        if (other != token && sliderGoals[other] == point) return false;
    }
    return true;
}

void Level31::checkMirrorGoals() {
    const auto covered = [&](int goal) {
        return std::ranges::any_of(
            p11token_List, [&](const Element* token) { return closeEnough(token, empt11_List[goal]); });
    };
    if (!std::ranges::all_of(MIRROR_GOALS, covered)) return;

    play(emptp11);
    snowman2_1->usable = true;
}

// One slider through the walls of a four by four grid to point 9, which only point 13 leads into.
void Level31::dimnjak() {
    if (alien_9->usable) return;

    updateSwipePuzzle(dimnjakSwipe);
    if (!dimnjakSwipe.finished) return;

    play(emptp5open);
    play(p5lift);
    alien_9->usable = true;
    finishQuest("solveTopChimney");
}

}  // namespace tambrel
