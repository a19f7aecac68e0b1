/*
 * Directs drawing to the window's framebuffer or an off-screen target, depending on `isAdopted`.
 * The first `bind` after `begin` clears to black unless the caller replaces everything, and each
 * `bind` first runs the waiting show function, of which there is at most one.
 */
#include "engine/render/gpu/screen_buffer.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/pipelines.h"

namespace tambrel::Gpu::ScreenBuffer {
namespace {

struct OffScreen : Scratch {};

Vec2i frameSize = Screen::DEFAULT_SIZE;
bool awaitsClearing = true;
std::function<void()> unshown;

}  // namespace

void begin(Vec2i size) {
    frameSize = glm::max(size, 1);
    awaitsClearing = true;
}

Vec2i size() {
    return frameSize;
}

void bind(bool replacesAll) {
    showUnshown();
    if (isAdopted()) {
        bindFramebuffer(0, frameSize);
    } else {
        bindTarget(perContext<OffScreen>().sized(frameSize));
    }
    Pipelines::noteTarget(Pipelines::Target::Screen);
    if (std::exchange(awaitsClearing, false) && !replacesAll) clearColor(BLACK);
}

void showWhenDrawn(std::function<void()> show) {
    showUnshown();
    unshown = std::move(show);
    glFlush();
}

void showUnshown() {
    // Emptied before the call, so a show function that leads back here is not run twice.
    if (const std::function<void()> show = std::exchange(unshown, nullptr)) show();
}

void forgetUnshown() {
    unshown = nullptr;
}

}  // namespace tambrel::Gpu::ScreenBuffer
