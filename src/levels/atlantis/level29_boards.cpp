#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "levels/atlantis/level29.h"

namespace tambrel {
namespace {

using sunkentower::Arrival;

constexpr float DIE_SPEED = 5;
/// World units a second, and how near a point the marker counts as on it.
constexpr float MARKER_SPEED = 0.1f;
constexpr float MARKER_ARRIVED = 0.0001f;

constexpr float SHOW_LIGHT_SPEED = 2;

constexpr float CRANK_SPEED = -1;
/// A jump of the wheel this big is its passing from 1 to 0, not a turn.
constexpr float CRANK_WRAP = 0.5f;
/// Turns of the wheel that lift the parts all the way.
constexpr float CRANK_TURNS = 3;
constexpr float CRANK_RELEASE = 0.6f;
constexpr float CRANK_RISE = 2;

/// World units a second, for a rail or a block that settles.
constexpr float BLOCK_SETTLE = 1;

Vec3 midpoint(const Element* a, const Element* b) {
    return (a->position() + b->position()) * 0.5f;
}

// The first on a tie.
std::size_t nearestOf(Vec3 position, std::span<const Vec3> points) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (glm::distance(position, points[i]) < glm::distance(position, points[nearest])) nearest = i;
    }
    return nearest;
}

void settle(Element* element, Vec3 target) {
    element->object()->setPosition(
        moveTowards(element->position(), target, BLOCK_SETTLE * Time::deltaTime()));
}

}  // namespace

// Each die moves the marker by its pips along the roof's track, once a run. A trap sends the marker back to
// the start and returns the dice; at the finish the doors open on a button that opens the roof.
void Level29::roofPuzzle() {
    if (alien_9->usable) return;

    if (p8button->usable) {
        if (!isReleased(p8button)) return;
        vibrate();
        play(p8button);
        play(roofDoor);
        finishQuest("topJumpPuzzle");
        alien_9->usable = true;
        return;
    }
    if (roofUsable) {
        for (std::size_t k = 0; k < p8diceList.size() && roofUsable; ++k) {
            auto* die = p8diceList[k];
            if (!isReleased(die)) continue;
            play(die, DIE_SPEED);
            die->usable = false;
            roofUsable = false;
            moveSlider(static_cast<int>(k) + 1);
        }
        if (roofUsable) return;
    }
    moveMarker();
}

void Level29::moveSlider(int pips) {
    sliderGoal += pips;
    sliderPoint += 1;
}

void Level29::moveMarker() {
    const Element* point = p8empt_List[sliderPoint];
    const float step = Time::deltaTime() * MARKER_SPEED;
    p8mover2->object()->setPosition(moveTowards(p8mover2->position(), point->position(), step));
    if (!closeEnough(p8mover2, point, MARKER_ARRIVED)) return;

    sunkentower::Walk walk{
        .point = sliderPoint, .goal = sliderGoal, .returning = resetRoof, .usable = roofUsable};
    const Arrival arrival = sunkentower::arrive(walk);
    sliderPoint = walk.point;
    sliderGoal = walk.goal;
    resetRoof = walk.returning;
    roofUsable = walk.usable;
    if (arrival == Arrival::Trapped) returnDice();
    if (arrival == Arrival::Finishes) {
        play(p8door1);
        play(p8door2);
        p8button->usable = true;
    }
}

void Level29::returnDice() {
    for (auto* die : p8diceList) {
        die->usable = true;
        play(die, -DIE_SPEED);
    }
}

// The start button plays a show of five lights; the three buttons under the glass repeat it, and the fifth
// press judges the entry, wherever the show has got to.
void Level29::buttonsPuzzle() {
    if (vasepickup->usable) return;

    if (isReleased(lightButtons_1)) {
        showLightsIndex = 0;
        play(lightButtons_1);
        lightButtons_1->usable = false;
        vibrate();
    }
    runLightShow();
    for (std::size_t i = 0; i < doorButtons_List.size(); ++i) {
        if (isReleased(doorButtons_List[i])) pressAnswer(static_cast<int>(i));
    }
    for (auto* button : doorButtons_List) {
        if (button->current == 1) play(button, -1);
    }
}

// Each step raises its light while the last one fades, and moves on once the light is up.
void Level29::runLightShow() {
    const auto& sequence = sunkentower::LIGHT_SEQUENCE;
    for (std::size_t i = 0; i < followLight_List.size(); ++i) {
        auto* light = followLight_List[i];
        const bool lit =
            showLightsIndex != sunkentower::NO_SHOW && sequence[showLightsIndex] == static_cast<int>(i);
        light->current = moveTowards(light->current, lit ? 1.0f : 0.0f, SHOW_LIGHT_SPEED * Time::deltaTime());
    }
    if (showLightsIndex == sunkentower::NO_SHOW || followLight_List[sequence[showLightsIndex]]->current != 1)
        return;

    if (++showLightsIndex < std::ssize(sequence)) return;
    showLightsIndex = sunkentower::NO_SHOW;
    lightButtons_1->usable = true;
    play(lightButtons_1, -1);
}

void Level29::pressAnswer(int button) {
    vibrate();
    play(doorButtons_List[button]);
    baterylight_List[buttonsIndex.size()]->current = 1;
    buttonsIndex.push_back(button);
    if (buttonsIndex.size() < sunkentower::LIGHT_SEQUENCE.size()) return;

    if (!std::ranges::equal(buttonsIndex, sunkentower::LIGHT_SEQUENCE)) return clearEntry();
    play(glasspuzzle);
    vasepickup->usable = true;
    finishQuest("simonButtonsFive");
}

void Level29::clearEntry() {
    for (auto* light : baterylight_List) light->current = 0;
    buttonsIndex.clear();
}

// Three turns of the wheel lift the two parts past their catch, and they rise the rest of the way by
// themselves. Turning back lowers them.
void Level29::memoryClickPuzzle() {
    if (alien_5->usable) return;

    r1->current = r2->current;
    if (r2->current <= CRANK_RELEASE) rotateAbove(bigter, CRANK_SPEED);
    const float turned = stepThisFrame(bigter);
    if (std::abs(turned) < CRANK_WRAP)
        r2->current = std::clamp(r2->current + turned / CRANK_TURNS, 0.0f, 1.0f);
    if (r2->current <= CRANK_RELEASE) return;

    play(r2, CRANK_RISE);
    play(r1, CRANK_RISE);
    alien_5->usable = true;
    finishQuest("openTopCat");
}

// Three blocks on rails, on a grid of two columns and three rows whose last cell is walled up. The wall and
// the riser move once every block is on its mark.
void Level29::slidersPuzzle() {
    if (alien_7->usable) return;

    bool allSet = true;
    for (int k = 0; k < sunkentower::BLOCKS; ++k) allSet = moveBlock(k) && allSet;
    if (!allSet) return;
    play(waller2);
    play(catRiser);
    alien_7->usable = true;
    finishQuest("belowStatuePuzzle");
}

// The first rail takes its block across and the block runs up and down it; the other two rails take theirs
// up and down, and the blocks run across them. What is not held settles on its nearest stop.
bool Level29::moveBlock(int k) {
    Element* block = p7moverList[k];
    Element* rail = p7leverList[k];
    const int cell = Elements(p7empt_List).indexOf(getClosestElement(block, p7empt_List));
    const bool held = focused == block || focused == rail;
    const bool set = !held && closeEnough(block, p7empt_List[sunkentower::BLOCK_GOALS[k]]);

    const std::array<std::vector<Vec3>, sunkentower::BLOCKS> railPoints{{
        {emptp7mover5->position(), emptp7mover6->position()},
        {emptp7mover2->position(), midpoint(emptp7mover1, emptp7mover2), emptp7mover1->position()},
        {emptp7mover3->position(), midpoint(emptp7mover3, emptp7mover4), emptp7mover4->position()},
    }};
    const std::vector<Vec3>& points = railPoints[k];
    const auto taken = [&](int other) { return isEmptyTaken(other); };

    if (focused == rail) {
        if (const auto span = sunkentower::railSpan(k, cell, taken))
            dragFromTo(rail->object(), points[span->first], points[span->second]);
    } else {
        settle(rail, points[nearestOf(rail->position(), points)]);
    }
    if (focused == block) {
        if (const auto span = sunkentower::blockSpan(k, cell, taken))
            dragFromTo(block->object(), p7empt_List[span->first]->position(),
                       p7empt_List[span->second]->position());
    }
    if (!held) settle(block, p7empt_List[cell]->position());
    return set;
}

bool Level29::isEmptyTaken(int cell) const {
    if (cell == sunkentower::WALLED_CELL) return true;
    return std::ranges::any_of(p7moverList,
                               [&](const Element* block) { return closeEnough(block, p7empt_List[cell]); });
}

}  // namespace tambrel
