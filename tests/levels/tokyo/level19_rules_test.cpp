/*
 * Checks the rule functions of a level's puzzles by calling them directly with small literal
 * states and comparing the results, with no level running; only the last test builds a scene.
 * Pieces, buttons, lamps and points are passed as zero-based indexes, while the names and printed
 * codes count from one, so most expectations are one lower than the label beside them. Where a
 * rule feeds on its own result, the test carries one value through successive calls, so the order
 * of those lines matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "levels/tokyo/level19_rules.h"

namespace tambrel::tramDistrict {
namespace {

// The segments of each key, read off the display as a seven-bar digit whose bars are the segment pairs.
TEST(Level19RulesTest, EachKeyDrawsItsDigitAndTheCodeReads0703) {
    // Bars: top, top-left, top-right, middle, bottom-left, bottom-right, bottom.
    const auto bars = [](int key) {
        std::string drawn;
        // The horizontal bars are two segments each, so a half-lit bar counts as dark and the
        // comparison with the digit fails.
        const auto both = [&](int a, int b) { return segmentLit(key, a) && segmentLit(key, b); };
        drawn += both(0, 1) ? 'a' : '.';
        drawn += segmentLit(key, 2) ? 'b' : '.';
        drawn += segmentLit(key, 3) ? 'c' : '.';
        drawn += both(4, 5) ? 'd' : '.';
        drawn += segmentLit(key, 6) ? 'e' : '.';
        drawn += segmentLit(key, 7) ? 'f' : '.';
        drawn += both(8, 9) ? 'g' : '.';
        return drawn;
    };
    const std::string digits[DIGIT_KEYS] = {
        "..c..f.",  // 1
        "a.cde.g",  // 2
        "a.cd.fg",  // 3
        ".bcd.f.",  // 4
        "ab.d.fg",  // 5
        "ab.defg",  // 6
        "a.c..f.",  // 7
        "abcdefg",  // 8
        "abcd.fg",  // 9
        "abc.efg",  // 0
    };
    for (int key = 0; key < DIGIT_KEYS; ++key) EXPECT_EQ(bars(key), digits[key]) << key;
    // The code holds key indexes, not digits: 9, 6, 9, 2 are the keys that draw 0, 7, 0, 3. The
    // ten drawings all differ, so equal bars single out the key.
    EXPECT_EQ(bars(DOOR_CODE[0]), digits[9]);
    EXPECT_EQ(bars(DOOR_CODE[1]), digits[6]);
    EXPECT_EQ(bars(DOOR_CODE[2]), digits[9]);
    EXPECT_EQ(bars(DOOR_CODE[3]), digits[2]);
    for (int segment = 0; segment < DIGIT_SEGMENTS; ++segment) {
        EXPECT_FALSE(segmentLit(-1, segment));
        EXPECT_FALSE(segmentLit(CLEAR_KEY, segment));
    }
}

// Points by index: empRoom_1 is 0. The turntable's points are 2 and 4 (empRoom_3 and empRoom_5).
TEST(Level19RulesTest, ARoomSliderTravelsItsPathUpToATakenOrBlockedPoint) {
    // The expected values are the farthest points reachable each way; a slider that cannot move
    // gets its own point back.
    struct Case {
        const char* what;
        int point;
        int turntable;
        std::vector<int> taken;
        int forward;
        int backward;
    };
    // Indexes do not follow the order along a path: path A runs 0, 1, 2, 4, 3, 5. From point 4
    // with 1 and 5 taken, the slider therefore gets forward to 3 and back to 2.
    const Case cases[] = {
        {"path A, all free", 0, 0, {}, 5, 0},
        {"path A with the centre turned away", 1, 1, {}, 1, 0},
        {"path A from the far end, centre away", 5, 1, {}, 5, 3},
        {"empRoom_3 serves path A at 0", 2, 0, {}, 5, 0},
        {"empRoom_3 serves path B at 1", 2, 1, {}, 9, 6},
        {"a taken point stops the scan before it", 0, 0, {4}, 2, 0},
        {"taken on both sides", 4, 0, {1, 5}, 3, 2},
        {"path B with the centre turned away", 7, 0, {}, 7, 6},
    };
    for (const auto& c : cases) {
        // The braces start every point as free, so only the listed ones block.
        std::array<bool, ROOM_POINTS> taken{};
        for (int point : c.taken) taken[point] = true;
        const auto range = freeRange(c.point, c.turntable, taken);
        EXPECT_EQ(range.forward, c.forward) << c.what;
        EXPECT_EQ(range.backward, c.backward) << c.what;
    }
}

TEST(Level19RulesTest, ThePipesJoinWithTheTwinPiecesEitherWay) {
    // Pieces 1 and 8 may trade places around piece 5, but both must be present: 1, 5, 1 fails
    // although each cell on its own holds an acceptable twin.
    const std::pair<std::array<int, PIPES>, bool> cases[] = {
        {PIPE_START, false},
        {{0, 2, 3, 1, 5, 8, 9}, true},
        {{0, 2, 3, 8, 5, 1, 9}, true},
        {{0, 2, 3, 1, 5, 8, -1}, false},
        {{2, 0, 3, 1, 5, 8, 9}, false},
        {{0, 2, 3, 1, 5, 1, 9}, false},
    };
    for (const auto& [cells, joined] : cases)
        EXPECT_EQ(pipesJoin(cells), joined) << testing::PrintToString(cells);
}

TEST(Level19RulesTest, TheTopTurnsByQuartersAndEachPositionLightsOneLamp) {
    // circleHints_4, _7, _6 and _2; the fifth hotspot is the first again.
    EXPECT_EQ(litHintLamp(0), 3);
    EXPECT_EQ(litHintLamp(1), 6);
    EXPECT_EQ(litHintLamp(2), 5);
    EXPECT_EQ(litHintLamp(3), 1);
    EXPECT_EQ(litHintLamp(4), 3);

    float goal = 0;
    // Each result is the next call's input, so the first step shows the wrap from 0 to 0.75
    // instead of a negative turn. Quarters are exact in binary, which allows exact float
    // comparison.
    for (float expected : {0.75f, 0.5f, 0.25f, 0.0f}) EXPECT_EQ(goal = turnTopBack(goal), expected);
    // 1 is the same position as 0, so the next turn on from it is 0.25. Going on from 0.75 gives 1
    // and not 0, which is why a fifth hotspot index has a lamp too.
    EXPECT_EQ(turnTopOn(1), 0.25f);
    EXPECT_EQ(turnTopOn(0.5f), 0.75f);
    EXPECT_EQ(turnTopOn(0.75f), 1.0f);
}

TEST(Level19RulesTest, BridgersTurnRoundAndTheSymmetricOnesAreRightUpsideDown) {
    EXPECT_EQ(turnBridger(1), 2);
    EXPECT_EQ(turnBridger(3), 4);
    EXPECT_EQ(turnBridger(4), 1);
    for (int i = 0; i < BRIDGERS; ++i) {
        EXPECT_TRUE(bridgerRight(i, 4)) << i;
        // State 2 is two turns from the upright 4 (4, 1, 2), so it passes only for the pieces that
        // look the same upside down.
        EXPECT_EQ(bridgerRight(i, 2), i == 1 || i == 3 || i == 5) << i;
        EXPECT_FALSE(bridgerRight(i, 1)) << i;
        EXPECT_FALSE(bridgerRight(i, 3)) << i;
    }
    // A valid state has eight entries, each from 1 to 4; the rejected ones are one entry short,
    // above the range and below it.
    EXPECT_TRUE(isValidBridgersState(std::vector{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_FALSE(isValidBridgersState(std::vector{1, 2, 3, 4, 1, 2, 3}));
    EXPECT_FALSE(isValidBridgersState(std::vector{1, 2, 3, 4, 1, 2, 3, 5}));
    EXPECT_FALSE(isValidBridgersState(std::vector{0, 2, 3, 4, 1, 2, 3, 4}));
    // -1 is accepted as no bridger chosen, next to the indexes 0 to 7.
    EXPECT_TRUE(isValidBridgerIndex(-1));
    EXPECT_TRUE(isValidBridgerIndex(7));
    EXPECT_FALSE(isValidBridgerIndex(8));
    EXPECT_FALSE(isValidBridgerIndex(-2));
}

// Codes by button number: 1-5-8, 2-5-8 and 3-6-9.
TEST(Level19RulesTest, EachCodeBuysItsCardOnce) {
    // One slot per button group, with -1 for a group that has no lit button.
    VendSelection selection{-1, -1, -1};
    for (int button : {0, 4, 7}) pressVendButton(selection, button);
    const std::array<bool, CARDS> noneTaken{};
    EXPECT_EQ(cardFor(selection, noneTaken), 0);
    // A right code whose card is already taken gives nothing, not another card.
    EXPECT_EQ(cardFor(selection, std::array{true, false, false}), std::nullopt);
    EXPECT_EQ(cardFor({1, 4, 7}, noneTaken), 1);
    EXPECT_EQ(cardFor({2, 5, 8}, noneTaken), 2);
    // Each button here occurs in some code, but the three together form none.
    EXPECT_EQ(cardFor({2, 4, 7}, noneTaken), std::nullopt);
    EXPECT_EQ(cardFor({0, 4, -1}, noneTaken), std::nullopt);

    // A lit button goes dark when pressed again; another of its group takes its place.
    pressVendButton(selection, 4);
    EXPECT_EQ(selection, (VendSelection{0, -1, 7}));
    pressVendButton(selection, 8);
    EXPECT_EQ(selection, (VendSelection{0, -1, 8}));

    // The first argument is the group and the second its button, so button 2 is refused in group 1
    // although it exists.
    EXPECT_TRUE(isValidVendSelection(0, -1));
    EXPECT_TRUE(isValidVendSelection(1, 5));
    EXPECT_FALSE(isValidVendSelection(1, 2));
    EXPECT_FALSE(isValidVendSelection(2, 9));
}

TEST(Level19RulesTest, TheLiftLightRunsUpItsLampsOneAtATime) {
    for (float seconds = 0.05f; seconds < CHASE_SECONDS; seconds += 0.1f) {
        int lit = 0;
        // Counting the lit lamps catches both a gap between two lamps and an overlap.
        for (int lamp = 0; lamp < LIFT_LAMPS; ++lamp) lit += liftLampLit(lamp, seconds) ? 1 : 0;
        EXPECT_EQ(lit, 1) << seconds;
    }
    EXPECT_TRUE(liftLampLit(0, 0.3f));
    EXPECT_TRUE(liftLampLit(5, 4.0f));
    // The end of the chase is exclusive: the last lamp is already dark at that moment, so the loop
    // above stops short of it.
    EXPECT_FALSE(liftLampLit(5, CHASE_SECONDS));
}

// The cradle's carrier has unit scale in the model; AR mode scales the whole diorama, carrier and capsule
// alike, and the cradle must not shrink twice.
TEST(Level19RulesTest, TheCradleTakesTheCapsulesPlaceAndSizeHoweverTheDioramaIsScaled) {
    for (float diorama : {1.0f, 0.2f, 1.2f}) {
        Scene scene;
        Object* root = scene.create("Level19");
        root->setLocalScale(Vec3{diorama});
        Object* carrier = scene.create("Cube.006", root);
        carrier->setLocalPosition({0.1f, 0.4f, 0});
        Object* cradle = scene.create("empKeljiOvo", carrier);
        Object* capsule = scene.create("kapsula", root);
        capsule->setLocalPosition({0.3f, 1.1f, -0.2f});
        capsule->setLocalScale(Vec3{1.5f});

        // The two objects have different parents, so copying local values would leave the cradle
        // off by the carrier's offset. Copying the world scale as a local one fails too: at 0.2
        // the capsule measures 0.3, which the carrier's inherited 0.2 would shrink to 0.06.
        rideOn(*cradle, *capsule);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(cradle->position()[axis], capsule->position()[axis], 1e-5f) << diorama;
            EXPECT_NEAR(cradle->lossyScale()[axis], 1.5f * diorama, 1e-5f) << diorama;
        }
    }
}

}  // namespace
}  // namespace tambrel::tramDistrict
