/*
 * Pure rules that the level's puzzles consult, with no state of their own: facts go in as plain
 * numbers and spans, and a verdict or the next value comes out. The room's slider rule first finds
 * the path through a point, then walks along it both ways until something stops it. The tower and
 * bridge steps wrap around, and their callers reset the animation to match. Only the cradle
 * function touches scene objects.
 */
#include "levels/tokyo/level19_rules.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace tambrel::tramDistrict {
namespace {

// The segments that each key lights; key i draws the digit (i + 1) mod 10.
constexpr std::array<std::array<bool, DIGIT_SEGMENTS>, DIGIT_KEYS> SEGMENTS = [] {
    // Each row ends at -1; the extra column keeps room for it even when all ten segments are lit.
    constexpr int LIT[DIGIT_KEYS][DIGIT_SEGMENTS + 1] = {
        {3, 7, -1},
        {1, 0, 3, 4, 5, 6, 9, 8, -1},
        {0, 1, 3, 4, 5, 7, 8, 9, -1},
        {3, 2, 4, 5, 7, -1},
        {0, 1, 2, 4, 5, 7, 8, 9, -1},
        {0, 1, 2, 4, 5, 6, 7, 8, 9, -1},
        {1, 0, 3, 7, -1},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1},
        {0, 1, 2, 3, 4, 5, 7, 8, 9, -1},
        {0, 1, 2, 3, 6, 7, 8, 9, -1},
    };
    std::array<std::array<bool, DIGIT_SEGMENTS>, DIGIT_KEYS> table{};
    for (int key = 0; key < DIGIT_KEYS; ++key)
        for (int i = 0; LIT[key][i] >= 0; ++i) table[key][LIT[key][i]] = true;
    return table;
}();

// The dial targets in reverse order, so a change to TOWER_TARGETS must be made here too.
constexpr std::array<int, TOP_POSITIONS> HINT_VALUES{1, 4, 3, 7};

constexpr const std::array<int, PATH_POINTS>& pathPoints(RoomPath path) {
    return path == RoomPath::A ? PATH_A : PATH_B;
}

// The turntable's two places serve one path at a time.
bool blocked(RoomPath path, int place, int turntable) {
    const bool centre = place == 2 || place == 3;
    // With the turntable at 1, path A is blocked at its centre; at 0, path B is.
    return centre && (path == RoomPath::A) == (turntable == 1);
}

}  // namespace

bool segmentLit(int key, int segment) {
    if (key < 0 || key >= DIGIT_KEYS || segment < 0 || segment >= DIGIT_SEGMENTS) return false;
    return SEGMENTS[key][segment];
}

RoomPath pathThrough(int point, int turntable) {
    // The two centre points lie on both paths, so only the turntable can decide for them.
    const bool centre = point == PATH_A[2] || point == PATH_A[3];
    if (centre) return turntable == 0 ? RoomPath::A : RoomPath::B;
    return std::ranges::find(PATH_A, point) != PATH_A.end() ? RoomPath::A : RoomPath::B;
}

// Returns point indexes, not places. From point 0 with the turntable at 0 and point 4 taken, the
// walk passes 1 and 2 and gives {2, 0}. Hemmed in on both sides, both ends equal the start and the
// caller does not drag.
RoomRange freeRange(int point, int turntable, std::span<const bool, ROOM_POINTS> taken) {
    const RoomPath path = pathThrough(point, turntable);
    const auto& points = pathPoints(path);
    const int start = static_cast<int>(std::ranges::find(points, point) - points.begin());
    const auto stops = [&](int place) { return blocked(path, place, turntable) || taken[points[place]]; };
    int forward = start;
    while (forward + 1 < PATH_POINTS && !stops(forward + 1)) ++forward;
    int backward = start;
    while (backward > 0 && !stops(backward - 1)) --backward;
    return {points[forward], points[backward]};
}

bool pipesJoin(std::span<const int, PIPES> cells) {
    const bool fixedPieces =
        cells[0] == 0 && cells[1] == 2 && cells[2] == 3 && cells[4] == 5 && cells[6] == 9;
    const bool twins = (cells[3] == 1 && cells[5] == 8) || (cells[3] == 8 && cells[5] == 1);
    return fixedPieces && twins;
}

int litHintLamp(int position) {
    // Position 3 has mark 7, and (7 + 2) mod 8 lights lamp 1.
    return (HINT_VALUES[position % TOP_POSITIONS] + 2) % HINT_LAMPS;
}

float turnTopBack(float goal) {
    goal -= 0.25f;
    // Quarters are exact in a float, so the equality test holds. Both 0 and 1 lead to 0.75.
    return goal == -0.25f ? 0.75f : goal;
}

float turnTopOn(float goal) {
    goal += 0.25f;
    return goal == 1.25f ? 0.25f : goal;
}

int turnBridger(int turns) {
    return turns + 1 > BRIDGER_TURNS ? 1 : turns + 1;
}

bool bridgerRight(int index, int turns) {
    const bool symmetric = index == 1 || index == 3 || index == 5;
    return turns == BRIDGER_TURNS || (symmetric && turns == BRIDGER_TURNS / 2);
}

bool isValidBridgersState(std::span<const int> turns) {
    return turns.size() == BRIDGERS &&
           std::ranges::all_of(turns, [](int count) { return count >= 1 && count <= BRIDGER_TURNS; });
}

bool isValidBridgerIndex(int index) {
    return index >= -1 && index < BRIDGERS;
}

void pressVendButton(VendSelection& selection, int button) {
    // Integer division finds the group: button 4 belongs to group 1.
    int& chosen = selection[button / VEND_GROUP_BUTTONS];
    chosen = chosen == button ? -1 : button;
}

// The machine reads the first group first, and each of its buttons stands for one card only.
std::optional<int> cardFor(const VendSelection& selection, std::span<const bool, CARDS> taken) {
    for (int card = 0; card < CARDS; ++card) {
        // A group left at -1 matches no code.
        if (selection == CARD_CODES[card] && !taken[card]) return card;
    }
    return std::nullopt;
}

bool isValidVendSelection(int group, int button) {
    return button == -1 ||
           (button >= group * VEND_GROUP_BUTTONS && button < (group + 1) * VEND_GROUP_BUTTONS);
}

bool liftLampLit(int lamp, float seconds) {
    // Both bounds are strict, so at the exact moment of changeover neither lamp is lit.
    return LAMP_SECONDS * static_cast<float>(lamp) < seconds &&
           seconds < LAMP_SECONDS * static_cast<float>(lamp + 1);
}

void rideOn(Object& cradle, const Object& capsule) {
    cradle.setPosition(capsule.position());
    const Vec3 carrier = cradle.parent() ? cradle.parent()->lossyScale() : Vec3{1};
    // Dividing by the parent's world scale cancels it: a capsule of size 1 under a parent of 0.5
    // needs a local scale of 2.
    cradle.setLocalScale(capsule.lossyScale() / carrier);
}

}  // namespace tambrel::tramDistrict
