#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "../bare_level.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/lifecycle/steps.h"
#include "levels/seasonal/level32.h"

// The water town's script on a bare tree of its binding list, set up by `init` and driven frame by frame:
// its boards played to the end, and what a restore must put right that the element records cannot.
namespace tambrel {
namespace {

constexpr float STEP = 0.05f;
constexpr Vec2 RIGHT_SWIPE{1, 0};
constexpr Vec2 LEFT_SWIPE{-1, 0};
constexpr Vec2 UP_SWIPE{0, 1};
constexpr Vec2 DOWN_SWIPE{0, -1};
/// A lift raised carries its tile this far up, from its row place to its place above.
constexpr Vec3 LIFTED{0, 0.1f, 0};

bool sameExtras(const LevelProgressNew& a, const LevelProgressNew& b) {
    return a.selectedDonut == b.selectedDonut && a.bulbStates == b.bulbStates && a.br1Goal == b.br1Goal &&
           a.br2Goal == b.br2Goal && a.snakePositions == b.snakePositions && a.startOnce == b.startOnce &&
           a.bridgeParents == b.bridgeParents;
}

class Level32ScriptTest : public BareLevel<Level32> {
protected:
    Level32ScriptTest() : BareLevel(32) {}

    void SetUp() override { build(); }

    void build() {
        bindBareTree();
        layOut();
        holdPoses();
        level->init();
        buildInventoryBar();
    }

    // The gate's points in rows from the top with the tokens one swipe from their goal, the bridge's row with
    // the places above its lifts, the donuts stacked on the first post, the coin's fields, and the snake's
    // cells.
    void layOut() {
        for (int p = 0; p < 18; ++p) place(gatePoint(p), {STEP * (p % 6), 1 - STEP * (p / 6), 0});
        const std::array goals{4, 15, 14, 9, 8, 2};
        for (int t = 0; t < 6; ++t) place(token(t), gatePoint(goals[t])->position());

        for (int p = 0; p < 4; ++p) place(bridgePlace(p), {2 * STEP * p, 2, 0});
        place(bridgePlace(5), bridgePlace(1)->position() + LIFTED);
        place(bridgePlace(4), bridgePlace(2)->position() + LIFTED);
        place(bridgePlace(6), {0, 2.5f, 0});
        place(bridgePlace(7), {0, 2.6f, 0});
        for (auto [tile, at] : {std::pair{3, 1}, {0, 2}, {2, 0}, {1, 3}})
            place(bridgeTile(tile), bridgePlace(at)->position());

        for (int post = 0; post < 3; ++post) {
            for (int p = 0; p < 4; ++p)
                place(donutPlace(post, p), {2 * STEP * post, 3 + (p < 3 ? STEP : 2 * STEP) * p, 0});
        }
        for (int d = 0; d < 3; ++d) place(donut(d), donutPlace(0, 2 - d)->position());

        // Sixteen fields in a row through the start, the tenth, and one beside the start along +z.
        for (int f = 0; f < 16; ++f) place(field(f), fieldAt(f));
        place(field(16), fieldAt(9) + Vec3{0, 0, STEP});
        place(element("p5coin1"), fieldAt(9));

        for (int c = 0; c < 9; ++c) place(cell(c), {STEP * (c % 3), 5 - STEP * (c / 3), 0});
    }

    // Each animated part's timeline holds it where it was laid out, but for the lifts, which carry their
    // tiles up to the places above.
    void holdPoses() {
        for (Element* each : level->elements) {
            AnimatedElement* animated = each->animated();
            if (!animated) continue;
            const Object* object = animated->object();
            const Frame rest{object->localPosition(), object->localRotation(), object->localScale(), 0};
            Frame up = rest;
            up.position += LIFTED;
            up.timestamp = 1;
            const bool lift = animated->untaggedName().starts_with("p9lift_");
            level->levelAnimation.timelines.at(animated->timelineIndex).frames =
                lift ? std::vector{rest, up} : std::vector{rest};
        }
    }

    /// A frame without a touch: the elements' step, then the script, the routines and the tweens.
    void frame() {
        Steps::stepElements(*level);
        BareLevel::frame();
        scene->update();
    }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) frame();
    }

    void buildInventoryBar() {
        Object* bar = scene->create("Inventory");
        level->gameUI->Inventory = rectTransformOf(*bar);
        level->gameUI->Inventory_Slot = scene->create("Slot", bar)->add<Image>();
        for (int id = 0; Element * item : level->inventoryItems) {
            item->itemId = id++;
            item->itemImg = scene->create(item->name(), bar)->add<Image>();
            level->inventorySlots.push_back(
                scene->create("Slot" + std::to_string(item->itemId), bar)->add<Image>());
        }
    }

    static Vec3 fieldAt(int f) { return {STEP * static_cast<float>(f - 9), 4, 0}; }

    static std::string two(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }
    Element* gatePoint(int p) const { return element("emptp8s_" + two(p + 1)); }
    Element* token(int t) const { return element("p8tokens_" + std::to_string(t + 1)); }
    Element* bridgePlace(int p) const { return element("emptp9s_" + std::to_string(p + 1)); }
    Element* bridgeTile(int t) const { return element("p9tiles_" + std::to_string(t + 1)); }
    Element* donutPlace(int post, int p) const {
        return element("p4empt_" + std::to_string(4 * post + p + 1));
    }
    Element* donut(int d) const { return element("p4tile_" + std::to_string(d + 1)); }
    Element* field(int f) const { return element("p5empts_" + two(f + 1)); }
    AnimatedElement* fieldLight(int f) const { return part("p5lights_" + two(f + 1)); }
    AnimatedElement* cell(int c) const { return part("p6token_" + std::to_string(c + 1)); }
    AnimatedElement* matchTile(int t) const { return part("p10empts_" + two(t + 1)); }

    static bool at(const Element* element, const Element* target) {
        return glm::distance(element->position(), target->position()) < 1e-4f;
    }

    bool questDone(std::string_view name) const { return level->getQuestWithName(name)->finished; }

    /// A touch that swipes the element that way, then lets it go and the glides end.
    void swipe(Element* element, Vec2 way) {
        Time::advance(FRAME);
        level->focused = element;
        level->dirSwipe4 = way;
        level->currentEvent = InteractionEvent::Drag;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->dirSwipe4 = {};
        tap(element);
        run(0.25f);
    }

    /// An item from the bar let go over the place.
    void drop(Element* item, Element* place) {
        level->selectedItem = item;
        level->hit = place;
        tap(nullptr);
        level->selectedItem = nullptr;
        level->hit = nullptr;
    }

    /// A press on a lift's button once it is lit, and the lift's ride.
    void rideLift(int lift) {
        const std::string number = std::to_string(lift + 1);
        run(0.4f);
        tap(element("p9BtnEmpty" + number));
        run(1);
    }

    /// A run of the bridge's moves: B1 and B2 ride a lift, "3L" swipes tile 3 left.
    void playBridge(std::initializer_list<std::string_view> moves) {
        for (std::string_view move : moves) {
            if (move[0] == 'B') {
                rideLift(move[1] - '1');
            } else {
                swipe(bridgeTile(move[0] - '1'), move[1] == 'L' ? LEFT_SWIPE : RIGHT_SWIPE);
            }
        }
    }

    /// What the element records of a snapshot would put back of the bridge.
    struct BridgePose {
        std::array<Vec3, 4> tiles;
        std::array<Object*, 4> parents;
        std::array<float, 2> lifts;
    };

    BridgePose bridgePose() const {
        BridgePose pose;
        for (int t = 0; t < 4; ++t) {
            pose.tiles[t] = bridgeTile(t)->position();
            pose.parents[t] = bridgeTile(t)->object()->parent();
        }
        for (int l = 0; l < 2; ++l) pose.lifts[l] = part("p9lift_" + std::to_string(l + 1))->current;
        return pose;
    }

    void putBack(const BridgePose& pose) {
        for (int l = 0; l < 2; ++l) {
            AnimatedElement* lift = part("p9lift_" + std::to_string(l + 1));
            lift->current = pose.lifts[l];
            level->updateAnimation(lift);
        }
        for (int t = 0; t < 4; ++t) {
            bridgeTile(t)->object()->setParent(pose.parents[t]);
            place(bridgeTile(t), pose.tiles[t]);
        }
    }

    void swipeSnake(std::initializer_list<Vec2> ways) {
        for (Vec2 way : ways) swipe(element("p6tokenB"), way);
    }

    const ElementData& recordOf(std::string_view name) const {
        return level->currentLevelState->elements.at(element(name)->id).value();
    }
};

const std::initializer_list<std::string_view> BRIDGE_SOLUTION{"B1", "1L", "2L", "B2", "1R", "1R",
                                                              "3R", "3R", "B1", "4L", "3L", "B2"};
const std::initializer_list<Vec2> SNAKE_TO_GOAL{DOWN_SWIPE, DOWN_SWIPE, RIGHT_SWIPE, RIGHT_SWIPE,
                                                UP_SWIPE,   LEFT_SWIPE, LEFT_SWIPE,  UP_SWIPE};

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
