/*
 * Draws unlit triangles given in clip space and copies whole textures, by a textured quad or by a
 * blit. Drawing picks a shader variant from the paint, refills one vertex stream kept per context
 * and draws from it; the quad copy goes the same way, while the blit needs no shader. All of it
 * lands in the target bound beforehand, and drawFlat leaves blending, depth and scissor as it
 * finds them.
 */
#include "engine/render/gpu/flat.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/pipelines.h"
#include "engine/render/gpu/program.h"

namespace tambrel::Gpu {
namespace {

// The bits follow the order of the names at the end of FLAT, so a textured and tinted paint asks
// for 1 | 4 = 5.
enum Variant : unsigned { TEXTURED = 1, MASKED = 2, TINTED = 4 };

// Outside 0 to 1 the mask counts as empty: at 1.2 the distance from the middle is 0.7, step gives
// 0 and the pixel vanishes.
constexpr Shader FLAT{R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aMaskUv;
out vec2 vUv, vMaskUv;
out vec4 vColor;
void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vMaskUv = aMaskUv;
    vColor = aColor;
})",
                      R"(
uniform sampler2D uTexture, uSecond;
in vec2 vUv, vMaskUv;
in vec4 vColor;
out vec4 result;
void main() {
    result = vec4(1.0);
#ifdef TINTED
    result *= vColor;
#endif
#ifdef TEXTURED
    result *= texture(uTexture, vUv);
#endif
#ifdef MASKED
    vec2 inside = step(abs(vMaskUv - 0.5), vec2(0.5));
    result *= texture(uSecond, vMaskUv).a * inside.x * inside.y;
#endif
})",
                      {"TEXTURED", "MASKED", "TINTED"}};

struct Stream {
    Name array{Name::Kind::VertexArray};
    Name buffer{Name::Kind::Buffer};

    Stream() {
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        setAttribute(0, 4, sizeof(FlatVertex), offsetof(FlatVertex, clipPosition));
        setAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
        setAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, premultipliedColor));
        setAttribute(3, 2, sizeof(FlatVertex), offsetof(FlatVertex, maskUv));
    }
};

}  // namespace

void drawFlat(std::span<const FlatVertex> vertices, const FlatPaint& paint) {
    if (vertices.empty()) return;
    Program::use(
        FLAT, (paint.texture ? TEXTURED : 0u) | (paint.masked ? MASKED : 0u) | (paint.tinted ? TINTED : 0u));
    if (paint.texture) bindTexture(0, paint.texture, paint.smooth);
    if (paint.masked) bindTexture(1, paint.mask);

    const Stream& stream = perContext<Stream>();
    glBindVertexArray(stream.array);
    glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
    // New storage for each draw, so draws still waiting keep the vertices they were given.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    Pipelines::noteDraw(Pipelines::Vertices::Flat);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void copyToTarget(const Texture& source, Vec2i targetSize) {
    const auto corner = [](float u, float v) {
        return FlatVertex{{u * 2 - 1, v * 2 - 1, 0, 1}, {u, v}, WHITE};
    };
    std::vector<FlatVertex> triangles;
    appendQuad(triangles, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    setState({});
    // At equal sizes pixel centres fall on texel centres, so filtering is needed only when the
    // size changes.
    drawFlat(triangles, {.texture = &source, .smooth = source.size() != targetSize, .tinted = false});
}

bool copyPixels(const Texture& source, Vec2i at) {
    const GpuTexture& gpu = source.gpu();
    if (!gpu.framebuffer) return false;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.framebuffer);
    const Vec2i end = at + source.size();
    const Vec2i size = source.size();
    glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Reading goes back to the target, or later reads would get the source's pixels.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
    return true;
}

}  // namespace tambrel::Gpu
