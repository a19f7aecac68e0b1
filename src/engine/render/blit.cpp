/*
 * Copies one texture over a render texture, either plainly or through one direction of a Gaussian
 * blur. A full blur takes two calls, with the result of pass 0 as the source of pass 1. Both ways
 * hand the source's opaqueness on to the destination.
 */
#include "engine/render/blit.h"

#include "engine/render/gpu/flat.h"
#include "engine/render/gpu/program.h"

namespace tambrel {
namespace {

// Nine Gaussian weights from five reads, each placed between two pixels.
constexpr Gpu::Shader BLUR{Gpu::COVER_VERTEX_SHADER, R"(
uniform sampler2D uTexture;
uniform vec2 uStep;
in vec2 vUv;
out vec4 result;
vec4 pair(float offset) {
    return texture(uTexture, vUv + uStep * offset) + texture(uTexture, vUv - uStep * offset);
}
void main() {
    result = texture(uTexture, vUv) * 0.2270270 + pair(1.3846154) * 0.3162162 + pair(3.2307692) * 0.0702703;
})"};

/// The kernel's own reach, in its steps.
constexpr float KERNEL_SPREAD = 1.7f;

}  // namespace

void blit(const Texture& source, RenderTexture& destination) {
    // Drawing a texture onto itself would read what is being written.
    if (&source == &destination) return;
    Gpu::bindTarget(destination);
    Gpu::copyToTarget(source, destination.size());
    destination.setOpaque(source.isOpaque());
}

void blit(const Texture& source, RenderTexture& destination, const Material& blurMaterial, int pass) {
    Gpu::bindTarget(destination);
    Gpu::setState({});
    Gpu::bindTexture(0, &source);
    const Vec2 direction = pass == 0 ? Vec2{1, 0} : Vec2{0, 1};
    // A spread of 3.4 makes steps of 2 pixels, and dividing by the size turns them into texture
    // coordinates.
    Gpu::Program::use(BLUR).set(
        "uStep", direction * (blurMaterial.blurSpread / KERNEL_SPREAD) / Vec2{destination.size()});
    Gpu::coverTarget();
    destination.setOpaque(source.isOpaque());
}

}  // namespace tambrel
