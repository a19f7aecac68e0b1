#pragma once

#include "level/element.h"
#include "state/record.h"

// The data of the ready-made puzzles. A script builds one in `init`, hands it to its driver in `Level` in
// every frame and watches `finished`; it may read and set the other fields too.
namespace tambrel {

/// Pairs of indexes, each of which holds in both directions.
using IndexPairs = OptionalList<std::pair<int, int>>;

bool joins(const IndexPairs& pairs, int a, int b);

/// Tap two pieces and they trade places, until each is where the scene had it.
struct SwapPuzzle {
    SwapPuzzle() = default;
    /// Call it while the scene shows the solution. Slot k then gets piece `swapOrder[k]`, or without an order
    /// any piece but its own.
    explicit SwapPuzzle(Elements pieces, bool localPos = false, OptionalList<int> swapOrder = {});

    static std::vector<Element*> shuffle(Elements list);
    static std::vector<Element*> orderPieces(Elements list, const std::vector<int>& swapOrder);

    /// Like every position here, in the world or with `localPos` in the pieces' parent.
    Vec3 positionOf(int piece) const;
    void place(int piece, Vec3 position) const;

    std::vector<Element*> pieces;
    /// Where each piece rests, from the first time that it is selected.
    std::vector<Vec3> startPositions;
    std::vector<Vec3> correctPositions;
    /// The slots.
    std::vector<Vec3> orderPositions;
    OptionalList<int> swapOrder;
    /// The slots that may trade pieces. While it is absent, all may.
    IndexPairs possibleMoves;
    /// The lifted piece, the one that is sinking back, and the lifted one's partner; -1 for none.
    int selected1 = -1;
    int lastSelected1 = -1;
    int selected2 = -1;
    bool usable = true;
    /// Scales the lift.
    float pushOutMultiplier = 1;
    bool finished = false;
    /// A piece whose renderer is off is an empty place, and cannot be selected first.
    bool allowEmptyPieces = false;
    bool localPos = false;
    /// Of the crossing.
    float overrideSpeed = 1;
    /// A swap: up to 1 the partner rises, up to 2 both cross, up to 3 they settle.
    float timer = 0;
    /// The lift of the first piece, 0…1.
    float timer2 = 0;
    /// The script decides when it is solved.
    bool customSolution = false;
    /// The script's request to drop the selection.
    bool resetSelection = false;
    bool piecesMovingBack = false;
    /// The slots of the two selected pieces.
    int globalPos1 = 0;
    int globalPos2 = 0;
    /// It has run unsolved outside AR mode.
    bool saveInit = false;
    /// The piece that began in each slot.
    std::vector<Element*> shuffledList;
};

/// Drag a slider along a winding path to its last point.
struct SnakePuzzle {
    SnakePuzzle() = default;
    SnakePuzzle(Element* slider, Elements snakePoints, bool canFinish = true)
        : snakePoints(snakePoints.toVector()), slider(slider), canFinish(canFinish) {}

    std::vector<Element*> snakePoints;
    Element* slider = nullptr;
    bool finished = false;
    bool canFinish = true;
};

/// Toggle buttons until those of the solution are on, or all the others.
struct PatternPuzzle {
    /// A button is on while its `stopTarget` is 1.
    std::vector<AnimatedElement*> buttons;
    std::vector<int> solution;
    bool finished = false;
};

/// Swipe sliders over a grid, a step at a time, until the required ones are on their points.
struct SwipePuzzle {
    std::vector<Element*> sliders;
    /// Row by row from the top.
    std::vector<Element*> points;
    /// False while a slider moves.
    bool usable = true;
    /// Slider `requiredSliders[k]` belongs on point `correctPositions[k]`, or on point k if that list is
    /// absent.
    std::vector<int> requiredSliders;
    OptionalList<int> correctPositions;
    bool finished = false;
    /// Points with a wall between them.
    IndexPairs blockedPaths;
    /// This swipe has had its one try.
    bool resetMove = false;
    /// The first run deals the sliders out over `correctPositions`.
    bool shuffle = false;
    /// The first run is over.
    bool init = false;
    int width = 3;
    /// The script decides when it is solved.
    bool customSolution = false;
    /// Without it, sliders and points must share a parent.
    bool globalPosMove = false;
};

}  // namespace tambrel
