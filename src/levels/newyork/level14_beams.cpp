#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "levels/newyork/level14.h"

namespace tambrel {
namespace {

constexpr float BALL_DIAL_SPEED = 1;
constexpr float BALL_SNAP = 0.4f;

constexpr float TURRET_RADIUS = 0.1f;
constexpr float TURRET_SPEED = 1;
constexpr float BEAM_REACH = 100;
/// How far a beam that meets no stopper is drawn.
constexpr float STRAY_BEAM_LENGTH = 10;
/// An emitter fills at this rate while its beam holds its target, less the rate at which it always drains.
constexpr float CHARGE_SPEED = 2;

}  // namespace

// A dial opens the ball; a slider is then led along the path on it, and at the path's end the riser with the
// emitters comes up.
void Level14::kuglaPuzzle() {
    if (rotateFacingSnapToEnd(kuglaRotator, UP, BALL_DIAL_SPEED, BALL_SNAP)) {
        for (auto* part : kuglof_List) play(part);
        switchZoomCamera(camKugla2);
        kuglaZoom->visible = false;
        snakeSliders->usable = true;
    }
    for (auto* part : kuglof_List) part->current = kuglaRotator->current;

    updateSnakePuzzle(roundSnake);
    if (!roundSnake.finished || riserTrash->current != 0) return;
    zoomOutCamera();
    play(riserTrash);
    kugla3Zoom->visible = true;
    kugla3Zoom->usable = true;
    kugla2Zoom->visible = false;
    finishQuest("openKugla");
}

// Two turrets, each turned and tilted, aim a beam at the riser's targets. With both emitters full the door
// opens. A turret's button only shows its beam: a hidden beam charges all the same.
void Level14::lightsPuzzle() {
    if (alien_4->usable) return;

    if (currentEvent == InteractionEvent::Up) {
        for (const auto& [button, beam] : {std::pair{refButton1, beamLight1}, {refButton2, beamLight2}}) {
            if (focused != button) continue;
            play(button);
            beam->object()->setActive(true);
        }
    }
    rotateFacing(reflektor2Rot, UP, TURRET_RADIUS, TURRET_SPEED);
    rotateFacing(reflektor4Rotator, reflektor4Rotator->object()->right(), TURRET_RADIUS, TURRET_SPEED);
    rotateFacing(reflektor1Rot, UP, TURRET_RADIUS, TURRET_SPEED);
    rotateFacing(reflektor2Rotator, reflektor2Rotator->object()->right(), TURRET_RADIUS, TURRET_SPEED);

    castBeam(emiter1, beamLight1, beamLight1->object()->up(), correctLaser1, laser1Particle);
    castBeam(emiter2, beamLight2, beamLight2->object()->right(), correctLaser2, laser2Particle);
    if (emiter1->current != 1 || emiter2->current != 1 || riserTrash2->current != 0) return;
    play(riserTrash2);
    alien_4->usable = true;
    switchZoomCamera(camKugla3);
    finishQuest("laserDoor");
}

void Level14::castBeam(AnimatedElement* emitter, LineRenderer* beam, Vec3 direction, const Element* target,
                       Object* end) {
    const float dt = Time::deltaTime();
    emitter->current -= dt;
    const Vec3 origin = beam->object()->position();
    beam->setPosition(0, origin);

    const auto met =
        Physics::raycast(scene(), Ray{origin, direction}, BEAM_REACH, Physics::maskOf("LaserHit"));
    const Vec3 reach = met ? met->point : origin + normalized(direction) * STRAY_BEAM_LENGTH;
    if (met && met->collider->object() == target->object() && riserTrash->current == 1)
        emitter->current += CHARGE_SPEED * dt;
    beam->setPosition(1, reach);
    end->setPosition(reach);
    emitter->current = std::clamp(emitter->current, 0.0f, 1.0f);
}

}  // namespace tambrel
