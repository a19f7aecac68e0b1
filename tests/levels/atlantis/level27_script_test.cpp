#include <gtest/gtest.h>

#include <cmath>

#include "../bare_level.h"
#include "level/lifecycle/steps.h"
#include "levels/atlantis/level27.h"

// The ship-and-crab level's script on a bare tree of its binding list, set up by `init` and driven frame by
// frame: what a save may bring back, what a restore must put right that the element records cannot, and the
// crossbow and tilt box where a play-through cannot reach.
namespace tambrel {
namespace {

class Level27ScriptTest : public BareLevel<Level27> {
protected:
    Level27ScriptTest() : BareLevel(27) {
        bindBareTree();
        layOut();
        level->init();
    }

    /// Each board's points apart from each other board's, a step apart; grids three to a row.
    void layOut() {
        grid(numbered("p2empt_", 9), 0.2f);
        grid(numbered("p4empt_", 9), 0.4f);
        grid(numbered("p9empt_", 8), 0.6f);
        row(numbered("p5empt_", 23, true), 0.8f);
        row(numbered("p6emp_", 14, true), 1.0f);
        const std::pair<const char*, const char*> starts[] = {
            {"p2empt_tile1", "p2empt_1"}, {"p2empt_tile2", "p2empt_2"}, {"p2empt_tile3", "p2empt_9"},
            {"p2empt_tile4", "p2empt_6"}, {"p4_tile1", "p4empt_4"},     {"p4_tile2", "p4empt_8"},
            {"p9snakehead", "p9empt_1"},  {"p9food1", "p9empt_5"},      {"p5mover", "p5empt_01"},
            {"p6Slider", "p6emp_10"},
        };
        for (const auto& [piece, point] : starts) place(piece, point);
    }

    static void grid(const std::vector<Element*>& members, float height) {
        for (int i = 0; i < std::ssize(members); ++i)
            members[i]->object()->setPosition(
                {STEP * static_cast<float>(i % 3), height - STEP * static_cast<float>(i / 3), 0});
    }

    void place(std::string_view piece, std::string_view point) const {
        element(piece)->object()->setPosition(element(point)->position());
    }

    bool stands(std::string_view piece, std::string_view point) const {
        return glm::distance(element(piece)->position(), element(point)->position()) < 1e-5f;
    }

    /// A frame with the tweens that it ends: without a touch, or one that holds `held`.
    void frame(Element* held = nullptr) {
        Time::advance(FRAME);
        level->focused = held;
        level->currentEvent = held ? InteractionEvent::Drag : InteractionEvent::Update;
        level->eventUp = false;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->focused = nullptr;
    }
};

// Every cat but the third waits behind a puzzle, and of the world items only the plunger can be taken.
TEST_F(Level27ScriptTest, StartsWithOnlyTheThirdCatAndThePlungerFree) {
    for (const Element* cat : numbered("alien_", 10))
        EXPECT_EQ(cat->usable, cat->untaggedName() == "alien_3") << cat->untaggedName();
    for (const char* item : {"p6pickup", "Skarelevel", "p9compasitemPickUp", "p8fish_puzzle"})
        EXPECT_FALSE(element(item)->usable) << item;
    EXPECT_TRUE(element("plungerpickUp")->usable);
    frame();
    for (const char* cat : {"alien_1", "alien_2", "alien_4", "alien_9"})
        EXPECT_FALSE(element(cat)->usable) << cat;
    EXPECT_FALSE(element("p6pickup")->usable) << "The paths are not drawn by a first frame";
}

// The ship breaks once, on a tap and not on a drag.
TEST_F(Level27ScriptTest, TheShipBreaksOnceOnATap) {
    Element* area = element("breakShipArea");
    level->totalDragOnUp = 0.007f;
    Time::advance(FRAME);
    level->focused = area;
    level->currentEvent = InteractionEvent::Up;
    level->eventUp = true;
    level->processEvent();
    level->eventUp = false;
    EXPECT_FALSE(part("emptship_an1")->playing);
    EXPECT_FALSE(element("empEf1")->visible);

    tap(area);
    EXPECT_TRUE(part("emptship_an1")->playing);
    EXPECT_TRUE(element("empEf1")->visible);
    EXPECT_FALSE(area->usable);
    EXPECT_FALSE(element("empEf2")->visible) << "The roof stays up";
}

// In kids mode nothing plays but the postcard rule, and the postcards that `Level` hid close their views.
TEST_F(Level27ScriptTest, KidsModeKeepsItsSolvedPose) {
    save.settings.kidsMode = true;
    for (const char* postcard : {"post_atlantis10", "post_atlantis11", "post_atlantis12"})
        element(postcard)->visible = false;
    level->setupKidsMode();
    frame(element("toiletdaska"));
    frame();
    EXPECT_EQ(part("toiletdaska")->current, 1);
    EXPECT_EQ(part("rakMovement")->current, 1);
    EXPECT_TRUE(element("emp10barrel")->visible);
    for (const char* view : {"post1", "post2", "post3"}) EXPECT_FALSE(element(view)->usable) << view;
    EXPECT_TRUE(element("cat13Zoom")->usable);
    EXPECT_FALSE(element("cat8Zoom")->usable);
}

// The visited points go out as their places on the board and come back as the same points, a return under
// way included.
TEST_F(Level27ScriptTest, KeepsItsVisitedPointsThroughASave) {
    LevelProgressNew snapshot = saved();
    snapshot.prevPointsIndexes = {9, 7, 4, 1};
    snapshot.moveBackIndex = 3;
    snapshot.sliderGoals = {4, 7};
    snapshot.gravityGoal = 0.75f;
    snapshot.findDiffIndex = 2;
    snapshot.lastSelectedDiff = 7;
    restore(snapshot);
    const LevelProgressNew again = saved();
    EXPECT_EQ(again.prevPointsIndexes, snapshot.prevPointsIndexes);
    EXPECT_EQ(again.moveBackIndex, 3);
    EXPECT_EQ(again.sliderGoals, snapshot.sliderGoals);
    EXPECT_EQ(again.gravityGoal, 0.75f);
    EXPECT_EQ(again.findDiffIndex, 2);
    EXPECT_EQ(again.lastSelectedDiff, 7);

    // The return goes on from the last visited point, p6emp_02, toward the start.
    place("p6Slider", "p6emp_03");
    for (int k = 0; k < 60 * 4; ++k) frame();
    EXPECT_EQ(saved().moveBackIndex, -1);
    EXPECT_TRUE(stands("p6Slider", "p6emp_10") ||
                glm::distance(element("p6Slider")->position(), element("p6emp_10")->position()) < 0.002f);
    EXPECT_EQ(saved().prevPointsIndexes, (OptionalList<int>{9})) << "Only the start is visited";
}

// Led off the lines of the path that is shown, the slider is taken from the finger and runs back through the
// points it visited; and on the frame after a path's end, it runs back by itself, as the next path does not
// allow the line that it stands on.
TEST_F(Level27ScriptTest, TheThreePathsSliderRunsBackWhenLedOff) {
    // The first path's points where the test says; the rest of the board out of the way.
    const std::vector<Element*> points = numbered("p6emp_", 14, true);
    for (int i = 0; i < std::ssize(points); ++i)
        points[i]->object()->setPosition({0.5f + STEP * static_cast<float>(i), 1.3f, 0});
    const std::pair<const char*, Vec3> board[] = {
        {"p6emp_10", {0, 1, 0}},           {"p6emp_08", {STEP, 1, 0}},
        {"p6emp_05", {2 * STEP, 1, 0}},    {"p6emp_02", {2 * STEP, 1 + STEP, 0}},
        {"p6emp_07", {STEP, 1 - STEP, 0}},
    };
    for (const auto& [name, position] : board) element(name)->object()->setPosition(position);
    Element* slider = element("p6Slider");
    const auto visit = [&](const char* point) {
        place("p6Slider", point);
        frame();
    };
    visit("p6emp_10");
    visit("p6emp_08");
    ASSERT_EQ(saved().prevPointsIndexes, (OptionalList<int>{9, 7}));

    slider->object()->setPosition(0.5f * (element("p6emp_08")->position() + element("p6emp_07")->position()));
    Time::advance(FRAME);
    level->focused = slider;
    level->currentEvent = InteractionEvent::Up;
    level->eventUp = true;
    level->processEvent();
    level->eventUp = false;
    EXPECT_EQ(level->focused, nullptr);
    EXPECT_EQ(saved().moveBackIndex, 1);
    for (int k = 0; k < 60; ++k) frame();
    EXPECT_LT(glm::distance(slider->position(), element("p6emp_10")->position()), 0.002f);
    EXPECT_EQ(saved().moveBackIndex, -1);

    visit("p6emp_08");
    visit("p6emp_05");
    visit("p6emp_02");
    EXPECT_FALSE(element("p6hider_1")->visible);
    EXPECT_TRUE(element("p6hider_2")->visible);
    EXPECT_TRUE(part("p6light_1_emmision")->playing);
    EXPECT_EQ(saved().moveBackIndex, -1) << "On the end point the first path's lines still hold";
    frame();
    EXPECT_EQ(saved().moveBackIndex, 3);
}

// A field that a save holds absent, of the wrong length or out of range keeps what `init` gave it, and the
// level plays on.
TEST_F(Level27ScriptTest, KeepsInitsValuesForWhatASaveHoldsOutOfRange) {
    const LevelProgressNew fresh = saved();
    struct Case {
        const char* name;
        void (*spoil)(LevelProgressNew&);
    };
    const Case cases[] = {
        {"too many points", [](LevelProgressNew& s) { s.prevPointsIndexes = std::vector<int>(15, 1); }},
        {"a point off the board",
         [](LevelProgressNew& s) {
             s.prevPointsIndexes = {9, 14};
         }},
        {"a return past the points", [](LevelProgressNew& s) { s.moveBackIndex = 2; }},
        {"a return to nowhere", [](LevelProgressNew& s) { s.moveBackIndex = -2; }},
        {"a stage past the last", [](LevelProgressNew& s) { s.findDiffIndex = 5; }},
        {"a tile past the list", [](LevelProgressNew& s) { s.lastSelectedDiff = 12; }},
        {"no tile", [](LevelProgressNew& s) { s.lastSelectedDiff = -7; }},
        {"one tilt point", [](LevelProgressNew& s) { s.sliderGoals = {4}; }},
        {"a tilt point off the grid",
         [](LevelProgressNew& s) {
             s.sliderGoals = {4, 9};
         }},
        {"a turn between quarters", [](LevelProgressNew& s) { s.gravityGoal = 0.3f; }},
        {"a turn past the end", [](LevelProgressNew& s) { s.gravityGoal = 2; }},
        {"no snake", [](LevelProgressNew& s) { s.snakeLength = 0; }},
    };
    LevelProgressNew all = fresh;
    for (const Case& each : cases) {
        LevelProgressNew snapshot = fresh;
        each.spoil(snapshot);
        each.spoil(all);
        restore(snapshot);
        const LevelProgressNew loaded = saved();
        EXPECT_TRUE(loaded.prevPointsIndexes.empty()) << each.name;
        EXPECT_EQ(loaded.moveBackIndex, -1) << each.name;
        EXPECT_EQ(loaded.findDiffIndex, 0) << each.name;
        EXPECT_EQ(loaded.lastSelectedDiff, -1) << each.name;
        EXPECT_FALSE(loaded.sliderGoals.isPresent()) << each.name;
        EXPECT_EQ(loaded.gravityGoal, 0) << each.name;
        EXPECT_EQ(loaded.snakeLength, 1) << each.name;
    }
    restore(all);
    for (int k = 0; k < 30; ++k) frame(element(k < 10 ? "buttonsRight_1" : "p6Slider"));
    frame();
}

// The turner rests at 0.5 after the first dead end, which the snapshot keeps as 127/255. Restored, it is at
// 0.5 again, so the second dead end still turns it on.
TEST_F(Level27ScriptTest, TheCrabsMazeGoesOnAfterARestoreBetweenItsStops) {
    for (Element* crab : numbered("crabparts_", 31, true)) crab->animated()->current = 0.7619047f;
    AnimatedElement* turner = part("emptRot1");
    turner->current = Level::currentFromByte(Level::currentToByte(0.5f));
    ASSERT_NE(turner->current, 0.5f);
    element("p5moverSymbol_1")->visible = false;
    element("p5moverSymbol_2")->visible = true;
    restore(saved());
    EXPECT_EQ(turner->current, 0.5f);

    place("p5mover", "p5empt_21");
    frame();
    EXPECT_TRUE(turner->playing);
    EXPECT_EQ(turner->stopTarget, 1);

    // A turner still on its way to the first stop is left to its play, and stops there.
    turner->current = 0.3f;
    turner->playSpeed = 1;
    turner->stopTarget = 1;
    restore(saved());
    EXPECT_EQ(turner->current, 0.3f);
    EXPECT_EQ(turner->stopTarget, 0.5f);
}

// A tile chosen wrongly stays untappable, and so it does after continuing, though the restore, which keeps
// no stop target, would end its run back at 0.
TEST_F(Level27ScriptTest, AWronglyChosenTileStaysUntappableAfterARestore) {
    const auto play = [&](int count) {
        for (int k = 0; k < count; ++k) {
            Steps::stepElements(*level);
            frame();
        }
    };
    AnimatedElement* wrong = part("p1tile1");
    tap(wrong);
    play(150);
    ASSERT_EQ(wrong->current, 0);
    ASSERT_TRUE(wrong->playing);
    ASSERT_FALSE(wrong->usable);

    // What the restore leaves of a part that was playing backward.
    wrong->stopTarget = 0;
    restore(saved());
    play(5);
    EXPECT_TRUE(wrong->playing);
    EXPECT_FALSE(wrong->usable);
    EXPECT_TRUE(part("p1tile3")->usable) << "The stage's other tiles can still be chosen";
}

// Once tile 2 is on its goal it is no longer a slider, and tile 1 may rest on the same point. A restore seats
// each tile on a point of its own, but the placed one goes back to its goal, so its wall stays down and
// tile 1 can still go on to its own goal.
TEST_F(Level27ScriptTest, APlacedSwipeTileKeepsItsGoalWhenAnotherRestsOnIt) {
    // The records of a take after tile 2 was placed and tile 1 came to rest on it, on a fresh start.
    place("p2empt_tile3", "p2empt_1");
    place("p2empt_tile2", "p2empt_9");
    place("p2empt_tile1", "p2empt_9");
    element("p2empt_tile2")->usable = false;
    restore(saved());
    EXPECT_TRUE(stands("p2empt_tile2", "p2empt_9"));

    const auto swipeLeft = [&](const char* tile) {
        Time::advance(FRAME);
        level->focused = element(tile);
        level->currentEvent = InteractionEvent::Drag;
        level->dirSwipe4 = {-1, 0};
        level->processEvent();
        level->dirSwipe4 = {};
        ZelmTween::autoplay(level->twPlayer, FRAME);
        tap(element(tile));
        for (int k = 0; k < 20; ++k) frame();
    };
    frame();
    swipeLeft("p2empt_tile1");
    ASSERT_TRUE(stands("p2empt_tile1", "p2empt_8"));
    swipeLeft("p2empt_tile1");
    EXPECT_TRUE(stands("p2empt_tile1", "p2empt_7"));
    EXPECT_FALSE(element("p2empt_tile1")->usable) << "Tile 1 is placed";
    EXPECT_TRUE(part("p2puzzle1")->playing);
}

// A snapshot keeps no tween. A snake head or tilt tile saved on its way is put down, on its nearest cell or
// its goal, and its board takes the next move.
TEST_F(Level27ScriptTest, PutsDownAHeadOrTileThatASnapshotCaughtOnItsWay) {
    const Vec3 between =
        0.5f * (element("p9empt_1")->position() + element("p9empt_2")->position()) + Vec3{0.004f, 0, 0};
    element("p9snakehead")->object()->setPosition(between);
    element("p4_tile1")->object()->setPosition(element("p4empt_5")->position() + Vec3{0, 0.02f, 0});
    element("p4_tile2")->object()->setPosition(element("p4empt_8")->position() + Vec3{0.01f, 0, 0});
    LevelProgressNew snapshot = saved();
    snapshot.snakeUsable = false;
    snapshot.gravityUsable = false;
    snapshot.sliderGoals = {4, 6};
    restore(snapshot);
    EXPECT_TRUE(stands("p9snakehead", "p9empt_2"));
    EXPECT_TRUE(stands("p4_tile1", "p4empt_5"));
    EXPECT_TRUE(stands("p4_tile2", "p4empt_7"));
    EXPECT_TRUE(saved().snakeUsable);
    EXPECT_TRUE(saved().gravityUsable);

    // The next swipe steps the head on, from the second cell to the third.
    Time::advance(FRAME);
    level->focused = element("p9snakehead");
    level->currentEvent = InteractionEvent::Drag;
    level->dirSwipe4 = {1, 0};
    level->processEvent();
    level->dirSwipe4 = {};
    for (int k = 0; k < 20; ++k) ZelmTween::autoplay(level->twPlayer, FRAME);
    EXPECT_TRUE(stands("p9snakehead", "p9empt_3"));

    // A solved snake is left as it is.
    element("p9compasitemPickUp")->usable = true;
    element("p9snakehead")->object()->setPosition(between);
    restore(snapshot);
    EXPECT_FALSE(stands("p9snakehead", "p9empt_2"));
}

// A button held through a turn adds no further quarter until the tiles have slid; held on, it turns the box
// again once they have.
TEST_F(Level27ScriptTest, AHeldTiltButtonTurnsTheBoxAQuarterAtATime) {
    std::vector<float> goals{0};
    for (int k = 0; k < 60; ++k) {
        frame(element("buttonsRight_1"));
        if (saved().gravityGoal != goals.back()) goals.push_back(saved().gravityGoal);
    }
    ASSERT_GE(goals.size(), 3U);
    for (std::size_t k = 1; k < goals.size(); ++k) EXPECT_EQ(goals[k], 0.25f * static_cast<float>(k)) << k;

    // Let go, the box settles on its goal with the tiles on their points.
    for (int k = 0; k < 120; ++k) frame();
    EXPECT_EQ(part("p4Rotator")->current, goals.back());
    EXPECT_TRUE(saved().gravityUsable);
}

// R R L L L from points 3 and 7 brings the tiles onto 8 and 6 with the box at rest, which frees the cat.
TEST_F(Level27ScriptTest, TheTiltBoxSolvedByItsButtonsFreesItsCat) {
    const auto press = [&](const char* button) {
        frame(element(button));
        for (int k = 0; k < 90 && !(saved().gravityUsable && !saved().gravityPlaying &&
                                    part("p4Rotator")->current == saved().gravityGoal);
             ++k)
            frame();
    };
    for (const char* button :
         {"buttonsRight_1", "buttonsRight_1", "buttonsLeft_1", "buttonsLeft_1", "buttonsLeft_1"})
        press(button);
    frame();
    EXPECT_TRUE(stands("p4_tile1", "p4empt_9"));
    EXPECT_TRUE(stands("p4_tile2", "p4empt_7"));
    EXPECT_TRUE(element("alien_4")->usable);
}

// A shot with the dials turned off their aim misses; the rope comes back without the barrel and the dials
// can be aimed again, which arms the button for a shot that brings the barrel and its cat in.
TEST_F(Level27ScriptTest, TheCrossbowCanShootAgainAfterAMiss) {
    AnimatedElement* big = part("p10arrowBig");
    AnimatedElement* small = part("p10arrowSmall");
    AnimatedElement* rope = part("p10rope");
    AnimatedElement* button = part("balistaButton");
    element("p10compasBody")->visible = true;
    part("p10compasBody")->current = 1;
    element("p10itemarrow2")->visible = true;
    part("p10empt_arrow")->current = 1;
    const auto aim = [&] {
        big->current = 0.5f;
        small->current = 0.375f;
        frame();
    };
    const auto shoot = [&] {
        tap(button);
        ASSERT_TRUE(rope->playing);
        rope->current = 1;
        rope->playing = false;
        frame();
    };

    aim();
    ASSERT_TRUE(button->usable);
    big->current = 0.25f;
    frame();
    ASSERT_TRUE(button->usable) << "The button stays armed when the dials are turned away";
    shoot();
    EXPECT_FALSE(saved().barrelConnected);
    EXPECT_FALSE(element("emp10barrel")->visible);
    EXPECT_TRUE(big->usable);
    EXPECT_TRUE(small->usable);
    EXPECT_FALSE(button->usable);

    rope->current = 0;
    rope->playing = false;
    aim();
    ASSERT_TRUE(button->usable);
    shoot();
    EXPECT_TRUE(saved().barrelConnected);
    EXPECT_TRUE(element("emp10barrel")->visible);
    rope->current = 0;
    frame();
    EXPECT_TRUE(element("alien_10")->usable);
}

}  // namespace
}  // namespace tambrel
