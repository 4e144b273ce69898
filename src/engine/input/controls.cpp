/*
 * Maps keys and pad controls to names and back through two tables indexed by enum value. NameOf
 * indexes a table directly, while KeyNamed and PadNamed search the same table through one
 * template, so both directions stay in agreement. A new or moved enumerator needs the same change
 * at the same place here.
 */
#include "engine/input/controls.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace hn {
namespace {

// Follows the order of Key, in which Digit0 comes after Digit9.
constexpr std::string_view kKeyNames[] = {
    "",          "A",   "B",     "C",    "D",     "E",  "F",    "G",     "H",       "I",  "J", "K",     "L",
    "M",         "N",   "O",     "P",    "Q",     "R",  "S",    "T",     "U",       "V",  "W", "X",     "Y",
    "Z",         "1",   "2",     "3",    "4",     "5",  "6",    "7",     "8",       "9",  "0", "Enter", "Escape",
    "Backspace", "Tab", "Space", "Left", "Right", "Up", "Down", "Shift", "Control", "F12"};
// Catches a missing or extra name, but not two that are swapped.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));

constexpr std::string_view kPadNames[] = {
    "South",           "East",         "West",          "North",  "Select",   "Start",    "LeftStickPress",
    "RightStickPress", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
    "LeftTrigger",     "RightTrigger", "LeftX",         "LeftY",  "RightX",   "RightY"};
static_assert(std::size(kPadNames) == static_cast<std::size_t>(Pad::Count));

// The position of the match becomes the enum value: "w" matches "W" at index 23, which is Key::W.
// The whole name must match, so "Left" does not find "LeftX".
template <class Control>
std::optional<Control> Named(std::span<const std::string_view> names, std::string_view name) {
  // Takes unsigned char because tolower is undefined for the negative values that a plain char can
  // hold.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const auto found =
      std::ranges::find_if(names, [&](auto known) { return std::ranges::equal(known, name, {}, lower, lower); });
  if (found == names.end()) return std::nullopt;
  return static_cast<Control>(found - names.begin());
}

}  // namespace

// The key must be below Key::Count, as the index is not checked.
std::string_view NameOf(Key key) { return kKeyNames[static_cast<int>(key)]; }
std::string_view NameOf(Pad control) { return kPadNames[static_cast<int>(control)]; }
std::optional<Key> KeyNamed(std::string_view name) { return Named<Key>(kKeyNames, name); }
std::optional<Pad> PadNamed(std::string_view name) { return Named<Pad>(kPadNames, name); }

}  // namespace hn
