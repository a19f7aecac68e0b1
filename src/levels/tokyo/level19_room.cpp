#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "level/puzzles/free_slots.h"
#include "levels/tokyo/level19.h"

namespace tambrel {
namespace {

constexpr int RING_TO_SECOND_DOOR = 1;
constexpr int RING_TO_FIRST_DOOR = 3;
constexpr float TURNTABLE_SPEED = 0.5f;
constexpr float SETTLE_SPEED = 3;
constexpr float SOLVED_TOLERANCE = 0.001f;

// The twin sliders' track, by point number: (4, 5) is the branch that lets one pass the other.
constexpr std::pair<int, int> SNAKE_TRACK[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}, {6, 7}, {7, 8}};
constexpr float SNAKE_EDGE = 0.005f;
constexpr float SNAKE_RADIUS = 0.013f;

constexpr float PIPE_PROBE_START = 0.02f;
constexpr float PIPE_PROBE_LENGTH = 0.03f;
constexpr float PIPE_SECONDS = 0.2f;

}  // namespace

// ---- The room of sliders

// The ring carries two pieces; turned a quarter either way it leaves them on the doors, which open. In the
// room, two pairs of sliders must change sides along two crossing paths whose centre turns between them.
void Level19::rotateSlidersPuzzle() {
    if (alien_8->usable || !isInView(cat21Zoom)) return;
    if (bigRotate->current != 0 && bigRotate->current != 1) focused = nullptr;

    rotateAbove(empHolderRotators, 1, 0);
    if (focused != empHolderRotators) {
        const bool second = isAtHotspot(empHolderRotators, RING_TO_SECOND_DOOR);
        if (second || isAtHotspot(empHolderRotators, RING_TO_FIRST_DOOR)) {
            rotatorsDown_1->object()->setParent((second ? rotoDoorsTonac_2 : rotoDoorsTonac_1)->object());
            rotatorsDown_2->object()->setParent((second ? rotoDoorsTonac_1 : rotoDoorsTonac_2)->object());
            play(rotoDoorsTonac_1);
            play(rotoDoorsTonac_2);
            rotatorClicker->usable = false;
        }
    }
    if (rotoDoorsTonac_1->current != 1) return;

    if (isReleased(rotateThing)) {
        centerSliderTarget = 1 - centerSliderTarget;
        playButton(rotateThing);
        selectedSlider = nullptr;
    }
    moveCurrentTowards(bigRotate, static_cast<float>(centerSliderTarget),
                       TURNTABLE_SPEED * Time::deltaTime());
    const bool atRest = (bigRotate->current == 0 || bigRotate->current == 1) &&
                        bigRotate->current == static_cast<float>(centerSliderTarget);
    if (atRest) {
        for (auto* slider : roomSliders_List) roomSlider(slider);
    }

    const auto on = [&](const Element* slider, const Element* a, const Element* b) {
        return closeEnough(slider, a, SOLVED_TOLERANCE) || closeEnough(slider, b, SOLVED_TOLERANCE);
    };
    if (on(roomSliders_1, empRoom_7, empRoom_10) && on(roomSliders_2, empRoom_7, empRoom_10) &&
        on(roomSliders_3, empRoom_1, empRoom_6) && on(roomSliders_4, empRoom_1, empRoom_6)) {
        alien_8->usable = true;
        play(openThisCat);
        play(cat8Comer);
        cat22Zoom->visible = true;
        cat21Zoom->visible = false;
        switchZoomCamera(camCat22);
        finishQuest("doorsPuzzle");
    }
}

// The last point of the room within reach of the slider, or -1.
int Level19::roomPointOf(const Element* slider) const {
    for (int point = tramDistrict::ROOM_POINTS - 1; point >= 0; --point) {
        if (closeEnough(slider, empRoom_List[point])) return point;
    }
    return -1;
}

void Level19::roomSlider(Element* slider) {
    if (focused == slider && slider != selectedSlider) {
        const int point = roomPointOf(slider);
        if (point < 0) return;
        std::array<bool, tramDistrict::ROOM_POINTS> taken{};
        for (int p = 0; p < tramDistrict::ROOM_POINTS; ++p) {
            for (auto* other : roomSliders_List) {
                if (other != slider && closeEnough(other, empRoom_List[p])) taken[p] = true;
            }
        }
        const auto range = tramDistrict::freeRange(point, static_cast<int>(bigRotate->current), taken);
        selectedStart = empRoom_List[range.forward];
        selectedEnd = empRoom_List[range.backward];
        selectedSlider = slider;
    } else if (focused == slider) {
        if (selectedStart != selectedEnd)
            dragFromTo(slider->object(), selectedStart->position(), selectedEnd->position());
    } else {
        Element* point = getClosestElement(slider, empRoom_List);
        const bool onTurntable = point == empRoom_3 || point == empRoom_5;
        Object* carrier = onTurntable ? roomSwapper->object() : bigRotate->object()->parent();
        if (slider->object()->parent() != carrier) slider->object()->setParent(carrier);
        const Vec3 from = slider->position();
        const Vec3 to = point->position();
        const Vec3 way = to - from;
        const float step = SETTLE_SPEED * Time::deltaTime();
        setPosition(slider, length(way) <= step ? to : from + way / length(way) * step);
    }
}

// ---- The twin sliders

// The two sliders change ends; they cannot pass each other except by way of the branch.
void Level19::duoSnake() {
    std::vector<Segment> track;
    for (const auto& [a, b] : SNAKE_TRACK) track.emplace_back(empSnake_List[a - 1], empSnake_List[b - 1]);
    const Vec3 p1 = empSnake_1->position();
    const Vec3 across = cross(empSnake_2->position() - p1, empSnake_3->position() - p1);
    const Vec3 normal = length(across) == 0 ? Vec3{} : normalize(across);
    const Plane3 plane = Plane3::through(p1, normal);
    dragAlongConnectedLines(sliderSnake1, track, plane, SNAKE_EDGE, true, SNAKE_RADIUS, -1);
    dragAlongConnectedLines(sliderSnake2, track, plane, SNAKE_EDGE, true, SNAKE_RADIUS, -1);

    if (focused == sliderSnake1 || focused == sliderSnake2) return;
    if (closeEnough(sliderSnake1, empSnake_8) && closeEnough(sliderSnake2, empSnake_1)) {
        play(snakeDoor);
        pipeHolder->visible = true;
        finishQuest("openTwoSliders");
    }
}

// ---- The pipe board

// Seven pieces slide a cell at a time; the drawer carries two cells beside the board's fourth column.
void Level19::pipesPuzzle() {
    if (alien_3->usable || !isInView(cat6Zoom)) return;

    dragLinear(rightUper);
    vibrateOnHotspot(rightUper);
    if (!resetMove && boardUsable && dirSwipe4 != Vec2{0, 0}) {
        const float step = length(empPipeLocations_1->position() - empPipeLocations_2->position());
        for (auto* pipe : pipes_List) {
            if (focused != pipe) continue;
            const Vec3 at = pipe->position();
            if (dirSwipe4.y != 0) {
                tryPipeMove(pipe, at + step * dirSwipe4.y * UP);
            } else {
                tryPipeMove(pipe, at - step * dirSwipe4.x * pipe->object()->up());
            }
        }
    }
    if (rightUper->current == 0 && tramDistrict::pipesJoin(pipeCells())) {
        play(pipeHolder);
        play(cat3Lift);
        alien_3->usable = true;
        finishQuest("solvePipes");
    }
    if (currentEvent == InteractionEvent::Up) resetMove = false;
}

// A probe across the board finds the cell there; a piece standing on it, or the board's edge, stops the move.
void Level19::tryPipeMove(Element* pipe, Vec3 target) {
    const Vec3 right = tonacKlikovi_1->object()->right();
    const auto hit =
        Physics::raycast(scene(), Ray{target + PIPE_PROBE_START * right, -right}, PIPE_PROBE_LENGTH);
    if (!hit) return;
    const Object* met = hit->collider->object();
    if (!untaggedName(*met).starts_with("tonacKlikovi")) return;
    const auto cell = std::ranges::find(tonacKlikovi_List, met, &Element::object);
    if (cell == tonacKlikovi_List.end()) return;

    resetMove = true;
    boardUsable = false;
    const bool inDrawer = *cell == tonacKlikovi_9 || *cell == tonacKlikovi_10;
    ZelmTween::tweenPos(twPlayer, pipe->object(), (*cell)->position(), PIPE_SECONDS, [this, pipe, inDrawer] {
        pipe->object()->setParent((inDrawer ? tonacKlikovi_9 : tonacKlikovi_1)->object()->parent());
        boardUsable = true;
    });
}

std::array<int, tramDistrict::PIPES> Level19::pipeCells() const {
    std::array<int, tramDistrict::PIPES> cells{};
    for (int i = 0; i < tramDistrict::PIPES; ++i) {
        cells[i] = -1;
        for (int cell = 0; cell < tramDistrict::PIPE_CELLS; ++cell) {
            if (closeEnough(pipes_List[i], tonacKlikovi_List[cell])) cells[i] = cell;
        }
    }
    return cells;
}

// The drawer's carrier is no element, so a piece in it was recorded with no parent and drawer-local
// coordinates. A piece caught in its slide is put on the nearest free cell and given that cell's carrier.
void Level19::restorePipes(const LevelProgressNew& snapshot) {
    Object* drawer = tonacKlikovi_9->object()->parent();
    for (auto* pipe : pipes_List) {
        const auto id = static_cast<std::size_t>(pipe->id);
        if (id >= snapshot.elements.size() || !snapshot.elements[id]) continue;
        const ElementData& record = *snapshot.elements[id];
        if (record.parentIndex != -1) continue;
        pipe->object()->setParent(drawer, Keep::LocalPose);
        pipe->object()->setLocalPosition(record.position);
        pipe->object()->setLocalRotation(record.rotation);
        pipe->object()->setLocalScale(record.scale);
    }
    // A snapshot taken during a slide stores the board as busy, and nothing else would free it.
    const bool wasSliding = !boardUsable;
    boardUsable = true;
    if (!wasSliding || alien_3->usable) return;

    const auto cells = putOnNearestFreeSlots(pipes_List, tonacKlikovi_List);
    for (int i = 0; i < tramDistrict::PIPES; ++i) {
        if (cells[i] < 0) continue;
        pipes_List[i]->object()->setParent(tonacKlikovi_List[cells[i]]->object()->parent());
    }
}

}  // namespace tambrel
