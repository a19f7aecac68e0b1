#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../bare_level.h"
#include "engine/render/renderer.h"
#include "levels/seasonal/level31.h"

// The winter cabin's script on a bare tree of its binding list, set up by `init` and driven frame by frame:
// the boards that swipes and presses move, the snowman's sockets, and what a restore must put right that
// the element records cannot.
namespace tambrel {
namespace {

using winterCabin::Nest;

/// The mirror tokens' points at the start: one solution is down, down, right, up.
constexpr std::array MIRROR_START{0, 1, 4};
/// The nesting tokens' slots at the start, counted from 0: slots 3, 1 and 4.
constexpr Nest NEST_START{2, 0, 3};

Vec2 vectorOf(char direction) {
    switch (direction) {
        case 'U': return {0, 1};
        case 'D': return {0, -1};
        case 'L': return {-1, 0};
        default: return {1, 0};
    }
}

class Level31ScriptTest : public BareLevel<Level31> {
protected:
    Level31ScriptTest() : BareLevel(31) {}

    void SetUp() override { build(); }

    void build() {
        bindBareTree();
        layOut();
        level->init();
        buildInventoryBar();
    }

    // The nesting slots as a T, and the three grids side by side, their rows from the top.
    void layOut() {
        const std::array<Vec3, 4> slots{{{0, 0.2f, 0}, {0, 0.15f, 0}, {0, 0.1f, 0}, {-STEP, 0.15f, 0}}};
        for (int s = 0; s < 4; ++s) place(slot(s), slots[s]);
        for (int t = 0; t < 3; ++t) place(nestToken(t), slots[NEST_START[t]]);
        for (int p = 0; p < 9; ++p) place(mirrorPoint(p), gridPoint(1, 3, p));
        for (int t = 0; t < 3; ++t) place(mirrorToken(t), mirrorPoint(MIRROR_START[t])->position());
        for (int p = 0; p < 12; ++p) place(keyPoint(p), gridPoint(2, 3, p));
        place("p4token1", keyPoint(0)->position());
        place("p4token2", keyPoint(2)->position());
        for (int p = 0; p < 16; ++p) place(chimneyPoint(p), gridPoint(3, 4, p));
        place("p5sliderr", chimneyPoint(8)->position());
    }

    static Vec3 gridPoint(float x, int width, int point) {
        return {x + STEP * static_cast<float>(point % width), 0.5f - STEP * static_cast<float>(point / width),
                0};
    }

    Element* slot(int s) const { return element("p8empt_" + std::to_string(s + 1)); }
    Element* nestToken(int t) const { return element("p8token" + std::to_string(t + 1)); }
    Element* mirrorPoint(int p) const { return element("empt11_" + std::to_string(p + 1)); }
    Element* mirrorToken(int t) const { return element("p11token_" + std::to_string(t + 1)); }
    Element* keyPoint(int p) const {
        return element((p < 10 ? "emptp4__0" : "emptp4__") + std::to_string(p));
    }
    Element* chimneyPoint(int p) const {
        return element((p < 9 ? "p5empt_0" : "p5empt_") + std::to_string(p + 1));
    }

    static bool at(const Element* element, const Element* target) {
        return glm::distance(element->position(), target->position()) < 1e-4f;
    }

    /// The first of the points that the element rests on, or -1.
    static int pointOf(const Element* element, const std::vector<Element*>& points) {
        for (int p = 0; p < std::ssize(points); ++p) {
            if (at(element, points[p])) return p;
        }
        return -1;
    }

    Nest nest() const {
        Nest slots{};
        for (int t = 0; t < 3; ++t) slots[t] = pointOf(nestToken(t), numbered("p8empt_", 4));
        return slots;
    }

    std::array<int, 3> mirrorPoints() const {
        std::array<int, 3> points{};
        for (int t = 0; t < 3; ++t) points[t] = pointOf(mirrorToken(t), numbered("empt11_", 9));
        return points;
    }

    bool finished(const char* quest) const { return level->findQuest(quest)->finished; }

    /// A Drag frame in which the finger on the element has moved far enough in that direction.
    void drag(Element* element, char direction) {
        Time::advance(FRAME);
        level->focused = element;
        level->dirSwipe4 = vectorOf(direction);
        level->currentEvent = InteractionEvent::Drag;
        level->processEvent();
        ZelmTween::autoplay(level->twPlayer, FRAME);
        level->dirSwipe4 = {};
        level->focused = nullptr;
    }

    /// A whole swipe on the element, and the glide that it starts.
    void swipe(Element* element, char direction) {
        drag(element, direction);
        level->eventUp = true;
        level->totalDragOnUp = 0.1f;
        level->focused = element;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        level->focused = nullptr;
        level->eventUp = false;
        run(0.3f);
    }

    /// Moves such as "3R", for the token numbered 3 swiped right.
    void swipes(const std::vector<Element*>& tokens, const std::vector<std::string>& moves) {
        for (const std::string& move : moves) swipe(tokens[move[0] - '1'], move[1]);
    }

    void nestSwipes(const std::vector<std::string>& moves) {
        swipes({nestToken(0), nestToken(1), nestToken(2)}, moves);
    }

    /// Presses of the mirror movers' arrows, each with the glides that it starts.
    void press(const std::string& directions) {
        for (char direction : directions) {
            const char* arrows = "LURD";
            tap(element("p11btn_" + std::to_string(std::string(arrows).find(direction) + 1)));
            run(0.3f);
        }
    }

    /// The release of an inventory item over the place, and the plays that it starts, played out.
    void drop(Element* item, Element* place) {
        Time::advance(FRAME);
        level->selectedItem = item;
        level->hit = place;
        level->currentEvent = InteractionEvent::Up;
        level->processEvent();
        level->selectedItem = nullptr;
        level->hit = nullptr;
        endPlays();
        frame();
    }

    /// Where the element loop, which a bare level lacks, leaves every part that plays to a stop.
    void endPlays() {
        for (Element* each : level->elements) {
            AnimatedElement* played = each->animated();
            if (!played || !played->playing || played->circular || played->stopTarget < 0) continue;
            played->current = played->playSpeed > 0 ? played->stopTarget : 0;
            played->playing = false;
        }
    }

    const ElementData& recordOf(std::string_view name) const {
        return level->currentLevelState->elements.at(element(name)->id).value();
    }
};

// Four arrangements have no way back to the middle slot. From the scene's start the tokens reach one of
// them in eleven legal swipes; the eleventh is refused, and the door still opens from there.
TEST_F(Level31ScriptTest, TheNestingTokensRefuseADeadEndAndStillGather) {
    nestSwipes({"3R", "3U", "1U", "1L", "3D", "2D", "3D", "2L", "1R", "3U"});
    ASSERT_EQ(nest(), (Nest{1, 3, 1}));
    swipe(nestToken(0), 'D');
    EXPECT_EQ(nest(), (Nest{1, 3, 1})) << "Token 1 under token 3, with token 2 beside them";
    EXPECT_TRUE(element("p8token1")->usable);

    nestSwipes({"1U", "3D", "2R", "2D", "1D", "1L", "2U", "1R"});
    EXPECT_FALSE(element("alien_1")->usable);
    swipe(nestToken(2), 'U');
    EXPECT_EQ(nest(), (Nest{1, 1, 1}));
    EXPECT_TRUE(element("alien_1")->usable);
    EXPECT_TRUE(part("p8door")->playing);
    EXPECT_TRUE(finished("doorFront"));
}

// A snapshot keeps no tween. Taken while a nesting token or a mirror token glided, it comes back with that
// token on the point it was bound for and every token free to move, and a glide that was ending the puzzle
// ends it on loading. A mirror token between points once had no point, and a press left sent it to -2.
TEST_F(Level31ScriptTest, BringsGlidingTokensToRestAndJudgesTheirMove) {
    drag(nestToken(2), 'R');
    run(0.15f);
    ASSERT_FALSE(element("p8token3")->usable);
    restore(saved());
    EXPECT_EQ(nest(), (Nest{2, 0, 1}));
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(nestToken(t)->usable) << t;
    nestSwipes({"3U", "1U", "1L", "3D", "2D", "3D", "1R"});
    drag(nestToken(2), 'U');
    run(0.15f);
    restore(saved());
    EXPECT_EQ(nest(), (Nest{1, 1, 1}));
    EXPECT_TRUE(element("alien_1")->usable);

    tap(element("p11btn_4"));
    run(0.1f);
    ASSERT_EQ(mirrorPoints()[0], -1);
    restore(saved());
    EXPECT_EQ(mirrorPoints(), (std::array{3, 1, 4}));
    press("L");
    EXPECT_EQ(mirrorPoints(), (std::array{3, 0, 4})) << "Token 3 waits behind token 1";
    press("DR");
    tap(element("p11btn_2"));
    run(0.1f);
    EXPECT_FALSE(element("snowman2_1")->usable);
    restore(saved());
    EXPECT_EQ(mirrorPoints(), (std::array{3, 1, 5}));
    EXPECT_TRUE(element("snowman2_1")->usable);
    EXPECT_TRUE(part("emptp11")->playing);
}

// A snapshot holds a copy of the mirror goals. Goals of later presses, met with the tokens of the snapshot,
// would let a press left send token 3 onto token 1.
TEST_F(Level31ScriptTest, ASnapshotKeepsTheMirrorGoalsOfItsMoment) {
    press("D");
    const LevelProgressNew early = saved();
    std::array<Vec3, 3> positions;
    for (int t = 0; t < 3; ++t) positions[t] = mirrorToken(t)->position();
    press("R");
    ASSERT_EQ(mirrorPoints(), (std::array{4, 1, 5}));

    for (int t = 0; t < 3; ++t) place(mirrorToken(t), positions[t]);
    restore(early);
    press("L");
    EXPECT_EQ(mirrorPoints(), (std::array{3, 0, 4}));
    press("DRU");
    EXPECT_TRUE(element("snowman2_1")->usable);
}

// A press moves every token that can, the front one first; dead points and moving tokens stop it, and a
// press during the glides only plays its button.
TEST_F(Level31ScriptTest, MirrorPressesMoveTheTokensTogether) {
    for (auto [start, after] : {std::pair{std::array{0, 3, 4}, std::array{1, 4, 5}},
                                std::pair{std::array{0, 3, 6}, std::array{1, 4, 6}}}) {
        bindBareTree();
        layOut();
        for (int t = 0; t < 3; ++t) place(mirrorToken(t), mirrorPoint(start[t])->position());
        level->init();
        press("R");
        EXPECT_EQ(mirrorPoints(), after) << start[2];
    }
    tap(element("p11btn_1"));
    tap(element("p11btn_1"));
    EXPECT_TRUE(part("p11btn_1")->playing);
    run(0.3f);
    EXPECT_EQ(mirrorPoints(), (std::array{0, 3, 6})) << "One step for two presses";
}

// The ring runs round the border of the box's three by three points, which lack a fifth. Pairs that a
// finished swap leaves side by side, across the ring's ends too, stop being drawn but stay on the board; the
// lever is free once all four have.
TEST_F(Level31ScriptTest, SymbolPairsVanishSideBySideOnTheRing) {
    const std::array<int, 8> RING{1, 2, 3, 6, 9, 8, 7, 4};
    /// The place on the ring of tokens 1 to 8: no pair starts side by side.
    const std::array<int, 8> START{0, 6, 1, 3, 2, 4, 5, 7};
    bindBareTree();
    layOut();
    for (int seg : RING) place("p7emptseg_" + std::to_string(seg), gridPoint(4, 3, seg - 1));
    std::vector<MeshRenderer*> meshes;
    for (int t = 0; t < 8; ++t) {
        Element* token = element("p7token_" + std::to_string(t + 1));
        place(token, gridPoint(4, 3, RING[START[t]] - 1));
        meshes.push_back(token->object()->add<MeshRenderer>());
    }
    level->init();
    level->currentZoomCamera = element("camCat18");
    const auto drawn = [&] {
        std::string pattern;
        for (const MeshRenderer* mesh : meshes) pattern += mesh->enabled ? 'x' : '.';
        return pattern;
    };
    const auto swapTokens = [&](int a, int b) {
        tap(element("p7token_" + std::to_string(a)));
        tap(element("p7token_" + std::to_string(b)));
        frames(80);
    };

    frames(10);
    EXPECT_EQ(drawn(), "xxxxxxxx");
    swapTokens(2, 8);
    EXPECT_EQ(drawn(), "..xxxx..") << "Tokens 1 and 2 meet across the ends, tokens 7 and 8 beside them";
    EXPECT_TRUE(element("p7token_1")->usable && element("p7token_1")->visible);
    EXPECT_FALSE(element("p7item")->usable);

    swapTokens(4, 5);
    EXPECT_EQ(drawn(), "........");
    EXPECT_TRUE(element("p7item")->usable);
    EXPECT_TRUE(part("emptp7")->playing);
}

// A part dropped out of turn sends every part back to start again; each can be dragged once it is home.
TEST_F(Level31ScriptTest, ATriangleOutOfTurnSendsEveryPartBack) {
    const auto dropPart = [&](int number) {
        part("p3part_" + std::to_string(number))->current = 0.95f;
        frame();
        endPlays();
        frame();
    };
    dropPart(1);
    dropPart(3);
    EXPECT_EQ(saved().triangleIndex, 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(part("p3part_" + std::to_string(i))->current, 0) << i;
        EXPECT_TRUE(element("p3part_" + std::to_string(i))->usable) << i;
    }

    dropPart(2);
    EXPECT_EQ(saved().triangleIndex, 0) << "Part 2 was not the first";
    for (int i = 1; i <= 4; ++i) dropPart(i);
    EXPECT_TRUE(element("p3carot")->usable);
    EXPECT_EQ(part("emptp3main")->current, 1);
}

// Plates open passages while a token rests on them, and the key opens its own for good; the tokens then
// reach their corners by the shortest way.
TEST_F(Level31ScriptTest, TheKeySlideOpensItsPassagesOnThePlates) {
    const std::vector<Element*> tokens{element("p4token1"), element("p4token2")};
    swipe(tokens[1], 'L');
    EXPECT_TRUE(at(tokens[1], keyPoint(2))) << "No token rests on plate 8, so 1 to 2 is shut";
    EXPECT_EQ(part("p4doors_1")->current, 1);

    swipes(tokens, {"1R", "1D", "1D", "1R", "2L", "1L", "1U", "1L", "2L", "1D", "2R", "2D", "2R"});
    EXPECT_FALSE(element("p4key")->visible) << "Token 2 has reached the key";
    swipes(tokens, {"2L", "2U", "2L", "1U", "1R", "1D", "1D", "1L", "2R", "2D", "2D", "2D"});
    EXPECT_FALSE(element("alien_8")->usable);
    swipe(tokens[1], 'R');
    EXPECT_TRUE(at(tokens[0], keyPoint(9)));
    EXPECT_TRUE(at(tokens[1], keyPoint(11)));
    EXPECT_TRUE(element("alien_8")->usable);
    EXPECT_TRUE(finished("sideChimney"));
}

// Point 9 is entered only from point 13.
TEST_F(Level31ScriptTest, TheChimneyIsEnteredFromBelow) {
    Element* slider = element("p5sliderr");
    swipes({slider}, {"1U", "1U", "1R", "1R", "1D", "1D"});
    ASSERT_TRUE(at(slider, chimneyPoint(10)));
    swipe(slider, 'L');
    EXPECT_TRUE(at(slider, chimneyPoint(10)));
    swipes({slider}, {"1D", "1L"});
    EXPECT_FALSE(element("alien_9")->usable);
    swipe(slider, 'U');
    EXPECT_TRUE(at(slider, chimneyPoint(9)));
    EXPECT_TRUE(element("alien_9")->usable);
    EXPECT_TRUE(part("p5lift")->playing);
}

// Any button fits any socket and shows as its own look; tapped, it comes back, and the snapshot that its
// return takes already shows the socket empty, so that a restored socket takes a button again.
TEST_F(Level31ScriptTest, AButtonTakenBackLeavesItsSocketOpen) {
    for (const char* item : {"itemBtn1", "itemBtn2", "itemBtn3", "itemCarrot"})
        level->takeItem(nullptr, element(item));
    drop(element("itemBtn1"), element("putxmas_2"));
    EXPECT_TRUE(element("btn1_3")->visible);
    EXPECT_FALSE(element("putxmas_2")->visible);
    EXPECT_EQ(part("emptsman2")->current, 1);

    tap(element("btn1_3"));
    EXPECT_TRUE(level->hasItem(element("itemBtn1")));
    EXPECT_TRUE(recordOf("putxmas_2").visible);
    EXPECT_EQ(recordOf("emptsman2").current, 0);
    EXPECT_FALSE(recordOf("emptsman2").playing);
    EXPECT_FALSE(recordOf("btn1_3").visible);

    drop(element("itemBtn2"), element("putxmas_2"));
    drop(element("itemBtn3"), element("putxmas_3"));
    drop(element("itemBtn1"), element("putxmas_4"));
    EXPECT_FALSE(element("alien_10")->usable) << "No nose yet";
    drop(element("itemCarrot"), element("putxmas_1"));
    EXPECT_TRUE(element("btn1_1")->visible && element("btn2_2")->visible && element("btn3_3")->visible);
    EXPECT_TRUE(element("alien_10")->usable);
    EXPECT_TRUE(part("hat_2")->playing);
}

// The rings open the igloo on any detent that all three share, once none is held; the mailbox's dials count
// only with its lid fully open.
TEST_F(Level31ScriptTest, TheRingsAndDialsOpenOnlyWhenLetGo) {
    frame();
    EXPECT_EQ(part("icetop")->current, 0);
    setCurrents(std::vector<AnimatedElement*>{part("rokos_1"), part("rokos_2"), part("rokos_3")}, 0.5f);
    hold(element("rokos_3"));
    EXPECT_FALSE(element("snowman2_2")->usable);
    frame();
    EXPECT_TRUE(element("snowman2_2")->usable);
    EXPECT_TRUE(part("icetop")->playing);

    for (int i = 0; i < 4; ++i)
        part("graveCode_" + std::to_string(i + 1))->current = std::array{1, 3, 7, 3}[i] / 9.0f;
    part("interXmas2")->current = 0.95f;
    frame();
    EXPECT_FALSE(element("alien_3")->usable) << "The lid is still on its way";
    endPlays();
    frame();
    EXPECT_TRUE(element("alien_3")->usable);
}

// In kids mode every puzzle stands solved and nothing of the script runs, not even on taps.
TEST_F(Level31ScriptTest, InKidsModeNothingRuns) {
    save.settings.kidsMode = true;
    level->setupKidsMode();
    EXPECT_EQ(part("p8door")->current, 1);
    EXPECT_FALSE(element("p4key")->visible);
    EXPECT_FALSE(element("cat1Zoom")->usable);
    EXPECT_TRUE(element("cat6Zoom")->usable);

    tap(element("presentout_2"));
    tap(element("p11btn_3"));
    element("post_X2")->visible = false;
    frame();
    EXPECT_FALSE(part("presentout_2")->playing);
    EXPECT_FALSE(part("p11btn_3")->playing);
    EXPECT_TRUE(element("hal2Zoom")->visible);
}

// Values that a file holds but play cannot leave are passed over, each keeping `init`'s value, and the
// mirror movers and the triangles go on working.
TEST_F(Level31ScriptTest, KeepsInitsValuesForWhatTheFileHoldsOutOfRange) {
    const std::pair<const char*, std::function<void(LevelProgressNew&)>> damages[] = {
        {"an older record", [](LevelProgressNew& s) { s = LevelProgressNew{}; }},
        {"a short list",
         [](LevelProgressNew& s) {
             s.sliderGoals31 = {1, 3};
         }},
        {"a long list",
         [](LevelProgressNew& s) {
             s.sliderGoals31 = {0, 1, 4, 5};
         }},
        {"a point off the grid",
         [](LevelProgressNew& s) {
             s.sliderGoals31 = {0, 1, 9};
         }},
        {"a negative point",
         [](LevelProgressNew& s) {
             s.sliderGoals31 = {-1, 1, 4};
         }},
        {"a dead point",
         [](LevelProgressNew& s) {
             s.sliderGoals31 = {0, 7, 4};
         }},
        {"two tokens on one point",
         [](LevelProgressNew& s) {
             s.sliderGoals31 = {0, 4, 4};
         }},
        {"a count below the parts", [](LevelProgressNew& s) { s.triangleIndex = -1; }},
        {"a count past the parts", [](LevelProgressNew& s) { s.triangleIndex = 5; }},
        {"all four dropped with the carrot still inside", [](LevelProgressNew& s) { s.triangleIndex = 4; }},
    };
    for (const auto& [name, damage] : damages) {
        build();
        LevelProgressNew snapshot = saved();
        damage(snapshot);
        restore(snapshot);
        EXPECT_EQ(saved().sliderGoals31, (OptionalList<int>{0, 1, 4})) << name;
        EXPECT_EQ(saved().triangleIndex, 0) << name;
        EXPECT_EQ(mirrorPoints(), MIRROR_START) << name;

        press("DDRU");
        EXPECT_TRUE(element("snowman2_1")->usable) << name;
        for (int i = 0; i < 4; ++i) {
            part("p3part_" + std::to_string(i + 1))->current = 0.95f;
            frame();
        }
        EXPECT_TRUE(element("p3carot")->usable) << name;
    }
}

}  // namespace
}  // namespace tambrel
