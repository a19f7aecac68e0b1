/*
 * Takes the camera into close-up views and back to its orbit. Zoom areas and their cameras are
 * paired by index, and entering a view makes its area the current one and unusable. A view is
 * reached directly or along a curve through several cameras, and both ways share the same
 * bookkeeping. Zooming out may first lead to a path camera, in which case the level stays zoomed
 * and a later call completes the exit. That last part clears the zoom state and expresses the
 * camera's pose in orbit terms. Restrictions decide whether the Back button is shown meanwhile.
 */
#include "engine/render/camera.h"
#include "level/camera/camera_geometry.h"
#include "level/lifecycle/steps.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"

namespace tambrel {
namespace {

constexpr float FOLLOW_TIME = 0.2f;
constexpr float HUB_HEIGHT_AFTER_ZOOM = 1.3f;

// The area that is being looked into must not catch the touches that are meant for what lies inside it.
void enterView(Level& level, Element* zoomCamera) {
    // The old area is released before the new one is blocked, so entering the same area again
    // leaves it blocked. A camera that is not registered gives no current area.
    if (level.currentZoomElement) level.currentZoomElement->usable = true;
    const int index = Elements(level.zoomCameras).indexOf(zoomCamera);
    level.currentZoomElement = index < 0 ? nullptr : level.zoomAreas[index];
    if (level.currentZoomElement) level.currentZoomElement->usable = false;

    level.currentZoomCamera = zoomCamera;
    level.cameraZoomed = true;
    level.finishCurrentZoomQuest();
    Steps::trackZoomCamera(level);
}

// Restates the camera's present pose as a place on an orbit, from which it eases back without a jump.
void rejoinOrbit(Level& level) {
    const Object* camera = level.sceneCamera->object();
    const Vec3 position = camera->position();

    const Vec3 behind = getPointOnCircleAlongLine(position, position - camera->forward(), {},
                                                  level.cameraUnzoomedDistance)[0];
    // The target angle is measured around the old pivot, so this must happen before pivotDiff is
    // moved. The present angle below is measured around the new one.
    level.normalCameraAngleTarget = cartesianToPolar(behind, level.pivotDiff).angle;

    // The new pivot lies ahead of the camera, dropped to height zero: from (0, 2, 3), looking
    // along (0, 0, -1), it is (0, 0, 2).
    level.pivotDiff = position + camera->forward();
    level.pivotDiff.y = 0;
    const Polar polar = position.y > level.cameraHeightTopLevelLimit
                            ? topLevelToPolar(position, level.pivotDiff, level)
                            : cartesianToPolar(position, level.pivotDiff);
    level.normalCameraAngle = polar.angle;
    level.normalCameraHeight = polar.height;
    level.normalCameraDistance = polar.distance;

    level.normalCameraDistanceTarget = level.cameraUnzoomedDistance;
    level.normalCameraHeightTarget =
        level.inHub() ? HUB_HEIGHT_AFTER_ZOOM : std::max(polar.height, level.cameraMinHeight);
    level.cameraUnzoomSmoothCurrent = level.cameraUnzoomSmooth;
    // This is the rotation that the orbit pose lacks: multiplied by the orbit's rotation, it gives
    // the camera's present one. It needs the new pivot and the polar place found above.
    level.unzoomRotation =
        camera->rotation() * glm::inverse(orbitPose(polar, level.pivotDiff, level).rotation);
}

}  // namespace

void Level::registerZoomArea(Element* zoomArea, Element* zoomCamera) {
    // Both lists grow together, even for a null area, since an index into one is used for the
    // other.
    zoomAreas.push_back(zoomArea);
    zoomCameras.push_back(zoomCamera);
    if (zoomArea && inArMode()) zoomArea->usable = false;
}

void Level::switchZoomCamera(Element* newZoomCamera, float zoomTimeOverride, float rotationTimeOverride,
                             bool inputZoom) {
    // A zoom by input is refused while a view is open, but other callers may go straight from one
    // view to the next.
    if (inputZoom && currentZoomCamera) return;
    if (!newZoomCamera || !Elements(zoomCameras).contains(newZoomCamera)) return;

    Audio::playOneShot(shared->zoomSound);
    enterView(*this, newZoomCamera);
    // This reads the area that enterView has just set. For a following area, FOLLOW_TIME takes
    // precedence over the caller's time.
    const bool follows = currentZoomElement && Elements(followZoomElements).contains(currentZoomElement);
    cameraTranslationTimeOverride = follows ? FOLLOW_TIME : zoomTimeOverride;
    cameraRotationTimeOverride = rotationTimeOverride;
    if (!inHub() && !inKidsMode()) show(gameUI->NormalMode_Back);
}

void Level::switchZoomCamera(Elements cameraPath) {
    if (cameraPath.empty()) return;

    // The last camera becomes current at once, before the flight along the curve has begun.
    enterView(*this, cameraPath.back());
    pathCameras = cameraPath.toVector();
    std::vector<Vec3> stations;
    for (const Element* camera : pathCameras) stations.push_back(camera->position());

    cameraCurvePath.clear();
    // Four cameras give three legs, and a single camera gives none, which leaves the curve empty.
    for (int leg = 0; leg + 1 < std::ssize(stations); ++leg) {
        const std::vector<Vec3> points = getCatmullRomCurve(leg, stations, 1.0f / POINTS_PER_PATH_LEG);
        cameraCurvePath.insert(cameraCurvePath.end(), points.begin(), points.end());
    }
    curPointIndex = 0;
    cameraOnPath = true;
}

void Level::zoomOutCamera() {
    // These are reset even when nothing is zoomed, so that a pending request does not outlive the
    // call.
    cameraTranslationTimeOverride = -1;
    forceUnzoomCamera = false;
    cameraOnPath = false;
    if (!cameraZoomed) return;

    if (Element* pathCamera = pathCameraOf(currentZoomElement)) {
        unzoomingCameraOnPath = true;
        switchZoomCamera(pathCamera);
        return;
    }

    if (currentZoomElement) currentZoomElement->usable = true;
    currentZoomElement = currentZoomCamera = nullptr;
    // A flight by way of a path camera that is cut short must not hijack the next zoom.
    nextPathCamera = nullptr;
    unzoomingCameraOnPath = false;
    cameraRotationTimeOverride = -1;
    // Leftover speed from the close-up would otherwise carry over into the next smoothed movement.
    cameraCurrentVelocity = {};
    cameraCurrentAngleVelocity = 0;
    cameraZoomed = false;
    hide(gameUI->NormalMode_Back);
    rejoinOrbit(*this);
    Audio::playOneShot(shared->zoomSound);
}

Element* Level::pathCameraOf(const Element* zoomArea) {
    const CameraZoom* zoom = zoomArea ? zoomArea->object()->get<CameraZoom>() : nullptr;
    return zoom && zoom->zoomOutPathCamera ? zoom->zoomOutPathCamera->get<Element>() : nullptr;
}

bool Level::isZoomCamera(const Element* testCam, bool defaultForArMode) const {
    // Outside AR, a null camera matches as long as no view is open.
    return inArMode() ? defaultForArMode : testCam == currentZoomCamera;
}

bool Level::hasArrivedAtZoom() const {
    return currentZoomCamera &&
           closeEnough(sceneCamera->object()->position(), currentZoomCamera->position(), ARRIVAL_DISTANCE);
}

bool Level::isCamInIntroMode() const {
    return !inArMode() && cameraInIntroModeTimer > 0;
}

void Level::setCameraRestrictions(std::optional<MoveRestriction> move, bool noZoom, Element* zoomArea,
                                  bool noBack) {
    // The whole set is replaced, including the mark that a former restriction had already snapped.
    cameraRestrictions = {move, noZoom, zoomArea, noBack};
    show(gameUI->NormalMode_Back, cameraZoomed && !noBack);
}

void Level::clearCameraRestrictions() {
    cameraRestrictions = {};
    if (cameraZoomed) show(gameUI->NormalMode_Back);
}

bool Level::isRestrictedCameraSnapped() const {
    return cameraRestrictions.move && cameraRestrictions.move->snapped;
}

Vec2 Level::RectTransformCenterToScreenSpace(const RectTransform* rect, const Camera* camera) {
    const Vec3 center = rect->object()->transformPoint({rect->rect().center(), 0});
    // Without a camera the rectangle lies on a canvas, whose world is the screen.
    return camera ? camera->worldToScreenPoint(center) / screenPercentage : center;
}

}  // namespace tambrel
