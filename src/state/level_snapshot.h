/*
 * Defines the records that hold a level's scene between visits. `LevelProgressNew` is one flat
 * record shared by the levels, with an `ElementData` for each element saved. `savedFields` hands
 * the members to a visitor, and the `Serialized` aliases at the end are built on these records.
 * The visitor gets values without names, so their order alone tells which is which. That order
 * differs in places from the declarations, which are grouped by level.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/rotation.h"
#include "state/record.h"

namespace tambrel {

/// One element of a level as the player left it.
struct ElementData {
    /// The local transform of a plain element; zero for an animated one.
    Vec3 position{};
    // All zero, which is not the identity rotation. A record with this default holds no rotation
    // that could be applied to a transform.
    Quat rotation{0, 0, 0, 0};
    Vec3 scale{};
    bool visible = false;
    bool usable = false;
    /// The emission times 128.
    std::int16_t emission = 0;
    /// The position in the split times 255.
    std::uint8_t current = 0;
    // Kept apart from the speed, so an element that stands still can have a speed too.
    bool playing = false;
    float playSpeed = 0;
    /// The id of the element on the object's parent, or -1.
    int parentIndex = -1;

    // The visitor gets the members themselves, so one that takes references can fill the record as
    // well as read it. That is why this is not const.
    void savedFields(auto visit) {
        // Emission and position pass in their scaled form: an emission of 1.5 is 192, and a
        // position of 0.2 is 51. With 16 bits the emission can reach from -256 to just under 256.
        visit(position, rotation, scale, visible, usable, emission, current, playing, playSpeed, parentIndex);
    }
};

/// All that is needed to put a level's scene back as the player left it. The controller fills the common
/// fields and each level script its own; the other levels' fields stay at their defaults.
struct LevelProgressNew {
    // `findLevel` compares a member of this name, so it can search a list of these records too.
    int id = 0;
    /// The level's save version at the time of saving.
    int version = 0;
    // This and the next two fields belong to the camera. The zoom's default of 0 is an index like
    // any other, so a scene with no current zoom area needs -1 written explicitly.
    float cameraAngle = 0;
    float cameraHeight = 0;
    /// The index of the current zoom area, or -1.
    int cameraZoom = 0;
    /// The ids of the items held.
    OptionalList<std::uint8_t> inventory;
    OptionalList<std::string> finishedQuests;
    /// The indices of the world items taken, in taking order.
    OptionalList<int> takenItems;
    /// By element id, which is why an absent entry keeps its place.
    OptionalList<std::optional<ElementData>> elements;

    // Level 1
    bool ajarDoorAnim = false;

    // Level 2
    OptionalList<bool> trafficLightA;
    // The three lights have lists of one type that are also neighbours in `savedFields`. Swapping
    // two of them there would compile and exchange their saved states.
    OptionalList<bool> trafficLightB;
    OptionalList<bool> trafficLightC;
    bool semaforComplete = false;
    OptionalList<bool> memoryState;
    int memorySelected1 = 0;
    int memorySelected2 = 0;
    OptionalList<bool> copyBoardState;

    // Level 3
    int currentPoint = 0;
    bool labirintUsable = false;
    bool attached = false;
    int wrenchUsedTimes = 0;
    Vec3 craneDiff{};

    // Level 4
    int sliderX1Path = 0;
    // The digit tells two sliders of this level apart. In names such as `currentPoint16` it is the
    // level's number.
    int sliderX2Path = 0;

    // Level 5
    int windowRotatorIndex = 0;
    bool startedRotation = false;
    // Belongs to level 5 only; level 16 has `solutionIndex16`.
    int solutionIndex = 0;

    // Level 7
    OptionalList<int> selectedNumbers;
    int currentHint = 0;
    int prevHint = 0;
    int hintIndex = 0;

    // Level 9
    OptionalList<int> inputNumber;
    // Levels 19 and 23 have an input list and a timer of the same kind, with their number at the
    // end of the names.
    float resetInputTimer = 0;
    OptionalList<bool> locked;
    OptionalList<int> crateSlidersState;
    float cookCatTimer = 0;

    // Level 10
    int selectedRotator = 0;
    int currentLine1 = 0;
    int currentLine2 = 0;

    // Level 11
    bool swipeUsable = false;
    bool boxConnecteHook = false;
    OptionalList<bool> pressedButtons;
    // This and the next flag are visited after level 12's `selectedPiece`, not next to
    // `pressedButtons`.
    bool cubeSwapperFinished = false;
    bool circleSwapperFinished = false;

    // Level 12
    int coalState = 0;
    bool lockPuzzle = false;
    int selectedPiece = 0;

    // Level 13
    OptionalList<bool> buttonsPuzzleState;
    int circularButtonsState = 0;

    // Level 14
    float turnOffCinemaTimer = 0;
    OptionalList<int> currentNumbers;

    // Level 15
    int currentLightIndex = 0;
    // `savedFields` goes on from here with `cuboIndex` and `resetCubosState`, which are declared
    // at the end, and only then comes to `risersState`.
    bool resetSliders = false;
    OptionalList<int> risersState;

    // Level 16
    bool farawayReset = false;
    OptionalList<int> farawayUsed;
    float rotos1Goal = 0;
    float rotos2Goal = 0;
    int solutionIndex16 = 0;
    int kokotIndex = 0;
    bool kokotCorrect = false;
    int pathDir = 0;
    // All levels share one struct, so a name can be used once. Level 3 has the plain
    // `currentPoint`, and levels 16, 17, 21 and 26 add their number.
    int currentPoint16 = 0;

    // Level 17
    int currentPoint17 = 0;
    OptionalList<bool> windowPuzzleStates;
    OptionalList<bool> catLettersStates;
    int catLettersSolutionIndex = 0;

    // Level 18
    int currentPathStart = 0;
    int currentPathEnd = 0;
    bool boardUsable = false;
    bool resetMove = false;
    // One of two grids in the record; the other is level 24's `buttonsStates`.
    OptionalGrid<bool> possibleHorseMoves;
    bool chessUsable = false;
    int chessEndIndex = 0;

    // Level 19
    bool resetMove19 = false;
    // Level 18 has the plain `boardUsable` and `resetMove`. The types match, so using the wrong
    // one compiles.
    bool boardUsable19 = false;
    int centerSliderTarget = 0;
    OptionalList<int> inputNumber19;
    float resetInputTimer19 = 0;
    float towerRotatorGoal = 0;
    OptionalList<int> bridgersState;
    int selectedBridger = 0;
    // Three single numbers instead of a list, so another one would need its own member and its own
    // place in `savedFields`.
    int vendMachineState1 = 0;
    int vendMachineState2 = 0;
    int vendMachineState3 = 0;
    bool card1Taken = false;
    bool card2Taken = false;
    bool card3Taken = false;
    float batteryTimer = 0;

    // Level 20
    OptionalList<bool> connectedSliders;
    Vec3 slidersDiff{};
    OptionalList<int> buttonTopperState;
    int middlerState = 0;
    OptionalList<int> rotosStates;
    OptionalList<int> itemRotatorStates;

    // Level 21
    float rots1Goal = 0;
    // One letter away from level 16's `rotos2Goal`, which is also a float.
    float rots2Goal = 0;
    float rots3Goal = 0;
    int currentPoint21 = 0;

    // Level 22
    bool swipeUsable22 = false;
    // Level 22's flag; level 24 has `resetSwipe24`.
    bool resetSwipe = false;
    OptionalList<bool> laserButtonsState;
    int currentElement = 0;

    // Level 23
    OptionalList<int> inputNumber23;
    float resetInputTimer23 = 0;
    int snakeCurrentPoint = 0;
    bool likoviUsable = false;
    bool likoviMoveMade = false;
    int swapPuzzleSelected1 = 0;
    int swapPuzzleSelected2 = 0;
    bool firstLocked = false;
    bool swapperUsable = false;

    // Level 24
    bool resetLines = false;
    bool resetSwipe24 = false;
    int prevFrameHotspot = 0;
    // Kept beside `prevFrameHotspot` and `prevRotatorHotspot`. All three are ints, so a mix-up
    // between them compiles.
    int prevHotspot = 0;
    // A grid, unlike level 28's `buttonStates`, which is a flat list and differs by one letter.
    OptionalGrid<bool> buttonsStates;
    int currentLiftUp = 0;
    int prevRotatorHotspot = 0;
    bool rotorUsable = false;
    bool swipePuzzleUsable = false;

    // Level 25
    bool swipeUsable25 = false;
    int swipeMoveCount = 0;
    bool resetInput = false;
    float rotorTotalDiff1 = 0;
    float rotorTotalDiff2 = 0;
    bool moversMoving = false;
    bool tonacMoving = false;

    // Level 26
    OptionalList<int> cubeRotStates;
    // The fields of level 26 open the second group in `savedFields`, behind the first
    // NEXT_VERSION.
    int currentPoint26 = 0;

    // Level 27
    int findDiffIndex = 0;
    OptionalList<int> prevPointsIndexes;
    int moveBackIndex = 0;
    // The snake fields here are level 27's. `snakeCurrentPoint` belongs to level 23 and
    // `snakePositions` to level 32.
    bool snakeUsable = false;
    bool snakeResetMove = false;
    int snakeLength = 0;
    bool barrelConnected = false;
    bool gravityPlaying = false;
    float gravityGoal = 0;
    bool gravityUsable = false;
    // A list, where level 29's `sliderGoal` is a single number. Level 31 has a list of its own in
    // `sliderGoals31`.
    OptionalList<int> sliderGoals;
    int lastSelectedDiff = 0;

    // Level 28
    OptionalList<bool> buttonStates;
    OptionalList<int> likoviGoal;
    // Has the same type as `likoviGoal` and follows it directly in `savedFields`, so the order of
    // the two matters there.
    OptionalList<int> prevLikoviGoal;
    bool likoviPlaying = false;
    OptionalList<bool> tetrisButtonsState;
    bool tetrisPlaying = false;
    int tetrisGoal = 0;
    OptionalList<int> pickOrder;
    int currentPick = 0;
    bool windowsWrong = false;
    int balconSelected = 0;
    int roofPrevHotspot = 0;
    int roofIndex = 0;
    OptionalList<float> rotersGoals;

    // Level 29
    bool roofUsable = false;
    int sliderGoal = 0;
    int sliderPoint = 0;
    bool resetRoof = false;
    int showLightsIndex = 0;
    int memoryPuzzleIndex = 0;
    int memoryWaitingFor = 0;
    // Stands alone behind its own NEXT_VERSION, while the other fields of level 29 are in the
    // group before. Moving it up to them would change the order of the stored values.
    OptionalList<int> buttonIndexes;

    // Level 31
    OptionalList<int> sliderGoals31;
    int triangleIndex = 0;

    // Level 32
    int selectedDonut = 0;
    OptionalList<int> bulbStates;
    float br1Goal = 0;
    float br2Goal = 0;
    OptionalList<int> snakePositions;
    bool startOnce = false;
    // Declared with level 32 but visited last of all, after level 33's fields and behind a
    // NEXT_VERSION of its own.
    OptionalList<int> bridgeParents;

    // Level 33
    OptionalList<int> slidersPosIndex;
    OptionalList<int> trisPosIndex;
    int rotPuzzleSelected = 0;
    // Level 33 shares a version group with level 32, apart from `bridgeParents`.
    OptionalList<float> rotPuzzleRotations;

    // Used by no level
    int cuboIndex = 0;
    // These three are still visited in the middle of the list; `buttonsIndex` comes between
    // `showLightsIndex` and `memoryPuzzleIndex`. Taking one out would shift the values that follow
    // it in saved data.
    bool resetCubosState = false;
    int buttonsIndex = 0;

    void savedFields(auto visit) {
        // Five NEXT_VERSION marks split the list into six groups. To keep existing data readable,
        // leave the order within them alone and add a new field at the end behind a new mark. A
        // member that is not named here never reaches the visitor.
        visit(id, version, cameraAngle, cameraHeight, cameraZoom, inventory, finishedQuests, takenItems,
              elements, ajarDoorAnim, trafficLightA, trafficLightB, trafficLightC, semaforComplete,
              memoryState, memorySelected1, memorySelected2, copyBoardState, currentPoint, labirintUsable,
              attached, wrenchUsedTimes, craneDiff, sliderX1Path, sliderX2Path, windowRotatorIndex,
              startedRotation, solutionIndex, selectedNumbers, currentHint, prevHint, hintIndex, inputNumber,
              resetInputTimer, locked, crateSlidersState, cookCatTimer, selectedRotator, currentLine1,
              currentLine2, swipeUsable, boxConnecteHook, pressedButtons, coalState, lockPuzzle,
              selectedPiece, cubeSwapperFinished, circleSwapperFinished, buttonsPuzzleState,
              circularButtonsState, turnOffCinemaTimer, currentNumbers, currentLightIndex, resetSliders,
              cuboIndex, resetCubosState, risersState, farawayReset, farawayUsed, rotos1Goal, rotos2Goal,
              solutionIndex16, kokotIndex, kokotCorrect, pathDir, currentPoint16, currentPoint17,
              windowPuzzleStates, catLettersStates, catLettersSolutionIndex, currentPathStart, currentPathEnd,
              boardUsable, resetMove, possibleHorseMoves, chessUsable, chessEndIndex, resetMove19,
              boardUsable19, centerSliderTarget, inputNumber19, resetInputTimer19, towerRotatorGoal,
              bridgersState, selectedBridger, vendMachineState1, vendMachineState2, vendMachineState3,
              card1Taken, card2Taken, card3Taken, batteryTimer, connectedSliders, slidersDiff,
              buttonTopperState, middlerState, rotosStates, itemRotatorStates, rots1Goal, rots2Goal,
              rots3Goal, currentPoint21, swipeUsable22, resetSwipe, laserButtonsState, currentElement,
              inputNumber23, resetInputTimer23, snakeCurrentPoint, likoviUsable, likoviMoveMade,
              swapPuzzleSelected1, swapPuzzleSelected2, firstLocked, swapperUsable, resetLines, resetSwipe24,
              prevFrameHotspot, prevHotspot, buttonsStates, currentLiftUp, prevRotatorHotspot, rotorUsable,
              swipePuzzleUsable, swipeUsable25, swipeMoveCount, resetInput, rotorTotalDiff1, rotorTotalDiff2,
              moversMoving, tonacMoving,  //
              NEXT_VERSION, cubeRotStates, currentPoint26, findDiffIndex, prevPointsIndexes, moveBackIndex,
              snakeUsable, snakeResetMove, snakeLength, barrelConnected, gravityPlaying, gravityGoal,
              gravityUsable, sliderGoals, lastSelectedDiff, buttonStates, likoviGoal, prevLikoviGoal,
              likoviPlaying, tetrisButtonsState, tetrisPlaying, tetrisGoal, pickOrder, currentPick,
              windowsWrong, balconSelected, roofPrevHotspot, roofIndex, rotersGoals, roofUsable, sliderGoal,
              sliderPoint, resetRoof, showLightsIndex, buttonsIndex, memoryPuzzleIndex, memoryWaitingFor,  //
              NEXT_VERSION, buttonIndexes,                                                                 //
              NEXT_VERSION, sliderGoals31, triangleIndex,                                                  //
              NEXT_VERSION, selectedDonut, bulbStates, br1Goal, br2Goal, snakePositions, startOnce,
              slidersPosIndex, trisPosIndex, rotPuzzleSelected, rotPuzzleRotations,  //
              NEXT_VERSION, bridgeParents);
    }
};

using SerializedElementData = Serialized<ElementData>;
using SerializedLevelProgressNew = Serialized<LevelProgressNew>;

}  // namespace tambrel
