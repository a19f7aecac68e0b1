/*
 * Draws a device camera's picture over a whole target, or just the people in it who stand before a
 * given point. Both go through one shader, whose variants follow from the textures that the feed
 * has. The target is bound first, then the shared inputs are set, and the people's own uniforms
 * come last before the draw.
 */
#include "engine/render/camera_feed.h"

#include "engine/render/gpu/program.h"

namespace tambrel {
namespace {

// Bits of the shader's variant, in the order of the names in FEED.
constexpr unsigned COLOURED = 1;
constexpr unsigned PEOPLE_ONLY = 2;
constexpr unsigned HAS_DEPTH = 4;

// The step keeps a person no deeper than the subject: red 0.25 times a range of 8 is 2, which
// shows before a subject at 3 and vanishes before one at 1. Both depths run along the camera's z
// axis. The masks scale alpha with the colour, so the result is premultiplied.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D _CameraY, _CameraCbCr, _CameraStencil, _CameraDepth;
uniform mat4 _DisplayTransform, _CameraTransform;
uniform vec3 uSubject;
uniform float uDepthRange;
in vec2 vUv;
out vec4 result;
void main() {
    vec2 uv = (_DisplayTransform * vec4(vUv, 0.0, 1.0)).xy;
    vec3 color = texture(_CameraY, uv).rrr;
#ifdef COLOURED
    vec2 chroma = texture(_CameraCbCr, uv).rg - 128.0 / 255.0;
    color += chroma.x * vec3(0.0, -0.3441, 1.772) + chroma.y * vec3(1.402, -0.7141, 0.0);
#endif
    result = vec4(clamp(color, 0.0, 1.0), 1.0);
#ifdef PEOPLE_ONLY
    result *= texture(_CameraStencil, uv).r;
#endif
#ifdef HAS_DEPTH
    float subjectDepth = dot(uSubject - _CameraTransform[3].xyz, _CameraTransform[2].xyz);
    result *= step(texture(_CameraDepth, uv).r * uDepthRange, subjectDepth);
#endif
})";

constexpr Gpu::Shader FEED{
    Gpu::COVER_VERTEX_SHADER, FRAGMENT_SHADER, {"COLOURED", "PEOPLE_ONLY", "HAS_DEPTH"}};

Gpu::Program& prepare(const CameraFeed& feed, unsigned variant) {
    Gpu::setState({});
    Gpu::Program& program = Gpu::Program::use(FEED, variant | (feed.chroma ? COLOURED : 0));
    program.setTexture("_CameraY", 0, feed.luma);
    program.setTexture("_CameraCbCr", 1, feed.chroma);
    program.setTexture("_CameraStencil", 2, feed.stencil);
    program.setTexture("_CameraDepth", 3, feed.depth);
    program.set("_DisplayTransform", feed.displayTransform);
    program.set("_CameraTransform", feed.cameraTransform);
    return program;
}

}  // namespace

void drawFeed(const CameraFeed& feed, RenderTexture& destination) {
    Gpu::bindTarget(destination);
    prepare(feed, 0);
    Gpu::coverTarget();
    destination.setOpaque(true);
}

void drawPeopleBefore(Vec3 subject, const CameraFeed& feed, RenderTexture& destination) {
    Gpu::bindTarget(destination);
    destination.setOpaque(false);
    // Without a stencil nobody can be told from the background, so the target is left wholly
    // clear.
    if (!feed.stencil) return Gpu::clearColor({});

    Gpu::Program& program = prepare(feed, PEOPLE_ONLY | (feed.depth ? HAS_DEPTH : 0));
    program.set("uSubject", subject);
    program.set("uDepthRange", CameraFeed::DEPTH_RANGE);
    Gpu::coverTarget();
}

}  // namespace tambrel
