#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "level/puzzles/free_slots.h"
#include "levels/tokyo/level25.h"

namespace tambrel {
namespace {

/// The beams pass through layer 2 and stop at anything else.
constexpr LayerMask BEAM_LAYERS = ~(1 << 2);
constexpr int DOWNWARD_BEAMS = 2;
/// The upward beams start this far below their emitters.
constexpr float BEAM_DROP = 0.01f;
constexpr float LASER_ROTOR_RADIUS = 0.1f;
constexpr float LASER_ROTOR_SPEED = -2;

constexpr float QUARTER_TURN = 0.25f;
/// A bigger step between frames is the rotor passing from 1 to 0.
constexpr float WRAP_JUMP = 0.5f;
constexpr float RING_STEP_SECONDS = 0.2f;

constexpr float TONAC_ASIDE = 0.03f;
constexpr float ASIDE_SECONDS = 0.1f;
constexpr float CROSS_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.1f;

/// The sign's place in its parent, when it is set up for the camera and at the end of its glide.
constexpr Vec3 SIGN_SET_UP{-1.131109f, -0.9223362f, 0.968359f};
constexpr Vec3 SIGN_END{0.8688909f, -0.9223362f, 0.6590002f};
constexpr float SIGN_SPEED = 2;

}  // namespace

// ---- The laser board

// The beams only show how the rotors stand; the cat can be taken while the first and last rotors are off
// their first detent and the middle two on it, and no rotor is held.
void Level25::laserPuzzle() {
    if (!alien_6->visible) return;

    Vec3 previousEnd{0};
    for (int k = 0; k < static_cast<int>(empLineLaser_List.size()); ++k) {
        const Vec3 emitter = empLineLaser_List[k]->position();
        const bool down = k < DOWNWARD_BEAMS;
        const Ray ray =
            down ? Ray{emitter, Vec3{0, -1, 0}} : Ray{emitter - Vec3{0, BEAM_DROP, 0}, Vec3{0, 1, 0}};
        const auto hit = Physics::raycast(scene(), ray, INFINITE, BEAM_LAYERS);
        const Vec3 end = hit ? hit->point : previousEnd;
        previousEnd = end;
        if (k >= static_cast<int>(lasers.size()) || !lasers[k]) continue;
        auto* beam = lasers[k]->get<LineRenderer>();
        if (!beam) continue;
        beam->setPosition(1, end);
        beam->setPosition(0, emitter);
    }

    for (auto* rotor : catRotos_List)
        rotateFacing(rotor, Vec3{0, 1, 0}, LASER_ROTOR_RADIUS, LASER_ROTOR_SPEED);

    if (!isOneFocused(catRotos_List) && getHotspot(catRotos_1) != 0 && getHotspot(catRotos_4) != 0 &&
        getHotspot(catRotos_2) == 0 && getHotspot(catRotos_3) == 0) {
        alien_6->usable = true;
        finishQuest("laserSolve");
    } else {
        alien_6->usable = false;
    }
}

// ---- The bird rings

// A quarter turn of a rotor within one drag steps its ring by one; a release forgets a smaller turn.
void Level25::birdMoversPuzzle() {
    if (alien_4->usable) return;

    rotateAbove(rotos_1, 1, 0, INFINITE);
    rotateAbove(rotos_2, 1, 0, INFINITE);
    vibrateOnHotspot(rotos_1);
    vibrateOnHotspot(rotos_2);

    if (!moversMoving) {
        const float lowerTurn = stepThisFrame(rotos_1);
        const float upperTurn = stepThisFrame(rotos_2);
        const auto turnRing = [this](float turn, float& total, const auto& ring) {
            if (std::abs(turn) >= WRAP_JUMP) return;
            total += turn;
            if (total > QUARTER_TURN) {
                total = 0;
                stepRing(ring, -1);
            } else if (total < -QUARTER_TURN) {
                total = 0;
                stepRing(ring, 1);
            }
        };
        turnRing(lowerTurn, rotorTotalDiff1, factory::LOWER_RING);
        turnRing(upperTurn, rotorTotalDiff2, factory::UPPER_RING);
    }
    if (currentEvent == InteractionEvent::Up) {
        rotorTotalDiff1 = 0;
        rotorTotalDiff2 = 0;
    }
}

// Every piece on the ring moves one slot along it; the piece that passes the ring's seam ends the step.
void Level25::stepRing(const std::array<int, factory::RING_LENGTH>& ring, int direction) {
    moversMoving = true;
    struct Step {
        Element* piece;
        Vec3 to;
        bool wraps;
    };
    std::vector<Step> steps;
    for (int position = 0; position < factory::RING_LENGTH; ++position) {
        const Vec3 slot = emptyMovers[ring[position]]->position();
        const Vec3 to = emptyMovers[factory::ringStepTarget(ring, position, direction)]->position();
        const bool wraps = direction > 0 ? position == factory::RING_LENGTH - 1 : position == 0;
        for (auto* piece : birdMovers_List)
            if (closeEnough(piece->position(), slot)) steps.push_back({piece, to, wraps});
    }
    for (const Step& step : steps) {
        if (step.wraps) {
            ZelmTween::tweenPos(twPlayer, step.piece->object(), step.to, RING_STEP_SECONDS, [this] {
                moversMoving = false;
                checkBirds();
            });
        } else {
            ZelmTween::tweenPos(twPlayer, step.piece->object(), step.to, RING_STEP_SECONDS);
        }
    }
}

// The slots were noted before AR mode placed the model, so they are carried to where it stands now.
void Level25::checkBirds() {
    const bool solved = factory::birdsInTheirHalves([this](int piece, int slot) {
        return closeEnough(birdMovers_List[piece]->position(), NormalModeToARRatio(correctPositions[slot]));
    });
    if (!solved) return;
    play(birdieRiser);
    alien_4->usable = true;
    switchZoomCamera(camCat15);
    cat14Zoom->usable = false;
    finishQuest("solveTop");
}

void Level25::settleBirds() {
    std::vector<Vec3> slots;
    for (const Object* slot : emptyMovers) slots.push_back(slot->position());
    putOnNearestFreeSlots(birdMovers_List, slots);
    moversMoving = false;
    checkBirds();
}

// ---- The tonac board

// A tapped piece hops into the free slot, wherever it stands; the two pairs must change sides.
void Level25::tonacPuzzle() {
    if (currentEvent != InteractionEvent::Up || tonacMoving || openControl->current != 0) return;

    for (auto* piece : moveMeTonac_List) {
        if (focused != piece) continue;
        for (int j = factory::TONAC_FIRST_SLOT; j < factory::TONAC_FIRST_SLOT + factory::TONAC_SLOTS; ++j) {
            const Element* slot = empMoveLine_List[j];
            const bool taken = std::ranges::any_of(
                moveMeTonac_List, [&](const Element* other) { return closeEnough(other, slot); });
            if (!taken) hopTonac(piece, slot);
        }
    }
}

void Level25::hopTonac(Element* piece, const Element* slot) {
    tonacMoving = true;
    Object* moving = piece->object();
    ZelmTween::tweenPos(twPlayer, moving, moving->position() + moving->right() * TONAC_ASIDE, ASIDE_SECONDS,
                        [this, moving, slot] {
                            ZelmTween::tweenPos(
                                twPlayer, moving, slot->position() + moving->right() * TONAC_ASIDE,
                                CROSS_SECONDS, [this, moving, slot] {
                                    ZelmTween::tweenPos(twPlayer, moving, slot->position(), SETTLE_SECONDS,
                                                        [this] { checkTonac(); });
                                });
                        });
}

void Level25::checkTonac() {
    tonacMoving = false;
    const bool solved = factory::tonacPairsChangedSides(
        [this](int piece, int slot) { return closeEnough(moveMeTonac_List[piece], empMoveLine_List[slot]); });
    if (!solved) return;
    play(openControl);
    finishQuest("openCamera");
    signAuto->playing = false;
    signAuto->current = 0;
    signControler->object()->setPosition(Vec3{0});
    signer_1->object()->setLocalPosition(SIGN_SET_UP);
}

void Level25::settleTonac() {
    std::vector<Vec3> slots;
    for (int j = factory::TONAC_FIRST_SLOT; j < factory::TONAC_FIRST_SLOT + factory::TONAC_SLOTS; ++j)
        slots.push_back(empMoveLine_List[j]->position());
    putOnNearestFreeSlots(moveMeTonac_List, slots);
    tonacMoving = false;
    checkTonac();
}

// ---- The camera lever

// Once the panel opens, a touch on the lever stops the flying box with the eighth cat before the camera.
void Level25::cameraPuzzle() {
    if (!joyStick2->usable) {
        Object* sign = signer_1->object();
        sign->setLocalPosition(moveTowards(sign->localPosition(), SIGN_END, SIGN_SPEED * Time::deltaTime()));
        // The touch that threw the lever held it still under the finger; let go, it goes on over to its end.
        if (focused != joyStick2 && !joyStick2->playing && joyStick2->current < 1) play(joyStick2);
    }
    if (openControl->current <= 0 || alien_8->usable || focused != joyStick2) return;
    freezeFlyingBox();
    finishQuest("solveCamera");
}

}  // namespace tambrel
