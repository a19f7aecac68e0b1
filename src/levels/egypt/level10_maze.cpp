/*
 * Moves a ball along a chain of points by dragging rollers. On each call `labirint` turns the drag
 * into a tilt. If the ball is on a point, the tilt may choose the next piece of track, kept in
 * `currentLine` as two indices in `empColors_List`, and `rollBall` then moves the ball along that
 * piece. Choosing comes before rolling, so one drag can turn a corner and move on.
 */
#include <algorithm>

#include "levels/egypt/level10.h"

namespace tambrel {
namespace {

// The cosine within which a tilt counts as along a piece of the track.
constexpr float ALONG_TRACK = 0.9f;
constexpr float MAZE_BORDER_WIDTH = 0.01f;
constexpr float TILT_PER_UNIT_ROLLED = 10;

}  // namespace

// A ball rolls along a track as rollers are dragged: one pair serves the lower half and one the upper. The
// halves meet at the height of point 7.
void Level10::labirint() {
    if (alien_10->usable) return;

    rotateFacing(rotators_1, UP);
    rotateFacing(rotators_2, rotators_4->object()->up());
    rotateFacing(rotators_3, UP);
    rotateFacing(rotators_4, rotators_4->object()->up());

    const int point = getCurrentSliderPoint(snakeMover);
    const Vec3 tilt = mazeTilt();
    // A zero tilt has no direction to normalize, and between points (-1) the ball must stay on its
    // piece.
    if (point != -1 && !isZero(tilt)) chooseMazeLine(point, normalized(tilt));
    // The last point is the goal. In AR mode the puzzle counts as solved on the first call.
    if (point == std::ssize(empColors_List) - 1 || inArMode()) {
        play(doorKockice);
        alien_10->usable = true;
        finishQuest("rotatoriSnake");
    }
    rollBall(tilt);
}

int Level10::getCurrentSliderPoint(const Element* slider) const {
    const auto found =
        std::ranges::find_if(empColors_List, [&](auto* point) { return closeEnough(slider, point); });
    return found == empColors_List.end() ? -1 : static_cast<int>(found - empColors_List.begin());
}

Vec3 Level10::mazeTilt() const {
    if (isOneFocused({rotators_1, rotators_3})) return {0, 0, changeRelative.x};
    if (isOneFocused({rotators_2, rotators_4})) return {0, changeRelative.y, 0};
    return {};
}

void Level10::chooseMazeLine(int point, Vec3 direction) {
    const auto alignment = [&](int neighbour) {
        // Past either end of the track the answer is 0, which is below ALONG_TRACK, so a missing
        // neighbour is never entered.
        if (neighbour < 0 || neighbour >= std::ssize(empColors_List)) return 0.0f;
        return glm::dot(
            direction, normalized(empColors_List[neighbour]->position() - empColors_List[point]->position()));
    };
    const auto enter = [&](int neighbour) {
        const float height = empColors_List[neighbour]->position().y;
        const float border = empColors_7->position().y;
        const float margin = MAZE_BORDER_WIDTH * levelGO->localScale().y;
        // The margin lets both pairs move the ball onto a point near the border. With the border
        // at 1 and a scale of 1, a neighbour at 0.995 passes both tests. Scaling the margin with
        // the level keeps this true at other sizes.
        if ((height <= border + margin && isOneFocused({rotators_3, rotators_4})) ||
            (height >= border - margin && isOneFocused({rotators_1, rotators_2}))) {
            currentLine = {point, neighbour};
        }
    };

    if (alignment(point + 1) >= ALONG_TRACK) {
        enter(point + 1);
    } else if (alignment(point - 1) > ALONG_TRACK) {
        enter(point - 1);
    }
}

void Level10::rollBall(Vec3 tilt) {
    const Vec3 a = empColors_List[currentLine.first]->position();
    const Vec3 b = empColors_List[currentLine.second]->position();
    // A piece with either end above point 7 belongs to the upper pair.
    const bool isLower = std::max(a.y, b.y) <= empColors_7->position().y;
    if (!(isLower ? isOneFocused({rotators_3, rotators_4}) : isOneFocused({rotators_1, rotators_2}))) return;

    // The two directions are opposite, so a tilt can match only one of them, and one that runs
    // across the piece moves nothing.
    for (const auto& [to, from] : {std::pair{a, b}, std::pair{b, a}}) {
        if (glm::dot(normalized(tilt), normalized(to - from)) <= ALONG_TRACK) continue;
        setPosition(snakeMover,
                    moveTowards(snakeMover->position(), to, glm::length(tilt) / TILT_PER_UNIT_ROLLED));
    }
}

}  // namespace tambrel
