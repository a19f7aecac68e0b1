#pragma once

#include <array>
#include <optional>
#include <span>

#include "levels/keypad.h"

// The rules of the tram district that need no level: the keypad's keys and display, the room's two crossing
// paths, the pipe board's solution, the tower's dials and lamps, the bridge's turning pieces, the vending
// machine's codes, the lift's light chase, the train cat's cradle, and what a restore may take back from a
// snapshot.
namespace tambrel {
class Object;
}

namespace tambrel::tramDistrict {

// ---- The keypad

/// A digit of the display has ten segments: 0 and 1 the top bar, 2 upper left, 3 upper right, 4 and 5 the
/// middle bar, 6 lower left, 7 lower right, 8 and 9 the bottom bar.
inline constexpr int DIGIT_SEGMENTS = 10;
// The keys, the entry and its checks are the shared keypad's; the display draws its digits its own way.
using keypad::CLEAR_KEY;
using keypad::CODE_LENGTH;
using keypad::DIGIT_KEYS;
using keypad::EMPTY_ENTRY;
using keypad::enterKey;
using keypad::Entry;
using keypad::isFull;
using keypad::isValidEntry;

/// The keys of 0 7 0 3.
inline constexpr std::array<int, CODE_LENGTH> DOOR_CODE{9, 6, 9, 2};

/// Whether key `key` lights segment `segment`; no key (a negative one) lights none.
bool segmentLit(int key, int segment);

// ---- The room of four sliders

inline constexpr int ROOM_POINTS = 10;
inline constexpr int PATH_POINTS = 6;
enum class RoomPath { A, B };
/// Indexes into the room's points (`empRoom_1` is 0). Places 2 and 3 of each path are the turntable's two
/// points, which belong to path A while the turntable stands at 0 and to path B while it stands at 1.
inline constexpr std::array<int, PATH_POINTS> PATH_A{0, 1, 2, 4, 3, 5};
inline constexpr std::array<int, PATH_POINTS> PATH_B{6, 7, 4, 2, 8, 9};

/// The path that runs through a point, with the turntable at 0 or 1.
RoomPath pathThrough(int point, int turntable);
/// The stretch of its path that a slider on `point` may travel: the farthest points reachable forward and
/// backward, stopping before a point that is taken or on the turntable while it serves the other path. The
/// first is the forward end.
struct RoomRange {
    int forward;
    int backward;
};
RoomRange freeRange(int point, int turntable, std::span<const bool, ROOM_POINTS> taken);

// ---- The pipe board

inline constexpr int PIPES = 7;
inline constexpr int PIPE_CELLS = 10;
/// Cells 9 and 10 (indexes 8 and 9) lie on the drawer.
inline constexpr int FIRST_DRAWER_CELL = 8;
/// Piece i starts on cell PIPE_START[i].
inline constexpr std::array<int, PIPES> PIPE_START{0, 1, 2, 8, 7, 9, 6};
/// Whether the pipes join, with piece i on cell `cells[i]` (-1 for none). Pieces 4 and 6 look alike and may
/// trade cells.
bool pipesJoin(std::span<const int, PIPES> cells);

// ---- The tower top

inline constexpr int TOWER_DIALS = 4;
inline constexpr int TOWER_DIAL_DETENTS = 8;
inline constexpr std::array<int, TOWER_DIALS> TOWER_TARGETS{7, 3, 4, 1};
/// Dials 2 and 3 turn against the finger.
inline constexpr std::array<float, TOWER_DIALS> TOWER_DIAL_SPEEDS{1, -1, -1, 1};
inline constexpr int TOP_POSITIONS = 4;
inline constexpr int HINT_LAMPS = 8;
/// The lamp that the top lights at rest in position `position` (0 to 4, 4 being 0 again): it shows the
/// target of the dial that the position points at.
int litHintLamp(int position);
/// Where an arrow sends the top, a quarter turn back or on; 0 and 1 are the same pose.
float turnTopBack(float goal);
float turnTopOn(float goal);

// ---- The bridge

inline constexpr int BRIDGERS = 8;
inline constexpr int BRIDGER_TURNS = 4;
/// A quarter turn more, 4 turning on to 1.
int turnBridger(int turns);
/// Bridgers 2, 4 and 6 look the same after a half turn.
bool bridgerRight(int index, int turns);
/// Eight counts of 1 to 4.
bool isValidBridgersState(std::span<const int> turns);
/// -1 or a bridger.
bool isValidBridgerIndex(int index);

// ---- The vending machine

inline constexpr int VEND_GROUPS = 3;
inline constexpr int VEND_GROUP_BUTTONS = 3;
inline constexpr int CARDS = 3;
using VendSelection = std::array<int, VEND_GROUPS>;
/// A card's code, by button index (0 for button 1): one button of each group.
inline constexpr std::array<VendSelection, CARDS> CARD_CODES{{{0, 4, 7}, {1, 4, 7}, {2, 5, 8}}};
/// A press of button `button` selects it in its group, or clears its group when it was selected.
void pressVendButton(VendSelection& selection, int button);
/// The card that the selection buys, if it is still in the machine.
std::optional<int> cardFor(const VendSelection& selection, std::span<const bool, CARDS> taken);
/// -1, or a button of that group.
bool isValidVendSelection(int group, int button);

// ---- The lift

inline constexpr int LIFT_LAMPS = 6;
inline constexpr float LAMP_SECONDS = 0.7f;
inline constexpr float CHASE_SECONDS = 4.2f;
/// Whether lamp i is lit `seconds` after the battery went in.
bool liftLampLit(int lamp, float seconds);

// ---- The train cat's cradle

/// Puts the cradle where the capsule is, at the capsule's size in the world. Its parent has unit scale in
/// the model, but not in AR mode, where the whole diorama is scaled.
void rideOn(Object& cradle, const Object& capsule);

}  // namespace tambrel::tramDistrict
