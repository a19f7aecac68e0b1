#include <cmath>

#include "engine/core/time.h"
#include "levels/newyork/level3.h"
#include "levels/newyork/level3_rules.h"

namespace tambrel {
namespace {

constexpr float BATTERY_SECONDS = 0.2f;
constexpr float BATTERY_REACH = 0.01f;
/// When lamps 2 to 5 of the control box light after the battery has reached its goal.
constexpr std::array LAMP_DELAYS{0.5f, 0.9f, 1.3f, 1.7f};

constexpr float LEVER_REST = 0.5f;
constexpr float LEVER_SPRING = 2;
constexpr float LEVER_HIGH = 0.9f;
constexpr float LEVER_LOW = 0.1f;
/// Each of the crane's axes crosses its whole range in this time.
constexpr float AXIS_SECONDS = 9;
/// Link k of the chain shows while the chain's `current` is below k times this, k / 37.
constexpr float LINK_SHARE = 0.027027028f;
/// The lowest links show and hide with the chain; the three top ones always hang.
constexpr std::size_t SWAYING_LINKS = 34;

constexpr float SLIDER_SPEED = 1;
constexpr float ON_POINT = 0.01f;
constexpr float POINT_TAKEN = 0.015f;
constexpr float DOOR_SPEED = 2;

/// The slider that belongs in each doorway, by the doorway points `empPathDoor_4`, `_5` and `_6`.
constexpr std::size_t DOORWAY_POINTS = 3;

}  // namespace

// A battery steered through the control box's maze by four buttons; at its goal the box lights lamp by lamp.
void Level3::labirint() {
    if (!offlineGlowers_1->visible) return;

    if (currentEvent == InteractionEvent::Up) {
        for (auto* button : klasikButtons_List) {
            if (focused != button) continue;
            playButton(button);
        }
        for (std::size_t i = 0; i < klasikButtons_List.size(); ++i) {
            if (focused != klasikButtons_List[i]) continue;
            vibrate();
            if (const auto target = site::mazeNeighbour(currentPoint, static_cast<site::MazeButton>(i)))
                tryMove(*target);
        }
    }

    if (!closeEnough(moverBattery, empHiderPath_List[site::MAZE_GOAL], BATTERY_REACH)) return;
    switchZoomCamera(camCat9);
    cat10Zoom->usable = false;
    labirintUsable = false;
    finishQuest("turnDizalicaOn");
    lightLamps(1);
    for (std::size_t i = 0; i < LAMP_DELAYS.size(); ++i) {
        const int lamp = static_cast<int>(i) + 2;
        ZelmTween::tweenTime(twPlayer, LAMP_DELAYS[i], [this, lamp] { lightLamps(lamp); });
    }
}

// A second press during a move is tested from the point that the battery left, and being the later tween it
// has the last word on where the battery ends.
void Level3::tryMove(int target) {
    if (!site::mazeLinked(currentPoint, target)) return;
    labirintUsable = false;
    ZelmTween::tweenLocPos(twPlayer, moverBattery->object(),
                           empHiderPath_List[static_cast<std::size_t>(target)]->object()->localPosition(),
                           BATTERY_SECONDS, [this, target] {
                               currentPoint = target;
                               labirintUsable = true;
                           });
}

void Level3::lightLamps(int lamp) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(lamp) && i < onlineGlowers_List.size(); ++i) {
        offlineGlowers_List[i]->visible = false;
        onlineGlowers_List[i]->visible = true;
    }
}

// Three spring levers work the boom, the turn and the chain once the control box is lit. The magnet on the
// hook grips the load over its place, and the cat below is free while the load is away.
void Level3::dizalica() {
    const float dt = Time::deltaTime();
    if (checkPlaceItem(itemMagnet, palceMagnetHere)) {
        magnetPlaced->visible = true;
        play(magnetPlaced, 1, 1);
        finishQuest("useMagnet");
    }
    for (auto* lever : dizalicaLevers_List) {
        if (focused == lever)
            dragLinear(lever);
        else
            moveCurrentTowards(lever, LEVER_REST, LEVER_SPRING * dt);
    }
    if (!onlineGlowers_5->visible) return;

    for (std::size_t k = 0; k < SWAYING_LINKS; ++k)
        chainRiser_List[k]->visible = chainRiser_37->current < static_cast<float>(k) * LINK_SHARE;

    if (magnetPlaced->visible && !attached &&
        site::gripsLoad(crane1->current, craneAnim->current, chainRiser_37->current)) {
        attached = true;
        craneDiff = getPosition(attachMe) - getPosition(chainRiser_37);
        vibrate();
    }
    if (attached) {
        setPosition(attachMe, getPosition(chainRiser_37) + craneDiff);
        const bool away = site::loadMovedAway(crane1->current, craneAnim->current, chainRiser_37->current);
        alien_7->usable = away;
        magnetCatZoom->usable = away && currentZoomElement != magnetCatZoom;
        if (magnetCatZoom->usable) finishQuest("useDizalica");
    }

    const auto axisStep = [&](const AnimatedElement* lever) {
        if (lever->current > LEVER_HIGH) return -dt / AXIS_SECONDS;
        if (lever->current < LEVER_LOW) return dt / AXIS_SECONDS;
        return 0.0f;
    };
    const float boom = axisStep(dizalicaLevers_1);
    for (auto* part : craneList) part->current = std::clamp(part->current + boom, 0.0f, 1.0f);
    chainRiser_37->current = std::clamp(chainRiser_37->current - axisStep(dizalicaLevers_3), 0.0f, 1.0f);
    craneAnim->current = std::clamp(craneAnim->current + axisStep(dizalicaLevers_2), 0.0f, 1.0f);
}

// A disc with a track and three sliders, and three doorways round it. Each slider belongs in one doorway;
// the doorways open one more for each slider that leaves the disc, and sliders cannot pass each other.
void Level3::rotatorSlidersPuzzle() {
    if (alien_10->usable) return;
    const float dt = Time::deltaTime();

    if (focused == centerRotator) {
        rotateAbove(centerRotator, 1, 0, INFINITE);
        selectedSlider = nullptr;
    }

    int onDisc = 0;
    for (auto* slider : smallSliders_List) {
        if (focused != slider) {
            Element* point = getClosestElement(slider, empPathDoor_List);
            const Vec3 home = getPosition(point);
            const Vec3 here = getPosition(slider);
            const Vec3 way = home - here;
            const float distance = glm::length(way);
            setPosition(slider,
                        distance <= SLIDER_SPEED * dt ? home : here + way * (SLIDER_SPEED * dt / distance));
            const bool inDoorway = std::ranges::find(empPathDoor_List, point) - empPathDoor_List.begin() >=
                                   static_cast<std::ptrdiff_t>(DOORWAY_POINTS);
            slider->object()->setParent(inDoorway ? doorLast->object() : centerRotator->object());
        }
        if (slider->object()->parent() == centerRotator->object()) ++onDisc;
        if (focused == slider && slider != selectedSlider) workOutTrack(slider);
    }

    if (focused != nullptr && focused == selectedSlider && endPoint != startPoint) {
        dragFromTo(focused->object(), getPosition(endPoint), getPosition(startPoint), INFINITE);
    }

    if (!isOneFocused(smallSliders_List) && closeEnough(smallSliders_3, empPathDoor_4, ON_POINT) &&
        closeEnough(smallSliders_1, empPathDoor_5, ON_POINT) &&
        closeEnough(smallSliders_2, empPathDoor_6, ON_POINT)) {
        play(doorLast, 1, 1);
        alien_10->usable = true;
        finishQuest("triRotators");
    }

    const int open = site::openDoorways(onDisc);
    const std::array doors{pathDoors_1, pathDoors_3, pathDoors_2};
    for (std::size_t j = 0; j < doors.size(); ++j) {
        const float step = static_cast<int>(j) < open ? DOOR_SPEED * dt : -DOOR_SPEED * dt;
        doors[j]->current = std::clamp(doors[j]->current + step, 0.0f, 1.0f);
    }
}

void Level3::workOutTrack(Element* slider) {
    const int point = getCurrentSliderPoint(slider);
    if (point < 0) return;
    startPoint = endPoint = empPathDoor_List[static_cast<std::size_t>(point)];

    int slot = point;
    if (point >= static_cast<int>(DOORWAY_POINTS)) {
        if (empPathDoor_List[static_cast<std::size_t>(point)] != slotPoint(site::DOORWAY_SLOT)) {
            selectedSlider = nullptr;
            return;
        }
        slot = site::DOORWAY_SLOT;
    }
    std::array<bool, site::DISC_SLOTS> taken{};
    for (int s = 0; s < site::DISC_SLOTS; ++s)
        taken[static_cast<std::size_t>(s)] = isPointTaken(slotPoint(s), slider);
    const auto [lower, upper] = site::sliderTrack(slot, taken, facedDoor()->current >= 1);
    startPoint = slotPoint(upper);
    endPoint = slotPoint(lower);
    selectedSlider = slider;
}

// Detent 0 faces `empPathDoor_4`, 0.25 `_6` and 0.75 `_5`, each with its door.
Element* Level3::slotPoint(int slot) const {
    if (slot < site::DOORWAY_SLOT) return empPathDoor_List[static_cast<std::size_t>(slot)];
    const std::array faced{empPathDoor_4, empPathDoor_6, empPathDoor_5};
    return faced[static_cast<std::size_t>(getHotspot(centerRotator))];
}

AnimatedElement* Level3::facedDoor() const {
    const std::array doors{pathDoors_1, pathDoors_3, pathDoors_2};
    return doors[static_cast<std::size_t>(getHotspot(centerRotator))];
}

int Level3::getCurrentSliderPoint(const Element* slider) const {
    for (std::size_t i = 0; i < empPathDoor_List.size(); ++i) {
        if (closeEnough(slider, empPathDoor_List[i], ON_POINT)) return static_cast<int>(i);
    }
    return -1;
}

bool Level3::isPointTaken(const Element* point, const Element* selected) const {
    return std::ranges::any_of(smallSliders_List, [&](const Element* slider) {
        return slider != selected && closeEnough(slider, point, POINT_TAKEN);
    });
}

}  // namespace tambrel
