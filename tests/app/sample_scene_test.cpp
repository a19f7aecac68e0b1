/*
 * Loads the sample scene with and without a window and checks it from outside: by the pixels of a
 * picture, by input that comes back as a count of clicks, and by the log staying free of problems.
 * The windowed tests share a fixture that sends real X events through xdotool and then runs frames
 * until their effect shows or time runs out.
 */
#include "sample_scene.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "support/log_capture.h"
#include "support/virtual_display.h"

namespace tambrel {
namespace {

constexpr Vec2i SIZE{450, 800};

int brightness(Pixel pixel) {
    return (pixel.r + pixel.g + pixel.b) / 3;
}

int countPixels(const Bitmap& picture, Vec2i from, Vec2i to, auto test) {
    // `to` itself is left out, and nothing here clips the area to the picture. The test's true or
    // false adds 1 or 0.
    int count = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) count += test(picture.at(x, y));
    }
    return count;
}

void expectToLookRight(const Bitmap& picture, const SampleScene& sample) {
    // Points on the screen are used below as pixel positions, which holds only while the picture
    // has the screen's size.
    ASSERT_EQ(Vec2i(picture.width, picture.height), Screen::size());
    const auto onScreen = [&](Vec3 world) { return Vec2i(sample.camera->worldToScreenPoint(world)); };
    const auto at = [&](Vec3 world) { return picture.at(onScreen(world).x, onScreen(world).y); };

    // The middle of the tower's near face: its depth of 0.35 is centred on z 0, so the face is at
    // -0.175.
    const Pixel tower = at({0, 0.5f, -0.175f});
    EXPECT_GT(tower.r, tower.g + 40);
    EXPECT_GT(brightness(at(SampleScene::SUNNY_SPOT)), brightness(at(SampleScene::SHADED_SPOT)) + 25);
    // Shade has to be darker than sunlight but not black.
    EXPECT_GT(brightness(at(SampleScene::SHADED_SPOT)), 50);

    const Vec2i sparks = onScreen(SampleScene::SPARKS);
    // The square is 50 by 50, so just over 2% of its 2500 pixels must be clearly redder than
    // green. Both spark colours are.
    EXPECT_GT(countPixels(picture, sparks - 25, sparks + 25, [](Pixel p) { return p.r > p.g + 60; }), 50);

    for (const Label* label : sample.labels) {
        const auto corners = label->rectTransform()->worldCorners();
        const Vec2i from(corners[0]);
        const Vec2i to(corners[2]);
        const int ink = countPixels(picture, from, to, [](Pixel p) { return brightness(p) < 100; });
        EXPECT_GT(ink, 300) << label->text;
        // Too little ink means missing text, too much means something other than thin strokes. In
        // a box of 400 by 40 pixels, between 301 and 3999 dark ones pass.
        EXPECT_LT(ink, (to.x - from.x) * (to.y - from.y) / 4) << label->text;
    }
}

TEST(SampleScene, Headless) {
    LogCapture log;
    Runtime runtime(SIZE);
    const SampleScene& sample = SampleScene::load();
    runtime.step();
    const Bitmap picture = runtime.screenshot();
    keepPicture("sample-headless", encodePng(picture));
    expectToLookRight(picture, sample);

    Input::queue(InputEvents::FingerDown{sample.button->position()});
    Input::queue(InputEvents::FingerUp{sample.button->position()});
    // The press and the release are both queued by now. The second step leaves room for the
    // release to be handled a frame after the press, and the two must still make exactly one
    // click.
    runtime.step();
    runtime.step();
    EXPECT_EQ(sample.clicks, 1);

    runtime.resize({1, 1});
    runtime.step();
    EXPECT_EQ(runtime.screenshot().pixels.size(), 1u);
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

/// The window fills the display, so that the two share their coordinates.
class SampleSceneInAWindow : public testing::Test {
protected:
    bool runUntil(auto done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) runtime.runFrame();
        // Asks once more after the loop, without running another frame, so a condition must still
        // hold when it is repeated. One with side effects has to allow for that.
        return done();
    }

    /// What the X server shows.
    Bitmap photograph(const std::string& name) {
        // Gives the latest state a few frames to reach the display before it is photographed.
        for (int i = 0; i < 5; ++i) runtime.runFrame();
        return display.photograph(name);
    }

    void clickTheButton() {
        const Vec2i point(sample.button->position());
        // The engine counts y from the bottom and X from the top: in a window 800 high, 100
        // becomes 700. The height is read at each click, so this also works after a resize.
        ASSERT_TRUE(display.xdotool("mousemove " + std::to_string(point.x) + " " +
                                    std::to_string(Screen::height() - point.y) + " click 1"));
    }

    // The order of these members matters. The log listens before anything can report a problem,
    // the window needs the display, and the scene needs the runtime; they are destroyed in
    // reverse.
    LogCapture log;
    VirtualDisplay display{SIZE.x, SIZE.y};
    Runtime runtime{WindowOptions{.title = "Sample", .size = SIZE}};
    SampleScene& sample = SampleScene::load();
};

TEST_F(SampleSceneInAWindow, LooksRightTakesAClickAndQuitsOnASignal) {
    expectToLookRight(photograph("sample-window"), sample);
    clickTheButton();
    EXPECT_TRUE(runUntil([&] { return sample.clicks == 1; }));

    // The signal goes to the test's own process, and would end it if the runtime did not turn it
    // into a quit.
    std::raise(SIGTERM);
    EXPECT_TRUE(runUntil([&] { return runtime.hasQuit(); }));
    EXPECT_EQ(sample.quits, 1);
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(SampleSceneInAWindow, FollowsItsSizeDownToAPixel) {
    // Growing again from a single pixel shows that the smallest size leaves nothing broken, which
    // the click below confirms.
    for (const Vec2i size : {Vec2i{1, 1}, Vec2i{400, 300}}) {
        ASSERT_TRUE(display.xdotool("search --name Sample windowsize " + std::to_string(size.x) + " " +
                                    std::to_string(size.y)));
        EXPECT_TRUE(runUntil([&] { return Screen::size() == size; }));
    }
    clickTheButton();
    EXPECT_TRUE(runUntil([&] { return sample.clicks == 1; }));
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

// As two runs of a window test do at once, each reading back its own photographs.
TEST_F(SampleSceneInAWindow, PhotographsOfOneNameTakenAtOnceAreEachWhole) {
    constexpr int SHOTS = 20;
    std::atomic<int> whole = 0;
    const auto photograph = [&] {
        for (int i = 0; i < SHOTS; ++i) {
            // An exception leaving a thread would end the whole program. Here a failed photograph
            // just goes uncounted, and the total falls short of 40.
            try {
                // Goes straight to the display, as the fixture's own helper would run frames from
                // two threads.
                const Bitmap picture = display.photograph("sample-window");
                whole += Vec2i(picture.width, picture.height) == SIZE;
            } catch (const std::exception&) {
            }
        }
    };
    std::thread first(photograph);
    std::thread second(photograph);
    first.join();
    second.join();
    EXPECT_EQ(whole, 2 * SHOTS);
    EXPECT_EQ(decodePng(Files::read(picturePath("sample-window")).value()).value().width, SIZE.x);
}

TEST_F(SampleSceneInAWindow, HearsWheelKeysAndText) {
    // Keys go to the window that has the focus, so this waits for it. Button 4 is the wheel turned
    // up by one notch.
    ASSERT_TRUE(display.xdotool("search --name Sample windowfocus --sync mousemove 9 9 click 4"));
    EXPECT_TRUE(runUntil([] { return Input::wheelDelta() == 1; }));
    ASSERT_TRUE(display.xdotool("key Escape"));
    EXPECT_TRUE(runUntil([] { return Input::isKeyHeld(Key::Escape); }));

    Input::setTextInput(true);
    // Lets a frame pass with text input on before the first letter is sent.
    runtime.runFrame();
    ASSERT_TRUE(display.xdotool("type Cat"));
    std::string typed;
    // Letters may arrive over several frames, say "C" and then "at", so they are gathered.
    // Comparing first keeps the repeated check at the end of runUntil() from adding the same
    // frame's text twice.
    EXPECT_TRUE(runUntil([&] { return typed == "Cat" || (typed += Input::typedText()) == "Cat"; })) << typed;

    Application::setClipboard("ten cats");
    EXPECT_EQ(Application::clipboard(), "ten cats");
    EXPECT_THAT(Application::deviceInfo().graphicsApi, testing::HasSubstr("OpenGL ES 3"));
}

}  // namespace
}  // namespace tambrel
