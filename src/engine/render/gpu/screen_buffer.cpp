#include "engine/render/gpu/screen_buffer.h"

#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/pipelines.h"

namespace tambrel::Gpu::ScreenBuffer {
namespace {

struct OffScreen : Scratch {};

Vec2i frameSize = Screen::DEFAULT_SIZE;
bool awaitsClearing = true;

}  // namespace

void begin(Vec2i size) {
    frameSize = glm::max(size, 1);
    awaitsClearing = true;
}

Vec2i size() {
    return frameSize;
}

void bind(bool replacesAll) {
    if (isAdopted()) {
        bindFramebuffer(0, frameSize);
    } else {
        bindTarget(perContext<OffScreen>().sized(frameSize));
    }
    Pipelines::noteTarget(Pipelines::Target::Screen);
    if (std::exchange(awaitsClearing, false) && !replacesAll) clearColor(BLACK);
}

}  // namespace tambrel::Gpu::ScreenBuffer
