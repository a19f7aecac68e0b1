#include "hub/load_screen.h"

#include "engine/core/folders.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "services/catalogue.h"
#include "services/social_platform.h"
#include "state/player_save.h"

namespace tambrel {
namespace {

constexpr int COVERED_FRAMES = 6;
constexpr float UNCOVER_SPEED = 5;
constexpr float MAX_BAR_STEP = 1.0f / 30;

}  // namespace

void LoadScreen::start() {
    initSave();
    initSocialPlatforms();

    const std::string sceneName = sceneToLoad();
    loadScreenParams.loadScene.clear();
    asyncLoad = Scenes::loadInBackground(sceneName);
    // While the screen is covered, so that the scene's first picture is not held up by the driver.
    Graphics::preparePipelines(pipelinesOf(sceneName));

    firstFrame = Time::frameCount();
    overlay->color.a = 1;
    barProgress = 0;
}

void LoadScreen::update() {
    // A scene that is ready takes over at the end of this frame. Uncovering now would only paint, for that
    // one frame, pictures that were not needed while the screen was black.
    if (Time::frameCount() - firstFrame < COVERED_FRAMES || asyncLoad->takesOverThisFrame()) return;

    overlay->color.a = moveTowards(overlay->color.a, 0, UNCOVER_SPEED * Time::deltaTime());
    barProgress = moveTowards(barProgress, asyncLoad->progress / SceneLoad::READY,
                              std::min(Time::deltaTime(), MAX_BAR_STEP));
    loadingBar->fillAmount = barProgress;
}

std::string LoadScreen::sceneToLoad() {
    const std::string& asked = loadScreenParams.loadScene;
    return asked.empty() ? "Level" + std::to_string(LevelOrder::MENU_LEVEL_ID) : asked;
}

std::filesystem::path LoadScreen::pipelinesOf(std::string_view sceneName) {
    return Folders::current().content / "Pipelines" / (std::string(sceneName) + ".json");
}

void LoadScreen::prepareAhead() {
    const std::string sceneName = sceneToLoad();
    Graphics::preparePipelinesAhead(pipelinesOf(sceneName));
    Scenes::readAhead(sceneName);
}

void LoadScreen::describe(Fields& fields) {
    fields("loadingBar", loadingBar);
    fields("overlay", overlay);
}

void LoadScreen::initSave() {
    PlayerSave::init();
}

void LoadScreen::initSocialPlatforms() {
    SocialPlatform::init();
}

}  // namespace tambrel
