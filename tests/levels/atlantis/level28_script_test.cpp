#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "../bare_level.h"
#include "levels/atlantis/level28.h"

// The sunken house's script on a bare tree of its binding list, set up by `init` and driven frame by frame:
// the labyrinth's runs, and what a restore must put right that the element records cannot.
namespace tambrel {
namespace {

/// The marks that the solution puts pieces 0 to 3 on.
constexpr std::array SOLUTION_MARKS{3, 2, 0, 1};
constexpr std::array OWN_MARKS{0, 1, 2, 3};

bool sameExtras(const LevelProgressNew& a, const LevelProgressNew& b) {
    return a.buttonStates == b.buttonStates && a.likoviGoal == b.likoviGoal &&
           a.prevLikoviGoal == b.prevLikoviGoal && a.likoviPlaying == b.likoviPlaying &&
           a.tetrisButtonsState == b.tetrisButtonsState && a.tetrisPlaying == b.tetrisPlaying &&
           a.tetrisGoal == b.tetrisGoal && a.pickOrder == b.pickOrder && a.currentPick == b.currentPick &&
           a.windowsWrong == b.windowsWrong && a.balconSelected == b.balconSelected &&
           a.roofPrevHotspot == b.roofPrevHotspot && a.roofIndex == b.roofIndex &&
           a.rotersGoals == b.rotersGoals;
}

class Level28ScriptTest : public BareLevel<Level28> {
protected:
    Level28ScriptTest() : BareLevel(28) {}

    void SetUp() override { build(OWN_MARKS); }

    /// With piece i on mark `marks[i]` when `init` makes the swapper.
    void build(const std::array<int, 4>& marks) {
        bindBareTree();
        layOut(marks);
        level->init();
    }

    // The labyrinth's points on a grid with the exits on top and the marks below, the floor grid, the shark
    // door's points with a shark on each, and the red piece's places in a row.
    void layOut(const std::array<int, 4>& marks) {
        for (int p = 0; p < 16; ++p) place(board(p), {STEP * (p % 4), 1 + STEP * (p / 4), 0});
        for (int m = 0; m < 4; ++m) place(mark(m), {STEP * m, 0.9f, 0});
        for (int i = 0; i < 4; ++i) place(piece(i), mark(marks[i])->position());
        for (int p = 0; p < 20; ++p) place(floorPoint(p), {STEP * (p % 4), 2 - STEP * (p / 4), 0});
        place(element("puzzleFloor2Interac"), floorPoint(16)->position());
        for (int p = 0; p < 4; ++p) {
            const std::string number = std::to_string(p + 1);
            place(element("empMovars_" + number), {STEP * (p % 2), 3 - STEP * (p / 2), 0});
            place(element("rotersShark_" + number), element("empMovars_" + number)->position());
        }
        place(element("rotsSliders_1"), element("empMovars_1")->position());
        place(element("rotsSliders_2"), element("empMovars_2")->position());
        for (int p = 0; p < 4; ++p) place(tetrisPlace(p), {STEP * p, 4, 0});
        place(element("puzzle_1_red"), tetrisPlace(0)->position());
    }

    Element* board(int point) const { return element("EmptyPuzzleCat3Board_" + std::to_string(point + 1)); }
    Element* mark(int m) const { return element("StartEmpty_" + std::to_string(m + 1)); }
    Element* piece(int i) const { return element("puzzleSwap_" + std::to_string(i)); }
    Element* tetrisPlace(int p) const { return element("emptyPuzzle1Position" + std::to_string(p + 1)); }
    Element* floorPoint(int p) const {
        return element("emptyPuzzleFloor2Board_" + std::string(p < 9 ? "0" : "") + std::to_string(p + 1));
    }

    static bool at(const Element* element, const Element* target) {
        return glm::distance(element->position(), target->position()) < 1e-4f;
    }

    /// The release frame of a touch whose finger moved by `drag` on its way.
    void release(Element* element, float drag) {
        Time::advance(FRAME);
        level->focused = element;
        level->eventUp = true;
        level->totalDragOnUp = drag;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->focused = nullptr;
        level->eventUp = false;
    }

    /// Presses the start button and lets the run and any return glide end.
    void runLabyrinth() {
        hold(element("buttonsLeft_2"));
        for (int i = 0; i < 60 * 30 && saved().likoviPlaying && !element("alien_3")->usable; ++i) frame();
    }
};

// A press on a puzzle's button counts whenever the finger leaves it, however far it moved on the way; only
// the tap toys ask for a finger that hardly moved.
TEST_F(Level28ScriptTest, PuzzleButtonsTakeAPressThatMoved) {
    constexpr float MOVED = 0.02f;
    for (int button : {1, 2, 3, 5, 6, 8}) release(element("doorButtons_" + std::to_string(button)), MOVED);
    EXPECT_TRUE(element("alien_2")->usable) << "The front door";
    release(element("puzzleButton_3"), MOVED);
    EXPECT_TRUE(saved().tetrisButtonsState[3]) << "A tetris button";
    release(element("puzzle8Btn1"), MOVED);
    EXPECT_EQ(saved().currentPick, 1) << "A window button";
    release(element("balconButton_2"), MOVED);
    EXPECT_EQ(saved().balconSelected, 2) << "A balcony button";
    release(element("roter"), MOVED);
    EXPECT_EQ(saved().rotersGoals, (OptionalList<float>{0, 0.25f, 0.25f, 0.5f})) << "The sharks' button";
    release(element("buttonsLeft_1"), MOVED);
    EXPECT_TRUE(saved().tetrisPlaying) << "The tetris panel's go button";

    release(element("columnRect_B3"), MOVED);
    EXPECT_FALSE(part("columnRect_B3")->playing);
    EXPECT_TRUE(element("columnRect_B3")->usable);
}

// A failed run sends every piece to the mark numbered like its exit, which trades the pieces of marks 1 and 4
// and of marks 2 and 3, and frees the swaps again.
TEST_F(Level28ScriptTest, AFailedRunTradesThePiecesOfTheMarks) {
    hold(element("buttonsLeft_2"));
    run(0.5f);
    EXPECT_TRUE(at(piece(1), mark(1))) << "Piece 1 waits for piece 0 to reach its exit";
    runLabyrinth();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(at(piece(i), mark(3 - i))) << i;
    const LevelProgressNew after = saved();
    EXPECT_FALSE(after.likoviPlaying);
    EXPECT_EQ(after.likoviGoal, (OptionalList<int>{-1, -1, -1, -1}));
    EXPECT_EQ(after.prevLikoviGoal, (OptionalList<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(element("puzzleSwap_0")->usable);
    EXPECT_FALSE(element("alien_3")->usable);
}

// Every run starts with no point behind its pieces. Points that a restore brought back from an earlier run
// would leave each piece on a turn that no route knows, and the panel locked.
TEST_F(Level28ScriptTest, ARunFromTheSolutionFreesCat3WhateverPointsARestoreBroughtBack) {
    build(SOLUTION_MARKS);
    LevelProgressNew stale = saved();
    stale.prevLikoviGoal = {5, 1, 11, 9};
    restore(stale);
    runLabyrinth();
    EXPECT_TRUE(element("alien_3")->usable);
    // The last piece is judged once it is within 0.01 of its exit, and stops there.
    for (int i = 0; i < 4; ++i) {
        const Element* exit = board(sunkenHouse::SOLUTION_EXITS[i]);
        EXPECT_LT(glm::distance(piece(i)->position(), exit->position()), 0.01f) << i;
    }
    EXPECT_TRUE(part("WallPuzzleBoardMain")->playing);
}

// A snapshot keeps no tween. Taken while the red piece was out or the labyrinth's pieces were on their way
// back, it is finished on loading: the code opens the window, a wrong try comes back cleared, and the pieces
// land on the marks of their exits with the panel free.
TEST_F(Level28ScriptTest, FinishesTheGlidesThatASnapshotCutShort) {
    for (int button : {0, 2, 3, 8}) tap(element("puzzleButton_" + std::to_string(button)));
    tap(element("buttonsLeft_1"));
    run(0.2f);
    restore(saved());
    EXPECT_TRUE(at(element("puzzle_1_red"), tetrisPlace(3)));
    EXPECT_TRUE(element("alien_1")->usable);
    EXPECT_TRUE(part("windowInter_1")->playing);

    build(OWN_MARKS);
    tap(element("puzzleButton_3"));
    tap(element("buttonsLeft_1"));
    run(0.7f);
    restore(saved());
    EXPECT_TRUE(at(element("puzzle_1_red"), tetrisPlace(0)));
    EXPECT_FALSE(saved().tetrisPlaying);
    EXPECT_EQ(saved().tetrisButtonsState, OptionalList<bool>(std::vector<bool>(10, false)));
    // The panel takes a new try, and this one is the code.
    for (int button : {0, 2, 3, 8}) tap(element("puzzleButton_" + std::to_string(button)));
    tap(element("buttonsLeft_1"));
    run(0.6f);
    EXPECT_TRUE(element("alien_1")->usable);

    // The return glides of a failed run, cut off half-way.
    hold(element("buttonsLeft_2"));
    for (int i = 0; i < 60 * 30 && element("puzzleSwap_0")->usable; ++i) frame();
    run(0.25f);
    const LevelProgressNew halfWay = saved();
    ASSERT_TRUE(halfWay.likoviPlaying);
    restore(halfWay);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(at(piece(i), mark(3 - i))) << i;
    EXPECT_TRUE(element("puzzleSwap_0")->usable);
    EXPECT_FALSE(saved().likoviPlaying);
    runLabyrinth();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(at(piece(i), mark(i))) << "A second run trades them back: " << i;
}

// A run under way goes on from where its pieces were; pieces at rest that were saved lifted are put down on
// their marks, and the swipe boards' sliders on their nearest free points.
TEST_F(Level28ScriptTest, BringsPiecesAndSlidersToRest) {
    const Vec3 lift{0, 0, -0.035f};
    place(piece(2), piece(2)->position() + lift);
    Element* slider = element("puzzleFloor2Interac");
    place(slider, (floorPoint(16)->position() + floorPoint(12)->position()) * 0.5f + Vec3{0, 0.004f, 0});
    Element* sharkSlider = element("rotsSliders_2");
    place(sharkSlider, element("empMovars_4")->position() + Vec3{0.006f, 0, 0});
    restore(saved());
    EXPECT_TRUE(at(piece(2), mark(2)));
    EXPECT_TRUE(at(slider, floorPoint(12)));
    EXPECT_TRUE(at(sharkSlider, element("empMovars_4")));

    hold(element("buttonsLeft_2"));
    run(0.05f);
    const Vec3 onTheWay = piece(0)->position();
    ASSERT_FALSE(at(piece(0), mark(0)));
    restore(saved());
    EXPECT_EQ(piece(0)->position(), onTheWay);
    runLabyrinth();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(at(piece(i), mark(3 - i))) << i;
}

// A run brought back half-way keeps the panel shut, as a run in play does: a second press of the start
// button, with piece 0 on its exit and piece 1 on its way, would send both along the routes of the marks
// nearest to them, two pieces to one exit and then onto one mark, and the labyrinth could not be solved.
TEST_F(Level28ScriptTest, ARestoredRunTakesNoSecondStart) {
    hold(element("buttonsLeft_2"));
    for (int i = 0; i < 60 * 30 && !at(piece(0), board(15)); ++i) frame();
    run(0.3f);
    ASSERT_FALSE(at(piece(1), mark(1)));
    const LevelProgressNew halfWay = saved();
    std::array<Vec3, 4> positions;
    for (int i = 0; i < 4; ++i) positions[i] = piece(i)->position();

    // A continued visit: `init` on the scene as it was made, then the pieces' records.
    build(OWN_MARKS);
    for (int i = 0; i < 4; ++i) place(piece(i), positions[i]);
    restore(halfWay);
    runLabyrinth();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(at(piece(i), mark(3 - i))) << i;
}

// The rope locks above 0.9, but its pose is stored in 255ths: a rope locked below 230/255 would come back
// under the lock and sink with no handle to wind it. A winch that is not locked keeps its rope as stored.
TEST_F(Level28ScriptTest, KeepsALockedRopeAboveTheLock) {
    AnimatedElement* rope = part("rope");
    element("insertHandle")->visible = true;
    part("EmptyHandle")->current = 1;
    element("rotationHandle")->usable = true;
    rope->current = Level::currentFromByte(Level::currentToByte(0.5f));
    restore(saved());
    EXPECT_EQ(rope->current, Level::currentFromByte(127));
    run(0.1f);
    EXPECT_LT(rope->current, Level::currentFromByte(127)) << "Let go below the top, it sinks";

    rope->current = 0.901f;
    frame();
    EXPECT_FALSE(element("rotationHandle")->usable) << "The winch locks";
    EXPECT_TRUE(element("cat10Zoom")->usable);
    rope->current = Level::currentFromByte(Level::currentToByte(rope->current));
    ASSERT_LT(rope->current, 0.9f);
    restore(saved());
    run(0.5f);
    EXPECT_GT(rope->current, 0.9f);
    EXPECT_TRUE(element("alien_10")->usable);
}

// The window count goes on across a restore from the snapshot of its own moment, and the cat is free on the
// fourth press in the cycle.
TEST_F(Level28ScriptTest, CountsTheWindowsOnAcrossARestore) {
    const LevelProgressNew fresh = saved();
    tap(element("puzzle8Btn2"));
    tap(element("puzzle8Btn4"));
    const LevelProgressNew twoUp = saved();
    EXPECT_EQ(twoUp.pickOrder, (OptionalList<int>{1, 3, -1, -1}));
    EXPECT_EQ(twoUp.currentPick, 2);

    tap(element("puzzle8Btn3"));
    restore(twoUp);
    EXPECT_EQ(saved().currentPick, 2);
    tap(element("puzzle8Btn3"));
    tap(element("puzzle8Btn1"));
    EXPECT_TRUE(element("alien_8")->usable);
    EXPECT_TRUE(part("catWindowRiser")->playing);

    // Left before the next take, the level comes back from the snapshot before the presses.
    restore(fresh);
    EXPECT_EQ(saved().pickOrder, fresh.pickOrder);
    EXPECT_EQ(saved().currentPick, 0);
}

// In kids mode every puzzle stands solved and none runs; the postcards' views, the handle's view and the tap
// toys still follow their rules.
TEST_F(Level28ScriptTest, InKidsModeRunsNoPuzzleButKeepsTheRules) {
    save.settings.kidsMode = true;
    build(OWN_MARKS);
    level->setupKidsMode();
    EXPECT_EQ(part("rope")->current, 1);
    EXPECT_EQ(element("EmptyHook")->position(), element("EmptyHookRope")->position());
    EXPECT_FALSE(part("AnchorAnim1Empty")->playing);
    EXPECT_TRUE(element("poolKeyPickup")->visible);
    EXPECT_TRUE(element("cat10Zoom")->usable);
    EXPECT_FALSE(element("handleMechZoom")->usable);

    level->currentZoomElement = element("vaseZoom");
    tap(element("doorButtons_1"));
    tap(element("puzzle8Btn1"));
    tap(element("columnRect_B3"));
    element("post_atlantis5")->visible = false;
    element("pickupHandle")->visible = false;
    frame();
    EXPECT_TRUE(element("vaseZoom")->usable);
    EXPECT_EQ(saved().buttonStates, OptionalList<bool>(std::vector<bool>(8, false)));
    EXPECT_EQ(saved().currentPick, 0);
    EXPECT_TRUE(part("columnRect_B3")->playing);
    EXPECT_FALSE(element("columnRect_B3")->usable);
    EXPECT_FALSE(element("post2")->usable);
    EXPECT_TRUE(element("post1")->usable);
    EXPECT_FALSE(element("handleZoom")->usable);
}

// Values that a file holds but play cannot leave are passed over one by one, each keeping `init`'s value,
// and every puzzle goes on working.
TEST_F(Level28ScriptTest, KeepsInitsValuesForWhatTheFileHoldsOutOfRange) {
    const LevelProgressNew fresh = saved();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, std::function<void(LevelProgressNew&)>> damages[] = {
        {"an older record",
         [](LevelProgressNew& s) {
             s = LevelProgressNew{};
             s.balconSelected = -1;
         }},
        {"short lists",
         [](LevelProgressNew& s) {
             s.buttonStates = {true};
             s.tetrisButtonsState = {true, true};
             s.likoviGoal = {0, 2};
             s.prevLikoviGoal = {};
             s.pickOrder = {1};
             s.rotersGoals = {0.5f};
         }},
        {"long lists",
         [](LevelProgressNew& s) {
             s.buttonStates = OptionalList<bool>(std::vector<bool>(9, true));
             s.tetrisButtonsState = OptionalList<bool>(std::vector<bool>(11, true));
             s.likoviGoal = {0, 2, 6, 10, 1};
             s.pickOrder = {1, 3, -1, -1, -1};
             s.rotersGoals = {0, 0, 0, 0, 0};
         }},
        {"points off the board",
         [](LevelProgressNew& s) {
             s.likoviGoal = {0, 16, 6, 10};
             s.prevLikoviGoal = {-2, -1, -1, -1};
             s.likoviPlaying = true;
         }},
        {"a run with nowhere to go", [](LevelProgressNew& s) { s.likoviPlaying = true; }},
        {"a place that is not", [](LevelProgressNew& s) { s.tetrisGoal = 4; }},
        {"a window that is not",
         [](LevelProgressNew& s) {
             s.pickOrder = {4, -1, -1, -1}, s.currentPick = 1;
         }},
        {"a slot past the windows", [](LevelProgressNew& s) { s.currentPick = 4; }},
        {"a slot before the windows", [](LevelProgressNew& s) { s.currentPick = -1; }},
        {"a gap in the picks",
         [](LevelProgressNew& s) {
             s.pickOrder = {-1, 2, -1, -1};
             s.currentPick = 1;
         }},
        {"a wrong press with nothing pressed", [](LevelProgressNew& s) { s.windowsWrong = true; }},
        {"indexes out of range",
         [](LevelProgressNew& s) {
             s.balconSelected = 4;
             s.roofPrevHotspot = 4;
             s.roofIndex = 5;
         }},
        {"negative indexes",
         [](LevelProgressNew& s) {
             s.tetrisGoal = -1;
             s.balconSelected = -2;
             s.roofPrevHotspot = -1;
             s.roofIndex = -1;
         }},
        {"goals off the dial",
         [=](LevelProgressNew& s) {
             s.rotersGoals = {0.25f, nan, 0.25f, 2};
         }},
    };
    for (const auto& [name, damage] : damages) {
        build(OWN_MARKS);
        LevelProgressNew snapshot = saved();
        damage(snapshot);
        restore(snapshot);
        EXPECT_TRUE(sameExtras(saved(), fresh)) << name;

        for (const char* button :
             {"doorButtons_1", "puzzleButton_3", "puzzle8Btn3", "balconButton_1", "roter"})
            tap(element(button));
        hold(element("buttonsLeft_2"));
        run(0.2f);
        tap(element("buttonsLeft_1"));
        run(0.2f);
        EXPECT_TRUE(saved().likoviPlaying) << name;
        EXPECT_TRUE(saved().tetrisPlaying) << name;
        EXPECT_EQ(saved().currentPick, 1) << name;
    }
}

}  // namespace
}  // namespace tambrel
