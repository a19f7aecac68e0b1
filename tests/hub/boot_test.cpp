#include <gmock/gmock.h>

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

}  // namespace
}  // namespace tambrel
