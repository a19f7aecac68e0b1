/*
 * Trades two tapped pieces and ends the puzzle once each lies where it was when the puzzle was
 * built. The constructor notes the solved places and deals the pieces out; `updateSwapPuzzle` then
 * advances the board by one step per call. A first tap fills `selected1` and raises that piece; a
 * second fills `selected2` and closes the board through `usable` until `exchange` is through.
 * `startPositions` holds the rest that a moving piece is placed from, so it must be read off a
 * piece only while that piece is not lifted.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level/level.h"

namespace tambrel {
namespace {

constexpr int NONE = -1;
// The first piece passes in front of its partner.
constexpr float SELECTION_LIFT = 0.005f;
constexpr float PARTNER_LIFT = 0.002f;
// In phases a second.
constexpr float LIFT_SPEED = 4;
constexpr float CROSSING_SPEED = 2;
constexpr float SOLVED_DISTANCE = 0.01f;

int countOf(const SwapPuzzle& puzzle) {
    return static_cast<int>(puzzle.pieces.size());
}

void deselect(SwapPuzzle& puzzle) {
    puzzle.lastSelected1 = puzzle.selected1;
    puzzle.selected1 = puzzle.selected2 = NONE;
}

void dropUnwantedSelection(const Level& level, SwapPuzzle& puzzle) {
    // A reset requested while nothing is selected lapses here, so that it cannot drop a later
    // selection.
    if (puzzle.selected1 == NONE) {
        puzzle.resetSelection = false;
        return;
    }
    const bool leftView = !level.currentZoomCamera && !level.inArMode();
    if ((leftView || puzzle.resetSelection) && puzzle.usable && puzzle.timer <= 1) {
        puzzle.resetSelection = false;
        // Only a script that opens the board during a swap lets this happen while the partner rises. Left
        // part of the way up, the partner would take that height for its rest when it is next selected.
        if (puzzle.selected2 != NONE) puzzle.place(puzzle.selected2, puzzle.startPositions[puzzle.selected2]);
        deselect(puzzle);
    }
}

// A piece that is on no slot leaves `slot` as it is.
void noteSlot(const Level& level, const SwapPuzzle& puzzle, int piece, int& slot) {
    for (int i = 0; i < std::ssize(puzzle.orderPositions); ++i) {
        if (level.closeEnough(puzzle.orderPositions[i], puzzle.positionOf(piece))) slot = i;
    }
}

// Asked only for the first tap: an empty place can still be the partner, which is how a visible
// piece moves into it. A piece without a renderer never counts as empty.
bool isEmptyPlace(const SwapPuzzle& puzzle, int piece) {
    const auto* renderer = puzzle.pieces[piece]->object()->get<Renderer>();
    return puzzle.allowEmptyPieces && renderer && !renderer->enabled;
}

// Left part of the way up, the piece would take that height for its rest when it is next selected, and with a
// multiplier above 2 that lies beyond the solved test.
void putSinkingPieceHome(SwapPuzzle& puzzle) {
    const int sinking = puzzle.lastSelected1;
    puzzle.place(sinking, puzzle.startPositions[sinking]);
    puzzle.timer2 = 0;
    puzzle.piecesMovingBack = false;
}

void selectFirst(const Level& level, SwapPuzzle& puzzle, int piece) {
    if (puzzle.lastSelected1 != NONE && puzzle.lastSelected1 != piece) putSinkingPieceHome(puzzle);
    puzzle.selected1 = piece;
    // A piece tapped again while it sinks may be too high to match a slot. `globalPos1` then keeps
    // its old value, which is still this piece's slot.
    noteSlot(level, puzzle, piece, puzzle.globalPos1);
    // A piece caught while sinking rises again from its present height. Its `timer2` and its
    // recorded rest must survive, because its position now includes part of the lift.
    if (piece != puzzle.lastSelected1) {
        puzzle.timer2 = 0;
        puzzle.startPositions[piece] = puzzle.positionOf(piece);
    }
    puzzle.lastSelected1 = NONE;
}

void selectPartner(const Level& level, SwapPuzzle& puzzle, int piece) {
    puzzle.selected2 = piece;
    noteSlot(level, puzzle, piece, puzzle.globalPos2);
    puzzle.startPositions[piece] = puzzle.positionOf(piece);
    puzzle.timer = 0;
    puzzle.usable = false;
}

// The first tap selects, a tap on the same piece lets it sink, and a tap on another starts a swap.
// Taps that change nothing return before the sound.
void tap(const Level& level, SwapPuzzle& puzzle, int piece) {
    if (puzzle.selected1 == NONE) {
        if (isEmptyPlace(puzzle, piece)) return;
        selectFirst(level, puzzle, piece);
    } else if (puzzle.selected2 != NONE) {
        return;
    } else if (piece == puzzle.selected1) {
        deselect(puzzle);
    } else {
        selectPartner(level, puzzle, piece);
    }
    Level::playOneShotAudioEvent(puzzle.pieces[piece], PlayEvent::Play);
}

// What a lift of 1 would take from a piece's position.
Vec3 liftAxis(const Level& level, const SwapPuzzle& puzzle) {
    Vec3 forward = level.sceneCamera->object()->forward();
    if (puzzle.localPos) forward = puzzle.pieces.front()->object()->parent()->inverseTransformPoint(forward);
    return forward * puzzle.pushOutMultiplier;
}

// One timer serves both directions, so a change of mind halfway causes no jump. At 4 a second, a
// frame of 0.05 s changes the lift by 0.2 and a full rise takes about a quarter of a second.
void liftOrSink(SwapPuzzle& puzzle, Vec3 lift) {
    const bool rising = puzzle.selected1 != NONE;
    const int piece = rising ? puzzle.selected1 : puzzle.lastSelected1;
    puzzle.timer2 = clamp01(puzzle.timer2 + (rising ? LIFT_SPEED : -LIFT_SPEED) * Time::deltaTime());
    puzzle.place(piece, puzzle.startPositions[piece] - lift * puzzle.timer2);
    if (rising) return;

    puzzle.piecesMovingBack = puzzle.timer2 > 0;
    // With both selections empty, `updateSwapPuzzle` returns early until the next tap.
    if (!puzzle.piecesMovingBack) puzzle.lastSelected1 = NONE;
}

// True when the two have come to rest in each other's places.
bool exchange(SwapPuzzle& puzzle, Vec3 lift, Vec3 partnerLift) {
    const int first = puzzle.selected1;
    const int second = puzzle.selected2;
    const Vec3 from = puzzle.startPositions[first];
    const Vec3 to = puzzle.startPositions[second];
    // The blocks below are not exclusive: a frame that passes 1 or 2 runs the next phase as well,
    // and its placement wins. From 2 on, the crossing step is still added, so at an
    // `overrideSpeed` of 1 the pieces settle at 2 + 4 = 6 phases a second. A whole swap lasts
    // about 0.25 + 0.5 + 0.17 s.
    float& timer = puzzle.timer;
    if (timer < 1) {
        timer += LIFT_SPEED * Time::deltaTime();
        puzzle.place(second, lerp(to, to - partnerLift, timer));
    }
    if (timer >= 1) {
        timer += CROSSING_SPEED * Time::deltaTime() * puzzle.overrideSpeed;
        puzzle.place(first, lerp(from - lift, to - lift, timer - 1));
        puzzle.place(second, lerp(to - partnerLift, from - partnerLift, timer - 1));
    }
    if (timer >= 2) {
        timer += LIFT_SPEED * Time::deltaTime();
        puzzle.place(first, lerp(to - lift, to, timer - 2));
        puzzle.place(second, lerp(from - partnerLift, from, timer - 2));
    }
    if (timer < 3) return false;

    // Each entry follows its piece: if piece 0 rested at A and piece 1 at B, the entries are now B
    // and A.
    std::swap(puzzle.startPositions[first], puzzle.startPositions[second]);
    puzzle.selected1 = puzzle.selected2 = NONE;
    puzzle.usable = true;
    return true;
}

// `homeOf` must answer in the same space as `positionOf`. One piece farther off than the tolerance
// is enough to fail.
bool isInOrder(const SwapPuzzle& puzzle, const auto& homeOf) {
    for (int piece = 0; piece < countOf(puzzle); ++piece) {
        if (glm::distance(puzzle.positionOf(piece), homeOf(piece)) > SOLVED_DISTANCE) return false;
    }
    return true;
}

bool isInOrder(const Level& level, const SwapPuzzle& puzzle) {
    // Local positions are compared as they were noted; only world positions are converted.
    return isInOrder(puzzle, [&](int piece) {
        // It was noted before AR mode placed the model.
        const Vec3 home = puzzle.correctPositions[piece];
        return puzzle.localPos ? home : level.NormalModeToARRatio(home);
    });
}

void finish(SwapPuzzle& puzzle) {
    puzzle.finished = true;
    puzzle.usable = false;
    for (Element* piece : puzzle.pieces) piece->usable = false;
}

}  // namespace

SwapPuzzle::SwapPuzzle(Elements pieces, bool localPos, OptionalList<int> swapOrder)
    : pieces(pieces.toVector()),
      startPositions(pieces.size(), Vec3{}),
      swapOrder(swapOrder),
      localPos(localPos),
      shuffledList(swapOrder.isPresent() ? orderPieces(pieces, swapOrder) : shuffle(pieces)) {
    // All homes must be read before the loop below moves the first piece, or a shuffled position
    // would be taken for a solved one.
    for (int piece = 0; piece < countOf(*this); ++piece) correctPositions.push_back(positionOf(piece));
    orderPositions = correctPositions;
    for (std::size_t slot = 0; slot < shuffledList.size(); ++slot) {
        place(pieces.indexOf(shuffledList[slot]), orderPositions.at(slot));
    }
}

std::vector<Element*> SwapPuzzle::shuffle(Elements list) {
    return Level::shuffle(list);
}

// With pieces A, B, C and the order {2, 0, 1} the result is C, A, B, so slot 0 receives C. An
// index outside the list makes `at` throw.
std::vector<Element*> SwapPuzzle::orderPieces(Elements list, const std::vector<int>& swapOrder) {
    const std::vector<Element*> unordered = list.toVector();
    std::vector<Element*> ordered;
    for (const int index : swapOrder) ordered.push_back(unordered.at(index));
    return ordered;
}

Vec3 SwapPuzzle::positionOf(int piece) const {
    const Object* object = pieces.at(piece)->object();
    return localPos ? object->localPosition() : object->position();
}

void SwapPuzzle::place(int piece, Vec3 position) const {
    Object* object = pieces.at(piece)->object();
    localPos ? object->setLocalPosition(position) : object->setPosition(position);
}

void Level::updateSwapPuzzle(SwapPuzzle& puzzle) {
    if (!inArMode() && !puzzle.finished) puzzle.saveInit = true;
    dropUnwantedSelection(*this, puzzle);
    if (puzzle.finished) return;

    if (puzzle.usable && isOneFocused(puzzle.pieces)) {
        // Having any piece focused is enough here; no tap is needed.
        if (debugSolvePuzzle) return debugSolveSwapPuzzle(puzzle);
        if (currentEvent == InteractionEvent::Up)
            tap(*this, puzzle, Elements(puzzle.pieces).indexOf(focused));
    }
    if (puzzle.selected1 == NONE && puzzle.lastSelected1 == NONE) return;

    const Vec3 axis = liftAxis(*this, puzzle);
    // This has to run before `exchange`. It puts the first piece above its old place in every
    // frame, and during the crossing `exchange` then overwrites that position.
    liftOrSink(puzzle, axis * SELECTION_LIFT);
    if (puzzle.selected1 == NONE || puzzle.selected2 == NONE) return;

    if (puzzle.possibleMoves.isPresent() &&
        !joins(puzzle.possibleMoves, puzzle.globalPos1, puzzle.globalPos2)) {
        // A refused partner has not moved yet, so clearing it is enough. The first piece stays
        // selected and lifted, and the board opens again for another choice.
        puzzle.selected2 = NONE;
        puzzle.usable = true;
        return;
    }
    const bool swapped = exchange(puzzle, axis * SELECTION_LIFT, axis * PARTNER_LIFT);
    // The order is tested only in the frame in which a swap ends, when both pieces are at rest.
    if (swapped && !puzzle.customSolution && isInOrder(*this, puzzle)) finish(puzzle);
}

void bringToRest(SwapPuzzle& board) {
    if (board.finished) return;
    // When no piece is usable they all stay where they are, but the order is still tested below.
    if (std::ranges::any_of(board.pieces, &Element::usable)) putOnNearestFreeSlots(board);
    // A restore happens outside AR mode.
    const auto home = [&](int piece) { return board.correctPositions[piece]; };
    if (!board.customSolution && isInOrder(board, home)) finish(board);
}

// Ends the puzzle without testing the order, so it also works with `customSolution`.
void Level::debugSolveSwapPuzzle(SwapPuzzle& swapPuzzle) {
    for (int piece = 0; piece < countOf(swapPuzzle); ++piece)
        swapPuzzle.place(piece, swapPuzzle.correctPositions[piece]);
    finish(swapPuzzle);
}

}  // namespace tambrel
