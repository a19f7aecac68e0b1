/*
 * Takes the model in AR from the search for a floor to its final place. updateArPlacement does one
 * step a frame, chosen by arSetupState: find a floor, follow it until a touch raises the model,
 * let the sliders set height and size, then hold the model still. The tweens of raiseModel and the
 * call to confirmArPlacement move the state on, and resetArPlacement returns it to the start.
 * levelContainerPose is shared throughout: the floor's spot at first, the model's own position
 * once confirmed.
 */
#include "level/ar/placement.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "level/ar/ar_base.h"
#include "level/ar/zelm_ar.h"
#include "level/level.h"
#include "level/menus/game_ui.h"
#include "level/visibility.h"

namespace tambrel {

using namespace ZelmTween;

namespace {

constexpr float SMALLEST_SCALE = 0.2f;
constexpr float GREATEST_HEIGHT = 2;
/// From the floor to where the model waits.
constexpr Vec3 BELOW_FLOOR{0, -1, 0};
constexpr float CAGE_WAIT = 1;
constexpr float RISING_TIME = 2;
constexpr float TURNTABLE_GAIN = -40;

void showAdjusters(const GameUI& ui, bool shown) {
    show(ui.ARHeightSlider, shown);
    show(ui.ARSizeSlider, shown);
    show(ui.ARSTartButton, shown);
}

// Casts through the middle of the screen and has the hit written straight into the shared pose.
bool findFloor() {
    return ZelmAR::raycast(0.5f, 0.5f, Level::levelContainerPose);
}

void anchorAtFloor(Level& level) {
    const Pose& floor = Level::levelContainerPose;
    level.levelContainerAnchor = ZelmAR::addAnchor("LevelAnchor", floor.position, floor.rotation);
    level.levelGO->setPosition(floor.position + BELOW_FLOOR);
    if (level.arCenterObject) level.arCenterObject->object()->setPose(floor);
}

void beginPlacing(Level& level) {
    if (level.shared->arBase) {
        Object* base = level.scene().instantiate(level.shared->arBase);
        base->setLocalScale(Vec3{SMALLEST_SCALE});
        base->setActive(true);
        level.arCenterObject = base->get<ARBase>();
    }
    anchorAtFloor(level);
    // Zero on the slider means SMALLEST_SCALE, the size that stowModel gave the model, so it does
    // not jump when the sliders take over.
    level.gameUI->ARSizeSlider->setValue(0);
    level.arSetupState = ARSetupState::Placing;
}

void raiseModel(Level& level) {
    // Stops followFloor at once, though the state stays Placing until the model is up: 1 second
    // for the cage and 2 for the rise.
    level.arModelRaised = true;
    level.levelGO->setActive(true);
    if (level.levelExtras) level.levelExtras->setActive(true);
    level.debugPlaneContainer->setActive(false);
    if (level.arCenterObject) level.arCenterObject->playOpenCageAnim();

    tweenTime(level.twPlayer, CAGE_WAIT, [&level] {
        const Vec3 floor = Level::levelContainerPose.position;
        tweenPos(level.twPlayer, level.levelGO, floor, RISING_TIME,
                 [&level] { level.arSetupState = ARSetupState::Configuring; });
        // stowModel left the model turned by -90 degrees, so it makes a quarter turn as it rises.
        tweenRot(level.twPlayer, level.levelGO, NO_ROTATION, RISING_TIME);
        if (level.arCenterObject)
            tweenPos(level.twPlayer, level.arCenterObject->gearsMover, floor, RISING_TIME);
    });
}

void followFloor(Level& level) {
    // Closing a menu shows the model, whether it has a place or not.
    level.levelGO->setActive(false);
    if (!findFloor()) return;

    // A hit at the very origin is a backend's way of having none.
    const bool realFloor = !isZero(Level::levelContainerPose.position);
    level.showArCenterObject(realFloor);
    // The spot moves every frame, so the old anchor goes before the new one comes; otherwise they
    // would pile up.
    ZelmAR::removeAnchor(level.levelContainerAnchor);
    anchorAtFloor(level);

    const bool editor = Application::isEditor();
    const bool touched = !Input::touches().empty() || (editor && Input::wentUp(MouseButton::Middle));
    // The editor may raise the model without a real floor, but findFloor must have succeeded there
    // too.
    if ((realFloor || editor) && touched) raiseModel(level);
}

void followSliders(Level& level) {
    const GameUI& ui = *level.gameUI;
    showAdjusters(ui, true);
    // Measured from the floor: the slider at 0.25 puts the model 0.5 above it.
    const float height = Level::levelContainerPose.position.y + GREATEST_HEIGHT * ui.ARHeightSlider->value();
    level.levelGO->setPosition(newY(level.levelGO, height));
    // The slider at 0.5 gives a scale of 0.7. The sum cannot reach zero while the slider's value
    // is not negative.
    Level::levelScale = ui.ARSizeSlider->value() + SMALLEST_SCALE;
    level.levelGO->setLocalScale(Vec3{Level::levelScale});
}

void turnTurntable(Level& level) {
    const bool grabs = level.eventDown && !level.isOverUI;
    // A drag that began on the grip may go on over the UI, but the ray below must still hit the
    // grip in each frame.
    const bool holds = level.eventPressed && level.rotatorColliderFocused;
    if (!level.arCenterObject || !level.rotatorMain || !(grabs || holds)) return;

    const auto hit = Physics::raycast(level.scene(), level.pointerRay());
    if (!hit || hit->collider->object() != level.arCenterObject->rotatorCollider) return;

    level.rotatorColliderFocused = true;
    const float reach = glm::distance(level.sceneCamera->object()->position(), hit->point);
    // The turn grows with the distance: 1.5 away, a move of 0.1 gives 1.5 * 0.1 * -40 = -6
    // degrees, and from twice as far it gives -12.
    const Quat turn = angleAxis(reach * level.changeRelative.x * TURNTABLE_GAIN, FORWARD);
    level.rotatorMain->setLocalRotation(level.rotatorMain->localRotation() * turn);
}

void holdInPlace(Level& level) {
    show(level.gameUI->ResetArButton);
    level.levelGO->setLocalScale(Vec3{Level::levelScale});
    // By now the pose holds the model's own position, with the height from the slider included.
    level.levelGO->setPosition(Level::levelContainerPose.position);
    turnTurntable(level);
}

}  // namespace

// Hides the model below the floor at its smallest size. Both a new session and a reset start from
// here.
void stowModel(Level& level) {
    level.arModelRaised = false;
    level.levelGO->setLocalScale(Vec3{SMALLEST_SCALE});
    level.levelGO->setActive(false);
    level.levelGO->setPose({BELOW_FLOOR, euler(0, -90, 0)});
    if (level.levelExtras) level.levelExtras->setActive(false);
    showAdjusters(*level.gameUI, false);
}

void updateArPlacement(Level& level) {
    switch (level.arSetupState) {
        case ARSetupState::NotPlaced:
            if (findFloor()) beginPlacing(level);
            break;
        case ARSetupState::Placing:
            // Once raised, the model belongs to the tweens until they set Configuring, so nothing
            // is done here meanwhile.
            if (!level.arModelRaised) followFloor(level);
            break;
        case ARSetupState::Configuring: followSliders(level); break;
        case ARSetupState::Placed: holdInPlace(level); break;
    }
}

void confirmArPlacement(Level& level) {
    if (level.arSetupState != ARSetupState::Configuring) return;

    level.arSetupState = ARSetupState::Placed;
    showAdjusters(*level.gameUI, false);
    // Read before the next line overwrites the floor's position with the model's. A floor at -1.2
    // and a model at -0.7 give a gearHeight of 0.5.
    const float floorHeight = Level::levelContainerPose.position.y;
    Level::levelContainerPose.position = level.levelGO->position();
    Level::gearHeight = level.levelGO->position().y - floorHeight;
    Level::arPlaced = true;

    for (const auto& [system, ownScale] : level.allParticles) {
        // The handle is empty if the system was destroyed while it waited.
        if (!system) continue;
        system->object()->setActive(true);
        // Only systems that scale by their own object need this, and always from the recorded
        // scale, so that repeated confirming does not multiply it up.
        if (system->scalingMode == ScalingMode::Local)
            system->object()->setLocalScale(ownScale * Level::levelScale);
    }
}

void resetArPlacement(Level& level) {
    stowModel(level);
    // The size that stowModel has just given the model, not the 1 that stands for play outside AR.
    Level::levelScale = SMALLEST_SCALE;
    Level::arPlaced = false;
    level.arSetupState = ARSetupState::NotPlaced;
    // The pointer is cleared before the base is destroyed, so the null checks elsewhere hold and
    // beginPlacing can make a new one.
    if (ARBase* base = std::exchange(level.arCenterObject, nullptr)) level.scene().destroy(base->object());
    hide(level.gameUI->ResetArButton);
}

}  // namespace tambrel
