#include <gtest/gtest.h>

#include "../bare_level.h"
#include "levels/atlantis/level26.h"

// The sunken city's script on a bare tree of its binding list, set up by `init` and driven frame by frame:
// what a restore must put right that the element records cannot, what a snapshot from a file may not hold,
// and the rules of the cubes and the swap boards that a play-through does not reach.
namespace tambrel {
namespace {

/// The height of each board's row.
constexpr float DOOR = 0.5f;
constexpr float HORSE = 0.6f;
constexpr float MAZE = 0.9f;

class Level26ScriptTest : public BareLevel<Level26> {
protected:
    Level26ScriptTest() : BareLevel(26) {
        bindBareTree();
        layOut();
        level->init();
    }

    /// The swap boards in rows of their own, and the maze as four rows of four, the first at the top.
    void layOut() {
        for (int i = 1; i <= 4; ++i) place("doorPeaceS" + std::to_string(i), inRow(i - 1, DOOR));
        for (int i = 1; i <= 5; ++i) place("c2Peace_" + std::to_string(i), inRow(i - 1, HORSE));
        for (int p = 0; p < 16; ++p) place(pointName(p), mazePoint(p));
        place("snakeDrag1", mazePoint(0));
    }

    static std::string pointName(int point) {
        return "EmptyPuzzle1Path_" + std::string(point < 9 ? "0" : "") + std::to_string(point + 1);
    }
    static Vec3 mazePoint(int point) { return inRow(point % 4, MAZE - STEP * static_cast<float>(point / 4)); }

    /// A tap's release frame, with the frame that follows.
    void tap(Element* target) {
        BareLevel::tap(target);
        frame();
    }

    bool isFinished(std::string_view quest) const { return level->findQuest(quest)->finished; }

    bool buttonsUsable() const {
        return std::ranges::all_of(std::array{"buttonUp", "buttonL", "buttonD", "buttonR"},
                                   [&](const char* name) { return element(name)->usable; });
    }

    float distanceToPoint(int point) const {
        return glm::distance(element("snakeDrag1")->position(), mazePoint(point));
    }

    /// The piece of the row that stands on that slot.
    Element* onSlot(const std::string& stem, int count, float height, int slot) const {
        for (int i = 1; i <= count; ++i) {
            Element* piece = element(stem + std::to_string(i));
            if (glm::distance(piece->position(), inRow(slot, height)) < 1e-5f) return piece;
        }
        ADD_FAILURE() << "No piece on slot " << slot;
        return nullptr;
    }
};

// Only the ninth cat is free from the start. The views that a puzzle flies the camera into, the key, the
// star and the first postcard wait; the other two postcards do not.
TEST_F(Level26ScriptTest, StartsWithOnlyTheNinthCatFree) {
    for (int i = 1; i <= 10; ++i) {
        const std::string cat = "alien_" + std::to_string(i);
        EXPECT_EQ(element(cat)->usable, i == 9) << cat;
    }
    for (const char* closed : {"cat1Zoom", "cat2Zoom", "cat8Zoom", "puzzleCentarZoom", "catPost1Zoom",
                               "post_atlantis1", "pickItemKey", "pickupStar"})
        EXPECT_FALSE(element(closed)->usable) << closed;
    for (const char* open : {"post_atlantis2", "post_atlantis3", "S_Pickup", "cat2PuzzleZoom", "clickBarrel"})
        EXPECT_TRUE(element(open)->usable) << open;
    for (const char* hidden :
         {"insertItemDoor1Insert", "StarInsert", "itemKey_S_P", "fireDown", "empBeamEffects"})
        EXPECT_FALSE(element(hidden)->visible) << hidden;
    EXPECT_EQ(element("S_Pickup")->area, element("pickItemKey"));
    EXPECT_EQ(element("cat8PuzzleSpinner_2")->area, element("puzzle8Spinner2"));
    EXPECT_EQ(part("cat6Cube_3")->current, 0.75f);
    EXPECT_EQ(part("brownDoor2")->current, 1);
    const LevelProgressNew snapshot = saved();
    EXPECT_EQ(snapshot.cubeRotStates, (OptionalList<int>{1, 2, 1, 3}));
    EXPECT_EQ(snapshot.currentPoint26, 0);
}

// A file may hold no cube states at all, as an older record does, or states of another length or beyond the
// fifth quarter, or a point off the maze. Each such field keeps `init`'s value, and the rest is taken.
TEST_F(Level26ScriptTest, KeepsInitsValueForWhatASnapshotCannotHold) {
    struct Case {
        const char* name;
        OptionalList<int> cubes;
        int point;
        OptionalList<int> cubesAfter;
        int pointAfter;
    };
    const Case cases[] = {
        {"sound", {0, 4, 3, 0}, 9, {0, 4, 3, 0}, 9},
        {"absent", {}, 14, {1, 2, 1, 3}, 14},
        {"short", {0, 0, 0}, 16, {1, 2, 1, 3}, 0},
        {"long", {0, 0, 0, 0, 0}, -1, {1, 2, 1, 3}, 0},
        {"a state too far", {0, 5, 0, 0}, 2, {1, 2, 1, 3}, 2},
        {"a negative state", {0, -1, 0, 0}, 1 << 30, {1, 2, 1, 3}, 0},
    };
    for (const Case& each : cases) {
        // What a fresh visit holds, as `init` left it.
        LevelProgressNew fresh;
        fresh.cubeRotStates = sunkenCity::CUBE_START;
        restore(fresh);
        LevelProgressNew snapshot;
        snapshot.cubeRotStates = each.cubes;
        snapshot.currentPoint26 = each.point;
        restore(snapshot);
        EXPECT_EQ(saved().cubeRotStates, each.cubesAfter) << each.name;
        EXPECT_EQ(saved().currentPoint26, each.pointAfter) << each.name;
        EXPECT_LT(distanceToPoint(each.pointAfter), 1e-5f) << each.name;
        // The restored states hold: the cubes turn toward them.
        frames(60);
        for (int i = 0; i < 4; ++i) {
            const float heading = static_cast<float>(each.cubesAfter[i]) * 0.25f;
            EXPECT_EQ(part("cat6Cube_" + std::to_string(i))->current, heading == 1 ? 0 : heading)
                << each.name;
        }
    }
}

// A slide takes 0.2 s, with the buttons locked; a snapshot taken meanwhile holds them locked and the marble
// on its way. A restore puts the marble where it was going, frees the buttons, and when that is the goal
// opens the star's slot. From there the maze plays on.
TEST_F(Level26ScriptTest, SettlesAMarbleThatASnapshotCaughtSliding) {
    part("CentarFrameDoor_Empty")->current = 1;
    tap(element("buttonR"));
    ASSERT_FALSE(buttonsUsable());
    ASSERT_GT(distanceToPoint(2), 0.01f);
    LevelProgressNew snapshot = saved();
    EXPECT_EQ(snapshot.currentPoint26, 2);
    restore(snapshot);
    EXPECT_TRUE(buttonsUsable());
    EXPECT_LT(distanceToPoint(2), 1e-5f);

    for (const char* press : {"buttonD", "buttonL", "buttonUp", "buttonR", "buttonD", "buttonL"}) {
        tap(element(press));
        frames(15);
        ASSERT_TRUE(buttonsUsable()) << press;
    }
    EXPECT_LT(distanceToPoint(9), 1e-5f);
    EXPECT_FALSE(element("pickupStar")->usable);

    tap(element("buttonUp"));
    snapshot = saved();
    EXPECT_EQ(snapshot.currentPoint26, 1);
    restore(snapshot);
    EXPECT_LT(distanceToPoint(1), 1e-5f);
    EXPECT_TRUE(element("pickupStar")->usable);
    EXPECT_TRUE(part("roofSlot")->playing);
    EXPECT_TRUE(isFinished("solvePipesSubmarine"));

    // Solved, the maze takes no more presses.
    tap(element("buttonD"));
    EXPECT_EQ(saved().currentPoint26, 1);
}

// A press that cannot move the marble frees the buttons at once, and before the frame opens the maze takes
// no press at all.
TEST_F(Level26ScriptTest, APressIntoAWallOrBeforeTheMazeOpensMovesNothing) {
    tap(element("buttonR"));
    EXPECT_EQ(saved().currentPoint26, 0);
    part("CentarFrameDoor_Empty")->current = 1;
    for (const char* press : {"buttonUp", "buttonL", "buttonD"}) {
        tap(element(press));
        EXPECT_TRUE(buttonsUsable()) << press;
        EXPECT_EQ(saved().currentPoint26, 0) << press;
    }
}

// A tap turns a resting cube a quarter, and is lost on a cube that still turns; the fifth quarter brings it
// home. The window opens once all four rest at home.
TEST_F(Level26ScriptTest, CubesTurnAQuarterATapAndOpenTheWindowAtHome) {
    AnimatedElement* first = part("cat6Cube_0");
    tap(first);
    tap(first);
    EXPECT_LT(first->current, 0.5f);
    frames(10);
    EXPECT_EQ(first->current, 0.5f) << "The second tap came while it turned";
    EXPECT_EQ(saved().cubeRotStates[0], 2);

    const int taps[] = {3, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        AnimatedElement* cube = part("cat6Cube_" + std::to_string(i));
        for (int t = i == 0 ? 1 : 0; t < taps[i]; ++t) {
            EXPECT_FALSE(element("alien_6")->usable) << i;
            tap(cube);
            frames(10);
        }
        EXPECT_EQ(cube->current, 0) << i;
    }
    EXPECT_TRUE(element("alien_6")->usable);
    EXPECT_TRUE(part("cat6Window")->playing);
    EXPECT_TRUE(isFinished("roundPuzzle"));
}

// A snapshot keeps a cube's pose in 255ths. Restored a little short of its quarter, a cube first turns back
// onto it and takes a tap only then.
TEST_F(Level26ScriptTest, ARestoredCubeSettlesOnItsQuarterBeforeItTakesATap) {
    AnimatedElement* cube = part("cat6Cube_1");
    LevelProgressNew snapshot = saved();
    snapshot.cubeRotStates = OptionalList<int>{1, 2, 1, 3};
    restore(snapshot);
    cube->current = Level::currentFromByte(Level::currentToByte(0.5f));
    ASSERT_LT(cube->current, 0.5f);
    tap(cube);
    EXPECT_EQ(cube->current, 0.5f);
    EXPECT_EQ(saved().cubeRotStates[1], 2);
    tap(cube);
    EXPECT_EQ(saved().cubeRotStates[1], 3);
}

// Started in the second arrangement, the door is not judged until a swap ends; a swap into the first then
// opens it. A restore in between changes nothing of that.
TEST_F(Level26ScriptTest, TheDoorSwapperIsJudgedOnlyOnceASwapHasEnded) {
    level->currentZoomCamera = element("camCat10");
    const int secondArrangement[] = {1, 3, 0, 2};
    for (int piece = 0; piece < 4; ++piece)
        place("doorPeaceS" + std::to_string(piece + 1), inRow(secondArrangement[piece], DOOR));
    frames(30);
    restore(saved());
    frames(30);
    EXPECT_FALSE(element("alien_10")->usable);

    // doorPeaceS1 and doorPeaceS4 trade: the first arrangement.
    tap(element("doorPeaceS1"));
    tap(element("doorPeaceS4"));
    frames(80);
    EXPECT_LT(glm::distance(element("doorPeaceS1")->position(), inRow(2, DOOR)), 1e-4f);
    EXPECT_TRUE(element("alien_10")->usable);
    EXPECT_TRUE(part("brownDoor4")->playing);
    EXPECT_TRUE(isFinished("horseSwapper2"));
}

// Only slots that a line joins trade. A refused partner leaves the first piece lifted, and the lines that
// leave its slot glow; once the board is in order the horse's doors open.
TEST_F(Level26ScriptTest, TheHorseSwapperTradesOnlyAlongItsLines) {
    level->currentZoomCamera = element("camCat2Puzzle");
    Element* first = onSlot("c2Peace_", 5, HORSE, 0);
    Element* unjoined = onSlot("c2Peace_", 5, HORSE, 1);
    const Vec3 unjoinedAt = unjoined->position();
    tap(first);
    tap(unjoined);
    frames(80);
    EXPECT_EQ(unjoined->position(), unjoinedAt);
    const float lit[] = {0, 0, 1, 0};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(part("glowersKonj_" + std::to_string(k + 1))->current, lit[k]) << k;

    tap(onSlot("c2Peace_", 5, HORSE, 2));
    frames(120);
    EXPECT_LT(glm::distance(first->position(), inRow(2, HORSE)), 1e-4f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(part("glowersKonj_" + std::to_string(k + 1))->current, 0) << k;

    // Laid in order by a restore, the board is done.
    for (int i = 1; i <= 5; ++i) place("c2Peace_" + std::to_string(i), inRow(i - 1, HORSE));
    restore(saved());
    frame();
    EXPECT_TRUE(element("alien_2")->usable);
    EXPECT_TRUE(part("doorMAIN")->playing);
    EXPECT_TRUE(isFinished("horseSwapper"));
}

// The periscope answers a release on its button, a drag included, once the hatch has started to open.
TEST_F(Level26ScriptTest, ThePeriscopeAnswersAReleaseOnceTheHatchOpens) {
    Element* button = element("periskopButton");
    const auto release = [&] {
        level->focused = button;
        level->currentEvent = InteractionEvent::Up;
        level->eventUp = true;
        level->totalDragOnUp = 0.2f;
        level->processEvent();
        level->focused = nullptr;
        level->eventUp = false;
    };
    release();
    EXPECT_FALSE(part("submarinePERISKOP")->playing);
    part("submarineDoor")->current = 0.1f;
    release();
    EXPECT_TRUE(part("submarinePERISKOP")->playing);
    EXPECT_TRUE(part("periskopButton")->playing);

    part("submarinePERISKOP")->current = 1;
    frame();
    EXPECT_TRUE(element("periskopScreen_2")->visible);
}

// Kids mode shows the puzzles solved and runs none of them, but the toys and the barrel still answer a tap.
TEST_F(Level26ScriptTest, InKidsModeOnlyTheToysAndTheBarrelRun) {
    save.settings.kidsMode = true;
    level->setupKidsMode();
    for (const char* open : {"doorMAIN", "cat6Window", "bigDoor", "submarineDoor2", "brownDoor4", "roofSlot"})
        EXPECT_EQ(part(open)->current, 1) << open;
    for (const char* view : {"cat1Zoom", "cat2Zoom", "cat8Zoom"}) EXPECT_TRUE(element(view)->usable) << view;
    for (const char* view : {"cat3Zoom", "puzzleCentarZoom", "locPuzzle1Zoom", "starZoom"})
        EXPECT_FALSE(element(view)->usable) << view;

    AnimatedElement* cube = part("cat6Cube_0");
    tap(cube);
    frames(10);
    EXPECT_EQ(cube->current, 0.25f);

    tap(element("clickBarrel"));
    EXPECT_TRUE(isFinished("breakBarrel"));
    EXPECT_TRUE(element("alien_7")->usable);
    EXPECT_FALSE(element("clickBarrel")->usable);
    tap(element("torch"));
    part("torch")->current = 1;
    frame();
    EXPECT_TRUE(element("fireDown")->visible);
}

}  // namespace
}  // namespace tambrel
