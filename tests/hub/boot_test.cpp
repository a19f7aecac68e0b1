#include <gmock/gmock.h>

#include <atomic>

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
    std::atomic<bool> mayFinish = false;
    Scenes::define("Other", [&](Scene&) { mayFinish.wait(false); });
    LoadScreen::loadScreenParams.loadScene = "Other";

    Scenes::load(FIRST_SCENE);
    Scenes::endFrame();
    const LoadScreen* screen = Scenes::current()->firstLive<LoadScreen>();
    for (int frame = 0; frame < 6; ++frame) runtime.step(0.1f);
    EXPECT_TRUE(std::filesystem::exists(PlayerSave::SAVE_PATH()));
    EXPECT_EQ(LoadScreen::loadScreenParams.loadScene, "");
    EXPECT_EQ(screen->overlay->color.a, 1);

    for (int frame = 0; frame < 3; ++frame) runtime.step(0.1f);
    EXPECT_EQ(screen->overlay->color.a, 0);
    EXPECT_FLOAT_EQ(screen->loadingBar->fillAmount, 3.0f / 30);

    mayFinish = true;
    mayFinish.notify_one();
    while (Scenes::current()->name() == FIRST_SCENE) runtime.step();
    EXPECT_EQ(Scenes::current()->name(), "Other");
}

}  // namespace
}  // namespace tambrel
