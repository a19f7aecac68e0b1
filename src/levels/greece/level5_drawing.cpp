// The storm board: a slider draws a line of lightning over a grid of nine points, and must draw three figures
// without going over a segment twice.

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "levels/greece/level5.h"

namespace tambrel {
namespace {

/// The indexes of two points of the grid, which count row by row.
struct Edge {
    int from;
    int to;
};

constexpr Edge SQUARE[]{{4, 5}, {5, 8}, {7, 8}, {4, 7}};
constexpr Edge TWO_SQUARES[]{{3, 4}, {3, 6}, {6, 7}, {7, 4}, {4, 1}, {1, 2}, {2, 5}, {5, 4}};
constexpr Edge HOOK[]{{0, 1}, {1, 2}, {3, 4}, {7, 8}, {0, 3}, {1, 4}, {2, 5}, {4, 7}, {5, 8}};
constexpr std::span<const Edge> FIGURES[]{SQUARE, TWO_SQUARES, HOOK};

constexpr float NEIGHBOUR_DISTANCE = 0.04f;
/// The segment that leads left from the centre.
constexpr int FIRST_LINE = 5;

constexpr float LINE_WIDTH = 0.0026f;
/// How fast the joint behind the tip turns white, by the distance that the slider has gone.
constexpr float WHITENING = 35.7f;
constexpr int BELOW = 0;
constexpr int ON_TOP = 1;

constexpr float JUNCTION_TOLERANCE = 0.005f;
// Distances of the slider from the end of the drawn stroke.
constexpr float NOT_DRAWN = 0.02f;
constexpr float RESTING = 0.01f;
constexpr float ALMOST_DRAWN = 0.029f;
constexpr float REWOUND = 0.0005f;

constexpr float REWIND_SPEED = 0.2f;

float distanceBetween(const Element* a, const Element* b) {
    return glm::distance(a->position(), b->position());
}

}  // namespace

void Level5::initDrawing() {
    for (auto from = empStorm_List.begin(); from != empStorm_List.end(); ++from) {
        for (auto to = from + 1; to != empStorm_List.end(); ++to) {
            if (distanceBetween(*from, *to) < NEIGHBOUR_DISTANCE) lines.push_back(makeLine(*from, *to));
        }
    }
    currentLine = &lines.at(FIRST_LINE);
    lastPoint = empStorm_5;
    setCurrents({hints_2, hints_3}, 1);
}

Level5::Line Level5::makeLine(Element* from, Element* to) const {
    const Object* prefab = lightningPrefab->object();
    Object* copy = prefab->scene().instantiate(prefab, prefab->parent());
    copy->setActive(false);
    copy->name = from->name() + ":" + to->name();
    auto* lightning = copy->get<LineRenderer>();
    lightning->positions.resize(2);
    return {from, to, lightning};
}

void Level5::drawingPuzzle() {
    if (stormSlider->usable) {
        drawStroke();
    } else {
        rewindStroke();
    }
    showStroke();

    if (solutionIndex < FIGURE_COUNT && isFigureComplete()) {
        ++solutionIndex;
        stormSlider->usable = false;
    }
    for (int i = 0; i < FIGURE_COUNT; ++i) {
        moveCurrentTowards(hints_List[i], i == solutionIndex ? 0 : 1, Time::deltaTime());
    }
    if (solutionIndex == FIGURE_COUNT && areCurrent(hints_List, 1)) {
        play(hintDowner);
        leverPickup->usable = true;
    }
}

void Level5::drawStroke() {
    for (const Line& line : lines) line.lightning->width = LINE_WIDTH * levelGO->localScale().y;
    if (isReleased(resetButton)) {
        stormSlider->usable = false;
        play(resetButton);
    }
    if (focused == stormSlider) {
        dragFromTo(stormSlider->object(), currentLine->pos1->position(), currentLine->pos2->position());
    }
    for (const Element* end : {currentLine->pos1, currentLine->pos2}) {
        if (!closeEnough(stormSlider, end, JUNCTION_TOLERANCE)) continue;
        turnOnto(lineTowardPointer(end));
        break;
    }
}

// Of the segments that are free or would be taken back, the one that the pointer is the least detour from.
Level5::Line* Level5::lineTowardPointer(const Element* junction) {
    const Ray ray = pointerRay();
    const auto board =
        Plane3::through(empStorm_1->position(), empStorm_2->position(), empStorm_5->position());
    const Vec3 pointer = ray.at(board.distanceAlong(ray));

    Line* nearest = currentLine;
    float leastDetour = INFINITE;
    for (Line& line : lines) {
        if (!line.endsAt(junction) || (line.used && &line != prevLines.back())) continue;

        const Vec3 a = line.pos1->position();
        const Vec3 b = line.pos2->position();
        const float detour =
            std::abs(glm::distance(pointer, a) + glm::distance(pointer, b) - glm::distance(a, b));
        if (detour < leastDetour) {
            leastDetour = detour;
            nearest = &line;
        }
    }
    return nearest;
}

// A segment only joins the stroke when the slider leaves its far end for another.
void Level5::turnOnto(Line* chosen) {
    Line* old = std::exchange(currentLine, chosen);
    chosen->lightning->object()->setActive(true);
    chosen->lightning->sortingOrder = ON_TOP;
    if (chosen == old) return;

    if (distanceBetween(stormSlider, lastPoint) < NOT_DRAWN) {
        old->lightning->object()->setActive(false);
        if (!prevLines.empty() && chosen == prevLines.back()) takeBackLastLine();
        return;
    }

    lastPoint = old->otherEnd(lastPoint);
    old->lightning->setPosition(1, lastPoint->position());
    if (!prevLines.empty()) {
        LineRenderer* settled = prevLines.back()->lightning;
        settled->startColor = settled->endColor = WHITE;
        settled->sortingOrder = BELOW;
    }
    old->used = true;
    old->lightning->startColor = WHITE;
    prevLines.push_back(old);
}

void Level5::rewindStroke() {
    const float step = REWIND_SPEED * Time::deltaTime();
    setPosition(stormSlider, moveTowards(stormSlider->position(), lastPoint->position(), step));
    if (distanceBetween(stormSlider, lastPoint) >= REWOUND) return;

    currentLine->lightning->object()->setActive(false);
    if (prevLines.empty()) {
        stormSlider->usable = true;
    } else {
        takeBackLastLine();
    }
}

// The stroke's last segment becomes the one that the slider runs on.
void Level5::takeBackLastLine() {
    currentLine = prevLines.back();
    currentLine->used = false;
    lastPoint = currentLine->otherEnd(lastPoint);
    prevLines.pop_back();
    if (!prevLines.empty()) prevLines.back()->lightning->sortingOrder = ON_TOP;
}

void Level5::showStroke() {
    const Color joint = lerp(lineColor, WHITE, distanceBetween(stormSlider, lastPoint) * WHITENING);
    LineRenderer* tip = currentLine->lightning;
    tip->setPosition(0, lastPoint->position());
    tip->setPosition(1, stormSlider->position());
    tip->startColor = joint;
    tip->endColor = lineColor;
    if (!prevLines.empty()) prevLines.back()->lightning->endColor = joint;
}

// The current segment counts even while the slider rests at its start, which forgives one stray segment.
bool Level5::isFigureComplete() const {
    const auto figure = FIGURES[solutionIndex];
    const float tipLength = distanceBetween(stormSlider, lastPoint);
    const bool isLongEnough = (tipLength < RESTING && prevLines.size() == figure.size()) ||
                              (tipLength > ALMOST_DRAWN && prevLines.size() == figure.size() - 1);
    return isLongEnough && std::ranges::all_of(figure, [this](Edge edge) {
               const auto joins = [&](const Line* line) {
                   return line->endsAt(empStorm_List[edge.from]) && line->endsAt(empStorm_List[edge.to]);
               };
               return joins(currentLine) || std::ranges::any_of(prevLines, joins);
           });
}

void Level5::deleteLines() {
    for (Line* line : std::exchange(prevLines, {})) {
        line->lightning->object()->setActive(false);
        line->used = false;
    }
    lastPoint = getClosestElement(stormSlider, empStorm_List);
    resetButton->current = 1 - resetButton->current;
}

}  // namespace tambrel
