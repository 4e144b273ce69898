#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/binding_path.h"

namespace hn {

/// As a mask, a binding matches those that agree with each of its fields that is not empty.
struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  /// Control schemes, separated by ';'.
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  bool Matches(const InputBinding& mask) const;
};

class InputActionAsset;

/// A named thing that the player can do, and the controls that do it. It reads as idle while disabled.
class InputAction : public Tracked {
public:
  enum class Type { Button, Value, PassThrough };

  const std::string& Name() const { return _name; }
  const std::string& Id() const { return _id; }
  void Enable();
  void Disable();
  bool IsEnabled() const { return _enabled; }

  /// Of the control that is moved furthest.
  float ReadValue() const { return _value.x; }
  Vec2 ReadVector() const { return _value; }
  bool IsPressed() const { return _pressed; }
  bool WasPressedThisFrame() const { return _pressedFrame == Time().frame; }

  /// A button is performed when it is pressed, other actions on every change. Pass-through actions are never
  /// started, and cancelled only by being disabled.
  Event<const InputAction&> started;
  Event<const InputAction&> performed;
  Event<const InputAction&> canceled;

private:
  friend class InputActionAsset;

  struct Source {
    std::size_t binding;
    BoundControl control;
    /// For the parts of a composite: its binding, and where the part points.
    std::optional<std::size_t> composite;
    Vec2 direction;
  };

  Vec2 ReadControls() const;
  void Update();

  const InputActionAsset* _asset = nullptr;
  std::string _name;
  std::string _id;
  Type _type = Type::Button;
  bool _initialStateCheck = false;
  std::vector<Source> _sources;
  Vec2 _value{0};
  std::int64_t _pressedFrame = -1;
  bool _pressed = false;
  bool _enabled = false;
  bool _waitingForRest = false;
};

class InputActionMap {
public:
  const std::string& Name() const { return _name; }
  const std::vector<InputAction*>& Actions() const { return _actions; }
  /// By name or id. A miss gives null, or throws when `required`.
  InputAction* FindAction(std::string_view nameOrId, bool required = false) const;

  void Enable();
  void Disable();
  /// When any of its actions is.
  bool enabled() const;

private:
  friend class InputActionAsset;

  std::string _name;
  std::vector<InputAction*> _actions;
};

/// Action maps read from JSON text. All actions start disabled.
class InputActionAsset : public Tracked {
public:
  /// Throws when the text is malformed.
  explicit InputActionAsset(std::string_view json);

  InputActionMap* FindActionMap(std::string_view name, bool required = false);
  /// By name, "map/name" or id. A miss gives null, or throws when `required`.
  InputAction* FindAction(std::string_view nameOrId, bool required = false) const;
  /// The first binding that matches: its index among its action's bindings, and the action. -1 and null for none.
  std::pair<int, InputAction*> FindBinding(const InputBinding& mask) const;
  bool Contains(const InputAction& action) const { return action._asset == this; }
  std::vector<InputAction*> Actions() const;

  void Enable();
  void Disable();

  const std::vector<InputBinding>& bindings() const { return _bindings; }
  const std::vector<std::string>& controlSchemes() const { return _controlSchemes; }

  /// When set, only the bindings that match it count.
  std::optional<InputBinding> bindingMask;
  /// When set, only these devices count: "Gamepad", "Keyboard".
  std::optional<std::vector<std::string>> devices;

private:
  void AddBinding(InputActionMap& map, InputBinding binding);

  std::deque<InputActionMap> _maps;
  std::deque<InputAction> _actions;
  std::vector<InputBinding> _bindings;
  std::vector<InputAction*> _actionOfBinding;
  std::vector<std::string> _controlSchemes;
  std::size_t _lastComposite = 0;
};

}  // namespace hn
