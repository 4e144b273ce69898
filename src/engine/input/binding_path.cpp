/*
 * Turns a binding path into readers that take an InputState whenever they are called. Two wildcard
 * paths each bind a key and a pad button; other paths split into device, control and part.
 * Keyboard names go through KeyNamed, while gamepad names try the face buttons, then the sticks,
 * then PadNamed. A device or control that none of these knows gives an empty list.
 */
#include "engine/input/binding_path.h"

#include <algorithm>

#include "engine/core/text.h"

namespace hn {
namespace {

constexpr std::pair<std::string_view, Pad> kFaceButtons[] = {
    {"buttonSouth", Pad::South}, {"buttonEast", Pad::East}, {"buttonWest", Pad::West}, {"buttonNorth", Pad::North}};

constexpr std::pair<std::string_view, Vec2 (InputState::*)() const> kSticks[] = {
    {"leftStick", &InputState::LeftStick}, {"rightStick", &InputState::RightStick}, {"dpad", &InputState::Dpad}};

// One way to read a single number from a stick: its dot product with direction, raised to at least
// lowest. A full axis keeps its sign, while a half such as "left" stops at 0.
struct StickPart {
  std::string_view name;
  Vec2 direction;
  float lowest;
};
constexpr StickPart kStickParts[] = {{"x", {1, 0}, -1},    {"y", {0, 1}, -1},    {"up", {0, 1}, 0},
                                     {"down", {0, -1}, 0}, {"left", {-1, 0}, 0}, {"right", {1, 0}, 0}};

BoundControl Bind(Key key) {
  return {"Keyboard", [key](const InputState& input) { return Vec2(input[key].held, 0); }};
}

BoundControl Bind(Pad control) {
  return {"Gamepad", [control](const InputState& input) { return Vec2(input.Value(control), 0); }};
}

std::vector<BoundControl> ResolveGamepad(std::string_view control, std::string_view partName) {
  for (const auto& [name, button] : kFaceButtons) {
    if (name == control) return {Bind(button)};
  }
  for (const auto& [name, stick] : kSticks) {
    if (name != control) continue;
    const auto part = std::ranges::find(kStickParts, partName, &StickPart::name);
    // A missing or unknown part binds the whole stick, with both axes.
    if (part == std::end(kStickParts)) return {{"Gamepad", stick}};
    return {{"Gamepad", [read = stick, part](const InputState& input) {
               // With the stick at (-0.7, 0.2), "left" reads 0.7, "right" reads 0 and "x" reads
               // -0.7. Here part points into a constant table, so the stored reader can keep it.
               return Vec2(std::max(glm::dot((input.*read)(), part->direction), part->lowest), 0);
             }}};
  }
  if (const auto named = PadNamed(control)) return {Bind(*named)};
  return {};
}

}  // namespace

std::vector<BoundControl> ResolveBindingPath(std::string_view path) {
  if (path == "*/{Submit}") return {Bind(Key::Enter), Bind(Pad::South)};
  if (path == "*/{Cancel}") return {Bind(Key::Escape), Bind(Pad::East)};

  std::vector<std::string_view> names = Split(path, '/');
  // Pads missing pieces with empty views so that the indexing below is valid, and drops any beyond
  // the third.
  names.resize(3);
  if (names[0] == "<Gamepad>") return ResolveGamepad(names[1], names[2]);
  if (names[0] != "<Keyboard>") return {};
  // "leftArrow" becomes "left", which KeyNamed matches to Left.
  if (names[1].ends_with("Arrow")) names[1].remove_suffix(5);
  if (const auto key = KeyNamed(names[1])) return {Bind(*key)};
  return {};
}

}  // namespace hn
