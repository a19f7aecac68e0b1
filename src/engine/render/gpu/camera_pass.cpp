/*
 * Draws a camera's whole picture: animators are posed, the shadow map is brought up to date, the
 * scene is drawn, edges and colours are finished, and the camera's effects run last. The scene's
 * parts are first gathered into an opaque and a see-through list, each sorted its own way. Targets
 * between the steps come from a workspace kept per context, so frames of one size reuse them. A
 * camera without a texture of its own draws into such a target, which is then copied to the
 * screen.
 */
#include "engine/render/gpu/camera_pass.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/animator.h"
#include "engine/render/blit.h"
#include "engine/render/gpu/finish_pass.h"
#include "engine/render/gpu/flat.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/multisampled_buffer.h"
#include "engine/render/gpu/pipelines.h"
#include "engine/render/gpu/screen_buffer.h"
#include "engine/render/gpu/sprites.h"
#include "engine/render/gpu/surfaces.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace tambrel::Gpu {
namespace {

/// By quality level.
constexpr std::array SHADOW_MAP_SIDES{2048, 2048, 3072};
/// By quality level, in pixels of the picture: how far a moving thing's shadow may fall behind it before it
/// is drawn again. Less than a pixel is never seen, and Low's pixels are larger.
constexpr std::array UNSEEN_SHADOW_SHIFTS{1.0f, 0.5f, 0.5f};

// Kept from frame to frame. The scratch targets are separate because a step may read one while it
// writes another: unfinished feeds the finish, beforeEffect feeds an effect, and forScreen takes
// the place of a camera's own texture.
struct Workspace {
    ShadowMap shadows;
    MultisampledBuffer multisampled;
    Scratch unfinished;
    Scratch beforeEffect;
    Scratch forScreen;
};

struct OpaquePart {
    /// Near and small things come first, so that the pixels they hide are never shaded.
    float farthestDepth;
    Surfaces::Part part;
};

struct SeeThroughPart {
    int sortingOrder;
    float depth;
    std::function<void()> draw;
};

struct DrawLists {
    std::vector<OpaquePart> opaque;
    std::vector<SeeThroughPart> seeThrough;
};

// The see-through entries hold a reference to surfaces, which must therefore outlive the lists.
void addMeshes(DrawLists& lists, Scene& scene, const View& view, Surfaces& surfaces) {
    for (const MeshRenderer* renderer : scene.all<MeshRenderer>()) {
        if (!renderer->isLive()) continue;
        const Bounds bounds = renderer->bounds();
        if (!view.frustum.touches(bounds)) continue;

        const float depth = view.depthOf(bounds.center());
        for (std::size_t i = 0; i < renderer->mesh->subMeshes.size(); ++i) {
            const Material& material = renderer->drawnMaterial(i);
            if (material.hidden) continue;
            const Surfaces::Part part = surfaces.add(*renderer, i);
            if (material.blending == Blending::Opaque) {
                // The centre's depth plus half the diagonal: a crate at depth 10 with a diagonal
                // of 2 gets 11 and is drawn before a floor at depth 8 with a diagonal of 40, which
                // gets 28.
                lists.opaque.push_back({depth + glm::length(bounds.size()) / 2, part});
            } else {
                // A sea is centred on the model but lies behind all that is see-through there.
                lists.seeThrough.push_back(
                    {0, material.water ? INFINITE : depth, [&surfaces, part] { surfaces.draw(part); }});
            }
        }
    }
}

void addSprites(DrawLists& lists, Scene& scene, const View& view) {
    for (const ParticleSystem* system : scene.all<ParticleSystem>()) {
        if (!system->isLive() || system->particleCount() == 0) continue;
        const float depth = view.depthOf(system->object()->position());
        // A depth that is not a number would break the ordering that the sort relies on.
        if (std::isfinite(depth))
            lists.seeThrough.push_back({0, depth, [&view, system] { drawParticles(view, *system); }});
    }
    for (const LineRenderer* line : scene.all<LineRenderer>()) {
        if (!line->isLive()) continue;
        const Bounds bounds = line->bounds();
        if (!view.frustum.touches(bounds)) continue;
        lists.seeThrough.push_back(
            {line->sortingOrder, view.depthOf(bounds.center()), [&view, line] { drawLine(view, *line); }});
    }
}

/// The plain colour behind the scene; none under the sky.
std::optional<Color> backdropOf(const Camera& camera) {
    // A background material outranks the clear mode; its colour lies under its texture, if it has
    // one.
    if (camera.background) return camera.background->color;
    if (camera.clearMode == ClearMode::Sky) return std::nullopt;
    return camera.clearMode == ClearMode::Solid ? camera.backgroundColor : BLACK;
}

/// Into the bound target.
void drawScene(const Camera& camera, const View& view, const ShadowMap* shadows) {
    Surfaces surfaces{view, shadows};
    DrawLists lists;
    addMeshes(lists, camera.scene(), view, surfaces);
    surfaces.sift();
    addSprites(lists, camera.scene(), view);
    std::ranges::stable_sort(lists.opaque, {}, &OpaquePart::farthestDepth);
    // Lower sorting orders come first, and within one order the farthest, so that nearer things
    // blend over it. Depths 9 and 4 of order 0 are drawn in that order, then depth 20 of order 1.
    // A sea's infinite depth puts it first within order 0.
    std::ranges::stable_sort(lists.seeThrough, {}, [](const SeeThroughPart& part) {
        return std::pair{part.sortingOrder, -part.depth};
    });

    const std::optional<Color> backdrop = backdropOf(camera);
    clearDepth();
    if (backdrop) clearColor(premultiplied(*backdrop));
    if (camera.background && camera.background->texture)
        copyToTarget(*camera.background->texture, camera.pixelSize());

    std::vector<Surfaces::Part> opaque;
    opaque.reserve(lists.opaque.size());
    for (const OpaquePart& part : lists.opaque) opaque.push_back(part.part);
    surfaces.drawOpaque(opaque);
    // The sky waits for the opaque parts, whose depths can then spare it the pixels they cover,
    // but must be there before see-through parts blend with it.
    if (!backdrop) drawSky(view);
    for (const SeeThroughPart& part : lists.seeThrough) part.draw();
}

void drawPicture(const Camera& camera, RenderTexture& target, Workspace& workspace) {
    const View view{camera};
    const QualityLevel quality = Quality::level();
    if (view.hasShadows) {
        const auto index = static_cast<std::size_t>(quality);
        // The level is used as an index, so both tables need an entry for each level. If a pixel
        // is 0.02 wide at the shadow's centre, a shift of 0.5 allows 0.01 in the world.
        workspace.shadows.update(
            *view.sun, SHADOW_MAP_SIDES[index],
            UNSEEN_SHADOW_SHIFTS[index] * view.pixelWidthAt(view.sun->shadowCenter, target.size()));
        // The map is drawn while the picture's triangles are sifted.
        glFlush();
    }

    // The screen counts as wanting smooth edges; a texture says so by its samples. High then
    // multisamples and Medium filters afterwards, never both.
    const bool wantsSmoothEdges = !camera.targetTexture || camera.targetTexture->samples > 1;
    const bool multisamples = wantsSmoothEdges && quality == QualityLevel::High;
    const bool filtersEdges = wantsSmoothEdges && quality == QualityLevel::Medium;
    const bool needsFinish = filtersEdges || view.finish.changesAnything();
    // A finish cannot read the texture it writes, and a target without depth is not drawn into
    // directly. Otherwise the scene goes straight into the target, and the blit below finds source
    // and destination the same and does nothing.
    RenderTexture& picture =
        needsFinish || target.depth == 0 ? workspace.unfinished.sized(target.size()) : target;

    multisamples ? workspace.multisampled.bind(picture.size()) : bindTargetWithDepth(picture);
    drawScene(camera, view, view.hasShadows ? &workspace.shadows : nullptr);
    if (multisamples) workspace.multisampled.resolve(picture);
    needsFinish ? applyFinish(picture, target, view.finish, filtersEdges) : blit(picture, target);

    const Texture* photograph = camera.background ? camera.background->texture.get() : nullptr;
    // Set after the blit, which hands on the scratch picture's own flag. A solid backdrop with
    // alpha 0 leaves the target see-through, while the sky is judged as black is.
    target.setOpaque(photograph ? photograph->isOpaque() : backdropOf(camera).value_or(BLACK).a >= 1);
}

}  // namespace

void poseAnimators(Scene& scene) {
    for (Animator* animator : scene.all<Animator>()) {
        if (animator->isLive()) animator->applyPose();
    }
}

void renderCamera(const Camera& camera) {
    // Drawn alike elsewhere, the pipelines of the scene's first picture are soon only read from the driver's
    // cache; compiled here, they would take as long again.
    Pipelines::awaitPrepared();
    Workspace& workspace = perContext<Workspace>();
    RenderTexture& target =
        camera.targetTexture ? *camera.targetTexture : workspace.forScreen.sized(camera.pixelSize());
    poseAnimators(camera.scene());
    drawPicture(camera, target, workspace);

    // Each enabled effect reads a copy of what the ones before it left, since it writes to the
    // target itself.
    for (CameraEffect* effect : camera.object()->getAll<CameraEffect>()) {
        if (!effect->enabled) continue;
        RenderTexture& source = workspace.beforeEffect.sized(target.size());
        blit(target, source);
        effect->onRenderImage(source, target);
    }

    // A camera with its own texture is done here; the rest is the way to the screen.
    if (camera.targetTexture) return;
    ScreenBuffer::bind(true);
    copyToTarget(target, ScreenBuffer::size());
}

}  // namespace tambrel::Gpu
