/*
 * Runs the engine's main loop without a player and checks what scripts hear, what state a run
 * leaves behind, which links are opened and which number a locale gets. Input is queued, and the
 * next step or run hands it to the behaviours of the loaded scene. Much of the state is reached
 * through static calls on Input, Application, Screen and the like, so the tests make a Runtime
 * first and read results back through those same calls.
 */
#include "engine/platform/runtime.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/scene/scenes.h"
#include "support/log_capture.h"

namespace tambrel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Witness : Behaviour {
    // Refers to the test's own list, which is declared outside the Runtime's scope, so that even
    // onDestroy has somewhere to write.
    std::vector<std::string>& calls;

    explicit Witness(std::vector<std::string>& calls) : calls(calls) {}
    void update() override {
        calls.push_back("update " + std::to_string(Input::touches().size()));
        if (Input::wentDown(Key::Q)) Application::quit();
    }
    void onGui() override { calls.push_back("gui"); }
    void onApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { calls.push_back("quit"); }
    void onDestroy() override { calls.push_back("destroy"); }
};

TEST(Runtime, ABehaviourHearsOfEveryChangeOnceAndInOrder) {
    std::vector<std::string> calls;
    {
        Runtime runtime;
        Scenes::define("Witnessed", [&](Scene& scene) { scene.create("witness")->add<Witness>(calls); });
        Scenes::load("Witnessed");
        // The scene is loaded within this step and the witness hears nothing yet; its calls begin
        // with the next step.
        runtime.step();

        Input::queue(InputEvents::FingerDown{});
        runtime.step();
        // The first and third rounds repeat the state already held and must go unheard, so four
        // rounds give just blur, pause, focus and resume. The finger is cancelled on the way but
        // still listed in the next update, hence the second "update 1".
        for (const bool active : {true, false, false, true}) {
            runtime.setFocus(active);
            runtime.setPaused(!active);
        }
        Input::queue(InputEvents::KeyDown{Key::Q});
        runtime.run();
        EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Canceled);
        runtime.quit();
    }
    EXPECT_THAT(calls, ElementsAre("update 1", "gui", "blur", "pause", "focus", "resume", "update 1", "gui",
                                   "quit", "destroy"));
}

TEST(Runtime, ARunLeavesNothingForTheNext) {
    {
        Runtime runtime(Vec2i{300, 200});
        EXPECT_EQ(Screen::safeArea().size, Vec2(300, 200));
        Input::queue(InputEvents::KeyDown{Key::Escape});
        runtime.step();
        Application::openUrl("https://example.org");
        Application::setClipboard("cats");
        Haptics::light();
        Haptics::setSupported(false);
        Haptics::light();
        Bus("bus:/MUSIC").setVolume(0);
        // Sizes under one pixel are raised to 1 in each direction, so (0, -4) becomes (1, 1).
        runtime.resize({0, -4});
        runtime.quit();

        EXPECT_THAT(Application::openedUrls(), ElementsAre("https://example.org"));
        EXPECT_EQ(Application::clipboard(), "cats");
        EXPECT_EQ(Haptics::lightCount(), 1);
        EXPECT_EQ(Screen::size(), Vec2i(1, 1));
    }
    // A second Runtime has to start from the defaults, although the first changed the same static
    // state and was given a different screen size.
    Runtime runtime;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Screen::size(), Screen::DEFAULT_SIZE);
    EXPECT_FALSE(Input::isKeyHeld(Key::Escape) || Application::isQuitting());
    EXPECT_TRUE(Application::openedUrls().empty() && Application::clipboard().empty());
    EXPECT_TRUE(Haptics::isSupported());
    EXPECT_EQ(Bus("bus:/MUSIC").volume(), 1);
}

TEST(Application, OnlyWebAddressesGoToTheBrowser) {
    const Runtime runtime;
    const LogCapture log;
    const char* const OPENED[] = {"https://example.org/cats?page=2", "HTTP://Example.org"};
    // Pairs each refused address with the ending its warning must have. The scheme is named, in
    // lower case, just where it is neither http nor https; an address without a scheme or a host
    // gets no ending.
    const std::pair<const char*, const char*> REFUSED[] = {
        {"file:///etc/passwd", R"( (its scheme is "file"))"},
        {"JavaScript:alert(1)", R"( (its scheme is "javascript"))"},
        {"steam://run/1", R"( (its scheme is "steam"))"},
        {"/usr/bin/xterm", ""},
        {"example.org", ""},
        {"http:example.org", ""},
        {"https://", ""},
        {"https:///etc/passwd", ""},
        {" https://example.org", ""},
    };
    for (const char* url : OPENED) Application::openUrl(url);
    std::vector<std::string> warnings;
    for (const auto& [url, named] : REFUSED) {
        Application::openUrl(url);
        warnings.push_back(std::string("Not opening a link that is no http or https address") + named);
    }
    EXPECT_THAT(Application::openedUrls(), ElementsAreArray(OPENED));
    EXPECT_THAT(log.problems, ElementsAreArray(warnings));
}

TEST(SystemLanguage, LocalesGiveTheNumbersThatSavesHold) {
    // Compares plain numbers, because renumbering the enumerators would change what stored values
    // mean. The country decides between the two zh cases, while hr and sr share 31.
    const std::tuple<const char*, const char*, int> CASES[] = {
        {"en", "GB", 10}, {"ru", "", 30},   {"fr", "", 14}, {"de", "", 15}, {"it", "", 21}, {"es", "", 34},
        {"zh", "CN", 40}, {"zh", "TW", 41}, {"ja", "", 22}, {"ko", "", 23}, {"hr", "", 31}, {"sr", "", 31},
        {"pt", "BR", 28}, {"ar", "", 1},    {"id", "", 20}, {"fi", "", 42}, {"", "", 42},
    };
    for (const auto& [language, country, number] : CASES)
        EXPECT_EQ(static_cast<int>(languageOfLocale(language, country)), number) << language;
    EXPECT_EQ(nameOf(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    // A value without a name is given as its number.
    EXPECT_EQ(nameOf(SystemLanguage{99}), "99");
}

}  // namespace
}  // namespace tambrel
