/*
 * Holds multisampled colour and depth and averages the colour into a texture by blits. Binding
 * comes before resolving, since it sets the size that the blits use and makes the storage.
 */
#include "engine/render/gpu/multisampled_buffer.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gpu/pipelines.h"

namespace tambrel::Gpu {
namespace {

/// The one count that every device offers.
constexpr int SAMPLES = 4;

}  // namespace

void MultisampledBuffer::bind(Vec2i size) {
    // Stores the new size at once, because attach reads it from size_.
    const bool isNew = std::exchange(size_, size) != size;
    bindFramebuffer(framebuffer_, size, true);
    Pipelines::noteTarget(Pipelines::Target::Multisampled);
    if (!isNew) return;
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0, SAMPLES);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, SAMPLES);
    // Dropped with the old size; the next resolve that needs them makes them again.
    averagedFramebuffer_ = {};
    averaged_ = {};
}

void MultisampledBuffer::resolve(const RenderTexture& target) {
    // Source and destination rectangles are the same, as a blit from a multisampled framebuffer
    // requires.
    const auto copy = [this](unsigned from) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (target.gpu().inScreenOrder) {
        if (!averaged_) {
            averagedFramebuffer_ = Name{Name::Kind::Framebuffer};
            averaged_ = Name{Name::Kind::Renderbuffer};
            glBindFramebuffer(GL_FRAMEBUFFER, averagedFramebuffer_);
            // Zero samples make an ordinary buffer, which the second blit can copy into the other
            // byte order.
            attach(averaged_, GL_RGBA8, GL_COLOR_ATTACHMENT0, 0);
        }
        bindFramebuffer(averagedFramebuffer_, size_);
        copy(framebuffer_);
        bindTarget(target);
        copy(averagedFramebuffer_);
    } else {
        bindTarget(target);
        copy(framebuffer_);
    }
}

void MultisampledBuffer::attach(const Name& buffer, unsigned format, unsigned attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace tambrel::Gpu
