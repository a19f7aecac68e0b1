#include "engine/core/time.h"
#include "levels/newyork/level14.h"

namespace tambrel {
namespace {

/// The branch ends of the stars, by the numbers of the wall's points.
constexpr std::array STAR_STATIONS{10, 9, 8, 7};
constexpr float STAR_DIAL_RADIUS = 0.1f;
constexpr float STAR_DIAL_SPEED = 1;
/// How fast a locked star's holder sways back when let go.
constexpr float HOLDER_RETURN_SPEED = 3;
constexpr float WALL_OPEN = 0.6f;
constexpr float GROOVE_EDGE = 0.005f;
constexpr float GROOVE_COLLISION = 0.008f;

constexpr float PANEL_DIAL_RADIUS = 0.1f;
constexpr float PANEL_DIAL_SPEED = 1;

}  // namespace

bool Level14::isAtStation(int star) const {
    return closeEnough(sliderStar, empSnakeOn_List[STAR_STATIONS[star] - 1]);
}

// A slider runs in the wall's grooves; each star turns only while the slider stands at its branch end, where
// a lamp lights. With all four stars turned right the wall opens.
void Level14::starSliderPuzzle() {
    if (alien_7->usable) return;

    bool allSet = true;
    for (int i = 0; i < std::ssize(rotatorsStar_List); ++i) {
        AnimatedElement* star = rotatorsStar_List[i];
        AnimatedElement* holder = empShakers_List[i];
        if (focused != holder)
            holder->current = moveTowards(holder->current, 0, HOLDER_RETURN_SPEED * Time::deltaTime());
        // Away from its station a star is locked, and a drag on it only wobbles its holder.
        const bool reached = isAtStation(i);
        shakerCol_List[i]->usable = !reached;
        star->usable = reached;
        rotateFacing(reached ? star : holder, UP, STAR_DIAL_RADIUS, STAR_DIAL_SPEED);
        if (focused == star || !isAtHotspot(star, cinema::STAR_CODE[i])) allSet = false;
    }
    if (allSet && backer->current == 0) play(backer);
    if (backer->current > WALL_OPEN) {
        play(catRiser);
        alien_7->usable = true;
        finishQuest("openWallCode");
    }

    const Plane3 wall =
        Plane3::through(empSnakeOn_1->position(), empSnakeOn_4->position(), empSnakeOn_5->position());
    dragAlongConnectedLines(sliderStar, lines, wall, GROOVE_EDGE, false, GROOVE_COLLISION);
    for (int i = 0; i < std::ssize(glowersStar_List); ++i) {
        AnimatedElement* lamp = glowersStar_List[i];
        const float change = isAtStation(i) ? Time::deltaTime() : -Time::deltaTime();
        lamp->current = std::clamp(lamp->current + change, 0.0f, 1.0f);
    }
}

// Three panels turn between two faces; each carries a display whose buttons count its digit down and up.
void Level14::postersPuzzle() {
    if (alien_8->usable) return;

    for (int i = 0; i < cinema::DISPLAYS; ++i) {
        rotateFacing(panelRotators_List[i], UP, PANEL_DIAL_RADIUS, PANEL_DIAL_SPEED);
        panelsPosters_List[i]->current = panelRotators_List[i]->current;
    }
    if (currentEvent != InteractionEvent::Up) return;

    // Two buttons a display: down, then up.
    for (int button = 0; button < std::ssize(clivkersPano_List); ++button) {
        if (focused != clivkersPano_List[button]) continue;
        playButton(clivkersPano_List[button]);
        const int display = button / 2;
        setupNumber(display, currentNumbers[display] + (button % 2 == 0 ? -1 : 1));
    }
    if (currentNumbers != cinema::POSTER_CODE) return;
    play(starCatRiser);
    switchZoomCamera(camPosters_2);
    alien_8->usable = true;
    finishQuest("solveDownStarCode");
}

}  // namespace tambrel
