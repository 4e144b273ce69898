/*
 * Turns the state of the controls into action events. The asset's constructor reads maps, actions
 * and bindings from JSON, and AddBinding resolves each binding's path into controls, which it
 * stores as sources of the action. From then on each input update runs Update on the actions in
 * the order they were read: it polls the sources, compares the result with the last value and
 * raises events for a change. Maps and bindings point to actions that the asset owns.
 */
#include "engine/input/input_action.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/text.h"

namespace hn {
namespace {

// Apart, so that a trigger held at the edge does not chatter.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.375f;

template <class T>
T* Missing(std::string_view what, std::string_view name, bool required) {
  if (required) throw std::invalid_argument(fmt::format("no input {} named \"{}\"", what, name));
  return nullptr;
}

// A part with any other name gives (0, 0), so it adds nothing to its composite.
Vec2 DirectionOf(std::string_view part) {
  return {(part == "right") - (part == "left"), (part == "up") - (part == "down")};
}

// On a tie the first argument stays, so the earlier source wins.
Vec2 Further(Vec2 a, Vec2 b) { return glm::length(b) > glm::length(a) ? b : a; }

}  // namespace

// One shared group is enough: "Gamepad;Touch" matches the mask "Touch". A binding without groups
// belongs to every scheme and matches whatever groups the mask names. The two composite flags are
// not compared.
bool InputBinding::Matches(const InputBinding& mask) const {
  const auto agrees = [](const std::string& own, const std::string& wanted) { return wanted.empty() || own == wanted; };
  const auto own = Split(groups, ';');
  const auto isOwn = [&](std::string_view group) { return !group.empty() && std::ranges::count(own, group) > 0; };
  return agrees(name, mask.name) && agrees(id, mask.id) && agrees(path, mask.path) && agrees(action, mask.action) &&
         (mask.groups.empty() || groups.empty() || std::ranges::any_of(Split(mask.groups, ';'), isOwn));
}

void InputAction::Enable() {
  // A second call changes nothing, so it cannot silence an action that is already in use.
  if (std::exchange(_enabled, true)) return;
  // The press that opened a screen must not also act on it.
  _waitingForRest = !_initialStateCheck && glm::length(ReadControls()) >= kPressPoint;
}

// The state is cleared before the event goes out, so that handlers already read the action as
// idle. An action whose value was zero ends without an event.
void InputAction::Disable() {
  _enabled = _pressed = false;
  _pressedFrame = -1;
  if (std::exchange(_value, {}) != Vec2(0)) canceled(*this);
}

// The sources compete and the furthest one wins; they are not added up. A composite competes as
// one source, which relies on its parts lying next to each other in _sources.
Vec2 InputAction::ReadControls() const {
  const InputState& input = Input();
  Vec2 furthest{0}, highest{0}, lowest{0};
  for (std::size_t i = 0; i < _sources.size(); ++i) {
    const Source& source = _sources[i];
    const bool counts = (!_asset->bindingMask || _asset->bindings()[source.binding].Matches(*_asset->bindingMask)) &&
                        (!_asset->devices || std::ranges::count(*_asset->devices, source.control.device) > 0);
    // A source that does not count reads as zero instead of being skipped, because the last part
    // of a composite must still reach the code below that closes it and resets the sums.
    const Vec2 value = counts ? source.control.read(input) : Vec2(0);
    if (!source.composite) {
      furthest = Further(furthest, value);
      continue;
    }
    // A composite's parts are on or off, and a diagonal is no longer than a straight.
    const Vec2 push = value.x >= kPressPoint ? source.direction : Vec2(0);
    // Keeping the extremes makes two keys for the same direction count once: up twice gives (0,
    // 1), not (0, 2). Left with right gives -1 + 1 = 0.
    highest = glm::max(highest, push);
    lowest = glm::min(lowest, push);
    if (i + 1 < _sources.size() && _sources[i + 1].composite == source.composite) continue;
    const Vec2 sum = std::exchange(highest, {}) + std::exchange(lowest, {});
    // Up with right gives (1, 1), which becomes about (0.71, 0.71). A zero sum has no direction
    // and cannot be normalised.
    if (sum != Vec2(0)) furthest = Further(furthest, glm::normalize(sum));
  }
  return furthest;
}

void InputAction::Update() {
  if (!_enabled) return;
  const Vec2 value = ReadControls();
  // Once cleared, this stays clear until the next Enable. Until then _value remains zero and no
  // event is raised.
  _waitingForRest &= glm::length(value) >= kReleasePoint;
  if (_waitingForRest || value == _value) return;

  const bool wasIdle = std::exchange(_value, value) == Vec2(0), isIdle = value == Vec2(0);
  // The threshold depends on the previous state. A trigger that goes 0.5, 0.4, 0.3, 0.45 is
  // pressed, still pressed, released and still released.
  const bool wasPressed = std::exchange(_pressed, glm::length(value) >= (_pressed ? kReleasePoint : kPressPoint));
  if (_pressed && !wasPressed) _pressedFrame = Time().frame;

  if (_type == Type::PassThrough) return performed(*this);
  if (isIdle) return canceled(*this);
  // A handler of started may destroy the action, so the handle is tested before a member is read
  // again. It may also disable it, which resets _pressedFrame and so keeps a button from being
  // performed.
  const Handle<InputAction> alive = this;
  if (wasIdle) started(*this);
  // A trigger used as a button is started at 0.2, say, but performed only when it reaches 0.5.
  if (alive && (_type == Type::Value || WasPressedThisFrame())) performed(*this);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool required) const {
  const auto found = std::ranges::find_if(
      _actions, [&](const InputAction* action) { return action->Name() == nameOrId || action->Id() == nameOrId; });
  return found != _actions.end() ? *found : Missing<InputAction>("action", nameOrId, required);
}

void InputActionMap::Enable() { std::ranges::for_each(_actions, &InputAction::Enable); }
void InputActionMap::Disable() { std::ranges::for_each(_actions, &InputAction::Disable); }
bool InputActionMap::enabled() const { return std::ranges::any_of(_actions, &InputAction::IsEnabled); }

InputActionAsset::InputActionAsset(std::string_view text) {
  const auto json = nlohmann::json::parse(text);
  for (const auto& scheme : json.at("controlSchemes")) _controlSchemes.push_back(scheme.at("name"));
  for (const auto& mapJson : json.at("maps")) {
    InputActionMap& map = _maps.emplace_back();
    map._name = mapJson.at("name");
    for (const auto& entry : mapJson.at("actions")) {
      // A deque does not move its elements when it grows at the end, so the pointers held by maps
      // and bindings stay valid.
      InputAction& action = *map._actions.emplace_back(&_actions.emplace_back());
      const std::string type = entry.at("type");
      action._asset = this;
      action._name = entry.at("name");
      action._id = entry.at("id");
      // Any type other than the two named here becomes pass-through.
      action._type = type == "Button"  ? InputAction::Type::Button
                     : type == "Value" ? InputAction::Type::Value
                                       : InputAction::Type::PassThrough;
      action._initialStateCheck = entry.value("initialStateCheck", false);
    }
    for (const auto& entry : mapJson.at("bindings")) {
      AddBinding(map, {entry.value("name", ""), entry.at("id"), entry.at("path"), entry.value("groups", ""),
                       entry.at("action"), entry.value("isComposite", false), entry.value("isPartOfComposite", false)});
    }
  }
  Input().updated.Subscribe(*this, [this] {
    // A handler may destroy the whole asset, so the handle is tested before _actions is touched in
    // each round.
    const Handle<InputActionAsset> alive = this;
    for (std::size_t i = 0; alive && i < _actions.size(); ++i) _actions[i].Update();
  });
}

// The map's actions must have been read already, since an unknown action name throws. Parts must
// directly follow their composite: if that is binding 4, the parts 5 and 6 both carry 4 as their
// composite.
void InputActionAsset::AddBinding(InputActionMap& map, InputBinding binding) {
  InputAction& action = *map.FindAction(binding.action, true);
  if (binding.isComposite) _lastComposite = _bindings.size();
  const auto composite = binding.isPartOfComposite ? std::optional(_lastComposite) : std::nullopt;
  for (BoundControl& control : ResolveBindingPath(binding.path)) {
    // The size is the index that this binding is about to get, so the sources must be added before
    // the binding is. A path that resolves to several controls gives one source for each.
    action._sources.push_back({_bindings.size(), std::move(control), composite, DirectionOf(binding.name)});
  }
  _bindings.push_back(std::move(binding));
  _actionOfBinding.push_back(&action);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool required) {
  const auto found = std::ranges::find(_maps, name, &InputActionMap::Name);
  return found != _maps.end() ? &*found : Missing<InputActionMap>("map", name, required);
}

// Without a map name, the first map in reading order that has the action wins. A miss in one map
// only moves on to the next; the throw waits until all have been tried.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool required) const {
  const std::vector<std::string_view> names = Split(nameOrId, '/');
  for (const InputActionMap& map : _maps) {
    if (names.size() > 1 && names.front() != map.Name()) continue;
    if (InputAction* action = map.FindAction(names.back())) return action;
  }
  return Missing<InputAction>("action", nameOrId, required);
}

std::pair<int, InputAction*> InputActionAsset::FindBinding(const InputBinding& mask) const {
  const auto found = std::ranges::find_if(_bindings, [&](const auto& binding) { return binding.Matches(mask); });
  if (found == _bindings.end()) return {-1, nullptr};
  const auto action = _actionOfBinding.begin() + (found - _bindings.begin());
  // Counts the earlier bindings of the same action. If the bindings belong to A, B, A and the
  // third matches, the result is 1 and A.
  return {static_cast<int>(std::count(_actionOfBinding.begin(), action, *action)), *action};
}

std::vector<InputAction*> InputActionAsset::Actions() const {
  std::vector<InputAction*> all;
  for (const InputActionMap& map : _maps) all.insert(all.end(), map._actions.begin(), map._actions.end());
  return all;
}

void InputActionAsset::Enable() { std::ranges::for_each(_maps, &InputActionMap::Enable); }
void InputActionAsset::Disable() { std::ranges::for_each(_maps, &InputActionMap::Disable); }

}  // namespace hn
