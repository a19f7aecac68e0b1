#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "../bare_level.h"
#include "level/lifecycle/steps.h"
#include "levels/seasonal/level30.h"
#include "state/player_save_temp.h"

// The haunted house's script on a bare tree of its binding list, set up by `init` and driven frame by frame
// with its parts playing as the element loop plays them: the chimney's panels read from the hint lights, the
// hammer's returns, and what a visit continued from a snapshot must find again.
namespace tambrel {
namespace {

constexpr int BOTTLES = 6;
constexpr float BOTTLE_SPACING = 0.06f;

/// The buttons of the three panels, and the lights, numbered from 1, that solve each.
const std::array<const char*, 3> PANEL_STEMS{"repeater_", "cepeater_", "depeater_"};
const std::array<std::set<int>, 3> PANEL_SOLUTIONS{{
    {2, 3, 4, 5, 6, 7, 8},
    {2, 3, 4, 6, 7, 8},
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
}};

class Level30ScriptTest : public BareLevel<Level30> {
protected:
    Level30ScriptTest() : BareLevel(30) {}

    void SetUp() override { build(); }

    void TearDown() override {
        PlayerSaveTemp::current.reset();
        BareLevel::TearDown();
    }

    /// A fresh visit: the bottles stand in their order, a step apart, when `init` mixes them.
    void build() {
        bindBareTree();
        level->levelId = 30;
        for (int i = 0; i < BOTTLES; ++i) place(bottle(i), slot(i));
        level->init();
        buildInventoryBar();
    }

    Element* bottle(int i) const { return element("swapperPotion_" + std::to_string(i + 1)); }
    static Vec3 slot(int i) { return {BOTTLE_SPACING * static_cast<float>(i), 1, 0}; }

    /// Frames for about that long, in which every part plays on as the element loop plays it.
    void live(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) {
            frame();
            Steps::stepElements(*level);
        }
    }

    /// A take: the snapshot that a cat, a postcard or an item would make now.
    void takeSnapshot() { level->currentLevelState = level->storePlayerSaveTemp(); }

    /// Leaves the level and continues it from the menu: a fresh scene and `init`, then the controller's
    /// restore of the last snapshot, which ends with the script's own.
    void leaveAndContinue() {
        ASSERT_TRUE(level->currentLevelState.has_value());
        const LevelProgressNew snapshot = *level->currentLevelState;
        build();
        save.progress.levels = {LevelProgress{.id = 30, .version = snapshot.version}};
        PlayerSaveTemp::current = PlayerSaveTemp{.extended = {snapshot}};
        level->loadProgressBase();
    }

    /// The release frame of a touch whose finger moved by `drag` on its way.
    void release(Element* touched, float drag) {
        level->eventUp = true;
        level->totalDragOnUp = drag;
        level->focused = touched;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        level->currentEvent = InteractionEvent::Update;
        level->focused = nullptr;
        level->eventUp = false;
    }

    /// The release of a dragged inventory item over a place.
    void drop(const char* item, Element* place) {
        level->selectedItem = element(item);
        level->hit = place;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        level->currentEvent = InteractionEvent::Update;
        level->selectedItem = nullptr;
        level->hit = nullptr;
    }

    void give(const char* pickup, const char* item) {
        ASSERT_TRUE(level->takeItem(element(pickup), element(item)));
    }

    void setGate(int open) {
        part("downSlider")->current = static_cast<float>(open);
        live(1.2f);
        ASSERT_EQ(part("gateMan")->current, open);
    }

    /// The lights, numbered from 1, that the hint slider shows on the detents of the raised toppers.
    std::set<int> hintOfRaisedToppers() {
        setGate(0);
        std::set<int> lit;
        for (int detent = 0; detent < 5; ++detent) {
            if (part("hintersTopers_" + std::to_string(detent + 1))->current != 1) continue;
            part("topSlider")->current = static_cast<float>(detent) / 4;
            frame();
            for (int light = 1; light <= 9; ++light) {
                if (element("orangeHints_" + std::to_string(light))->visible) lit.insert(light);
            }
        }
        return lit;
    }

    /// The panel on show, by number from 0; -1 for none.
    int panelShown() const {
        for (int panel = 0; panel < 3; ++panel) {
            if (element("ekl" + std::to_string(panel + 1))->visible) return panel;
        }
        return -1;
    }

    /// With the gate open, presses each button of the panel on show whose light differs from the pattern.
    void press(const std::set<int>& pattern) {
        setGate(1);
        const int panel = panelShown();
        for (int button = 1; button <= 9; ++button) {
            Element* each = element(PANEL_STEMS[panel] + std::to_string(button));
            const bool lit = part(PANEL_STEMS[panel] + std::to_string(button))->current > 0.5f;
            if (lit != pattern.contains(button)) tap(each);
        }
        live(1.5f);
    }

    /// Solves the panels that are left, each as its toppers and the hint lights tell.
    void finishChimney() {
        for (int guard = 0; guard < 3 && !part("riserChimner")->playing; ++guard) {
            press(hintOfRaisedToppers());
            live(1.5f);
        }
    }
};

// Each panel's two raised toppers point the hint slider at two patterns, and together these light exactly the
// buttons that open the panel. The third lifts the chimney with cat 3 and locks the gate open.
TEST_F(Level30ScriptTest, EachPanelOpensToTheLightsOfItsRaisedToppers) {
    live(1.2f);
    for (int panel = 0; panel < 3; ++panel) {
        const std::set<int> hint = hintOfRaisedToppers();
        EXPECT_EQ(hint, PANEL_SOLUTIONS[panel]) << panel;
        EXPECT_EQ(panelShown(), panel);
        press(hint);
        EXPECT_FALSE(element(PANEL_STEMS[panel] + std::string("1"))->usable)
            << "Panel " << panel << " is solved";
        live(1.5f);
    }
    EXPECT_EQ(part("riserChimner")->current, 1);
    EXPECT_EQ(part("liftThree")->current, 1);
    EXPECT_TRUE(element("alien_3")->usable);
    EXPECT_FALSE(element("downSlider")->usable);
}

// The buttons take presses only while the gate stands fully open.
TEST_F(Level30ScriptTest, AGateOnItsWayBlocksTheButtons) {
    setGate(1);
    part("gateMan")->current = 0.99f;
    for (int button : {1, 9}) tap(element("repeater_" + std::to_string(button)));
    EXPECT_FALSE(part("repeater_1")->playing);
    part("gateMan")->current = 1;
    for (int button : {1, 9}) tap(element("repeater_" + std::to_string(button)));
    EXPECT_FALSE(element("repeater_5")->usable) << "Only the corners lit is the other face of the first code";
}

// A visit continued from a snapshot finds its panels as it left them: a solved panel counts as solved, so
// that the next takes presses, and a lit button counts as lit, so that the pattern tested is the one shown.
// From each of these moments the chimney can still be solved.
TEST_F(Level30ScriptTest, PanelsGoOnFromWhereASnapshotLeftThem) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"the first panel half lit",
         [&] {
             press({2, 3, 4});
         }},
        {"the second panel half lit",
         [&] {
             press(hintOfRaisedToppers());
             press({2, 3});
         }},
        {"a button on its way on",
         [&] {
             press(hintOfRaisedToppers());
             press({2});
             tap(element("cepeater_3"));
             live(0.1f);
         }},
        {"the third panel on show",
         [&] {
             press(hintOfRaisedToppers());
             press(hintOfRaisedToppers());
             press({5});
         }},
    };
    for (const auto& [moment, reach] : moments) {
        build();
        live(1.2f);
        reach();
        const int panel = panelShown();
        takeSnapshot();
        leaveAndContinue();
        EXPECT_EQ(panelShown(), panel) << moment;
        finishChimney();
        EXPECT_TRUE(element("alien_3")->usable) << moment;
    }
}

// The hammer comes back after each of the first three nails even while another item is being dragged, and
// after the fourth it is gone; then the lid slides open on cat 5.
TEST_F(Level30ScriptTest, TheHammerComesBackWhileAnotherItemIsHeld) {
    part("grobar")->current = 1;
    give("cekicPickup", "itemCekic");
    give("pickupBat", "itemBat");
    for (int nail = 1; nail <= 4; ++nail) {
        drop("itemCekic", element("placeHammer_" + std::to_string(nail)));
        EXPECT_TRUE(element("cekic_" + std::to_string(nail))->visible) << nail;
        EXPECT_FALSE(level->hasItem(element("itemCekic"))) << nail;
        level->selectedItem = element("itemBat");
        live(1.2f);
        level->selectedItem = nullptr;
        EXPECT_EQ(level->hasItem(element("itemCekic")), nail < 4) << nail;
        EXPECT_FALSE(element("placeHammer_" + std::to_string(nail))->visible) << nail;
    }
    EXPECT_TRUE(level->hasItem(element("itemBat")));

    EXPECT_TRUE(element("cofTop")->usable);
    part("cofTop")->current = 0.61f;
    frame();
    EXPECT_TRUE(part("cofTop")->playing);
    EXPECT_TRUE(element("alien_5")->usable);
}

// A take while two bottles were crossing leaves them between the slots; continued, each stands on a slot of
// its own, and the bottles can still be put in order to open the small door.
TEST_F(Level30ScriptTest, BottlesTakenOffTheirSlotsComeBackOnThem) {
    const auto slotOf = [&](int piece) {
        for (int i = 0; i < BOTTLES; ++i) {
            if (glm::distance(bottle(piece)->position(), slot(i)) < 1e-4f) return i;
        }
        return -1;
    };
    const auto bottleOn = [&](int wanted) {
        for (int i = 0; i < BOTTLES; ++i) {
            if (slotOf(i) == wanted) return i;
        }
        return -1;
    };
    part("doorFront")->current = 1;
    level->currentZoomCamera = element("camCat16");
    frame();
    EXPECT_TRUE(bottle(0)->visible);
    tap(bottle(0));
    live(0.5f);
    tap(bottle(1));
    live(0.4f);
    ASSERT_EQ(slotOf(0), -1);
    takeSnapshot();
    leaveAndContinue();

    std::set<int> taken;
    for (int i = 0; i < BOTTLES; ++i) taken.insert(slotOf(i));
    EXPECT_EQ(taken.size(), BOTTLES);
    EXPECT_FALSE(taken.contains(-1));

    level->currentZoomCamera = element("camCat16");
    for (int wanted = 0; wanted < BOTTLES; ++wanted) {
        const int occupant = bottleOn(wanted);
        if (occupant == wanted || occupant < 0) continue;
        tap(bottle(wanted));
        live(0.5f);
        tap(bottle(occupant));
        live(1.5f);
    }
    EXPECT_TRUE(element("pickupPotion")->usable);
    EXPECT_TRUE(part("doorkoSmallko")->playing);
}

// The water follows the valve only while it turns: back lowers it, and a jump of half a turn, which is the
// circular valve wrapping, counts for nothing. Spilled, it frees the wheels, and the wheels set on their
// first detents open the garage. The pump's riser stays where a release at 0.4 leaves it, and past that it
// rises the rest of the way.
TEST_F(Level30ScriptTest, TheWellAndThePumpCountOnlyRealMoves) {
    AnimatedElement* valve = part("valve");
    AnimatedElement* water = part("water");
    const auto turn = [&](float from, float to) {
        valve->currentPastFrame = from;
        valve->current = to;
        level->currentEvent = InteractionEvent::Drag;
        level->processEvent();
        level->currentEvent = InteractionEvent::Update;
        // As the element loop leaves it after the drag.
        valve->currentPastFrame = valve->current;
    };
    turn(0, 0.3f);
    EXPECT_EQ(water->current, 0) << "The valve is stuck under the lid";
    part("poklopac")->current = 0.61f;
    frame();
    EXPECT_TRUE(valve->usable);

    turn(0, 0.3f);
    EXPECT_FLOAT_EQ(water->current, 0.1f);
    turn(0.3f, 0.15f);
    EXPECT_FLOAT_EQ(water->current, 0.05f);
    turn(0.95f, 0.05f);
    EXPECT_FLOAT_EQ(water->current, 0.05f) << "A wrap of the valve";
    for (int step = 0; step < 6 && !water->playing; ++step) turn(0, 0.45f);
    EXPECT_GT(water->current, 0.8f);
    EXPECT_TRUE(water->playing);
    EXPECT_FALSE(valve->usable);
    EXPECT_TRUE(element("rada1")->usable);

    live(1.5f);
    EXPECT_FALSE(part("doorkoFrontko")->playing) << "The wheels start off their goal";
    part("rada1")->current = part("rada2")->current = 0;
    frame();
    EXPECT_TRUE(part("doorkoFrontko")->playing);
    EXPECT_TRUE(part("grobar")->playing);
    EXPECT_TRUE(element("cat13Zoom")->usable);

    AnimatedElement* riser = part("riserino");
    riser->current = 0.4f;
    frame();
    EXPECT_FALSE(element("alien_9")->usable);
    riser->current = 0.45f;
    level->focused = part("pump");
    frame();
    EXPECT_FALSE(element("alien_9")->usable) << "The pump is still held";
    level->focused = nullptr;
    frame();
    EXPECT_TRUE(riser->playing);
    EXPECT_TRUE(element("alien_9")->usable);
}

// A taken postcard hides its view. In kids mode every puzzle stands solved and none runs, nor does that rule;
// the tap toys still play, and only on a tap.
TEST_F(Level30ScriptTest, InKidsModeOnlyTheToysPlay) {
    element("post_Hal2")->visible = false;
    frame();
    EXPECT_FALSE(element("hal2Zoom")->visible);
    EXPECT_TRUE(element("hal1Zoom")->visible);

    save.settings.kidsMode = true;
    build();
    level->setupKidsMode();
    EXPECT_EQ(part("riserChimner")->current, 1);
    EXPECT_TRUE(element("alo6")->visible);
    EXPECT_TRUE(element("cat13Zoom")->usable);
    EXPECT_TRUE(element("cat20Zoom")->usable);
    EXPECT_FALSE(element("cat8Zoom")->usable);

    element("post_Hal2")->visible = false;
    part("poklopac")->current = 0.61f;
    frame();
    EXPECT_TRUE(element("hal2Zoom")->visible);
    EXPECT_FALSE(element("valve")->usable);

    release(element("letie"), 0.007f);
    EXPECT_FALSE(part("ra2")->playing) << "A drag is no tap";
    tap(element("letie"));
    EXPECT_TRUE(part("ra2")->playing);
    EXPECT_EQ(part("ra1")->current, 0);
    tap(element("hat"));
    EXPECT_TRUE(part("hat")->playing);
    EXPECT_FALSE(element("hat")->usable);
}

}  // namespace
}  // namespace tambrel
