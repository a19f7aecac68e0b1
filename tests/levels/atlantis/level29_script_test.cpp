#include <gtest/gtest.h>

#include "../bare_level.h"
#include "levels/atlantis/level29.h"

// The sunken tower's script on a bare tree of its binding list, set up by `init` and driven frame by frame:
// the saw's return, the light show's entry across a restore, the roof's walk read from a snapshot, and the
// tile swap put to rest.
namespace tambrel {
namespace {

class Level29ScriptTest : public BareLevel<Level29> {
protected:
    Level29ScriptTest() : BareLevel(29) {
        bindBareTree();
        // The tiles a step apart, as the scene shows them in order.
        for (int i = 0; i < 4; ++i) {
            element("tileP1_" + std::to_string(i + 1))
                ->object()
                ->setPosition({0.05f * static_cast<float>(i), 1, 0});
        }
        // The blocks' six cells, two to a row, and the blocks on their first cells but the second, which
        // `init` places.
        for (int cell = 0; cell < 6; ++cell)
            element("p7empt_" + std::to_string(cell + 1))->object()->setPosition(cellAt(cell));
        element("p7mover1")->object()->setPosition(cellAt(0));
        element("p7mover3")->object()->setPosition(cellAt(2));
        level->init();
        buildInventoryBar();
    }

    static Vec3 cellAt(int cell) {
        return {0.05f * static_cast<float>(cell % 2), 0.5f - 0.05f * static_cast<float>(cell / 2), 0};
    }

    /// The release of a touch that grabbed the element.
    void release(Element* grabbed) {
        level->focused = grabbed;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        level->focused = nullptr;
        level->currentEvent = InteractionEvent::Update;
    }

    /// The release of a touch on the element after a path of `drag` screen units.
    void tap(Element* touched, float drag = 0) {
        level->eventUp = true;
        level->totalDragOnUp = drag;
        release(touched);
        level->eventUp = false;
    }

    std::vector<AnimatedElement*> parts(const std::string& stem, int count) const {
        std::vector<AnimatedElement*> found;
        for (int number = 1; number <= count; ++number) found.push_back(part(stem + std::to_string(number)));
        return found;
    }

    int litProgressLights() const {
        return static_cast<int>(std::ranges::count_if(
            parts("baterylight_", 5), [](const AnimatedElement* light) { return light->current == 1; }));
    }

    /// What the sawing at that place, counted from 1, leaves when its animation ends.
    void finishSawing(int place) {
        element("sawPlace_" + std::to_string(place))->usable = false;
        AnimatedElement* sawing = part("sawPlaced_" + std::to_string(place));
        sawing->visible = true;
        sawing->current = 1;
    }

    const ElementData& recordOf(std::string_view name) const {
        return level->currentLevelState->elements.at(element(name)->id).value();
    }
};

// Only the first cat is free, and of the items only the lever on the trident can be taken at once.
TEST_F(Level29ScriptTest, StartsWithOnlyTheFirstCatFree) {
    for (int number = 1; number <= 10; ++number) {
        const Element* cat = element("alien_" + std::to_string(number));
        EXPECT_EQ(cat->usable, number == 1) << number;
    }
    for (const char* item : {"keyPickup", "p2_Key", "p6_key_finished", "vasepickup", "p4sawInLevel", "p3itm"})
        EXPECT_FALSE(element(item)->usable) << item;
    frame();
    EXPECT_FALSE(element("alien_7")->usable);
    EXPECT_TRUE(element("p2_Key")->usable) << "A riser still down leaves the lever takeable";
    EXPECT_FALSE(element("keyPickup")->usable);
    level->focused = element("pot_09");
    frame();
    EXPECT_TRUE(element("keyPickup")->usable) << "Touching the pot breaks it open";
    EXPECT_EQ(element("p7mover2")->position(), element("p7empt_5")->position());
}

// In kids mode the puzzles are shown solved and do not run; the tap toys, the pot and the postcards' views
// still do. A toy breaks on a tap, and not at the end of a drag.
TEST_F(Level29ScriptTest, InKidsModeOnlyTheToysAndTheViewsRun) {
    save.settings.kidsMode = true;
    for (int number = 1; number <= 10; ++number) element("alien_" + std::to_string(number))->usable = true;
    level->setupKidsMode();
    EXPECT_EQ(part("Level29_020")->current, 1);
    EXPECT_FALSE(element("p1Zoom")->usable);

    release(part("wallcrack_1"));
    EXPECT_FALSE(part("wallcrack_1")->playing);
    tap(element("breakTrident"), 0.007f);
    EXPECT_FALSE(part("empttrident")->playing);
    tap(element("breakTrident"));
    EXPECT_TRUE(part("empttrident")->playing);
    EXPECT_TRUE(element("empEfect1")->visible);
    EXPECT_FALSE(element("breakTrident")->usable);
    tap(element("breakColumn"));
    EXPECT_TRUE(element("empEfect2")->visible);

    element("post_atlantis9")->visible = false;
    frame();
    EXPECT_FALSE(element("post3")->usable);
    level->focused = element("pot_09");
    frame();
    EXPECT_TRUE(element("keyPickup")->usable);
}

// The saw comes back after each of the first two cuts, even while another item is being dragged; the bar
// that a cut drops is already playing in the snapshot that the saw's return takes; and the third cut keeps
// the saw and frees the cat once both bars move.
TEST_F(Level29ScriptTest, ReturnsTheSawAfterPlayingTheBars) {
    Element* saw = element("itemSwa");
    level->selectedItem = element("itemKey_F");
    finishSawing(3);
    frame();
    EXPECT_TRUE(level->hasItem(saw)) << "The saw is lost";
    ASSERT_TRUE(level->currentLevelState.has_value());
    EXPECT_TRUE(recordOf("p4bar2").playing) << "The snapshot holds the second bar at rest";
    EXPECT_FALSE(part("sawPlaced_3")->visible);

    level->removeItem(saw);
    finishSawing(1);
    frame();
    EXPECT_TRUE(level->hasItem(saw));
    EXPECT_FALSE(recordOf("p4bar1").playing) << "One of the first two cuts is not enough";

    level->removeItem(saw);
    finishSawing(2);
    frame();
    EXPECT_FALSE(level->hasItem(saw)) << "No place is left for the saw";
    EXPECT_TRUE(part("p4bar1")->playing);
    EXPECT_FALSE(element("alien_2")->usable);
    part("p4bar1")->current = part("p4bar2")->current = 0.1f;
    frame();
    EXPECT_TRUE(element("alien_2")->usable);
}

// Five presses judge the entry. A snapshot holds a copy of it, so that presses after the snapshot do not
// reach it; a restored entry that cannot be continued starts afresh with its lights off.
TEST_F(Level29ScriptTest, KeepsTheLightShowEntryAcrossARestore) {
    const std::vector<AnimatedElement*> buttons = parts("doorButtons_", 3);
    const auto press = [&](int button) {
        release(buttons[button]);
        frame();
    };
    for (int button : {0, 2, 1, 1, 1}) press(button);
    EXPECT_EQ(litProgressLights(), 0) << "A wrong answer turns the lights off";
    EXPECT_TRUE(saved().buttonIndexes.empty());

    for (int button : {0, 2}) press(button);
    const LevelProgressNew two = saved();
    press(1);
    EXPECT_EQ(two.buttonIndexes, (OptionalList<int>{0, 2}));

    // A stale entry of five, one of a button that the panel lacks, and one that an older record lacks.
    for (OptionalList<int> entry :
         {OptionalList<int>{0, 2, 1, 0, 1}, OptionalList<int>{0, 7}, OptionalList<int>{}}) {
        LevelProgressNew snapshot = saved();
        snapshot.buttonIndexes = entry;
        restore(snapshot);
        EXPECT_TRUE(saved().buttonIndexes.empty()) << testing::PrintToString(entry);
        EXPECT_EQ(litProgressLights(), 0) << testing::PrintToString(entry);
        press(0);
        EXPECT_EQ(litProgressLights(), 1);
        restore(two);
    }
    EXPECT_EQ(saved().buttonIndexes, (OptionalList<int>{0, 2}));
    for (int button : {1, 0, 2}) press(button);
    EXPECT_TRUE(element("vasepickup")->usable);
    EXPECT_TRUE(part("glasspuzzle")->playing);
}

// The show raises its five lights in turn, half a second each, and gives its button back at the end.
TEST_F(Level29ScriptTest, PlaysTheLightShowOnce) {
    AnimatedElement* start = part("lightButtons_1");
    const std::vector<AnimatedElement*> lights = parts("followLight_", 3);
    release(start);
    EXPECT_FALSE(start->usable);
    std::vector<int> raised;
    for (int i = 0; i < 200 && !start->usable; ++i) {
        frame();
        for (int light = 0; light < 3; ++light) {
            if (lights[light]->current == 1 && (raised.empty() || raised.back() != light))
                raised.push_back(light);
        }
    }
    EXPECT_EQ(raised, (std::vector<int>{0, 2, 1, 0, 2}));
    EXPECT_TRUE(start->usable);
    EXPECT_EQ(saved().showLightsIndex, -1);
}

// A walk that no play could leave, or a show step past the show, is not taken from a snapshot, for the
// marker would walk off its track.
TEST_F(Level29ScriptTest, ReadsOnlyWalksAndShowStepsThatPlayCouldLeave) {
    struct Case {
        int point;
        int goal;
        bool returning;
        bool walkKept;
        int step;
        bool stepKept;
    };
    // With every die still to be thrown, only the start and a walk back from a trap are possible.
    const Case cases[] = {
        {3, 0, true, true, 2, true},     {0, 0, false, true, 4, true},     {12, 0, true, false, -1, true},
        {-1, 3, false, false, 5, false}, {4, 11, false, false, -2, false}, {0, 10, false, false, 1, true},
        {7, 2, false, false, 0, true},
    };
    for (const auto& [point, goal, returning, walkKept, step, stepKept] : cases) {
        LevelProgressNew snapshot = saved();
        snapshot.sliderPoint = point;
        snapshot.sliderGoal = goal;
        snapshot.resetRoof = returning;
        snapshot.roofUsable = !returning && point == goal;
        snapshot.showLightsIndex = step;
        restore(snapshot);
        const LevelProgressNew after = saved();
        EXPECT_EQ(after.sliderPoint, walkKept ? point : 0) << point;
        EXPECT_EQ(after.sliderGoal, walkKept ? goal : 0) << point;
        EXPECT_EQ(after.resetRoof, walkKept && returning) << point;
        EXPECT_EQ(after.showLightsIndex, stepKept ? step : -1) << step;
        for (int i = 0; i < 600; ++i) frame();
        EXPECT_EQ(saved().sliderPoint, 0) << "The marker walks back to the start";
        LevelProgressNew fresh;
        fresh.roofUsable = true;
        fresh.showLightsIndex = -1;
        restore(fresh);
    }
}

// The wall and the riser move once every block stands on its mark and none is held.
TEST_F(Level29ScriptTest, FreesTheSeventhCatWhenTheBlocksAreSet) {
    const int goals[] = {4, 0, 1};
    for (int k = 0; k < 3; ++k)
        element("p7mover" + std::to_string(k + 1))->object()->setPosition(cellAt(goals[k]));
    level->focused = element("p7mover3");
    frame();
    EXPECT_FALSE(element("alien_7")->usable) << "A block is held";
    level->focused = nullptr;
    frame();
    EXPECT_TRUE(element("alien_7")->usable);
    EXPECT_TRUE(part("waller2")->playing);
    EXPECT_TRUE(part("catRiser")->playing);
}

// A tile saved lifted, five times higher than the board's tolerance, comes down onto its slot; a board
// restored in order is finished, and turns the tower.
TEST_F(Level29ScriptTest, PutsTheTilesToRest) {
    std::vector<Vec3> slots;
    for (int i = 0; i < 4; ++i) slots.push_back({0.05f * static_cast<float>(i), 1, 0});
    const auto onSlots = [&] {
        return std::ranges::all_of(std::vector{1, 2, 3, 4}, [&](int number) {
            const Vec3 at = element("tileP1_" + std::to_string(number))->position();
            return std::ranges::any_of(slots, [&](Vec3 slot) { return glm::distance(at, slot) < 1e-5f; });
        });
    };
    ASSERT_TRUE(onSlots());
    Element* lifted = element("tileP1_2");
    lifted->object()->setPosition(lifted->position() + Vec3{0, 0, -0.025f});
    restore(saved());
    EXPECT_TRUE(onSlots());

    for (int i = 0; i < 4; ++i) element("tileP1_" + std::to_string(i + 1))->object()->setPosition(slots[i]);
    restore(saved());
    frame();
    EXPECT_TRUE(part("Level29_020")->playing) << "The tower part turns";
}

}  // namespace
}  // namespace tambrel
