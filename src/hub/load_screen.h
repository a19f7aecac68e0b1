#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"

namespace tambrel {

class Image;

struct LoadScreenParams {
    /// What the next boot loads in place of the hub; empty for the hub.
    std::string loadScene;
};

/// The boot scene: reads the save, signs in, and fills a bar while the hub loads in the background.
class LoadScreen : public Behaviour {
public:
    static inline LoadScreenParams loadScreenParams;

    Image* loadingBar = nullptr;
    /// Covers the screen at first.
    Image* overlay = nullptr;

    void start() override;
    void update() override;
    void describe(Fields& fields) override;

    static void initSave();
    static void initSocialPlatforms();

    /// What the next boot loads.
    static std::string sceneToLoad();
    /// What the first pictures of a scene draw with, as `Graphics::recordPipelines` has it; baked.
    static std::filesystem::path pipelinesOf(std::string_view sceneName);
    /// Has what the scene that the boot loads draws with made ready, and its file read, for a window that is
    /// yet to open; the boot would otherwise begin both once the window is there.
    static void prepareAhead();

    /// Of the scene that replaces this one; none before the first frame.
    const std::shared_ptr<SceneLoad>& load() const { return asyncLoad; }

private:
    int firstFrame = 0;
    float barProgress = 0;
    std::shared_ptr<SceneLoad> asyncLoad;
};

}  // namespace tambrel
