/*
 * Runs a level's AR mode from frame to frame. startArMode suspends the particles, starts the
 * device's session and stows the model. From then on syncArMode puts the scene camera where the
 * device is, advances the placement and brings the scenery to the model. The statics of ArState
 * carry scale, turntable angle and spot between these steps, the placement and
 * NormalModeToARRatio. In the hub and during a replay the syncing does nothing to the model.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_feed.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "level/ar/ar_base.h"
#include "level/ar/placement.h"
#include "level/ar/zelm_ar.h"
#include "level/level.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

// They come back once the model's scale is known. Templates of effects are not live, and so stay off.
void suspendParticles(Level& level) {
    // Two passes: isLive is asked of each system before any of them has been switched off.
    for (ParticleSystem* system : level.scene().all<ParticleSystem>()) {
        if (system->isLive()) level.allParticles.push_back({system, system->object()->localScale()});
    }
    for (const auto& suspended : level.allParticles) suspended.system->object()->setActive(false);
}

void beginSession(Level& level) {
    Camera& camera = *level.sceneCamera;
    suspendParticles(level);
    camera.postProcessing = false;
    camera.clearMode = ClearMode::Solid;
    ZelmAR::init();
    ZelmAR::setNearAndFarZPlanes(camera.nearClip, camera.farClip);
    ZelmAR::runSession(true);
    stowModel(level);

    // The cast drops fractions: 1001 pixels at a percentage of 0.5 make 500.
    const Vec2i size{Vec2{Screen::size()} * Level::screenPercentage};
    level.depthTexture = std::make_shared<RenderTexture>(size.x, size.y, 24);
    if (level.shared->arRawImage) level.shared->arRawImage->texture = level.depthTexture;
}

// The room goes behind the model, and the people who stand before the model go over it once more.
void showRoom(Level& level, const ZelmARState& device) {
    Camera& camera = *level.sceneCamera;
    const Pose eye = camera.object()->pose();
    const CameraFeed feed{
        .luma = device.textureY.get(),
        .chroma = device.textureCbCr.get(),
        .stencil = device.textureStencil.get(),
        .depth = device.textureDepth.get(),
        .displayTransform = device.displayTransform,
        .cameraTransform = glm::translate(Mat4{1}, eye.position) * glm::mat4_cast(eye.rotation)};

    const Vec2i size = camera.pixelSize();
    // Made for the first picture, and again only when the camera's size in pixels changes.
    if (!level.cameraPicture || level.cameraPicture->size() != size) {
        level.cameraPicture = std::make_shared<RenderTexture>(size.x, size.y);
    }
    drawFeed(feed, *level.cameraPicture);
    drawPeopleBefore(level.levelGO->position(), feed, *level.depthTexture);

    // lookThroughDevice has just put the shared material here, so a new one is needed only when
    // there is none.
    if (!camera.background) camera.background = std::make_shared<Material>();
    camera.background->texture = level.cameraPicture;
}

void lookThroughDevice(Level& level) {
    Camera& camera = *level.sceneCamera;
    // Passed on before each update, so that a change of the clip planes reaches the session in the
    // same frame.
    ZelmAR::setNearAndFarZPlanes(camera.nearClip, camera.farClip);
    ZelmAR::update();

    const ZelmARState& device = ZelmAR::state;
    camera.projectionOverride = device.projectionMatrix;
    // floorY lifts the eye: a device at height 1.4 with a floorY of 0.5 sees from 1.9.
    camera.object()->setPose({device.cameraPosition + UP * level.floorY, device.cameraRotation});
    camera.clearMode = ClearMode::Solid;
    camera.background = level.shared->drawBackgroundMaterial;
    if (device.textureY) showRoom(level, device);
}

// A hint was recorded in the plain view.
void lookAtSky(Camera& camera) {
    camera.projectionOverride.reset();
    camera.background = nullptr;
    camera.clearMode = ClearMode::Sky;
}

void keepSceneryWithModel(const Level& level) {
    const Vec3 position = level.levelGO->position();
    const Vec3 scale = level.levelGO->localScale();
    if (level.arCenterObject) {
        level.arCenterObject->object()->setLocalScale(scale);
        // Only the gears ride with the model; the base itself stays where the floor was found.
        level.arCenterObject->gearsMover->setPosition(position);
    }
    for (Object* follower : {level.levelExtras, level.postHigh}) {
        if (!follower) continue;
        follower->setLocalScale(scale);
        follower->setPosition(position);
    }
    if (!level.rotatorMain) return;
    // Kept for NormalModeToARRatio, which has to turn positions just as the turntable turns the
    // model.
    Level::rotatorRotation = eulerDegrees(level.rotatorMain->localRotation()).z;
    // The turntable turns about its own z axis. The quarter turn about x lays the y axis of the
    // extras along it.
    if (level.levelExtras) level.levelExtras->setRotation(level.rotatorMain->rotation() * euler(90, 0, 0));
}

}  // namespace

void ArState::resetArStatics() {
    resetPlacementStatics();
    levelContainerPose = {};
    ZelmAR::reset();
}

// Leaves levelContainerPose alone; resetArStatics clears that too, and the session with it.
void ArState::resetPlacementStatics() {
    levelScale = 1;
    gearHeight = rotatorRotation = 0;
    arPlaced = false;
}

void Level::startArMode() {
    hide(gameUI->ResetArButton);
    // The hub opens no session even in AR mode, but still gets fresh statics and the hand check's
    // texture below.
    if (inArMode() && !inHub()) {
        beginSession(*this);
    } else {
        sceneCamera->clearMode = ClearMode::Sky;
    }
    if (!inArMode()) return;
    resetPlacementStatics();
    initCV();
}

void Level::syncArMode() {
    const bool active = inArMode() && !inHub() && !isReplayInProgress();
    if (shared->arRawImage) show(shared->arRawImage, active);
    if (!active) {
        if (inArMode() && isReplayInProgress()) lookAtSky(*sceneCamera);
        return;
    }

    // The player walks up to things instead.
    for (Element* area : zoomAreas) {
        if (area) area->usable = false;
    }
    // The order matters: the placement casts rays through the camera, which must be in place
    // first, and the scenery copies the position and scale that the placement has just set.
    lookThroughDevice(*this);
    updateArPlacement(*this);
    keepSceneryWithModel(*this);
}

// Scales, then turns, then moves. With scale 0.5, no turn and the container at (1, 0, 2), the
// point (2, 4, 0) becomes (2, 2, 2). Outside AR mode the position comes back unchanged.
Vec3 Level::NormalModeToARRatio(Vec3 position) const {
    if (!inArMode()) return position;
    return angleAxis(rotatorRotation, UP) * (position * levelScale) + levelContainerPose.position;
}

void Level::cameraPermissionCallback(std::string_view hasCamPermission) {
    // Any answer but the exact text "true" leaves the game mode as it was.
    if (hasCamPermission == "true") save->settings.gameMode = GameMode::AR;
}

void Level::showArCenterObject(bool shown) {
    if (arCenterObject) show(arCenterObject, shown);
}

}  // namespace tambrel
