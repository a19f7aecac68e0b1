#include <gtest/gtest.h>

#include <functional>

#include "engine/render/renderer.h"
#include "level32_fixture.h"

// The water town's boards played to the end on a bare tree of its binding list.
namespace tambrel {
namespace {

// A wall stops a token both ways; the last token's step opens the gate, and the open gate sends the ship out.
TEST_F(Level32ScriptTest, WallsStopTheGateTokensAndTheLastStepOpensTheGate) {
    const std::array<std::pair<int, int>, 10> walls{
        {{0, 6}, {6, 12}, {1, 7}, {7, 13}, {7, 8}, {4, 10}, {10, 16}, {9, 10}, {5, 11}, {11, 17}}};
    for (int t = 1; t < 6; ++t) place(token(t), {9, 9, 9});
    for (auto [a, b] : walls) {
        for (auto [from, to] : {std::pair{a, b}, {b, a}}) {
            place(token(0), gatePoint(from)->position());
            const int offset = to - from;
            swipe(token(0), offset == 1    ? RIGHT_SWIPE
                            : offset == -1 ? LEFT_SWIPE
                            : offset > 0   ? DOWN_SWIPE
                                           : UP_SWIPE);
            EXPECT_TRUE(at(token(0), gatePoint(from))) << from << " to " << to;
        }
    }

    build();
    swipe(token(0), LEFT_SWIPE);
    ASSERT_TRUE(at(token(0), gatePoint(3)));
    EXPECT_TRUE(part("gate_3")->playing);
    EXPECT_TRUE(questDone("openShip"));
    EXPECT_TRUE(element("cat17Zoom")->usable);
    run(1.1f);
    EXPECT_FALSE(element("gate_3")->visible);
    EXPECT_TRUE(part("ship1")->playing);
    EXPECT_FALSE(element("cat9Zoom")->usable);
    EXPECT_TRUE(element("cat32Zoom")->usable && element("cat33Zoom")->usable);
}

// Each press switches the light that the selector points at, judged on the press.
TEST_F(Level32ScriptTest, TheGongLightsPatternOpensTheKeyDoors) {
    AnimatedElement* selector = part("gongrot1");
    AnimatedElement* first = part("gonglights_1");
    const auto press = [&](float pose) {
        selector->current = pose;
        tap(element("gongbtn"));
    };
    press(0.999f);
    EXPECT_EQ(first->current, 1) << "Next to 1 is next to 0";
    press(0);
    EXPECT_EQ(first->current, 0) << "A second press switches it off";
    for (int detent : {0, 1, 3, 5}) press(detent / 8.0f);
    EXPECT_TRUE(part("gongcircle")->playing);
    EXPECT_TRUE(questDone("openBell"));
    run(0.3f);
    EXPECT_TRUE(element("alien_6")->usable);
    EXPECT_TRUE(part("keyDoors_4")->playing);
    EXPECT_FALSE(element("putchina_2")->usable);
}

// A covered donut stays; the top one is lifted, carried by a post's target and set down on top there.
TEST_F(Level32ScriptTest, TheDonutsInOrderOnTheThirdPostOpenItsDoor) {
    hold(donut(2));
    run(0.3f);
    EXPECT_TRUE(at(donut(2), donutPlace(0, 0))) << "The bottom donut is covered";
    for (int d = 0; d < 3; ++d) {
        hold(donut(d));
        run(0.3f);
        ASSERT_TRUE(at(donut(d), donutPlace(0, 3))) << d;
        EXPECT_TRUE(element("placeColumn_3")->usable);
        hold(element("placeColumn_3"));
        run(0.5f);
        ASSERT_TRUE(at(donut(d), donutPlace(2, d))) << d;
    }
    EXPECT_TRUE(part("p4door")->playing);
    EXPECT_TRUE(questDone("hintDown"));
    EXPECT_FALSE(element("placeColumn_1")->usable);
}

TEST_F(Level32ScriptTest, TheThreeCodesOpenWhatTheyHide) {
    struct Code {
        std::string stem;
        std::vector<int> detents;
        int stops;
        std::function<bool()> opened;
    };
    const Code codes[] = {
        {"coden_", {7, 4, 2, 7}, 9, [&] { return element("alien_2")->usable && questDone("write4Numbrs"); }},
        {"p7rotator_", {1, 6, 4}, 8, [&] { return element("p7ball")->usable && part("p7ball")->playing; }},
        {"chinaCode_", {0, 1, 4}, 6, [&] { return element("alien_3")->usable && questDone("solve125"); }},
    };
    for (const Code& code : codes) {
        for (std::size_t i = 0; i < code.detents.size(); ++i)
            part(code.stem + std::to_string(i + 1))->current =
                static_cast<float>(code.detents[i]) / code.stops;
        hold(part(code.stem + "1"));
        EXPECT_FALSE(code.opened()) << code.stem << " held";
        frame();
        EXPECT_TRUE(code.opened()) << code.stem;
    }
}

TEST_F(Level32ScriptTest, LightsOutOpensTheDoorAndTheResetLightsThemAgain) {
    for (int light : {0, 3}) tap(element("emptp1_" + std::to_string(light + 1)));
    tap(element("p1reset"));
    run(0.4f);
    EXPECT_EQ(part("emptp1_1")->current, 1);
    for (int light : {0, 3, 5, 8}) tap(element("emptp1_" + std::to_string(light + 1)));
    run(0.4f);
    EXPECT_TRUE(element("alien_1")->usable);
    EXPECT_TRUE(part("emptp1holder")->playing);
    run(0.1f);
    EXPECT_TRUE(questDone("openDoor"));
}

// From the start the two lifts let the row be sorted; a tile on a lift rides it, and the solved row frees
// cat 7.
TEST_F(Level32ScriptTest, TheBridgeIsSortedWithTheLifts) {
    rideLift(0);
    EXPECT_TRUE(at(bridgeTile(3), bridgePlace(5))) << "Tile 4 rides the first lift";
    swipe(bridgeTile(1), RIGHT_SWIPE);
    EXPECT_TRUE(at(bridgeTile(1), bridgePlace(3))) << "Nothing to the right of the row";
    playBridge({"1L", "2L", "B2", "1R", "1R", "3R", "3R", "B1", "4L", "3L", "B2"});
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(at(bridgeTile(t), bridgePlace(3 - t))) << t;
    EXPECT_TRUE(element("alien_7")->usable);
    EXPECT_TRUE(questDone("solveElevator"));
}

// The coin slides along its local +x, +z, -x and -z to the board's edge, lighting every field it crosses.
TEST_F(Level32ScriptTest, TheCoinLightsEveryFieldItCrosses) {
    tap(part("p5btn_2"));
    run(0.6f);
    EXPECT_TRUE(at(element("p5coin1"), field(16)));
    tap(part("p5btn_4"));
    run(0.6f);
    EXPECT_TRUE(at(element("p5coin1"), field(9)));
    tap(part("p5btn_1"));
    run(2);
    EXPECT_TRUE(at(element("p5coin1"), field(15)));
    EXPECT_FALSE(element("ying1item")->usable);
    tap(part("p5btn_3"));
    run(4);
    EXPECT_TRUE(at(element("p5coin1"), field(0)));
    for (int f = 0; f < 17; ++f) EXPECT_EQ(fieldLight(f)->current, 1) << f;
    EXPECT_TRUE(element("ying1item")->usable);
    EXPECT_GT(part("emptp5outer")->current, 0);
}

TEST_F(Level32ScriptTest, TheSnakeReachesItsGoalOneStepATouch) {
    swipeSnake({DOWN_SWIPE, DOWN_SWIPE});
    tap(part("pSnakereset"));
    EXPECT_EQ(saved().snakePositions, (OptionalList<int>{0, 1, 2, 5}));
    EXPECT_FALSE(cell(0)->visible);
    EXPECT_EQ(element("p6tokenB")->position(), cell(0)->position());

    // Held on, a swipe makes one step.
    level->focused = element("p6tokenB");
    level->dirSwipe4 = DOWN_SWIPE;
    level->currentEvent = InteractionEvent::Drag;
    for (int i = 0; i < 3; ++i) level->processEvent();
    level->focused = nullptr;
    level->dirSwipe4 = {};
    EXPECT_EQ(saved().snakePositions, (OptionalList<int>{3, 0, 1, 2}));
    tap(element("p6tokenB"));
    swipeSnake({DOWN_SWIPE, RIGHT_SWIPE, RIGHT_SWIPE, UP_SWIPE, LEFT_SWIPE, LEFT_SWIPE, UP_SWIPE});
    EXPECT_EQ(saved().snakePositions, (OptionalList<int>{0, 3, 4, 5}));
    EXPECT_TRUE(element("p6fireworks")->usable);
    for (int body : {3, 4, 5}) EXPECT_EQ(cell(body)->current, 1) << body;
    EXPECT_EQ(cell(1)->current, 0);
}

// The statue's tools come back from the first place they are used at and stay at the second; both done, the
// statue bursts once.
TEST_F(Level32ScriptTest, TheToolsComeBackOnceAndThenBreakTheStatue) {
    auto* mesh = element("catstatue")->object()->add<MeshRenderer>();
    Element* tools = element("itemTools");
    level->takeItem(element("toolspickup"), tools);
    drop(tools, element("putchina_6"));
    EXPECT_FALSE(element("putchina_6")->visible);
    run(1.1f);
    EXPECT_TRUE(level->hasItem(tools));
    drop(tools, element("putchina_5"));
    for (int i = 0; i < 120 && !saved().startOnce; ++i) frame();
    ASSERT_TRUE(saved().startOnce);
    EXPECT_FALSE(level->hasItem(tools));
    EXPECT_FALSE(element("alien_10")->visible) << "The statue cracks first";
    run(0.25f);
    EXPECT_TRUE(mesh->enabled);
    run(0.1f);
    EXPECT_FALSE(mesh->enabled);
    EXPECT_TRUE(element("alien_10")->visible && element("alien_10")->usable);
    run(1.1f);
    EXPECT_FALSE(element("tools1_1")->visible || element("tools2_2")->visible);
}

// The chains that the frame runs itself: the lock takes its token only at its middle stop, the secret code
// waits for the second rocket to fly, the roof for both halves to have turned in, and the cloud rides the
// staff's tip from half-way.
TEST_F(Level32ScriptTest, TheLockTheCannonTheRoofAndTheStaffOpenInTurn) {
    AnimatedElement* rotator = part("i1rot_1");
    AnimatedElement* token = part("i1token_1");
    token->current = 0.95f;
    frame();
    EXPECT_TRUE(rotator->usable);
    EXPECT_FALSE(element("alien_8")->usable) << "Pushed against a shut lock";
    rotator->current = 0.5f;
    hold(rotator);
    EXPECT_TRUE(rotator->usable) << "Still held";
    token->current = 0.9f;
    frame();
    EXPECT_FALSE(rotator->usable);
    EXPECT_FALSE(element("alien_8")->usable) << "Not pushed far enough";
    token->current = 0.95f;
    frame();
    EXPECT_TRUE(part("empti1")->playing);
    EXPECT_TRUE(element("alien_8")->usable);
    EXPECT_TRUE(questDone("shipPuzzle"));

    level->takeItem(element("p6fireworks"), element("itemFireworks"));
    drop(element("itemFireworks"), element("putchina_7"));
    EXPECT_TRUE(element("rocketfire1")->visible && part("rocketfire1")->playing);
    EXPECT_TRUE(part("telescopecannon")->playing);
    EXPECT_FALSE(element("cat25Zoom")->usable);
    EXPECT_TRUE(questDone("fireFireworks"));
    tap(element("emptbtnanim"));
    EXPECT_TRUE(element("rocketfire2")->visible && part("rocketfire2")->playing);
    run(0.5f);
    EXPECT_EQ(part("kodsecret")->current, 0) << "The rocket is still on its way";
    run(0.6f);
    EXPECT_TRUE(element("kodsecret")->visible && part("kodsecret")->playing);

    level->takeItem(element("p7ball"), element("itemYing"));
    level->takeItem(element("ying1item"), element("itemYang"));
    drop(element("itemYang"), element("putchina_4"));
    EXPECT_TRUE(element("pzlpiece1")->visible);
    EXPECT_FALSE(element("putchina_4")->visible);
    run(1.1f);
    EXPECT_EQ(part("kat3_roof")->current, 0) << "One half";
    drop(element("itemYing"), element("putchina_3"));
    run(0.5f);
    EXPECT_FALSE(part("kat3_roof")->playing) << "The second half is still turning in";
    run(0.6f);
    EXPECT_TRUE(part("kat3_roof")->playing);
    EXPECT_TRUE(element("cat11Zoom")->usable && element("cat14Zoom")->usable);
    EXPECT_TRUE(questDone("solveYang"));

    place("emptstf1", {1, 2, 3});
    level->takeItem(element("magicstaffs"), element("itemStaff"));
    drop(element("itemStaff"), element("putchina_8"));
    EXPECT_TRUE(element("magicstaff")->visible);
    EXPECT_TRUE(element("cat29Zoom")->usable);
    run(0.4f);
    EXPECT_FALSE(at(element("emptcloud1"), element("emptstf1"))) << "Before half-way";
    run(0.2f);
    EXPECT_TRUE(at(element("emptcloud1"), element("emptstf1")));
}

}  // namespace
}  // namespace tambrel
