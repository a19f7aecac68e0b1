/*
 * Drives a frame from beginning to showing, and passes context changes and pipeline preparation on
 * to the Gpu layer. A frame runs through beginFrame, renderCameras and endFrame, which share the
 * one screen buffer. endFrame hands that buffer a callback that shows the picture, and
 * showDrawnFrame asks for one still waiting. Adopting or releasing a context and resetting first
 * drop what is unshown.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <unistd.h>

#include "engine/platform/screen.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/pipelines.h"
#include "engine/render/gpu/screen_buffer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/post_volume.h"
#include "engine/render/quality.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace tambrel {
namespace Graphics {

void adoptCurrentContext() {
    Gpu::ScreenBuffer::forgetUnshown();
    Gpu::changeContext(true);
}

void releaseContext() {
    Gpu::ScreenBuffer::forgetUnshown();
    Gpu::changeContext(false);
}

// Ends with a frame begun at the default size, at Medium quality.
void reset() {
    Gpu::ScreenBuffer::forgetUnshown();
    Quality::setLevel(QualityLevel::Medium);
    beginFrame(Screen::DEFAULT_SIZE);
}

GraphicsDevice device() {
    Gpu::require();
    const auto text = [](GLenum name) {
        // Null if the query fails, and a string must not be built from that.
        const GLubyte* value = glGetString(name);
        return std::string(value ? reinterpret_cast<const char*>(value) : "");
    };
    GraphicsDevice device{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION),
                          text(GL_SHADING_LANGUAGE_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    return device;
}

void beginFrame(Vec2i size) {
    Gpu::ScreenBuffer::begin(size);
}

void renderCameras(Scene& scene) {
    const std::vector<Camera*> cameras = scene.all<Camera>();
    for (Camera* camera : cameras) {
        // Asked just before each camera's turn, so one that an earlier camera's drawing switched
        // off is skipped.
        if (camera->isLive()) camera->render();
    }
}

void endFrame(std::function<void()> show) {
    // Without a context there is no drawing to wait for, so `show` runs at once, within this call.
    if (!Gpu::hasContext()) return show();
    Gpu::ScreenBuffer::bind();
    // The callback owns `show`, so it may outlive this call.
    Gpu::ScreenBuffer::showWhenDrawn([show = std::move(show)] {
        // A window's showing waits for the drawing itself.
        if (!Gpu::isAdopted()) glFinish();
        show();
    });
}

void showDrawnFrame() {
    Gpu::ScreenBuffer::showUnshown();
}

Bitmap readScreen() {
    Gpu::ScreenBuffer::bind();
    Bitmap screen = Gpu::readPixels(Gpu::ScreenBuffer::size());
    // Whatever drawing left in alpha, the copy comes out opaque.
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen;
}

void recordPipelines() {
    Gpu::Pipelines::startRecording();
}

std::string stopRecordingPipelines() {
    return Gpu::Pipelines::stopRecording();
}

void preparePipelines(const std::filesystem::path& recording) {
    // Does nothing in a context that was not adopted; preparePipelinesAhead does not ask.
    if (Gpu::isAdopted()) preparePipelinesAhead(recording);
}

void preparePipelinesAhead(const std::filesystem::path& recording) {
    Gpu::Pipelines::prepareInBackground(recording);
}

// None means that this process was not started as a worker. Otherwise the result tells whether
// preparing succeeded, with the queue read from standard input.
std::optional<bool> runPipelineWorker(int argc, char** argv) {
    // The count is checked first, so that argv[1] and argv[2] exist when they are read.
    if (argc != 3 || argv[1] != Gpu::Pipelines::PREPARING_FLAG) return std::nullopt;
    const bool drawn = Gpu::Pipelines::prepareQueued(argv[2], STDIN_FILENO);
    // Else the driver's last writes to its cache could be lost as the process ends.
    Gpu::closeHeadless();
    return drawn;
}

}  // namespace Graphics

void addRenderComponents(ComponentTypes& types) {
    types.add<Animator>("Animator");
    types.add<Camera>("Camera");
    types.add<Environment>("Environment");
    types.add<Light>("Light");
    types.add<LineRenderer>("LineRenderer");
    types.add<MeshRenderer>("MeshRenderer");
    types.add<ParticleSystem>("ParticleSystem");
    types.add<PostVolume>("PostVolume");
    types.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

}  // namespace tambrel
