/*
 * Queues raw events and reads back the state that Input presents frame by frame. Events queued
 * together may be spread over several frames: a change that would hide an earlier one waits for
 * the next beginFrame, while changes that can be merged share a frame. Input is static, so the
 * fixture resets it after each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace tambrel {
namespace {

using namespace InputEvents;

class InputTest : public testing::Test {
protected:
    void TearDown() override { Input::reset(); }

    static void queue(std::initializer_list<Any> events) {
        for (const Any& event : events) Input::queue(event);
    }

    /// The next frame's touches, as "id phase x".
    static std::string frame() {
        // Indexed by the numeric value of the touch phase, so the words have to stay in the order
        // of that enum.
        constexpr const char* PHASES[] = {"began", "moved", "rests", "ended", "canceled"};
        Input::beginFrame();
        std::string text;
        for (const Touch& touch : Input::touches()) {
            if (!text.empty()) text += ", ";
            text += std::to_string(touch.id) + " " + PHASES[static_cast<int>(touch.phase)] + " " +
                    std::to_string(static_cast<int>(touch.position.x));
        }
        return text;
    }
};

// The two moves of finger 7 merge into one that ends at 4. Its press waits until finger 0 has been
// seen to end, and its release waits until the move has been seen.
TEST_F(InputTest, GesturesQueuedAtOnceLoseNoPhase) {
    queue({FingerDown{{1, 0}}, FingerUp{{1, 0}}, FingerDown{{2, 0}, 7}, FingerMove{{3, 0}, 7},
           FingerMove{{4, 0}, 7}, FingerUp{{4, 0}, 7}});
    for (const char* expected : {"0 began 1", "0 ended 1", "7 began 2", "7 moved 4", "7 ended 4", ""})
        EXPECT_EQ(frame(), expected);
}

// Touches are listed in the order of pressing, not by id, and a finger at rest is still reported.
// Finger 9 was never pressed, so its events leave no trace.
TEST_F(InputTest, FingersKeepTheirOrderAndStrayEventsAreDropped) {
    queue({FingerUp{{}, 9}, FingerMove{{}, 9}, FingerDown{{1, 0}, 5}, FingerDown{{2, 0}, 3}});
    EXPECT_EQ(frame(), "5 began 1, 3 began 2");
    queue({FingerMove{{8, 0}, 3}});
    EXPECT_EQ(frame(), "5 rests 1, 3 moved 8");
    queue({FingerUp{{1, 0}, 5}});
    EXPECT_EQ(frame(), "5 ended 1, 3 rests 8");
    EXPECT_EQ(frame(), "3 rests 8");
}

TEST_F(InputTest, OnlyTheLeftButtonIsAFinger) {
    // Moving without the left button makes no touch. Wheel turns within a frame add up, 1 + 2 = 3,
    // and start from zero in the next.
    queue({MouseMove{{5, 6}}, MouseDown{MouseButton::Right}, Wheel{1}, Wheel{2}});
    EXPECT_EQ(frame(), "");
    EXPECT_TRUE(Input::wentDown(MouseButton::Right));
    EXPECT_EQ(Input::wheelDelta(), 3);

    // The mouse finger has id -1 and begins at the last known position, x 5, before the move to 9
    // takes effect a frame later.
    queue({MouseDown{}, MouseMove{{9, 6}}, MouseUp{}});
    EXPECT_EQ(frame(), "-1 began 5");
    EXPECT_EQ(Input::wheelDelta(), 0);
    EXPECT_EQ(frame(), "-1 moved 9");
    EXPECT_TRUE(Input::isMouseHeld(MouseButton::Left));
    EXPECT_EQ(frame(), "-1 ended 9");
    EXPECT_TRUE(Input::wentUp(MouseButton::Left));
}

TEST_F(InputTest, ASpentKeyCountsAsUpThroughItsRepeatsUntilTheNextPress) {
    queue({KeyDown{Key::Escape}});
    frame();
    Input::spend(Key::Escape);
    EXPECT_FALSE(Input::isKeyHeld(Key::Escape) || Input::wentDown(Key::Escape));
    // A second KeyDown without a KeyUp between is a repeat, so the key stays spent.
    queue({KeyDown{Key::Escape}});
    frame();
    EXPECT_FALSE(Input::isKeyHeld(Key::Escape));

    // Release and press take a frame each, hence two frames before the key counts as down again.
    queue({KeyUp{Key::Escape}, KeyDown{Key::Escape}});
    frame();
    frame();
    EXPECT_TRUE(Input::isKeyHeld(Key::Escape) && Input::wentDown(Key::Escape));
}

TEST_F(InputTest, AQuickKeyIsHeldForOneFrameAndARepeatIsNoNewPress) {
    // The release waits a frame so that the press can be seen. A comes after it in the queue and
    // therefore goes down in that second frame.
    queue({KeyDown{Key::Escape}, KeyUp{Key::Escape}, KeyDown{Key::A}});
    frame();
    EXPECT_TRUE(Input::isKeyHeld(Key::Escape) && Input::wentDown(Key::Escape));
    frame();
    EXPECT_FALSE(Input::isKeyHeld(Key::Escape));
    EXPECT_TRUE(Input::wentDown(keyOf('A')));

    // A repeat counts as typing but not as going down, so holding a key can repeat an edit without
    // triggering an action again.
    queue({KeyDown{Key::A}});
    frame();
    EXPECT_TRUE(Input::wasTyped(Key::A));
    EXPECT_FALSE(Input::wentDown(Key::A));
}

TEST_F(InputTest, TextNeedsTextInputAndKeepsItsOrderWithBackspace) {
    // Text that arrives while text input is off is dropped, not kept for later.
    queue({Text{"lost"}});
    frame();
    EXPECT_EQ(Input::typedText(), "");

    Input::setTextInput(true);
    queue({Text{"a"}, Text{"é"}, KeyDown{Key::Backspace}, Text{"b"}});
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        frame();
        seen += Input::typedText() + (Input::wasTyped(Key::Backspace) ? "<|" : "|");
    }
    // Neighbouring texts join in one frame, but Backspace gets its own so that it deletes é and
    // not b. The fourth frame is empty.
    EXPECT_EQ(seen, "aé|<|b||");
}

// The press is still reported before the cancel. The MouseUp that follows finds nothing held and
// adds no second ending.
TEST_F(InputTest, CancellingLetsGoOfEverything) {
    queue({MouseDown{}, KeyDown{Key::W}, Cancel{}, MouseUp{}});
    EXPECT_EQ(frame(), "-1 began 0");
    EXPECT_EQ(frame(), "-1 canceled 0");
    EXPECT_FALSE(Input::isKeyHeld(Key::W) || Input::isMouseHeld(MouseButton::Left));
    EXPECT_EQ(frame(), "");
}

TEST(Key, Names) {
    EXPECT_EQ(nameOf(keyOf('r')), "R");
    // Function keys have consecutive values, so F1 + 11 is F12.
    EXPECT_EQ(nameOf(static_cast<Key>(static_cast<int>(Key::F1) + 11)), "F12");
    EXPECT_EQ(nameOf(Key::LeftShift), "LeftShift");
}

}  // namespace
}  // namespace tambrel
