/*
 * Draws particles and lines as flat, blended quads that are placed straight in clip space and
 * coloured by small stamps. A stamp is a function that gives a shape's colour at a point, and
 * `textureOf` turns it into a texture when a context first needs it. `drawParticles` and
 * `drawLine` gather all their corners, with fogged colours from `inkOf`, before `drawStamped`
 * draws them together.
 */
#include "engine/render/gpu/sprites.h"

#include "engine/render/gpu/flat.h"

namespace tambrel::Gpu {
namespace {

constexpr int STAMP_SIDE = 64;

/// The colour of a shape at a point of the square from -1 to 1.
using Stamp = Color (*)(Vec2 point);

/// White up to an edge that lies `inside` further out.
Color within(float inside, float softness = 0.06f) {
    // Opacity rises from 0 at the edge to 1 at `softness` within it: with 0.06, a point 0.03
    // inside gets a half.
    return {1, 1, 1, glm::smoothstep(0.0f, softness, inside)};
}

Color softDisc(Vec2 point) {
    return within(1 - glm::length(point), 0.9f);
}

Color disc(Vec2 point) {
    return within(0.97f - glm::length(point));
}

Color star(Vec2 point) {
    constexpr float SECTOR = 2 * PI / 5;
    // Folds the five tips onto the one that points along y, so one straight edge through (0, 1)
    // describes the whole outline. `fromTip` runs from 0 at a tip to 36 degrees at a notch, where
    // the edge is met at a radius of about 0.51.
    const float fromTip = std::abs(repeat(std::atan2(point.x, point.y) + SECTOR / 2, SECTOR) - SECTOR / 2);
    const Vec2 folded = glm::length(point) * Vec2{std::sin(fromTip), std::cos(fromTip)};
    return within(glm::dot(Vec2{0, 1} - folded, Vec2{0.89f, 0.45f}));
}

Color square(Vec2 point) {
    return within(0.92f - std::max(std::abs(point.x), std::abs(point.y)));
}

Color ring(Vec2 point) {
    return within(0.12f - std::abs(glm::length(point) - 0.85f), 0.1f);
}

Color puff(Vec2 point) {
    constexpr std::array LOBES{Vec3{0, 0, 0.66f},         Vec3{-0.48f, -0.12f, 0.46f},
                               Vec3{0.5f, -0.08f, 0.45f}, Vec3{-0.2f, 0.42f, 0.47f},
                               Vec3{0.3f, 0.38f, 0.42f},  Vec3{0.05f, -0.45f, 0.44f}};
    float inside = -1;
    for (const Vec3 lobe : LOBES) inside = std::max(inside, lobe.z - glm::distance(point, Vec2{lobe}));
    const float light = 0.84f + 0.16f * glm::smoothstep(-0.8f, 0.4f, point.y);
    return {Vec3{light}, within(inside, 0.12f).a};
}

Color beam(Vec2 point) {
    const float inside = clamp01(1 - glm::length(point));
    // A full core within a faint halo: opacity is 1 up to a radius of 0.3, 0.4 at 0.5, and fades
    // to 0 at 1.
    return {1, 1, 1, std::max(inside * 0.8f, glm::smoothstep(0.5f, 0.7f, inside))};
}

/// In the order of `ParticleShape`.
constexpr std::array<Stamp, 6> PARTICLE_STAMPS{softDisc, disc, star, square, ring, puff};

const Texture& textureOf(Stamp stamp) {
    auto& texture = perContext<std::map<Stamp, std::unique_ptr<Texture>>>()[stamp];
    if (texture) return *texture;

    Bitmap bitmap{STAMP_SIDE, STAMP_SIDE};
    for (int y = 0; y < STAMP_SIDE; ++y) {
        for (int x = 0; x < STAMP_SIDE; ++x)
            bitmap.at(x, y) = Pixel{stamp(Vec2{x, y} * (2.0f / (STAMP_SIDE - 1)) - 1.0f) * 255.0f + 0.5f};
    }
    texture = std::make_unique<Texture>(std::move(bitmap));
    return *texture;
}

/// The colour for the device, thinned by the fog at `world`.
Vec4 inkOf(const View& view, Vec3 world, Color color, bool additive) {
    // Squared as in the surface shader, so half fog leaves a quarter of the ink. Under
    // premultiplied blending, an alpha of 0 adds light without dimming what lies behind.
    const float clearness = 1 - view.fog.at(view.depthOf(world));
    const Vec4 ink = premultiplied(glm::clamp(color, 0.0f, 1.0f)) * clearness * clearness;
    return {Vec3{ink}, additive ? 0 : ink.a};
}

void drawStamped(std::span<const FlatVertex> triangles, Stamp stamp) {
    setState({.blend = true, .depth = Depth::Test});
    drawFlat(triangles, {.texture = &textureOf(stamp)});
}

}  // namespace

void drawParticles(const View& view, const ParticleSystem& system) {
    // With a w of 0 only the direction is transformed. Clip space is linear, so each corner is a
    // sum of these two and the centre, with no matrix product of its own.
    const Vec4 right = view.worldToClip * Vec4{view.eye.rotation * RIGHT, 0};
    const Vec4 up = view.worldToClip * Vec4{view.eye.rotation * UP, 0};
    std::vector<FlatVertex> triangles;
    for (const Billboard& particle : system.billboards()) {
        const Vec4 center = view.worldToClip * Vec4{particle.position, 1};
        const Vec4 ink = inkOf(view, particle.position, particle.color, system.additive);
        const float cosine = std::cos(particle.angle * DEG_TO_RAD) * particle.size;
        const float sine = std::sin(particle.angle * DEG_TO_RAD) * particle.size;
        const auto corner = [&](float u, float v) {
            return FlatVertex{center + (right * cosine + up * sine) * (u - 0.5f) +
                                  (up * cosine - right * sine) * (v - 0.5f),
                              {u, v},
                              ink};
        };
        appendQuad(triangles, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
    drawStamped(triangles, PARTICLE_STAMPS.at(static_cast<std::size_t>(system.shape)));
}

void drawLine(const View& view, const LineRenderer& line) {
    const std::vector<Vec3> points = line.worldPositions();
    if (points.size() < 2) return;

    // The ribbon is a round stamp cut in half, with its middle column drawn out along the points.
    using Rung = std::array<FlatVertex, 2>;
    std::vector<Rung> rungs;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 toEye = normalized(view.eye.position - points[i]);
        const Vec3 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        const Vec3 across = normalized(glm::cross(normalized(along), toEye)) * (line.width / 2);
        // Points along the line as the eye sees it and is as long as `across`, so the caps come
        // out round. Three points give five rungs and four quads, and `u` stays at 0.5 between the
        // caps.
        const Vec3 cap = glm::cross(toEye, across);
        // Blended by the number of the point and not by distance, so unevenly spaced points shift
        // the colours along the line.
        const Color color =
            lerp(line.startColor, line.endColor, static_cast<float>(i) / static_cast<float>(last));
        const Vec4 ink = inkOf(view, points[i], color, line.additive);
        const auto addRung = [&](Vec3 middle, float u) {
            rungs.push_back({FlatVertex{view.worldToClip * Vec4{middle - across, 1}, {u, 0}, ink},
                             FlatVertex{view.worldToClip * Vec4{middle + across, 1}, {u, 1}, ink}});
        };
        if (i == 0) addRung(points[i] - cap, 0);
        addRung(points[i], 0.5f);
        if (i == last) addRung(points[i] + cap, 1);
    }

    std::vector<FlatVertex> triangles;
    for (std::size_t i = 1; i < rungs.size(); ++i)
        appendQuad(triangles, {rungs[i - 1][0], rungs[i][0], rungs[i][1], rungs[i - 1][1]});
    drawStamped(triangles, line.glow ? beam : disc);
}

}  // namespace tambrel::Gpu
