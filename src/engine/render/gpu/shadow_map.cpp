/*
 * Keeps the sun's shadow map up to date by redrawing as little of it as it can. `update` compares
 * the scene's casters with what it last drew of each, gathers the areas where they differ, mends
 * the still layer, copies those areas into the whole map and draws the moving casters over them.
 * The steps hand each other `casters_`, `staleStillAreas_` and `staleAreas_`, so their order
 * matters. The matrix, side and threshold are set before the survey, because areas and moves are
 * measured with them.
 */
#include "engine/render/gpu/shadow_map.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/pipelines.h"
#include "engine/scene/scene.h"

namespace tambrel::Gpu {
namespace {

/// The map's depth in radii of the shadow ball, which leaves room for the ground behind it.
constexpr float DEPTH_IN_RADII = 2;
/// Slanting faces are pushed back by the width of one filtered read.
constexpr float SLOPE_BIAS = 1.2f;
// Counted in the smallest steps the depth buffer can tell apart, so unlike the slope's share it
// does not grow with the slant of a face.
constexpr float CONSTANT_BIAS = 3;
/// A sway of fewer texels is not worth drawing yet, however near the camera.
constexpr float UNSEEN_MOVE = 0.4f;
/// Things that have rested this long join the still layer, so that they are not drawn again with what moves
/// about them, once they are enough to be worth it.
constexpr int SETTLING_UPDATES = 45;
constexpr std::size_t SETTLED_TRIANGLES = 4000;
/// Beyond this many, one copy of the whole layer is quicker.
constexpr std::size_t MAX_STALE_AREAS = 96;

std::uint64_t bitOf(std::size_t subMesh) {
    return std::uint64_t{1} << subMesh % 64;
}

std::uint64_t solidPartsOf(const MeshRenderer& renderer) {
    std::uint64_t parts = 0;
    for (std::size_t i = 0; i < renderer.mesh->subMeshes.size(); ++i) {
        const Material& material = renderer.drawnMaterial(i);
        if (material.blending == Blending::Opaque && !material.hidden && !material.water) parts |= bitOf(i);
    }
    return parts;
}

Rect enclosing(const std::vector<Rect>& areas) {
    Vec2 min{INFINITE};
    Vec2 max{-INFINITE};
    for (const Rect& area : areas) {
        min = glm::min(min, area.min);
        max = glm::max(max, area.max());
    }
    return {min, max - min};
}

bool overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.min, b.max())) && glm::all(glm::lessThan(b.min, a.max()));
}

}  // namespace

void ShadowMap::update(const Light& sun, int side, float unseenShift) {
    // Without the lower limit, a radius of zero would make the scale infinite. With a radius of 10
    // and a side of 1000, the map spans 20 units across and 40 in depth, and a texel is 0.02 wide.
    const float radius = std::max(sun.shadowRadius, 0.01f);
    const Mat4 worldToClip = glm::scale(Mat4{1}, Vec3{1, 1, 1 / DEPTH_IN_RADII} / radius) *
                             glm::mat4_cast(glm::conjugate(sun.object()->rotation())) *
                             glm::translate(Mat4{1}, -sun.shadowCenter);
    if (side != side_) {
        still_ = makeLayer(side);
        whole_ = makeLayer(side);
    }
    // Kept depths and areas hold for one side, matrix and sun only. This has to be worked out
    // before the members take their new values.
    const bool startsOver = side != side_ || worldToClip != worldToClip_ || sun_.get() != &sun;
    if (startsOver) {
        casters_.clear();
        stillIsStale_ = true;
    }
    sun_ = &sun;
    side_ = side;
    worldToClip_ = worldToClip;
    texelWidth_ = 2 * radius / static_cast<float>(side);
    unseenShift_ = std::max(UNSEEN_MOVE * texelWidth_, unseenShift);

    survey(sun.scene());
    // After a fresh start nothing is known to move, so all casters go straight into the still
    // layer. One that moves later leaves it through `notice`.
    if (startsOver) {
        for (auto& [renderer, caster] : casters_) caster.moves = false;
    }
    settle();
    drawStill();
    if (staleAreas_.size() > MAX_STALE_AREAS) staleAreas_ = {Rect{{}, Vec2(side_)}};
    for (const Rect& area : staleAreas_) restore(area);
    // This has to follow the copying, which overwrites the moving casters in each area. A caster
    // that reaches beyond the stale areas writes the same depths there again, because its
    // `toWorld` is the place where it was last drawn, even if it has drifted a little since.
    draw(whole_, [&](const Caster& caster) {
        return caster.moves &&
               std::ranges::any_of(staleAreas_, [&](const Rect& area) { return overlap(area, caster.area); });
    });
    staleAreas_.clear();
}

void ShadowMap::drawStill() {
    if (stillIsStale_) {
        bindFramebuffer(still_.framebuffer, Vec2i{side_});
        Pipelines::noteTarget(Pipelines::Target::Depth);
        clearDepth();
        draw(still_, [](const Caster& caster) { return !caster.moves; });
        staleAreas_ = {Rect{{}, Vec2(side_)}};
    } else {
        // What rests is added to the depths as they are. Where something has gone, all that stands still
        // about it is drawn again, once for all such places.
        draw(still_, [](const Caster& caster) { return caster.settling; });
        if (!staleStillAreas_.empty()) {
            const Rect area = enclosing(staleStillAreas_);
            draw(
                still_, [&](const Caster& caster) { return !caster.moves && overlap(area, caster.area); },
                area);
            staleAreas_.push_back(area);
        }
    }
    // Each is added only once. The whole map already shows them from when they counted as moving,
    // so joining the still layer makes no area stale.
    for (auto& [renderer, caster] : casters_) caster.settling = false;
    stillIsStale_ = false;
    staleStillAreas_.clear();
}

Mat4 ShadowMap::worldToMap() const {
    return composeTransform(Vec3{0.5f}, NO_ROTATION, Vec3{0.5f}) * worldToClip_;
}

void ShadowMap::bind(int unit, bool smooth) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, whole_.texture);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    Pipelines::noteTexture({.unit = unit, .size = Vec2i{side_}, .smooth = smooth, .shadow = true});
}

ShadowMap::Layer ShadowMap::makeLayer(int side) {
    Layer layer{Name{Name::Kind::Texture}, Name{Name::Kind::Framebuffer}};
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler needs the comparison, and so does the linear filter: without it, OpenGL ES
    // 3 treats a linearly filtered depth texture as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
    return layer;
}

void ShadowMap::survey(Scene& scene) {
    for (auto& [renderer, caster] : casters_) caster.present = false;
    for (const MeshRenderer* renderer : scene.all<MeshRenderer>()) {
        if (renderer->castShadows && renderer->mesh && renderer->isLive()) notice(*renderer);
    }
    // What was not noticed again no longer casts, and its area is noted before its entry goes.
    // From here to the end of the update every key is a renderer of the scene, which `draw` relies
    // on when it asks for materials.
    std::erase_if(casters_, [&](const auto& entry) {
        if (!entry.second.present) retire(entry.second);
        return !entry.second.present;
    });
}

void ShadowMap::settle() {
    const auto hasSettled = [](const Caster& caster) {
        return caster.moves && caster.restedFor >= SETTLING_UPDATES;
    };
    // Settled casters wait for one another: four of 900 triangles make 3600 and stay as they are,
    // a fifth brings the sum to 4500 and all five join at once.
    std::size_t triangles = 0;
    for (const auto& [renderer, caster] : casters_) {
        if (hasSettled(caster)) triangles += caster.mesh->indices.size() / 3;
    }
    if (triangles < SETTLED_TRIANGLES) return;

    for (auto& [renderer, caster] : casters_) {
        if (hasSettled(caster)) caster.moves = false, caster.settling = true;
    }
}

void ShadowMap::notice(const MeshRenderer& renderer) {
    Caster now{.mesh = renderer.shapedMesh(),
               .toWorld = renderer.object()->localToWorld(),
               .solidParts = solidPartsOf(renderer),
               .moves = true,
               .present = true};
    // As it is not marked present, `survey` drops it if it was known before.
    if (now.solidParts == 0) return;

    const auto [entry, isNew] = casters_.try_emplace(&renderer);
    Caster& before = entry->second;
    before.present = true;
    now.lastSeen = now.toWorld;
    // Compares with the place last seen, not last drawn, so a slow drift below the threshold does
    // not pass for rest. A redraw starts the count again at 0, since `now` replaces the entry.
    before.restedFor = std::exchange(before.lastSeen, now.toWorld) == now.toWorld ? before.restedFor + 1 : 0;
    const bool sameShape = before.mesh == now.mesh && before.solidParts == now.solidParts;
    // What has come to rest is drawn where it rests, however little it lags.
    const bool isMoving = before.restedFor == 0;
    // Only a caster that counts as moving may lag; one in the still layer leaves it at the
    // slightest move. A new entry has no solid parts yet, so it never passes for the same shape.
    if (sameShape &&
        (before.toWorld == now.toWorld || (before.moves && isMoving && !hasVisiblyMoved(before, now))))
        return;

    if (!isNew) retire(before);
    now.area = areaOf(now);
    staleAreas_.push_back(now.area);
    before = std::move(now);
}

void ShadowMap::retire(const Caster& caster) {
    if (caster.area.size.x * caster.area.size.y == 0) return;
    (caster.moves ? staleAreas_ : staleStillAreas_).push_back(caster.area);
}

bool ShadowMap::hasVisiblyMoved(const Caster& before, const Caster& now) const {
    // The difference of the matrices takes a point to its shift, so these bounds enclose the
    // shifts of all points, turning included. On each axis the larger way counts: shifts from
    // -0.03 to 0.01 give 0.03.
    const Bounds shifts = now.mesh->bounds.transformed(now.toWorld - before.toWorld);
    return glm::length(glm::max(-shifts.min, shifts.max)) > unseenShift_;
}

Rect ShadowMap::areaOf(const Caster& caster) const {
    const Bounds inMap = caster.mesh->bounds.transformed(worldToMap() * caster.toWorld);
    if (inMap.isEmpty() || !isFinite(inMap.size())) return {};
    const auto side = static_cast<float>(side_);
    // Rounded outwards with a texel to spare: on a side of 1024, 0.25 to 0.3 is 256 to 307.2 and
    // becomes 255 to 309. What lies off the map shrinks to no size, and `retire` passes over it.
    const Vec2 min = glm::clamp(glm::floor(Vec2{inMap.min} * side) - 1.0f, 0.0f, side);
    const Vec2 max = glm::clamp(glm::ceil(Vec2{inMap.max} * side) + 1.0f, 0.0f, side);
    return {min, max - min};
}

void ShadowMap::draw(const Layer& layer, const std::function<bool(const Caster&)>& wanted,
                     const std::optional<Rect>& area) const {
    bindFramebuffer(layer.framebuffer, Vec2i{side_});
    Pipelines::noteTarget(Pipelines::Target::Depth);
    if (area) {
        setScissor(area);
        clearDepth();
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SLOPE_BIAS, CONSTANT_BIAS);
    for (const auto& [renderer, caster] : casters_) {
        if (!wanted(caster)) continue;
        for (std::size_t i = 0; i < caster.mesh->subMeshes.size(); ++i) {
            if (!(caster.solidParts & bitOf(i))) continue;
            const std::size_t drawn =
                drawSilhouette(*caster.mesh, i, worldToClip_ * caster.toWorld,
                               visibleFaces(caster.toWorld, renderer->drawnMaterial(i).doubleSided));
            if (noteDrawnBy) noteDrawnBy(*renderer, drawn);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::restore(const Rect& area) const {
    const Vec2i min = area.min;
    const Vec2i max = area.max();
    bindFramebuffer(whole_.framebuffer, Vec2i{side_});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace tambrel::Gpu
