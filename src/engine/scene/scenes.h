#pragma once

#include <filesystem>
#include <functional>

#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace tambrel {

/// A scene on its way in the background.
struct SceneLoad {
    /// The progress of a scene that is ready.
    static constexpr float READY = 0.9f;

    /// Rises to `READY`, at which the scene is ready and replaces the current one at the end of the frame.
    float progress = 0;
    /// While false, a ready scene waits.
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;

    /// Whether the scene replaces the current one at the end of this frame. Not once it has tried, even if it
    /// failed.
    bool takesOverThisFrame() const { return progress == READY && allowSceneActivation && !isDone; }
};

/// The one running scene, and the way to the next. A scene that cannot be loaded logs one error that names
/// it and leaves the current one running.
namespace Scenes {

/// None before the first load.
Scene* current();

/// "scenes/<name>.glb" in the content folder.
std::filesystem::path fileOf(std::string_view name);
/// Whether there is a scene of this name to load.
bool exists(std::string_view name);
/// Replaces the current scene at the end of this frame, or else calls `onFailure` then.
void load(std::string name, std::function<void()> onFailure = {});
std::shared_ptr<SceneLoad> loadInBackground(std::string name);
/// Begins to read a scene's file in the background, for the next `load` or `loadInBackground` of that name,
/// which then goes on from where reading has come, even after an `unload` between. A scene built by code
/// needs no reading.
void readAhead(std::string name);

/// The classes that scene files may name. The program fills it before the first load.
ComponentTypes& componentTypes();
/// Makes `name` a scene built by code, in place of its file.
void define(std::string name, std::function<void(Scene&)> build);

// For the main loop

/// Carries out the loads that are due.
void endFrame();
/// Ends the current scene and drops loads under way.
void unload();

}  // namespace Scenes
}  // namespace tambrel
