#pragma once

#include <optional>
#include <string_view>

namespace hn {

/// By place on the keyboard, named after the US layout.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter, Escape, Backspace, Tab, Space, Left, Right, Up, Down, Shift, Control, F12,
  Count
};

/// A button reads 0 or 1, a trigger 0..1, a stick's axis -1..1 with right and up positive.
enum class Pad {
  South, East, West, North, Select, Start, LeftStickPress, RightStickPress, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger, LeftX, LeftY, RightX, RightY,
  Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

/// "W", "1", "Space", "Left" and so on.
std::string_view NameOf(Key key);
/// "South", "LeftTrigger", "LeftX" and so on.
std::string_view NameOf(Pad control);

/// The inverses of `NameOf`, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);
std::optional<Pad> PadNamed(std::string_view name);

}  // namespace hn
