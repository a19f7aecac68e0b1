#include <gmock/gmock.h>

#include <thread>

#include "app/game.h"
#include "engine/core/folders.h"
#include "engine/platform/runtime.h"
#include "engine/ui/image.h"
#include "hub/load_screen.h"
#include "state/player_save.h"

namespace tambrel {
namespace {

TEST(BootTest, WritesASaveUncoversTheBarAndLoadsWhatWasAskedForOnce) {
    const ScratchFolders folders;
    Runtime runtime;
    resetGame();
    prepareGame();
    int builds = 0;
    Scenes::define("Other", [&](Scene&) { ++builds; });
    LoadScreen::loadScreenParams.loadScene = "Other";

    Scenes::load(FIRST_SCENE);
    Scenes::endFrame();
    const LoadScreen* screen = Scenes::current()->firstLive<LoadScreen>();
    // The load screen asks for the scene in its first frame, and a scene defined in code is ready a frame
    // later, when it would replace the screen before anything could be seen of it.
    runtime.step(0.1f);
    screen->load()->allowSceneActivation = false;
    for (int frame = 1; frame < 6; ++frame) runtime.step(0.1f);
    EXPECT_TRUE(std::filesystem::exists(PlayerSave::SAVE_PATH()));
    EXPECT_EQ(LoadScreen::loadScreenParams.loadScene, "");
    EXPECT_EQ(screen->overlay->color.a, 1);

    for (int frame = 0; frame < 3; ++frame) runtime.step(0.1f);
    EXPECT_EQ(screen->overlay->color.a, 0);
    EXPECT_FLOAT_EQ(screen->loadingBar->fillAmount, 3.0f / 30);

    screen->load()->allowSceneActivation = true;
    while (Scenes::current()->name() == FIRST_SCENE) runtime.step();
    EXPECT_EQ(Scenes::current()->name(), "Other");
    EXPECT_EQ(builds, 1);
}

/// Notes what is left of the cover once each frame's updates are done.
struct CoverWatch : Behaviour {
    const Image* overlay = nullptr;
    std::vector<float>* alphas = nullptr;
    void lateUpdate() override { alphas->push_back(overlay->color.a); }
};

TEST(BootTest, StaysCoveredInTheFrameThatTheLoadedSceneTakesOver) {
    const ScratchFolders folders;
    Runtime runtime;
    resetGame();
    prepareGame();
    Scenes::define("Other", [](Scene&) {});
    LoadScreen::loadScreenParams.loadScene = "Other";

    Scenes::load(FIRST_SCENE);
    Scenes::endFrame();
    const LoadScreen* screen = Scenes::current()->firstLive<LoadScreen>();
    std::vector<float> alphas;
    auto* watch = Scenes::current()->create("Watch")->add<CoverWatch>();
    watch->overlay = screen->overlay;
    watch->alphas = &alphas;
    runtime.step(0.1f);
    screen->load()->allowSceneActivation = false;
    // Time for the scene's background half to finish, so that it waits while the screen is still covered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int frame = 1; frame < 6; ++frame) runtime.step(0.1f);
    ASSERT_FLOAT_EQ(screen->load()->progress, 0.9f);

    screen->load()->allowSceneActivation = true;
    while (Scenes::current()->name() == FIRST_SCENE) runtime.step(0.1f);
    EXPECT_EQ(alphas.size(), 7);
    EXPECT_THAT(alphas, testing::Each(1.0f));
}

// The boot scene has no other exit, so after a failed load it goes on showing the bar, which is then full.
TEST(BootTest, UncoversTheBarWhenTheSceneCannotBeLoaded) {
    const ScratchFolders folders;
    Runtime runtime;
    resetGame();
    prepareGame();
    Scenes::define("Broken", [](Scene&) { throw std::runtime_error("damaged"); });
    LoadScreen::loadScreenParams.loadScene = "Broken";

    Scenes::load(FIRST_SCENE);
    Scenes::endFrame();
    const LoadScreen* screen = Scenes::current()->firstLive<LoadScreen>();
    runtime.step(0.1f);
    // Time for the scene's background half to finish, so that it fails while the screen is still covered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    while (!screen->load()->failed) runtime.step(0.1f);
    for (int frame = 0; frame < 40; ++frame) runtime.step(0.1f);
    EXPECT_EQ(Scenes::current()->name(), FIRST_SCENE);
    EXPECT_EQ(screen->overlay->color.a, 0);
    EXPECT_EQ(screen->loadingBar->fillAmount, 1);
}

}  // namespace
}  // namespace tambrel
