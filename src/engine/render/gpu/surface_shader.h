#pragma once

#include "engine/render/gpu/program.h"

namespace tambrel::Gpu {

/// `HARD_SHADOWS` goes with `SHADOWED`, for a map that is read once at each pixel and not filtered.
enum SurfaceVariant : unsigned { SHADOWED = 1, TEXTURED = 2, WATER = 4, HARD_SHADOWS = 8 };

// Pixels are dear on a software rasteriser, so each vertex is lit twice, in the sun and in the shade, all the
// way to its sRGB colour, and a pixel only chooses between the two.
inline constexpr Shader SURFACE_SHADER{R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uToClip, uToWorld, uWorldToShadow;
uniform mat3 uNormalToWorld, uNormalToShadow;
uniform vec3 uEye, uToSun, uToFill, uSun, uFill, uAmbientSky, uAmbientGround, uHorizon;
uniform float uRim, uShadowStrength, uShadowLift;
uniform vec3 uColor, uEmission;
uniform float uMetallic, uGloss, uShininess, uUnlit, uDoubleSided, uRippleScale;

out vec4 vSunnyAndDepth;
out vec3 vShaded, vShadowPlace;
out vec2 vShadowSlope, vUv, vRipplePlace;

// Leaves the lower tones alone and rolls the bright ones off towards white.
vec3 shoulder(vec3 light) {
    const float KNEE = 0.72;
    vec3 over = max(light - KNEE, 0.0);
    return min(light, KNEE) + over / (1.0 + over / (1.06 - KNEE));
}

vec3 toSrgb(vec3 light) {
    vec3 curve = 1.13005 * sqrt(max(light - 0.00228, 0.00085)) - 0.13448 * light + 0.005719;
    return min(min(light * 12.92, curve), 1.0);
}

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vec3 world = (uToWorld * vec4(aPosition, 1.0)).xyz;
    vec3 toEye = normalize(uEye - world);
    vec3 normal = normalize(uNormalToWorld * aNormal);
    normal *= dot(normal, toEye) * uDoubleSided < 0.0 ? -1.0 : 1.0;

    vec3 paint = aColor.rgb * uColor;
    float open = aColor.a;
    float facing = max(dot(normal, uToSun), 0.0);
    float glancing = 1.0 - saturate(dot(normal, toEye));

    // The shade, and creases most of all, lean to the paint's own hue, as light that has bounced about would.
    vec3 hue = paint / (max(paint.r, max(paint.g, paint.b)) + 0.001);
    vec3 bounced = open * mix(vec3(1.1), hue * 1.1, 0.22) + (1.0 - open) * open * paint;
    vec3 around = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) +
                  uFill * max(dot(normal, uToFill), 0.0) * (1.0 - 0.6 * facing);
    float mirrored = 2.0 * (1.0 - glancing) * normal.y - toEye.y;
    vec3 reflection = mix(uAmbientGround, uHorizon, smoothstep(-0.5, 0.4, mirrored));
    around = mix(around, reflection, 0.45 * uMetallic);
    vec3 sheen = uHorizon * (paint * 0.75 + 0.25) * (uRim * glancing * glancing * glancing);
    vec3 ambient = (paint * around + sheen) * bounced + uEmission;

    float aligned = max(dot(normal, normalize(uToSun + toEye)), 0.0);
    float highlight = aligned / (uShininess - uShininess * aligned + aligned);
    vec3 glint = mix(vec3(1.0), paint * 2.0, uMetallic) * (highlight * highlight * uGloss * min(facing * 4.0, 1.0));
    vec3 sun = uSun * (paint * (facing * (1.35 - 0.35 * facing) * (1.0 - 0.3 * uMetallic)) + glint) *
               (0.5 + 0.5 * open);

    vec3 plain = paint + uEmission;
    vSunnyAndDepth = vec4(toSrgb(mix(shoulder(ambient + sun), plain, uUnlit)), gl_Position.w);
#ifdef SHADOWED
    vShaded = toSrgb(shoulder(ambient + sun * (1.0 - uShadowStrength)));
    vShadowPlace = (uWorldToShadow * vec4(world + normal * uShadowLift * (1.2 - facing), 1.0)).xyz;
    // How the surface's own depth changes across the map, so that a wide filter does not shade it.
    vec3 tilt = uNormalToShadow * normal;
    vShadowSlope = tilt.xy / max(-tilt.z, 0.25 * length(tilt.xy) + 0.0001);
#endif
    vUv = aUv;
    vRipplePlace = world.xz * uRippleScale;
})",
                                       R"(
uniform sampler2D uTexture;
uniform sampler2DShadow uSecond;
uniform vec3 uFogColor;
uniform vec2 uFogRamp, uBlurRamp;
uniform float uShadowTaps, uShadowReach, uFilteredWithin;
uniform float uBlur, uOpacity, uSeeThrough, uCover, uRippleTime, uRippleFade;

in vec4 vSunnyAndDepth;
in vec3 vShaded, vShadowPlace;
in vec2 vShadowSlope, vUv, vRipplePlace;
out vec4 result;

#ifdef HARD_SHADOWS
float sunShare() {
    vec2 fromMiddle = abs(vShadowPlace.xy - 0.5);
    float beyondMap = saturate((max(fromMiddle.x, fromMiddle.y) - 0.46) * 25.0);
    return max(textureLod(uSecond, vShadowPlace, 0.0), beyondMap);
}
#else
// Reads the map along a spiral. A loop, unlike a branch, saves time on a software rasteriser, so pixels that
// no shadow can change, or that are wider than the spiral, leave it at once. So do pixels over half as wide as
// the spiral whose first read finds whole sun or whole shade, as do the first reads of the pixels beside and
// above or below them: together those reads span about as much of the map as the spiral would.
float sunShare() {
    const mat2 GOLDEN_TURN = mat2(-0.7373688, 0.6754903, -0.6754903, -0.7373688);
    vec2 fromMiddle = abs(vShadowPlace.xy - 0.5);
    float beyondMap = saturate((max(fromMiddle.x, fromMiddle.y) - 0.46) * 25.0);
    bool filtered = beyondMap < 1.0 && vSunnyAndDepth.a < uFilteredWithin;
    float taps = filtered && vSunnyAndDepth.g - vShaded.g + vSunnyAndDepth.r - vShaded.r > 0.002 ? uShadowTaps : 1.0;

    vec2 direction = vec2(uShadowReach, 0.0);
    float sum = 0.0, tap = 0.0;
    bool wide = vSunnyAndDepth.a > 0.5 * uFilteredWithin;
    do {
        vec2 offset = direction * sqrt(tap + 0.5);
        float read = textureLod(uSecond, vShadowPlace + vec3(offset, dot(offset, vShadowSlope)), 0.0);
        // On the first turn every pixel is still in the loop, so its neighbours' reads can be compared.
        if (tap == 0.0 && fract(read) + fwidth(read) == 0.0 && wide) taps = 1.0;
        sum += read;
        direction = GOLDEN_TURN * direction;
    } while (++tap < taps);
    return max(sum / taps, beyondMap);
}
#endif

// Near enough to a sine, from -1 to 1 with a period of 1.
vec2 wave(vec2 phase) {
    vec2 zigzag = abs(fract(phase) * 2.0 - 1.0);
    return zigzag * zigzag * (6.0 - 4.0 * zigzag) - 1.0;
}

vec3 rippled(vec3 color, float depth) {
    vec2 place = vRipplePlace + 0.22 * wave(vRipplePlace.yx * vec2(0.61, 0.47) + uRippleTime * vec2(0.11, -0.09));
    vec2 swell = wave(vec2(dot(place, vec2(0.9, 0.5)), dot(place, vec2(-0.37, 0.74))) + uRippleTime * vec2(0.16, 0.13));
    float height = 0.5 * (swell.x + swell.y);
    float near = saturate(1.0 - depth * uRippleFade);
    float crest = saturate(height * 6.0 - 4.9);
    return mix(color * (1.0 + 0.05 * height * near), vec3(1.0), 0.28 * crest * near * color.g);
}

void main() {
    vec3 color = vSunnyAndDepth.rgb;
    float depth = vSunnyAndDepth.a;
    float opacity = uOpacity;
#ifdef SHADOWED
    color = mix(vShaded, color, sunShare());
#endif
#ifdef WATER
    color = rippled(color, depth);
#endif
    float clearness = 1.0 - saturate(depth * uFogRamp.x + uFogRamp.y);
    clearness *= clearness;
    vec3 haze = uFogColor * (1.0 - clearness);
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= texel.rgb / max(texel.a, 0.004);
    opacity *= mix(1.0, texel.a, uSeeThrough);
#endif
    float sharpness = 1.0 - uBlur * saturate(depth * uBlurRamp.x + uBlurRamp.y);
    result = vec4(color * clearness + haze * uCover, sharpness * uCover) * opacity;
})",
                                       {"SHADOWED", "TEXTURED", "WATER", "HARD_SHADOWS"}};

}  // namespace tambrel::Gpu
