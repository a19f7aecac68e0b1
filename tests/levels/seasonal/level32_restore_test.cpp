#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/render/renderer.h"
#include "level32_fixture.h"

// What a restore of the water town must put right that the element records cannot, kids mode's pose, and the
// values of a file that play cannot leave.
namespace tambrel {
namespace {

// The faults of play and of restores that the script mends, each reached and then played to the end.
TEST_F(Level32ScriptTest, MendsWhatPlayAndRestoresWouldLose) {
    // The tools' return while another item is dragged: the take would refuse it, and the tools be gone.
    // The snapshot of that take shows neither tool of the place.
    Element* tools = element("itemTools");
    level->takeItem(element("toolspickup"), tools);
    level->takeItem(element("p7ball"), element("itemYing"));
    drop(tools, element("putchina_5"));
    level->selectedItem = element("itemYing");
    run(1.1f);
    EXPECT_TRUE(level->hasItem(tools)) << "Tools returned while dragging";
    EXPECT_FALSE(recordOf("tools1_1").visible);
    EXPECT_FALSE(recordOf("tools1_2").visible);
    level->selectedItem = nullptr;
    drop(tools, element("putchina_6"));
    run(1.1f);
    EXPECT_TRUE(saved().startOnce);

    // Sixteen tiles on their way back from the reset are not the opposite pattern.
    build();
    for (int t = 0; t < 16; ++t) tap(matchTile(t));
    run(1.1f);
    EXPECT_FALSE(element("alien_9")->usable) << "Every tile flipped";
    tap(part("p10btnanim"));
    run(0.5f);
    EXPECT_FALSE(element("alien_9")->usable) << "Every tile on its way back";
    run(0.6f);
    for (int t : {2, 3, 4, 8, 9, 11, 13, 14}) tap(matchTile(t - 1));
    run(1.1f);
    EXPECT_TRUE(element("alien_9")->usable) << "The opposite pattern";
    EXPECT_TRUE(questDone("solveT"));

    // A snapshot keeps its own moment's lifts: tile 4 saved on the raised first lift rides it again, though
    // later play moved it off, and the bridge is finished from there.
    build();
    rideLift(0);
    const LevelProgressNew raised = saved();
    const BridgePose raisedPose = bridgePose();
    playBridge({"1L", "2L", "B2", "1R", "1R", "3R", "3R", "B1", "4L"});
    putBack(raisedPose);
    restore(raised);
    EXPECT_EQ(saved().bridgeParents, raised.bridgeParents);
    EXPECT_EQ(bridgeTile(3)->object()->parent(), element("p9lift_1")->object());
    playBridge({"1L", "2L", "B2", "1R", "1R", "3R", "3R", "B1", "4L", "3L", "B2"});
    EXPECT_TRUE(element("alien_7")->usable) << "The bridge after a restore";

    // The snake of the snapshot's moment, not of the steps after it.
    build();
    const LevelProgressNew fresh = saved();
    swipeSnake({DOWN_SWIPE, DOWN_SWIPE});
    restore(fresh);
    EXPECT_EQ(saved().snakePositions, fresh.snakePositions);
    swipeSnake(SNAKE_TO_GOAL);
    EXPECT_TRUE(element("p6fireworks")->usable) << "The snake after a restore";

    // A gate token's glide cut short comes to rest on a point, and the gate still opens.
    build();
    Time::advance(FRAME);
    level->focused = token(0);
    level->dirSwipe4 = LEFT_SWIPE;
    level->currentEvent = InteractionEvent::Drag;
    level->processEvent();
    level->dirSwipe4 = {};
    tap(token(0));
    run(0.1f);
    const Vec3 onTheWay = token(0)->position();
    ASSERT_FALSE(at(token(0), gatePoint(4)) || at(token(0), gatePoint(3)));
    const LevelProgressNew gliding = saved();
    // A continued visit: `init` on the scene as it was made, then the token's record.
    build();
    place(token(0), onTheWay);
    restore(gliding);
    ASSERT_TRUE(at(token(0), gatePoint(4)) || at(token(0), gatePoint(3)));
    if (at(token(0), gatePoint(4))) swipe(token(0), LEFT_SWIPE);
    frame();
    EXPECT_TRUE(part("gate_3")->playing || part("gate_3")->current == 1) << "The gate after a restore";

    // A coin slide cut short comes to rest on a field, lit, and the board plays on.
    build();
    tap(part("p5btn_2"));
    run(0.6f);
    tap(part("p5btn_4"));
    run(0.6f);
    tap(part("p5btn_1"));
    run(0.3f);
    restore(saved());
    EXPECT_TRUE(at(element("p5coin1"), field(11)));
    EXPECT_EQ(fieldLight(11)->current, 1);
    tap(part("p5btn_1"));
    run(2);
    tap(part("p5btn_3"));
    run(4);
    EXPECT_TRUE(element("ying1item")->usable) << "The coin after a restore";
}

// The statue's routine does not run again: restored after the burst, or in the moment before it, the statue
// stands broken and its cat is out, unless it was taken.
TEST_F(Level32ScriptTest, RestoresTheBurstStatue) {
    for (bool taken : {false, true}) {
        build();
        auto* mesh = element("catstatue")->object()->add<MeshRenderer>();
        LevelProgressNew snapshot = saved();
        restore(snapshot);
        EXPECT_TRUE(mesh->enabled);
        EXPECT_FALSE(element("alien_10")->visible);

        // A taken cat comes back hidden and usable.
        snapshot.startOnce = true;
        if (taken) {
            level->collectedCats.push_back(element("alien_10"));
            element("alien_10")->usable = true;
        }
        restore(snapshot);
        EXPECT_FALSE(mesh->enabled);
        EXPECT_EQ(element("alien_10")->visible, !taken);
        EXPECT_TRUE(element("alien_10")->usable);
    }
}

// In kids mode every puzzle stands solved, and the ones that still run change nothing that is posed.
TEST_F(Level32ScriptTest, InKidsModeThePoseHolds) {
    save.settings.kidsMode = true;
    build();
    auto* mesh = element("catstatue")->object()->add<MeshRenderer>();
    level->setupKidsMode();
    run(0.5f);
    EXPECT_FALSE(mesh->enabled);
    EXPECT_TRUE(element("alien_10")->visible);
    EXPECT_TRUE(element("gate_3")->visible) << "The open gate sends no ship out again";
    EXPECT_EQ(part("ship1")->current, 1);
    EXPECT_FALSE(element("cat9Zoom")->usable);
    EXPECT_TRUE(element("magicstaff")->visible);
    EXPECT_EQ(element("emptcloud1")->position(), element("emptstf1")->position());
    EXPECT_FALSE(element("p4tile_1")->usable);
}

// Values that a file holds but play cannot leave are passed over one by one, each keeping `init`'s value,
// and the boards that use them go on working.
TEST_F(Level32ScriptTest, KeepsInitsValuesForWhatTheFileHoldsOutOfRange) {
    const LevelProgressNew fresh = saved();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, std::function<void(LevelProgressNew&)>> damages[] = {
        {"a record from before the lifts' list",
         [](LevelProgressNew& s) {
             s = LevelProgressNew{};
             s.selectedDonut = -1;
         }},
        {"short lists",
         [](LevelProgressNew& s) {
             s.bulbStates = {1, 1};
             s.snakePositions = {0, 1};
             s.bridgeParents = {1};
         }},
        {"long lists",
         [](LevelProgressNew& s) {
             s.bulbStates = OptionalList<int>(std::vector<int>(10, 1));
             s.snakePositions = {0, 1, 2, 5, 8};
             s.bridgeParents = {1, -1, -1, 0, 0};
         }},
        {"indexes off the boards",
         [](LevelProgressNew& s) {
             s.selectedDonut = 3;
             s.snakePositions = {0, 1, 2, 9};
             s.bridgeParents = {2, -1, -1, 0};
         }},
        {"negative indexes",
         [](LevelProgressNew& s) {
             s.selectedDonut = -2;
             s.snakePositions = {-1, 1, 2, 5};
             s.bridgeParents = {1, -2, -1, 0};
         }},
        {"states that are not", [](LevelProgressNew& s) { s.bulbStates = {1, 1, 1, 1, 7, 1, 1, 1, 1}; }},
        {"a snake on one cell",
         [](LevelProgressNew& s) {
             s.snakePositions = {0, 0, 1, 2};
         }},
        {"lifts half-way",
         [=](LevelProgressNew& s) {
             s.br1Goal = 0.5f;
             s.br2Goal = nan;
         }},
    };
    for (const auto& [name, damage] : damages) {
        build();
        LevelProgressNew snapshot = saved();
        damage(snapshot);
        restore(snapshot);
        EXPECT_TRUE(sameExtras(saved(), fresh)) << name;

        swipeSnake({DOWN_SWIPE});
        EXPECT_EQ(saved().snakePositions, (OptionalList<int>{3, 0, 1, 2})) << name;
        rideLift(0);
        EXPECT_TRUE(at(bridgeTile(3), bridgePlace(5))) << name;
        tap(element("emptp1_5"));
        EXPECT_EQ(saved().bulbStates, (OptionalList<int>{1, 0, 1, 1, 0, 0, 1, 0, 1})) << name;
    }
}

}  // namespace
}  // namespace tambrel
