#include "engine/core/time.h"
#include "levels/west/level24.h"

namespace tambrel {
namespace {

constexpr float ROTOR_RADIUS = 0.1f;
constexpr float ROTOR_SPEED = -1;
constexpr float JOIN_REACH = 0.005f;
constexpr float COLLISION_REACH = 0.008f;
constexpr float NO_SPEED_LIMIT = -1;
constexpr float LIGHT_ROTOR_SPEED = -0.5f;
constexpr float LIGHT_WINDOW = 0.125f;
constexpr float LIGHT_BUTTON_SPEED = 3;
constexpr float PRESSED = 0.8f;

bool onDetent(const AnimatedElement* rotor) {
    const float c = rotor->current;
    return c == 0 || c == 0.25f || c == 0.5f || c == 0.75f;
}

}  // namespace

// ---- The snake

void Level24::setupLines() {
    addonLines.clear();
    pathLines.clear();
    for (int rotor = 0; rotor < 2; ++rotor) {
        for (const auto& [a, b] : mine::rotorSegments(rotor, rotosCubos_List[rotor]->current))
            addonLines.emplace_back(empSnakePathos_List[a - 1], empSnakePathos_List[b - 1]);
    }
    resetLines = false;
    pathLines = fixedLines;
    pathLines.insert(pathLines.end(), addonLines.begin(), addonLines.end());
}

// A slider runs over five pieces, two of which turn; each rotor's quarter turn joins its own points to
// different ones of its neighbours. The track is laid anew once a turned rotor has come to rest.
void Level24::snakePuzzle() {
    if (alien_2->usable) return;

    for (auto* rotor : rotosCubos_List) rotateFacing(rotor, UP, ROTOR_RADIUS, ROTOR_SPEED);
    if (focused == rotosCubos_1 || focused == rotosCubos_2) {
        resetLines = true;
    } else if (resetLines && onDetent(rotosCubos_1) && onDetent(rotosCubos_2)) {
        setupLines();
    }

    if (focused == snakeSlider) {
        const Plane3 plane = Plane3::through(snakeSlider->position(), snakeSlider->object()->up());
        dragAlongConnectedLines(snakeSlider, pathLines, plane, JOIN_REACH, false, COLLISION_REACH,
                                NO_SPEED_LIMIT);
    } else {
        // The slider rides on the piece under it, so that a turning rotor carries it with its points.
        const Element* piece = getClosestElement(
            snakeSlider, {rotosCubos_1, rotosCubos_2, rotosLivers_1, rotosLivers_2, rotosLivers_3});
        if (piece && snakeSlider->object()->parent() != piece->object())
            snakeSlider->object()->setParent(piece->object());
    }

    if (!closeEnough(snakeSlider, empSnakePathos_List[mine::SNAKE_GOAL_POINT - 1])) return;
    play(alien2Door);
    finishQuest("snake");
    alien_2->usable = true;
    switchZoomCamera(camCat3);
}

// ---- The button cubes

// Four cubes turn with one rotor, and each quarter turn brings other buttons into reach. All six pressed
// open the door.
void Level24::buttonRotatorPuzzle() {
    if (alien_3->usable) return;

    rotateFacing(Rotator, UP, ROTOR_RADIUS, ROTOR_SPEED);
    vibrateOnHotspot(Rotator);
    setCurrents(ButtonCubos_List, Rotator->current);
    for (auto* button : buttonsBoxes_List) {
        if (!isReleased(button)) continue;
        vibrate();
        play(button);
    }
    if (!std::ranges::all_of(buttonsBoxes_List,
                             [](const auto* button) { return button->current >= PRESSED; }))
        return;

    play(alien3Door);
    finishQuest("buttons");
    alien_3->usable = true;
    switchZoomCamera(camCat4);
}

// ---- The coded lights

// A rotor lights one of four cubes, and three buttons keep a row of toggles for each. The wall's table gives
// the rows; its exact opposite opens the door as well.
void Level24::emmisionButtonsPuzzle() {
    if (alien_9->usable) return;

    rotateAbove(birdRotor2, LIGHT_ROTOR_SPEED);
    const float r = birdRotor2->current;
    const float dt = Time::deltaTime();
    for (int i = 0; i < mine::LIGHT_CUBES; ++i) {
        auto* cube = EmmisionCube_List[i];
        const float middle = static_cast<float>(i) * 0.25f;
        if (r > middle - LIGHT_WINDOW && r < middle + LIGHT_WINDOW) {
            cube->current += dt;
            for (int j = 0; j < mine::LIGHT_BUTTONS; ++j) {
                auto* button = birdButtons_List[j];
                if (isReleased(button)) {
                    vibrate();
                    buttonsStates[i][j] = !buttonsStates[i][j];
                }
                moveCurrentTowards(button, buttonsStates[i][j] ? 1 : 0, LIGHT_BUTTON_SPEED * dt);
                glowButtons_List[j]->current = 1 - button->current;
            }
        } else {
            cube->current -= dt;
        }
        cube->current = std::clamp(cube->current, 0.0f, 1.0f);
    }

    if (!mine::lightsCoded(buttonsStates)) return;
    if (!std::ranges::all_of(birdButtons_List,
                             [](const auto* b) { return b->current == 0 || b->current == 1; }))
        return;
    play(doorCat9);
    finishQuest("coder");
    alien_9->usable = true;
}

}  // namespace tambrel
