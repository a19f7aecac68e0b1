#include "engine/math/rotation.h"
#include "engine/physics/physics.h"
#include "level/puzzles/free_slots.h"
#include "levels/west/level24.h"

namespace tambrel {
namespace {

constexpr float BLOCK_SECONDS = 0.2f;
constexpr float BOX_RISEN = 0.9f;
constexpr int DIAL_DETENTS = 8;
constexpr float DIAL_SPEED = -1;
constexpr float LOCK_SNAP = 0.7f;
// The combination as detents; the first and the last are reached coming down, the second coming up.
constexpr int FIRST_NUMBER = 6;
constexpr int SECOND_NUMBER = 5;
constexpr int THIRD_NUMBER = 0;

constexpr float OPENER_SPEED = -2;
constexpr float OPENER_SNAP = 0.5f;
constexpr float TURNTABLE_SPEED = -1;
constexpr float SAFE_SECONDS = 0.2f;
// Neighbouring slots of the safe lie between these, in units of the level's scale.
constexpr float SLOT_REACH_MIN = 0.01f;
constexpr float SLOT_REACH_MAX = 0.07f;
constexpr float SWIPE_ALIGNMENT = 0.99f;
constexpr int FACE_SLOTS = 12;

}  // namespace

// ---- The riser box's blocks

// Two blocks share a box and may not pass through each other; one swipe moves a block one point.
void Level24::swipePuzzle() {
    if (riserBox->current != 0 || dirSwipe4 == Vec2{0, 0}) return;

    // A block on its way takes no swipe: it stands between points, and another tween would send it on from
    // there.
    if (focused == twoSlider && twoSlider->usable) {
        const auto target = mine::twoBlockMove(blockIndex(twoSlider, empSliderTwoPath_List), dirSwipe4);
        if (target) tryMove(twoSlider, empSliderTwoPath_List[*target]);
    }
    if (focused == threeSlider && threeSlider->usable) {
        const auto target = mine::threeBlockMove(blockIndex(threeSlider, empSliderThreePath_List), dirSwipe4);
        if (target) tryMove(threeSlider, empSliderThreePath_List[*target]);
    }
}

int Level24::blockIndex(const Element* block, Elements points) const {
    for (int i = 0; i < std::ssize(points); ++i) {
        if (closeEnough(block, points[i])) return i;
    }
    return 0;
}

// The block's click area, whose origin is the block's, is tried at the point against the other block's.
void Level24::tryMove(Element* block, Element* point) {
    const Element* mine = block == twoSlider ? twoClick : threeClick;
    const Element* other = block == twoSlider ? threeClick : twoClick;
    const auto* shape = mine->object()->get<Collider>();
    const auto* otherShape = other->object()->get<Collider>();
    if (!shape || !otherShape) return;
    const Pose there{point->position(), mine->object()->rotation()};
    if (Physics::overlap(*shape, there, *otherShape, other->object()->pose())) return;

    block->usable = false;
    ZelmTween::tweenLocPos(twPlayer, block->object(), point->object()->localPosition(), BLOCK_SECONDS,
                           [this, block] { endOfBlockMove(block); });
}

void Level24::endOfBlockMove(Element* block) {
    if (closeEnough(twoSlider, empSliderTwoPath_13) && closeEnough(threeSlider, empSliderThreePath_3)) {
        play(riserBox);
        switchZoomCamera(camCat7);
        cat6Zoom->usable = false;
    }
    block->usable = true;
}

// ---- The dial and the locks

// Three numbers, each judged when the dial is let go on it, and by the way it came: down to 6, up to 5,
// down to 0. A wrong approach spins the dial back to its start; the lamps already lit stay lit.
void Level24::riserBox1Puzzle() {
    if (alien_4->usable) return;

    if (riserBox->current > BOX_RISEN && riserBox2->current == 0) {
        if (!safeRotator->usable && safeRotator->current == 1) {
            safeRotator->usable = true;
            registerDialDetents();
        }
        rotateAbove(safeRotator, DIAL_SPEED);
        vibrateOnHotspot(safeRotator);

        const int a = getHotspot(safeRotator);
        if (a != prevFrameHotspot) prevHotspot = prevFrameHotspot;
        if (safeRotator->usable && focused != safeRotator) {
            if (!rightSafe_1->visible) {
                if (isAtHotspot(safeRotator, FIRST_NUMBER)) {
                    if (a < prevHotspot) {
                        rightSafe_1->visible = true;
                        wrongSafe_1->visible = false;
                    } else {
                        resetSafe();
                    }
                }
            } else if (!rightSafe_2->visible) {
                if (isAtHotspot(safeRotator, SECOND_NUMBER)) {
                    if (prevHotspot < a) {
                        rightSafe_2->visible = true;
                        wrongSafe_2->visible = false;
                    } else {
                        resetSafe();
                    }
                }
            } else if (!rightSafe_3->visible) {
                if (isAtHotspot(safeRotator, THIRD_NUMBER)) {
                    if (a < prevHotspot) {
                        rightSafe_3->visible = true;
                        wrongSafe_3->visible = false;
                        play(riserBox2);
                        switchZoomCamera(camCat8);
                        cat7Zoom->usable = false;
                    } else {
                        resetSafe();
                    }
                }
            }
        }
        prevFrameHotspot = a;
    }

    if (riserBox2->current <= BOX_RISEN) return;
    dragSnapToEnd(openLocks_1, LOCK_SNAP);
    dragSnapToEnd(openLocks_2, LOCK_SNAP);
    if (openLocks_1->current < LOCK_SNAP || focused == openLocks_1) return;
    if (openLocks_2->current <= LOCK_SNAP || focused == openLocks_2) return;
    play(cat4Door);
    finishQuest("babushka");
    alien_4->usable = true;
}

// The dial runs on to a whole turn without detents, and takes them back when it gets there.
void Level24::resetSafe() {
    safeRotator->usable = false;
    safeRotator->hotspots.clear();
    safeRotator->circular = false;
    play(safeRotator);
}

void Level24::registerDialDetents() {
    registerHotspots(safeRotator, DIAL_DETENTS, CIRCULAR, 1);
}

// ---- The safe

void Level24::safePuzzle() {
    if (openerTop->current != 0 || !rotateAboveSnapToEnd(leverPlaced, OPENER_SPEED, OPENER_SNAP)) return;
    play(openerTop);
    zoomOutCamera();
    cat9Zoom->usable = true;
    cat11Zoom->usable = false;
}

// Twelve blocks slide between sixteen slots, four of them on a turntable that carries what stands on it.
// Each block belongs on the slot of its number.
void Level24::safeSwiper() {
    if (!swipePuzzleUsable || alien_5->usable) return;

    rotateAbove(rotatorSafe, TURNTABLE_SPEED);
    if (dirSwipe4 == Vec2{0, 0} || !focused) return;
    // Only a block moves: the turntable or anything else under the finger would be sent after a slot.
    if (std::ranges::find(SafeSlider_List, focused) == SafeSlider_List.end()) return;
    Element* block = focused;

    const float scale = levelGO->localScale().y;
    const Vec3 way{dirSwipe4.x, dirSwipe4.y, 0};
    for (auto* slot : SliderEmpty_List) {
        const bool taken = std::ranges::any_of(SafeSlider_List, [&](const Element* other) {
            return other != block && closeEnough(other, slot);
        });
        if (taken) continue;
        const Vec3 offset = slot->position() - block->position();
        const float d = length(offset);
        if (d <= scale * SLOT_REACH_MIN || d >= scale * SLOT_REACH_MAX) continue;
        if (dot(offset / d, way) <= SWIPE_ALIGNMENT) continue;

        swipePuzzleUsable = false;
        ZelmTween::tweenPos(twPlayer, block->object(), slot->position(), SAFE_SECONDS,
                            [this, block, slot] { endOfSafeMove(block, slot); });
        return;
    }
}

// A block on a turntable slot turns with the turntable; one on the face stays.
void Level24::endOfSafeMove(Element* block, Element* slot) {
    swipePuzzleUsable = true;
    const auto index = std::ranges::find(SliderEmpty_List, slot) - SliderEmpty_List.begin();
    Object* turntable = rotatorSafe->object();
    block->object()->setParent(index >= FACE_SLOTS ? turntable : turntable->parent());
    if (safeSolved()) openSafe();
}

// Positions alone count: a block turned round is home on its own slot.
bool Level24::safeSolved() const {
    for (std::size_t k = 0; k < SafeSlider_List.size(); ++k) {
        if (!closeEnough(SafeSlider_List[k]->position(), SliderEmpty_List[k]->position())) return false;
    }
    return true;
}

void Level24::openSafe() {
    play(openSafeDoor);
    finishQuest("openSafe");
    for (auto* bolt : locers_List) play(bolt);
    gearPickup1->usable = true;
    alien_5->usable = true;
    switchZoomCamera(camCat10);
    cat9Zoom->usable = false;
}

void Level24::swapPositions(Element* a, Element* b, bool rotate) {
    Object* first = a->object();
    Object* second = b->object();
    const Vec3 firstPosition = first->position();
    first->setPosition(second->position());
    second->setPosition(firstPosition);
    if (!rotate) return;
    for (Object* block : {first, second}) block->setRotation(block->rotation() * angleAxis(180, UP));
}

// The blocks, the dial and the safe's blocks as their tweens would have left them.
void Level24::restoreBoxes() {
    twoSlider->usable = threeSlider->usable = true;
    if (riserBox->current == 0) {
        putOnNearestFreeSlots({twoSlider}, empSliderTwoPath_List);
        putOnNearestFreeSlots({threeSlider}, empSliderThreePath_List);
        endOfBlockMove(twoSlider);
    }

    // A dial taken while it spun back after a wrong number is where that spin would have ended.
    if (!safeRotator->usable) safeRotator->current = 0;
    safeRotator->playing = false;
    safeRotator->usable = true;
    registerDialDetents();
    updateAnimation(safeRotator);

    if (alien_5->usable) return;
    const std::vector<int> slots = putOnNearestFreeSlots(SafeSlider_List, SliderEmpty_List);
    Object* turntable = rotatorSafe->object();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slots[k] < 0) continue;
        SafeSlider_List[k]->object()->setParent(slots[k] >= FACE_SLOTS ? turntable : turntable->parent());
    }
    if (safeSolved()) openSafe();
}

}  // namespace tambrel
