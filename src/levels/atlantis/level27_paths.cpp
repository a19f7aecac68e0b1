#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "levels/atlantis/level27.h"

namespace tambrel {
namespace {

using namespace shipwreck;

constexpr float PATH_EDGE = 0.005f;
constexpr float PATH_COLLISION = 0.008f;
constexpr float PATH_SPEED = 0.05f;
/// The slider runs back at 0.2 units a second, and counts as back on a point within this.
constexpr float RETURN_TIME = 5;
constexpr float RETURN_REACH = 0.002f;
constexpr float NO_SPEED_LIMIT = -1;

constexpr float GLIDE_SECONDS = 0.2f;

/// The crab's timelines are in 21sts: the idle loop to 4, the walk aside to 13, then a loop from 16 to the
/// end, or from 17 once it is solved.
constexpr float CRAB_TIME = 15;
constexpr float CRAB_IDLE = 0.1904f;
constexpr float CRAB_FED = 0.33333f;
constexpr float CRAB_ASIDE = 0.6190476f;
constexpr float CRAB_LOOP = 0.7619047f;
constexpr float CRAB_SOLVED_LOOP = 0.809523f;
constexpr float FISH_LAID = 0.0001f;

constexpr float TILT_NEAR = 0.15f;
constexpr float TILT_SPEED = 0.5f;
constexpr float QUARTER = 0.25f;

Vec3 normalOrZero(Vec3 axis) {
    return length(axis) < 1e-5f ? Vec3{} : normalize(axis);
}

}  // namespace

int Level27::getCurrentSliderPoint(const Element* element, Elements points) const {
    for (int i = 0; i < std::ssize(points); ++i) {
        if (closeEnough(element, points[i])) return i;
    }
    return -1;
}

// Three paths from the same start, each shown by its cover in turn. A slider led off the lines of the path
// that is shown runs back through the points it visited.
void Level27::p6Snake() {
    if (p6pickup->usable) return;
    if (moveBackIndex != -1) {
        p6Return();
        return;
    }

    dragAlongConnectedLines(p6Slider, p6Path,
                            Plane3::through(p6Slider->position(), normalOrZero(-p6Slider->object()->right())),
                            PATH_EDGE, false, PATH_COLLISION, PATH_SPEED);

    const Vec3 s = p6Slider->position();
    std::size_t under = 0;
    float best = INFINITY;
    for (std::size_t k = 0; k < p6Path.size(); ++k) {
        const Vec3 a = p6Path[k].first->position();
        const Vec3 b = p6Path[k].second->position();
        const float off = std::abs(length(s - a) + length(s - b) - length(a - b));
        if (off < best) {
            best = off;
            under = k;
        }
    }

    for (int point = 0; point < std::ssize(p6emp_List); ++point) {
        if (closeEnough(p6Slider, p6emp_List[point])) visitPoint(prevPoints, point);
    }

    const std::array<Element*, 3> covers{p6hider_1, p6hider_2, p6hider_3};
    const std::array<AnimatedElement*, 3> lights{p6light_1_emmision, p6light_2_emmision, p6light_3_emmision};
    std::vector<Line> allowed;
    for (std::size_t k = 0; k < TRI_PATHS.size(); ++k) {
        if (!covers[k]->visible) continue;
        allowed.insert(allowed.end(), TRI_PATHS[k].lines.begin(), TRI_PATHS[k].lines.end());
        if (!closeEnough(p6Slider, p6emp_List[TRI_PATHS[k].end])) continue;
        play(lights[k]);
        if (k + 1 < TRI_PATHS.size()) {
            covers[k]->visible = false;
            covers[k + 1]->visible = true;
        } else {
            play(empp6);
            p6pickup->usable = true;
            finishQuest("triPaths");
        }
    }

    const auto [a, b] = BOARD_LINES[under];
    if (!allowed.empty() && hasLine(allowed, a, b)) return;
    const bool onAnEnd = std::ranges::any_of(allowed, [&](const Line& line) {
        return closeEnough(p6Slider, p6emp_List[line.first]) ||
               closeEnough(p6Slider, p6emp_List[line.second]);
    });
    if (onAnEnd) return;
    moveBackIndex = static_cast<int>(std::ssize(prevPoints)) - 1;
    if (focused == p6Slider) focused = nullptr;
}

void Level27::p6Return() {
    const Element* point = p6emp_List[prevPoints[moveBackIndex]];
    setPosition(p6Slider,
                moveTowards(p6Slider->position(), point->position(), Time::deltaTime() / RETURN_TIME));
    if (closeEnough(p6Slider, point, RETURN_REACH)) --moveBackIndex;
    if (moveBackIndex == -1) prevPoints.clear();
}

// A snake of segments on eight cells, swiped by its head a cell at a time. It grows by the food and is done
// when it steps on with seven cells; running into itself shrinks it to the head on the first cell.
void Level27::snake() {
    if (p9compasitemPickUp->usable) return;
    if (snakeResetMove) {
        if (!eventUp) return;
        snakeResetMove = false;
    }
    if (!snakeUsable || focused != p9snakehead || dirSwipe4 == Vec2{0, 0}) return;
    if (const auto cell = snakeStep(getCurrentSliderPoint(p9snakehead, p9empt_List), dirSwipe4))
        snakeMove(*cell);
}

void Level27::snakeMove(int cell) {
    snakeResetMove = true;
    playOneShotAudioEvent(p9snakehead, PlayEvent::Play);
    snakeUsable = false;
    if (std::ranges::find(snakePath, cell) != snakePath.end()) {
        for (auto* segment : p9bodyScale_List) play(segment, -1, 1);
        snakePath = {0};
        snakeLength = 1;
        ZelmTween::tweenPos(twPlayer, p9snakehead->object(), p9empt_List[0]->position(), GLIDE_SECONDS,
                            [this] { snakeUsable = true; });
        return;
    }
    ZelmTween::tweenPos(twPlayer, p9snakehead->object(), p9empt_List[cell]->position(), GLIDE_SECONDS,
                        [this, cell] { snakeStepped(cell); });
}

void Level27::snakeStepped(int cell) {
    if (std::ssize(snakePath) >= SNAKE_DONE) {
        play(p9bodyScale_List[snakePath.front()]);
        p9food1->visible = false;
        play(empp9);
        play(p9itemplane);
        p9compasitemPickUp->usable = true;
        p9Pickup->usable = false;
        finishQuest("solveSnake");
        return;
    }
    snakeUsable = true;
    play(p9bodyScale_List[snakePath.front()]);
    if (closeEnough(p9food1, p9snakehead)) {
        snakePath.insert(snakePath.begin(), cell);
        play(p9bodyScale_List[snakePath.back()]);
        const int food = foodCell(snakePath, [] { return Random::range(0, SNAKE_CELLS); });
        if (food != -1) setPosition(p9food1, p9empt_List[food]->position());
    } else {
        play(p9bodyScale_List[snakePath.back()], -1, 1);
        snakePath.pop_back();
        snakePath.insert(snakePath.begin(), cell);
    }
}

// The crab idles until it is fed, walks aside while it eats, and so uncovers its maze.
void Level27::rak() {
    const float step = Time::deltaTime() / CRAB_TIME;
    if (alien_9->usable) {
        for (auto* part : crabparts_List) {
            moveCurrentTowards(part, 1, step);
            if (part->current == 1) part->current = CRAB_SOLVED_LOOP;
        }
        return;
    }

    if (crabparts_01->current < CRAB_ASIDE) {
        if (checkPlaceItem(itemFish, placeFIshHere, false)) {
            foodFish->visible = true;
            play(foodFish);
            finishQuest("useFish");
            play(boulder);
            foodFish->current = FISH_LAID;
            setCurrents(crabparts_List, CRAB_FED);
            rakMovement->current = CRAB_FED;
        }
        if (foodFish->current > 0) {
            for (auto* part : crabparts_List) moveCurrentTowards(part, CRAB_ASIDE, step);
            if (crabparts_01->current == CRAB_ASIDE) setCurrents(crabparts_List, CRAB_LOOP);
            moveCurrentTowards(rakMovement, CRAB_ASIDE, step);
        } else {
            for (auto* part : crabparts_List) {
                moveCurrentTowards(part, CRAB_IDLE, step);
                if (part->current >= CRAB_IDLE) part->current -= CRAB_IDLE;
            }
            rakMovement->current = crabparts_01->current;
        }
        return;
    }

    for (auto* part : crabparts_List) {
        moveCurrentTowards(part, 1, step);
        if (part->current == 1) part->current = CRAB_LOOP;
    }
    cat13Zoom->usable = !inArMode() && currentZoomElement != cat13Zoom;
    rakMaze();
}

// Three dead ends in turn: each turns the token's symbol, and the last one opens the lid.
void Level27::rakMaze() {
    dragAlongConnectedLines(p5mover, rakPath,
                            Plane3::through(p5mover->position(), normalOrZero(-p5mover->object()->up())),
                            PATH_EDGE, false, PATH_COLLISION, NO_SPEED_LIMIT);
    if (emptRot1->current == 0 && p5moverSymbol_1->visible && closeEnough(p5mover, p5empt_15)) {
        play(emptRot1, 1, TURNER_FIRST_STOP);
        p5moverSymbol_1->visible = false;
        p5moverSymbol_2->visible = true;
    }
    if (emptRot1->current == TURNER_FIRST_STOP && closeEnough(p5mover, p5empt_21)) play(emptRot1);
    if (emptRot1->current == 1 && p5moverSymbol_2->visible && closeEnough(p5mover, p5empt_23)) {
        play(p5top);
        alien_9->usable = true;
        finishQuest("solveCrabBack");
    }
}

// Each button turns the box a quarter; near the end of the turn both tiles slide toward the side that is
// down. A button held on turns it again once the tiles have settled.
void Level27::gravityPuzzle() {
    if (alien_4->usable) return;
    if (gravityPlaying && std::abs(p4Rotator->current - gravityGoal) < TILT_NEAR) {
        sliderGoals = {getCurrentSliderPoint(p4_tile1, p4empt_List),
                       getCurrentSliderPoint(p4_tile2, p4empt_List)};
        // A tile between points, which only a damaged scene gives, takes the nearest.
        for (int t = 0; t < 2; ++t) {
            if ((*sliderGoals)[t] != -1) continue;
            const Element* nearest = getClosestElement(p4_tileList[t], p4empt_List);
            (*sliderGoals)[t] =
                static_cast<int>(std::ranges::find(p4empt_List, nearest) - p4empt_List.begin());
        }
        moveSliders();
        ZelmTween::tweenLocPos(twPlayer, p4_tile1->object(),
                               p4empt_List[(*sliderGoals)[0]]->object()->localPosition(), GLIDE_SECONDS,
                               [this] { gravityUsable = true; });
        ZelmTween::tweenLocPos(twPlayer, p4_tile2->object(),
                               p4empt_List[(*sliderGoals)[1]]->object()->localPosition(), GLIDE_SECONDS);
        gravityPlaying = false;
    } else if (!gravityPlaying && gravityUsable) {
        // Only between turns: a button held through a turn would otherwise add a quarter on every frame.
        if (focused == buttonsRight_1) {
            gravityPlaying = true;
            gravityGoal += QUARTER;
            if (p4Rotator->current == 1) p4Rotator->current = 0;
            if (gravityGoal > 1) gravityGoal -= 1;
        }
        if (focused == buttonsLeft_1) {
            gravityPlaying = true;
            gravityGoal -= QUARTER;
            if (p4Rotator->current == 0) p4Rotator->current = 1;
            if (gravityGoal < 0) gravityGoal += 1;
        }
        if (closeEnough(p4_tile2, p4empt_List[TILT_GOALS[1]]) &&
            closeEnough(p4_tile1, p4empt_List[TILT_GOALS[0]]) && p4Rotator->current == gravityGoal) {
            play(emptpxrotation);
            alien_4->usable = true;
            finishQuest("solveFizika");
        }
    }
    moveCurrentTowards(p4Rotator, gravityGoal, TILT_SPEED * Time::deltaTime());
}

void Level27::moveSliders() {
    gravityUsable = false;
    slideTiles(*sliderGoals, gravityGoal);
}

void Level27::settleSnake() {
    if (p9compasitemPickUp->usable || snakeUsable) return;
    const Element* cell = getClosestElement(p9snakehead, p9empt_List);
    if (cell) setPosition(p9snakehead, cell->position());
    snakeUsable = true;
}

void Level27::settleTiles() {
    if (alien_4->usable || gravityUsable || gravityPlaying) return;
    for (int t = 0; t < 2; ++t) {
        const Element* point =
            sliderGoals ? p4empt_List[(*sliderGoals)[t]] : getClosestElement(p4_tileList[t], p4empt_List);
        if (point) setPosition(p4_tileList[t], point->position());
    }
    gravityUsable = true;
}

}  // namespace tambrel
