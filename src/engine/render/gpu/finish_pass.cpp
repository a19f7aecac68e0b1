#include "engine/render/gpu/finish_pass.h"

#include "engine/render/gpu/program.h"

namespace tambrel::Gpu {
namespace {

/// At full blur, as a share of the picture's longer side.
constexpr float BLUR_RADIUS = 2.1f / 1280;

// The same reads serve both ends. For a sharp pixel four find the direction of an edge and four more
// smooth along it; for a distant one all move outward and are averaged.
//
// The four reads along an edge are a second turn of a loop: a software rasteriser runs both sides of a
// branch, but leaves a loop as soon as none of the pixels it shades at once needs another turn, and most
// pixels lie on no edge.
constexpr Shader FINISH{COVER_VERTEX_SHADER, R"(
uniform sampler2D uTexture;
uniform vec2 uPixel;
uniform float uBlurRadius, uHasBlur, uSmoothEdges, uVignette, uSaturation, uContrast;
in vec2 vUv;
out vec4 result;

vec4 at(vec2 pixels) { return textureLod(uTexture, vUv + pixels * uPixel, 0.0); }
float luma(vec4 color) { return dot(color.rgb, vec3(0.3, 0.55, 0.15)); }

void main() {
    vec4 middle = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
    float blur = (1.0 - middle.a) * uHasBlur;
    float reach = max(0.5, blur * uBlurRadius * 0.7);

    vec2 first = vec2(-reach, -reach), second = vec2(reach, -reach), third = vec2(-reach, reach);
    vec2 fourth = vec2(reach, reach), along = vec2(0.0);
    vec4 a, b, c, d, read1, read2, read3, read4;
    float edge = 0.0, larger = 0.0, turn = 0.0;
    do {
        read1 = at(first);
        read2 = at(second);
        read3 = at(third);
        read4 = at(fourth);
        if (turn == 0.0) {
            a = read1;
            b = read2;
            c = read3;
            d = read4;
            float rising = luma(d) - luma(a), falling = luma(b) - luma(c);
            along = vec2(falling - rising, falling + rising);
            larger = max(abs(along.x), abs(along.y));
            float smaller = min(abs(along.x), abs(along.y));
            // The nearer an edge is to upright or level, the longer its steps and the further the reads.
            along *= min(0.35 / (smaller + 0.002), 1.5 / (larger + 0.002));
            edge = saturate(larger * 16.0 - 0.4) * uSmoothEdges;
            first = along;
            second = -along;
            third = along * 2.33;
            fourth = along * -2.33;
        }
    } while (++turn < (edge > 0.0 ? 2.0 : 1.0));

    vec4 color = middle;
    if (edge > 0.0) {
        vec4 near = 0.4 * (read1 + read2) + 0.2 * middle;
        vec4 far = 0.55 * near + 0.225 * (read3 + read4);
        // A result outside the tones round about has run past a corner.
        vec4 tones = vec4(luma(a), luma(b), luma(c), luma(d));
        float darkest = min(min(min(tones.x, tones.y), min(tones.z, tones.w)), luma(middle));
        float lightest = max(max(max(tones.x, tones.y), max(tones.z, tones.w)), luma(middle));
        vec4 smoothed = luma(far) < darkest || luma(far) > lightest ? near : far;
        color = mix(middle, smoothed, edge);
    }

    // Sharp neighbours count for nothing, or the model would bleed into the distance behind it.
    vec4 weights = saturate(1.0 - vec4(a.a, b.a, c.a, d.a) - 0.5 * blur) * 4.0;
    vec3 blurred = (color.rgb * (blur + 0.01) + a.rgb * weights.x + b.rgb * weights.y + c.rgb * weights.z + d.rgb * weights.w) /
                   (blur + 0.01 + dot(weights, vec4(1.0)));
    color = vec4(mix(color.rgb, blurred, saturate(blur * 3.0)), max(color.a, uHasBlur));

    color.rgb = (mix(vec3(luma(color)), color.rgb, uSaturation) - 0.5 * color.a) * uContrast + 0.5 * color.a;
    vec2 fromMiddle = vUv - 0.5;
    float corner = 2.0 * dot(fromMiddle, fromMiddle);
    result = vec4(color.rgb * (1.0 - uVignette * corner * corner), color.a);
})"};

}  // namespace

void applyFinish(const RenderTexture& picture, RenderTexture& target, const Finish& finish,
                 bool smoothEdges) {
    bindTarget(target);
    setState({});
    bindTexture(0, &picture);
    Program& program = Program::use(FINISH);
    program.set("uPixel", 1.0f / Vec2{picture.size()});
    program.set("uBlurRadius", BLUR_RADIUS * static_cast<float>(std::max(picture.width(), picture.height())));
    program.set("uHasBlur", finish.blur > 0 ? 1.0f : 0.0f);
    program.set("uSmoothEdges", smoothEdges ? 1.0f : 0.0f);
    program.set("uVignette", finish.vignette);
    program.set("uSaturation", finish.saturation);
    program.set("uContrast", finish.contrast);
    coverTarget();
}

}  // namespace tambrel::Gpu
