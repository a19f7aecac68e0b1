#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/bitmap.h"
#include "engine/math/vector.h"

namespace tambrel {

class ComponentTypes;
class Scene;

struct GraphicsDevice {
    std::string name;
    std::string vendor;
    std::string version;
    std::string shadingLanguage;
    int maxTextureSize = 0;
};

/// The graphics device and the screen. Main thread only.
///
/// Until a window's context is adopted, and again once it is released, drawing is off screen in a context of
/// its own. That is made at the first draw, which throws `std::runtime_error` if the machine has none to
/// give.
///
/// A drawn frame is `beginFrame`, `renderCameras`, any painting, and `endFrame` or `readScreen`.
namespace Graphics {

/// Draws with the OpenGL ES 3 context that is current; the screen is its back buffer, which needs no depth,
/// stencil or samples.
void adoptCurrentContext();
/// Lets go of the context. Call it before an adopted one is made or destroyed.
void releaseContext();
/// Back to the start of a run. The context stays.
void reset();

/// Needs the context, and so makes a headless one.
GraphicsDevice device();

/// Begins a black screen of this size in pixels. It touches no context.
void beginFrame(Vec2i size);
/// Renders every live camera, in the order in which they were made.
void renderCameras(Scene& scene);
/// Completes the screen and hands it to the device, which draws it while the next frame is prepared. Once the
/// device is done, and before anything is drawn to the screen again, `show` is called for the window to show
/// it. Headless, the wait stands in for the window's.
void endFrame(std::function<void()> show = [] {});
/// Shows the frame that `endFrame` handed on, if it is still waiting, as soon as it is drawn.
void showDrawnFrame();
/// The screen as drawn so far, opaque.
Bitmap readScreen();

/// From now on, what each new combination of program, state, target and textures in a draw is, until
/// `stopRecordingPipelines` returns that as text for `preparePipelines`.
void recordPipelines();
std::string stopRecordingPipelines();
/// In a window, has worker processes make the pipelines of a recording ready, so that the first draws with
/// them compile little. Cameras wait for the workers; painting the interface does not. Headless it does
/// nothing, since there drawing is rare and tests draw side by side. While the workers of the same recording
/// are at work it does nothing either. A program that calls it begins its `main` with
/// `runPipelineWorker`.
void preparePipelines(const std::filesystem::path& recording);
/// The same for a window that is yet to be opened, which the workers need not wait for.
void preparePipelinesAhead(const std::filesystem::path& recording);
/// If the arguments make this process a worker of `preparePipelines`, does its work and tells whether it
/// succeeded; otherwise none.
std::optional<bool> runPipelineWorker(int argc, char** argv);

}  // namespace Graphics

/// Lets scene files name the renderer's components by their class names.
void addRenderComponents(ComponentTypes& types);

}  // namespace tambrel
