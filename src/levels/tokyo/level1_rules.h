#pragma once

#include <array>
#include <span>

// The corner shop's rules that need no scene: when the trash dial gives up its key, when the pipes line up,
// and which door buttons a restore counts as lit.
namespace tambrel::cornershop {

/// The door buttons that must glow, counted from 0: 1, 4, 6, 7, 10, 13, 15 and 16. Their complement opens
/// the door as well.
inline constexpr std::array DOOR_PATTERN{0, 3, 5, 6, 9, 12, 14, 15};

/// Where the trash dial runs once it is let go in its window.
inline constexpr float TRASH_KEY_DETENT = 0.5f;

/// Whether a dial let go here gives up the key. The window is [0.4, 0.6] in double precision, so of the
/// twentieths 0.4, 0.45, 0.5 and 0.55 count, and 0.6, held in single precision just above 0.6, does not.
bool releasesTrashKey(float dial);

/// Two neighbouring pipes line up within this much of a turn, either way round.
inline constexpr float PIPE_TOLERANCE = 0.025f;

/// Whether each pipe lines up with the one before it, the difference taken round the circle.
bool pipesAligned(std::span<const float> pipes);

/// Whether a button stands lit or is on its way there. A snapshot keeps a button's pose and play but not
/// where it was heading, and the pattern counts headings.
bool headsOn(float current, bool playing, float playSpeed);

}  // namespace tambrel::cornershop
