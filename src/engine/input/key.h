#pragma once

#include <string>

namespace tambrel {

/// A key that types a character has that character's code, in lower case; see `keyOf`. The function keys
/// follow one another.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    /// Also the Back key.
    Escape = 27,
    Space = ' ',
    // clang-format off
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 256, DownArrow, RightArrow, LeftArrow, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    // clang-format on
};

/// The key of a character in either case.
constexpr Key keyOf(char character) {
    return static_cast<Key>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character);
}

/// "R", "7", "F5", "Escape", "LeftShift"; the code in decimal for one that is no key.
std::string nameOf(Key key);

}  // namespace tambrel
