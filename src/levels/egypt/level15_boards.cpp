/*
 * Solves the level's boards: swiped stamps, a lever, and four sliders that are first sorted and
 * then pulled out in order. The stamps and the lever each free something of their own. The shape
 * board moves from sorting to pulling when triRots_1 has played to its end, and its pulling stage
 * shares `currentLightIndex` and `resetSliders` with the saved progress.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "levels/egypt/level15.h"

namespace tambrel {
namespace {

// The target point of each stamp, by index in `empSymbols_List`: stamp 1 belongs on point 2.
constexpr std::array STAMP_TARGETS{0, 2, 1};

constexpr float SQUARE_LEVER_SNAP = 0.6f;

constexpr bool WITH_COLLISION = true;
constexpr float TRACK_JUNCTION_RADIUS = 0.001f;
constexpr float SLIDER_RADIUS = 0.008f;
constexpr float ON_REST_POINT = 0.005f;
constexpr float REST_POINT_TAKEN = 0.016f;
constexpr float SETTLE_SECONDS_PER_UNIT = 50;
constexpr float PULLED_OUT = 0.001f;
constexpr float LIGHT_SPEED = 10;
constexpr float SLIDER_RETURN_SECONDS = 0.5f;

}  // namespace

// Three stamps are swiped over a grid, each to its own point.
void Level15::stampPuzzle() {
    if (alien_6->usable) return;

    updateSwipePuzzle(stampSwiper);
    const auto restsOn = [&](const Element* stamp, int point) {
        return closeEnough(stamp, empSymbols_List[point]);
    };
    // The comparison also fails if the two lists differ in length, so a further stamp needs a
    // further target.
    if (!std::ranges::equal(slidersEnders_List, STAMP_TARGETS, restsOn)) return;

    stampSwiper.finished = true;
    makeVisible({insider, alien_6});
    play(dropper);
    alien_6->usable = true;
    finishQuest("krugZvijezdaKvadrat");
}

// A pull lever uncovers the square.
void Level15::mathPuzzle() {
    if (focused == leverPickup) {
        dragLinear(leverPickup);
    } else if (leverPickup->current > SQUARE_LEVER_SNAP) {
        // Runs only once the lever has been let go. At 0.6 or less it stays where it was left and
        // can be taken up again.
        play(leverPickup);
        pickupItem1->usable = true;
    }
}

// Four sliders are shunted to their places, and then pulled out in order. The cross lies behind their board.
void Level15::shapeSliders() {
    // While triRots_1 is between 0 and 1 neither stage runs, so no slider can be dragged as the
    // board turns.
    if (triRots_1->current == 0) {
        sortSliders();
    } else if (triRots_1->current == 1) {
        pullSliders();
    }
}

void Level15::sortSliders() {
    // The stamp board stands at right angles to this one, which makes its right this one's normal.
    const Plane3 board = Plane3::through(slidersLiks_1->position(), slidersEnders_1->object()->right());
    for (auto* slider : slidersLiks_List) {
        dragAlongConnectedLines(slider, lines1, board, TRACK_JUNCTION_RADIUS, WITH_COLLISION, SLIDER_RADIUS);
        if (focused != slider) settleSlider(slider);
    }

    const auto isHome = [&](const Pull& pull) { return closeEnough(pull.slider, pull.rest, ON_REST_POINT); };
    if (isOneFocused(slidersLiks_List) || !std::ranges::all_of(pulls, isHome)) return;

    // Sliders count as home within 0.005, so this removes the remaining offset before the pulls
    // start from these points.
    for (const Pull& pull : pulls) setPosition(pull.slider, pull.rest->position());
    play(triRots_1);
    play(triRots_2);
}

// Draws a released slider onto a rest point it nearly touches, unless another slider is within
// 0.016 of that point. The speed is 1/50 unit a second, so the largest gap of 0.005 closes in a
// quarter of a second.
void Level15::settleSlider(Element* slider) {
    for (const Element* point : {empLikovi_09, empLikovi_10, empLikovi_11, empLikovi_12}) {
        const auto takesPoint = [&](const Element* other) {
            return other != slider && closeEnough(other, point, REST_POINT_TAKEN);
        };
        if (!closeEnough(slider, point, ON_REST_POINT) || std::ranges::any_of(slidersLiks_List, takesPoint))
            continue;

        const float step = Time::deltaTime() / SETTLE_SECONDS_PER_UNIT;
        setPosition(slider, moveTowards(slider->position(), point->position(), step));
    }
}

void Level15::pullSliders() {
    const auto pull = std::ranges::find(pulls, focused, &Pull::slider);
    if (!resetSliders && pull != pulls.end()) {
        dragFromTo(pull->slider->object(), pull->far->position(), pull->rest->position());
        if (closeEnough(pull->slider, pull->far, PULLED_OUT)) {
            if (pull - pulls.begin() == currentLightIndex) {
                // Without this the next call would find the same slider still at `far`, now out of
                // turn because the index has moved on, and would reset the board.
                focused = nullptr;
                pull->slider->usable = false;
                play(pull->light, LIGHT_SPEED);
                ++currentLightIndex;
            } else {
                resetLights();
            }
        }
    }
    if (currentLightIndex != std::ssize(pulls)) return;

    play(triRots_3);
    crossPickup->usable = true;
}

void Level15::resetLights() {
    currentLightIndex = 0;
    resetSliders = true;
    for (const Pull& pull : pulls) {
        play(pull.light, -LIGHT_SPEED);
        pull.slider->usable = true;
        ZelmTween::tweenPos(twPlayer, pull.slider->object(), pull.rest->position(), SLIDER_RETURN_SECONDS,
                            [this, slider = pull.slider] {
                                // The four tweens take the same time, so the end of the one
                                // started last stands for them all. Until then `pullSliders`
                                // accepts no drag.
                                if (slider == slidersLiks_1) resetSliders = false;
                            });
    }
}

}  // namespace tambrel
